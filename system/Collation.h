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

} // namespace platform
