// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The working copy's name in the program folder: the text of the document last measured,
// kept there for others to read.
inline constexpr std::string_view WorkingCopyName = "rawdoc.txt";

// Where the program keeps its settings and working copy: the executable's folder, or, when
// that folder cannot be written (an installed copy), the per-user application data folder.
// Always ends in "/".

// Whether a file can be created in folder: the access test and a probe file both succeed.
bool isFolderWritable(const std::string& folder);

// The choice itself, over explicit inputs: executableFolder (with or without a trailing "/")
// when isWritable says so, else appDataFolder() (which creates its folder).
std::string chooseProgramFolder(const std::string& executableFolder,
                                const std::function<bool(const std::string&)>& isWritable,
                                const std::function<std::string()>& appDataFolder);

// QStandardPaths' application data folder, created when missing, ending in "/". Raises
// platform::FileError when it cannot be created.
std::string appDataFolder();

// The program folder of the running executable (needs the QCoreApplication).
std::string locateProgramFolder();

// The document folder of a first start: the program folder, unless that is not the executable's
// own (an installed copy, or a copy on read-only media, keeps its settings in the user's data
// folder) and sample documents are there to show instead: the installed ones
// (share/proselyn/samples beside the bin folder), else those beside the executable.
std::string firstDocumentFolder(const std::string& executableFolder,
                                const std::string& programFolder);
// firstDocumentFolder for the running executable.
std::string firstDocumentFolder(const std::string& programFolder);
