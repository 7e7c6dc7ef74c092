// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// name=value lookups over a list of lines, as the settings file uses them.
namespace platform {

// Index of the first line that holds a "=" and whose text in front of its first "=" equals
// the key without regard to case (CompareNoCase); nullopt when none.
std::optional<std::size_t> indexOfName(const std::vector<std::string>& lines, std::string_view key);

// The text behind the first "=" of that line, exactly as it stands; empty when no line matches.
std::string valueOf(const std::vector<std::string>& lines, std::string_view key);

} // namespace platform
