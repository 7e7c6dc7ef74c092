#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// 1-based position of the first occurrence of sub in text that begins at or after start;
// 0 when there is none. Mode 0 folds only ASCII A-Z, mode 1 compares bytes, any other mode
// finds nothing. A start behind the last possible start is pulled back onto it.
int FindFrom(std::string_view sub, std::string_view text, int start, std::uint8_t mode);

// Cuts text at the first occurrence of delimiter (ASCII case ignored). Front and back are
// written only when the delimiter is found.
void SplitAtFirst(std::string_view text, std::string_view delimiter, std::string& front,
                  std::string& back);

// Waits in 100 ms steps until a regular file exists at path or the budget runs out, letting
// the program's pending events run after each pause.
void WaitForFile(const std::string& path, int budgetMs);

// The desktop program installs a callback that runs its pending events; without one the
// pauses of WaitForFile are plain sleeps. Returns the previous callback.
using ProcessMessagesFn = std::function<void()>;
ProcessMessagesFn SetProcessMessagesCallback(ProcessMessagesFn fn);
void ProcessMessages();
