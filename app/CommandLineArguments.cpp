#include "app/CommandLineArguments.h"

#include <filesystem>
#include <system_error>

std::vector<std::string> argumentsOfCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while (at < commandLine.size()) {
        if (commandLine[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = 0;
        if (commandLine[at] == '"') {
            end = commandLine.find('"', at + 1);
            end = end == std::string_view::npos ? commandLine.size() : end;
            arguments.emplace_back(commandLine.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            end = commandLine.find(' ', at);
            end = end == std::string_view::npos ? commandLine.size() : end;
            arguments.emplace_back(commandLine.substr(at, end - at));
            at = end;
        }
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
