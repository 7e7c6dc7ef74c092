// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TemporaryFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace platform {

namespace {

// Recognises leftover temporaries by name and removes them. The prefix comes from the same
// function that names new temporaries, so writing and cleaning up agree on the pattern. The
// removal opens the folder once, tests each entry against the given names and deletes through that
// descriptor.
bool isSuffixChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

} // namespace

std::string temporaryPrefixFor(std::string_view name) {
    std::string prefix = ".";
    prefix += name;
    prefix += '.';
    return prefix;
}

bool isTemporaryNameFor(std::string_view entry, std::string_view name) {
    const std::string prefix = temporaryPrefixFor(name);
    // For "a.txt" the prefix has 7 characters, so only entries of exactly 13 can match.
    if (name.empty() || entry.size() != prefix.size() + temporarySuffixLength ||
        !entry.starts_with(prefix)) {
        return false;
    }
    for (const char c : entry.substr(prefix.size())) {
        if (!isSuffixChar(c)) {
            return false;
        }
    }
    return true;
}

int removeStaleTemporaryFiles(const std::string& folder, const std::vector<std::string>& names) {
    // The folder itself is opened without following a link, and every entry is looked at
    // relative to that descriptor, so a link swapped in meanwhile leads nowhere else.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    // From here the stream owns the descriptor and closes it; only when fdopendir fails must it be
    // closed by hand.
    const std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
    if (!dir) {
        ::close(fd);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view entryName = entry->d_name;
        bool ours = false;
        for (const std::string& name : names) {
            ours = ours || isTemporaryNameFor(entryName, name);
        }
        struct stat st {};
        // An entry that vanished since it was listed fails fstatat and is passed over.
        if (!ours || ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode)) {
            continue;
        }
        // A failed removal is not counted and does not stop the scan.
        if (::unlinkat(fd, entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    return removed;
}

} // namespace platform
