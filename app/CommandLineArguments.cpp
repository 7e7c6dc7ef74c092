// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLineArguments.h"

#include <filesystem>
#include <system_error>

// Picks the path out of the command line and makes it absolute; both functions take a leading dash
// for an option, so a file named "-x" has to be given as "./-x".
std::optional<std::string> pathArgument(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].empty() && !arguments[i].starts_with('-')) {
            return arguments[i];
        }
    }
    return std::nullopt;
}

std::string absolutePathArgument(const std::string& argument) {
    if (argument.empty() || argument.starts_with('-') || argument.starts_with('/')) {
        return argument;
    }
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    // From /home/docs, "../a.txt" becomes "/home/a.txt"; only the text is worked on, so the file
    // need not exist.
    return error ? argument : (here / argument).lexically_normal().string();
}
