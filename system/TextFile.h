// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "system/DocumentLimits.h"
#include "system/FileError.h"

// Text files as the program sees them: 8-bit Windows-1252 text, read as lines and written
// with CR LF after every line. Every failure raises platform::FileError.
namespace platform {

using Lines = std::vector<std::string>;

// Cuts text into lines at CR LF, at a lone CR and at a lone LF; a NUL byte ends the text.
// A line break at the very end makes no further line; an empty text gives no lines.
Lines splitLines(std::string_view text);

// Every line, the last one included, followed by CR LF.
std::string joinLines(const Lines& lines);

// joinLines(splitLines(text)) in one pass, without building the list of lines.
std::string normalizeLineEnds(std::string_view text);
// The same, reusing the text's own buffer when it is already in that form (no NUL, every line
// ended by CR LF): a long document is then not copied again.
std::string normalizeLineEnds(std::string&& text);
bool hasNormalizedLineEnds(std::string_view text);

// The form a document's text takes in memory: cut at its first NUL, every CR LF and every lone
// CR made an LF, in the text's own buffer (the text only ever shrinks, so a long document is
// never copied); with endLastLine the last line gets its LF too. A text without CR or NUL is
// passed over eight bytes at a time.
enum class LastLine { AsItIs, Ended };
std::string lfLineEnds(std::string&& text, LastLine last = LastLine::Ended);

// The bytes of the working copy from a text in memory: Windows-1252 as its readers expect
// ("?" for a character that code page lacks), every line followed by CR LF.
std::string workingCopyBytes(std::string_view utf8);

// The refusal of a file of size bytes, more than maxBytes: it names both sizes.
FileError fileTooLarge(const std::string& path, std::int64_t size,
                       std::int64_t maxBytes = MaxDocumentFileBytes);

// Reads the whole file as bytes. Only regular files are read: a folder or a pipe named like a
// document is refused at once (never waited on), and so is a file of more than
// MaxDocumentFileBytes (DocumentLimits.h), before any memory is taken for it. Raises FileError
// naming the file. Room for spareBytes more is reserved, so that a caller who appends that many
// moves nothing.
std::string readFileBytes(const std::string& path, std::size_t spareBytes = 0);

// Reads a file whose bytes are Windows-1252 as they stand (the working copy, settings). Its
// limit is twice a document's: the working copy of a document of lone LFs has CR LF ends.
Lines readLines(const std::string& path);

// Reads a plain-text document as UTF-8 lines: the bytes are decoded by the encoding rule
// (byte-order marks, UTF-8, else Windows-1252) before the NUL rule and the line cutting apply.
Lines readDocumentLines(const std::string& path);

// Writes the text cut into lines by SplitLines, each followed by CR LF. The file is replaced
// atomically (temporary file in the same folder, then rename): a failure leaves the previous
// file as it was and no temporary file behind. A durable write also flushes the file to the
// disk before the rename, so a power cut cannot leave it empty; a scratch file (the working
// copy, rewritten at every document) skips that wait. A new file gets the mode the umask
// leaves of 0666, a replaced one keeps its mode. A symbolic link at path is itself replaced by
// the file: what it pointed at is never written.
enum class WriteMode { Durable, Scratch };
void writeText(const std::string& path, std::string_view text, WriteMode mode = WriteMode::Durable);
// Writes bytes exactly as they stand (no line end changes), replaced the same way, durably: for
// files whose format fixes its own line ends, such as CSV.
void writeBytes(const std::string& path, std::string_view bytes);
// Writes every line as it stands followed by CR LF (JoinLines), replaced the same way.
void writeLines(const std::string& path, const Lines& lines);

bool fileExists(const std::string& path);      // a regular file (not a folder) is there
bool directoryExists(const std::string& path); // a folder is there
bool pathExists(const std::string& path);      // anything is there
void deleteFile(const std::string& path);      // missing file is fine; other failures raise

} // namespace platform
