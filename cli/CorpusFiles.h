// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// One thing to measure, in the order of the output: a document to scan, or a path that could
// not be listed and the reason, reported in its place.
struct CorpusEntry {
    std::string path;
    std::optional<std::string> listError;
};

// The arguments as the list of things to measure. Without recursion every argument stands for
// itself (a folder among them fails when it is scanned). With it, a folder argument stands for
// every document below it (isDocumentName), each folder's entries in byte-wise order of their
// names, a folder's documents and subfolders in one order; symbolic links to folders are not
// followed, links to files are. A folder that cannot be read becomes an entry with its reason, and
// the rest goes on.
std::vector<CorpusEntry> corpusEntries(const std::vector<std::string>& arguments, bool recursive);
