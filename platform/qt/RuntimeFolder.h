#pragma once

#include <string>

namespace platform {

// The per-user runtime folder (XDG_RUNTIME_DIR, else Qt's runtime location), without a
// trailing "/". Sockets and lock files of the program live there, out of other users' reach.
// Raises std::system_error when there is none.
std::string perUserRuntimeFolder();

} // namespace platform
