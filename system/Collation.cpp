// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Collation.h"

#include "system/Locale.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <string>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/ustring.h>

namespace platform {

namespace {

std::unique_ptr<icu::Collator> makeCollator(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status) || !collator) {
        return nullptr;
    }
    collator->setAttribute(UCOL_STRENGTH, UCOL_SECONDARY, status);
    collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return collator;
}

// Built once from the environment at first use; a locale ICU cannot serve falls back to root.
const icu::Collator* theCollator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        const std::string id = icuLocaleFor("LC_COLLATE");
        auto made = makeCollator(id.empty() ? icu::Locale::getRoot() : icu::Locale(id.c_str()));
        if (!made) {
            made = makeCollator(icu::Locale::getRoot());
        }
        return made;
    }();
    return collator.get();
}

// UTF-8 text as UTF-16; short texts (nearly all keys and words) stay on the stack. UTF-16 never
// needs more units than UTF-8 has bytes, an ill-formed byte included.
class Utf16Text {
public:
    explicit Utf16Text(std::string_view text) {
        char16_t* out = small_.data();
        if (text.size() > small_.size()) {
            large_.resize(text.size());
            out = large_.data();
        }
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = 0;
        u_strFromUTF8WithSub(out, static_cast<int32_t>(text.size()), &length, text.data(),
                             static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
        data_ = out;
        size_ = U_FAILURE(status) ? 0 : length;
    }
    const char16_t* data() const { return data_; }
    int32_t size() const { return size_; }

private:
    std::array<char16_t, 128> small_;
    std::u16string large_;
    const char16_t* data_ = nullptr;
    int32_t size_ = 0;
};

// Binary order for the case no collator could be made at all; better than failing.
int byteOrder(std::string_view a, std::string_view b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

int compareNoCase(std::string_view a, std::string_view b) {
    if (a == b) {
        return 0;
    }
    const icu::Collator* collator = theCollator();
    if (collator == nullptr) {
        return byteOrder(a, b);
    }
    const Utf16Text ua(a);
    const Utf16Text ub(b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r =
        collator->compare(ua.data(), ua.size(), ub.data(), ub.size(), status);
    if (U_FAILURE(status)) {
        return byteOrder(a, b);
    }
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return compareNoCase(a, b) == 0;
}

std::vector<std::size_t> sortOrderNoCase(const std::vector<std::string>& items) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const icu::Collator* collator = theCollator();
    if (collator == nullptr) {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t x, std::size_t y) { return items[x] < items[y]; });
        return order;
    }
    // Sort keys once per item: comparing keys gives the collator's order and is far cheaper
    // than converting both texts in every comparison of a long list.
    SortKeys keys(*collator, items.size());
    for (const auto& item : items) {
        keys.add(item);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return keys[x] < keys[y]; });
    return order;
}

const icu::Collator* userCollator() {
    return theCollator();
}

SortKeys::SortKeys(const icu::Collator& collator, std::size_t expected) : collator_(collator) {
    // Most keys of words are a few dozen bytes.
    bytes_.reserve(expected * 32);
    starts_.reserve(expected + 1);
    starts_.push_back(0);
}

void SortKeys::add(std::string_view text) {
    const Utf16Text u(text);
    std::array<uint8_t, 256> small{};
    int32_t need =
        collator_.getSortKey(u.data(), u.size(), small.data(), static_cast<int32_t>(small.size()));
    // The length ICU gives counts the key's terminating zero, which is left out.
    if (need <= static_cast<int32_t>(small.size())) {
        bytes_.append(reinterpret_cast<const char*>(small.data()), need > 0 ? need - 1 : 0);
    } else {
        std::vector<uint8_t> large(static_cast<std::size_t>(need));
        need = collator_.getSortKey(u.data(), u.size(), large.data(), need);
        bytes_.append(reinterpret_cast<const char*>(large.data()), need > 0 ? need - 1 : 0);
    }
    starts_.push_back(bytes_.size());
}

void sortNoCase(std::vector<std::string>& items) {
    const std::vector<std::size_t> order = sortOrderNoCase(items);
    std::vector<std::string> sorted;
    sorted.reserve(items.size());
    for (const std::size_t k : order) {
        sorted.push_back(std::move(items[k]));
    }
    items = std::move(sorted);
}

} // namespace platform
