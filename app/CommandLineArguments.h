// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// The document or folder the arguments after the program path name: the first that is not an
// option ("-..."); nothing when there is none.
std::optional<std::string> pathArgument(const std::vector<std::string>& arguments);

// A relative path argument made absolute against the current folder, so that the running copy,
// which has a folder of its own, finds it; options and absolute paths stay as they are.
std::string absolutePathArgument(const std::string& argument);
