// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class QWidget;

// The "Browse" folder choice: the system's folder browser (userDialogs().chooseFolder) opened on
// startFolder, with blanks trimmed from its ends, and titled with title. The chosen folder,
// ending in "/"; nothing when the user cancelled.
std::optional<std::string> browseForFolder(QWidget* parent, const std::string& startFolder,
                                           const std::string& title);
