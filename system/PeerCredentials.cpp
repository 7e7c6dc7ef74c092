// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

// Asks the kernel for the peer's user id and compares it with our effective one; a failed query
// counts as no.
bool peerIsThisUser(int socketDescriptor) {
    ucred cred{};
    socklen_t length = sizeof cred;
    return ::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 &&
           length == sizeof cred && cred.uid == ::geteuid();
}

} // namespace platform
