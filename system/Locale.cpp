// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Locale.h"

#include <cstdlib>
#include <string_view>

namespace platform {

std::string icuLocaleFor(const char* categoryVariable) {
    std::string_view value;
    for (const char* name : {"LC_ALL", categoryVariable, "LANG"}) {
        const char* v = std::getenv(name);
        if (v != nullptr && *v != '\0') {
            value = v;
            break;
        }
    }
    // Drop the code set and the modifier: ICU wants "de_DE", not "de_DE.UTF-8@euro".
    value = value.substr(0, value.find_first_of(".@"));
    if (value.empty() || value == "C" || value == "POSIX") {
        return {};
    }
    return std::string(value);
}

} // namespace platform
