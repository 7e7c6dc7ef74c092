// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Whether the process at the other end of a connected local socket runs as this user.
bool peerIsThisUser(int socketDescriptor);

} // namespace platform
