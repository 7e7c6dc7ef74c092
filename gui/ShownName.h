// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// A file name (the file system's bytes) as one row of a list, its control characters and
// broken UTF-8 made visible as messages show them (report/VisibleText.h).
QString shownFileName(const std::string& name);
