// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// The ICU locale id for one locale category, taken from LC_ALL, then the category's own
// variable (e.g. "LC_COLLATE", "LC_NUMERIC"), then LANG, as the C library would. "en_GB.UTF-8"
// gives "en_GB"; the C and POSIX locales, and no setting at all, give "" (ICU's root locale).
std::string icuLocaleFor(const char* categoryVariable);

} // namespace platform
