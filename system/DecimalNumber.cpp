// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/DecimalNumber.h"

#include <charconv>

namespace platform {

// Reads the whole text with std::from_chars, which takes a minus sign but no plus; so one leading
// plus is dropped first, and a second sign after it, as in "+-3", is refused.
std::optional<std::int32_t> readInt32(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace platform
