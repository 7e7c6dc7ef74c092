// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The temporary files of the atomic write: ".<name>.XXXXXX" beside the file <name> that it
// replaces, XXXXXX being six letters or digits.
namespace platform {

inline constexpr std::size_t temporarySuffixLength = 6;

// ".<name>." with the suffix characters still to be added.
std::string temporaryPrefixFor(std::string_view name);

// True when entry is a temporary of ours for the file name: the exact prefix and six letters
// or digits, nothing more.
bool isTemporaryNameFor(std::string_view entry, std::string_view name);

// Removes the temporaries that a killed or crashed write left behind for any of names in
// folder. Only regular files directly in the folder whose names fit the pattern exactly go;
// symbolic links (to anything) and everything else stay, and nothing below the folder is
// visited. Call it only while no other copy of the program can be writing there. Best effort:
// a folder that cannot be read or an entry that cannot be removed is left alone. Returns how
// many files were removed.
int removeStaleTemporaryFiles(const std::string& folder, const std::vector<std::string>& names);

} // namespace platform
