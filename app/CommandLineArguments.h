// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One argument as a command line carries it, so that argumentsOfCommandLine gives it back
// exactly, whatever bytes it holds (any but the zero byte). As it stands when it is not empty
// and holds no blank and no double quote (and quoted is false); otherwise in double quotes,
// with each double quote inside written \" and the backslashes right before a double quote or
// before the closing quote doubled. Other backslashes stay single, so plain paths and paths
// with blanks read as they always have.
std::string commandLineArgument(std::string_view argument, bool quoted = false);

// The arguments of a command line as commandLineFromArgs wrote it (program path first). Blanks
// outside double quotes part the arguments; a double quote opens or closes a quoted stretch;
// 2n backslashes before a double quote stand for n backslashes and the quote does its work,
// 2n+1 stand for n backslashes and a double quote; all other backslashes are themselves.
std::vector<std::string> argumentsOfCommandLine(std::string_view commandLine);

// The document or folder the arguments after the program path name: the first that is not an
// option ("-..."); nothing when there is none.
std::optional<std::string> pathArgument(const std::vector<std::string>& arguments);

// A relative path argument made absolute against the current folder, so that the running copy,
// which has a folder of its own, finds it; options and absolute paths stay as they are.
std::string absolutePathArgument(const std::string& argument);
