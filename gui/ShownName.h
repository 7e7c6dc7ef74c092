#pragma once

#include <QString>

#include <string>

// A file name (the file system's bytes) as one line of a list: decoded as the file system
// names are, with every control character made visible, so that a newline in a name can
// neither split its row nor hide part of it. C0 controls and DEL show as their Unicode
// control pictures (a newline as U+240A), the other line-breaking characters as "\uXXXX".
QString shownFileName(const std::string& name);
