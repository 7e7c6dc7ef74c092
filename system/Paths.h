#pragma once

#include <string>

namespace platform {

// folder with a "/" at its end; an empty folder stays empty (it names no folder).
std::string withTrailingSlash(std::string folder);

} // namespace platform
