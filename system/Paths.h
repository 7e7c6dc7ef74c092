// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// folder with a "/" at its end; an empty folder stays empty (it names no folder).
std::string withTrailingSlash(std::string folder);

} // namespace platform
