// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A sorted word list built at compile time as one block of characters and the offsets of the
// words in it. A table of string views holds a pointer per word that the loader must fix up
// when the program starts, on pages it then has to copy; this form holds none, so a list of
// thousands of words costs nothing before it is used.
template <std::size_t Count, std::size_t Bytes> class PackedWords {
public:
    // The words of range as wordOf gives them, in the range's order.
    template <class Range, class WordOf> constexpr PackedWords(const Range& range, WordOf wordOf) {
        std::size_t at = 0;
        std::size_t i = 0;
        for (const auto& item : range) {
            const std::string_view word = wordOf(item);
            starts_[i++] = static_cast<std::uint32_t>(at);
            for (const char c : word) {
                bytes_[at++] = c;
            }
        }
        starts_[i] = static_cast<std::uint32_t>(at);
    }

    static constexpr std::size_t size() { return Count; }

    constexpr std::string_view operator[](std::size_t i) const {
        return {bytes_.data() + starts_[i], starts_[i + 1] - starts_[i]};
    }

    constexpr bool sortedStrictly() const {
        for (std::size_t i = 1; i < Count; ++i) {
            if (!((*this)[i - 1] < (*this)[i])) {
                return false;
            }
        }
        return true;
    }

    // The index of word in a list sorted by bytes, or size() when it is not there.
    constexpr std::size_t find(std::string_view word) const {
        std::size_t low = 0;
        std::size_t high = Count;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if ((*this)[middle] < word) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low < Count && (*this)[low] == word ? low : Count;
    }

private:
    std::array<char, Bytes> bytes_{};
    std::array<std::uint32_t, Count + 1> starts_{};
};

// The characters of range's words together: the Bytes of their PackedWords.
template <class Range, class WordOf>
constexpr std::size_t packedBytes(const Range& range, WordOf wordOf) {
    std::size_t bytes = 0;
    for (const auto& item : range) {
        bytes += wordOf(item).size();
    }
    return bytes;
}
