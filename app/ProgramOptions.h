// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the desktop program was asked for on its command line.
struct ProgramOptions {
    enum class Mode { Window, Print, Version, Help };
    Mode mode = Mode::Window;
    std::vector<std::string> paths;     // documents to print, or the document or folder to open
    std::optional<std::string> printer; // --printer NAME
    std::string error;                  // bad usage: what was wrong
};

// args: the arguments after the program's name.
ProgramOptions parseProgramOptions(const std::vector<std::string>& args);

std::string_view programUsage();
std::string_view programHelp();
