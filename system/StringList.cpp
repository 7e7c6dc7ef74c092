// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/StringList.h"

#include "system/Collation.h"

namespace platform {

// Looks names up by scanning the lines in order, so the first of several equal names wins and
// lines without an equals sign are skipped.
std::optional<std::size_t> indexOfName(const std::vector<std::string>& lines,
                                       std::string_view key) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t eq = line.find('=');
        if (eq != std::string_view::npos && equalNoCase(line.substr(0, eq), key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string valueOf(const std::vector<std::string>& lines, std::string_view key) {
    const auto index = indexOfName(lines, key);
    if (!index) {
        return {};
    }
    const std::string& line = lines[*index];
    // The match guarantees an equals sign, so find succeeds here; "a=b=c" gives "b=c".
    return line.substr(line.find('=') + 1);
}

} // namespace platform
