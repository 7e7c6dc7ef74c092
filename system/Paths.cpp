// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Paths.h"

namespace platform {

// Appends the slash only when it is missing, so repeating it changes nothing.
std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace platform
