// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLineArguments.h"

#include <filesystem>
#include <system_error>

std::string commandLineArgument(std::string_view argument, bool quoted) {
    if (!quoted && !argument.empty() && argument.find_first_of(" \"") == std::string_view::npos) {
        return std::string(argument);
    }
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
        } else {
            if (c == '"') {
                out.append(backslashes + 1, '\\'); // doubled, and one for the quote itself
            }
            backslashes = 0;
        }
        out += c;
    }
    out.append(backslashes, '\\'); // doubled before the closing quote
    out += '"';
    return out;
}

std::vector<std::string> argumentsOfCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    std::size_t at = 0;
    const std::size_t end = commandLine.size();
    while (at < end) {
        if (commandLine[at] == ' ') {
            ++at;
            continue;
        }
        std::string argument;
        bool inQuotes = false;
        while (at < end && (inQuotes || commandLine[at] != ' ')) {
            const char c = commandLine[at];
            if (c == '\\') {
                const std::size_t run = commandLine.find_first_not_of('\\', at);
                const std::size_t count = (run == std::string_view::npos ? end : run) - at;
                at += count;
                if (at < end && commandLine[at] == '"') {
                    argument.append(count / 2, '\\');
                    if (count % 2 == 1) {
                        argument += '"';
                        ++at;
                    }
                } else {
                    argument.append(count, '\\');
                }
            } else if (c == '"') {
                inQuotes = !inQuotes;
                ++at;
            } else {
                argument += c;
                ++at;
            }
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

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
    return error ? argument : (here / argument).lexically_normal().string();
}
