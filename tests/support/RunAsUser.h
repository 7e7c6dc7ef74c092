// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// Permissions stop everyone but the superuser, and the tests often run as the superuser. These
// run a piece of a test as the unprivileged user "nobody" in a child process when needed, so a
// file with mode 000 or a folder without write permission means what it means for a user.

// True when RunAsUser forks and changes user; false when the test runs as a user already.
bool runsAsSuperuser();

// Runs step and returns what it returns: in this process for a user, in a child process that
// has become "nobody" for the superuser. A child that crashes or does not end within
// timeoutSeconds gives a text that says so.
std::string runAsUser(const std::function<std::string()>& step, int timeoutSeconds = 60);

// Hands path and everything under it to "nobody" when running as the superuser (so that the
// user of RunAsUser owns it, as a user owns his own folders); does nothing otherwise.
void giveToUser(const std::string& path);

// A copy of the program at path in folder, which everyone may run: the build tree may sit in a
// folder that only its owner enters (a home folder), out of reach of the user of RunAsUser.
std::string copyForUser(const std::string& program, const std::string& folder);
