// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ICU's namespace only: the collator is named here, never used.
#include <unicode/uversion.h>
U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

// The one locale-aware comparison "without regard to case" of the program, over ICU: locale
// from LC_ALL / LC_COLLATE / LANG (C or POSIX means the root collation), strength secondary,
// alternate non-ignorable. Arguments are UTF-8 text; a byte that is not part of well-formed
// UTF-8 compares as U+FFFD.
namespace platform {

int compareNoCase(std::string_view a, std::string_view b); // <0, 0, >0
bool equalNoCase(std::string_view a, std::string_view b);
void sortNoCase(std::vector<std::string>& items); // stable
// The positions of items in the order sortNoCase gives them.
std::vector<std::size_t> sortOrderNoCase(const std::vector<std::string>& items);

// The collator behind these comparisons, for sorting Unicode text the same way; null when ICU
// can make none at all. Shared and never changed, so any thread may use it.
const icu::Collator* userCollator();

// A collator's sort keys of many UTF-8 texts, in one buffer rather than a string each: two keys
// compared as bytes give the collator's order of their texts. A key is found by the position of
// its text among those added.
class SortKeys {
public:
    explicit SortKeys(const icu::Collator& collator, std::size_t expected = 0);
    void add(std::string_view text);
    std::string_view operator[](std::size_t i) const {
        return std::string_view(bytes_).substr(starts_[i], starts_[i + 1] - starts_[i]);
    }

private:
    const icu::Collator& collator_;
    std::string bytes_;
    std::vector<std::size_t> starts_;
};

} // namespace platform
