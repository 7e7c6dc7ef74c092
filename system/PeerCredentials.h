#pragma once

namespace platform {

// Whether the process at the other end of a connected local socket runs as this user.
bool peerIsThisUser(int socketDescriptor);

} // namespace platform
