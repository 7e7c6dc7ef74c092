// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// A file name (the file system's bytes) as one line of a list: decoded as the file system
// names are, with every control character made visible as an escape, so that a newline in a
// name can neither split its row nor hide part of it: "\n", "\r", "\t", "\x1b" for the other
// C0 controls and DEL, "\u0085" for the other characters that break lines.
QString shownFileName(const std::string& name);
