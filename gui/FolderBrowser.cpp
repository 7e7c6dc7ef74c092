// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FolderBrowser.h"

#include "gui/UserDialogs.h"
#include "system/Paths.h"

namespace {

// Blanks and control characters (code 32 and below) at both ends go.
std::string trimmed(const std::string& text) {
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 letters, would
    // be negative there and be cut off as blanks.
    auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isSpace(text[first])) {
        ++first;
    }
    // Stopping at first keeps a text of blanks alone valid: for three blanks both ends are 3,
    // which gives an empty string.
    while (last > first && isSpace(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

} // namespace

std::optional<std::string> browseForFolder(QWidget* parent, const std::string& startFolder,
                                           const std::string& title) {
    const std::string start = platform::withTrailingSlash(trimmed(startFolder));
    std::optional<std::string> chosen = userDialogs().chooseFolder(parent, start, title);
    // An empty path counts as a cancel, so the caller never gets a slash added to nothing.
    if (!chosen || chosen->empty()) {
        return std::nullopt;
    }
    return platform::withTrailingSlash(std::move(*chosen));
}
