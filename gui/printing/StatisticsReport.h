// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// "Proselyn: " and the file name of documentPath, a file-system path as the file list hands
// it over, shown as the file list shows it (gui/ShownName.h).
QString reportTitle(const std::string& documentPath);
