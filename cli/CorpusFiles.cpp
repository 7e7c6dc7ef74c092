// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CorpusFiles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

bool endsWithFolded(const std::string& name, std::string_view ending) {
    if (name.size() < ending.size()) {
        return false;
    }
    const std::size_t start = name.size() - ending.size();
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = name[start + i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != ending[i]) {
            return false;
        }
    }
    return true;
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// A pointer that closes its folder stream on every path out.
struct FolderCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

void addFolder(const std::string& folder, std::vector<CorpusEntry>& entries) {
    const std::unique_ptr<DIR, FolderCloser> dir(::opendir(folder.c_str()));
    if (!dir) {
        entries.push_back({folder, std::string(std::strerror(errno))});
        return;
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
        errno = 0;
    }
    if (errno != 0) {
        entries.push_back({folder, std::string(std::strerror(errno))});
        return;
    }
    // std::string compares as unsigned bytes (char_traits<char>::lt), whatever the locale.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = joined(folder, name);
        struct stat own {};
        if (::lstat(path.c_str(), &own) != 0) {
            entries.push_back({path, std::string(std::strerror(errno))});
            continue;
        }
        if (S_ISDIR(own.st_mode)) {
            addFolder(path, entries);
        } else if (isDocumentName(name)) {
            // A link to a file counts as the file; a dangling one or a pipe fails when it is
            // scanned, with its reason.
            entries.push_back({path, std::nullopt});
        }
    }
}

} // namespace

bool isDocumentName(const std::string& path) {
    for (const std::string_view ending :
         {".txt", ".htm", ".html", ".rtf", ".docx", ".odt", ".md", ".markdown", ".epub", ".pdf"}) {
        if (endsWithFolded(path, ending)) {
            return true;
        }
    }
    return false;
}

std::vector<CorpusEntry> corpusEntries(const std::vector<std::string>& arguments, bool recursive) {
    std::vector<CorpusEntry> entries;
    for (const std::string& argument : arguments) {
        struct stat st {};
        // A folder named on the command line is walked even through a link: the user chose it.
        if (recursive && argument != "-" && ::stat(argument.c_str(), &st) == 0 &&
            S_ISDIR(st.st_mode)) {
            addFolder(argument, entries);
        } else {
            entries.push_back({argument, std::nullopt});
        }
    }
    return entries;
}
