// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader over any file: keys in every case and spacing, values of any length,
// integers beyond 32 bits, signs in odd places, lines without "=". What the program writes
// back must read as the same values.
#include "FuzzSupport.h"

#include "app/SettingsFile.h"
#include "system/DecimalNumber.h"
#include "system/StringList.h"
#include "system/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

const ScratchDir& scratch() {
    static const ScratchDir dir;
    return dir;
}

// An optional sign, then decimal digits only, in the 32-bit range.
std::optional<std::int32_t> referenceInt32(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > 2147483648LL) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > 2147483647LL) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string programFolder = scratch().folder();
    const std::string path = programFolder + std::string(SettingsFileName);
    scratch().put(path, bytes);

    const platform::Lines lines = platform::readLines(path);
    const Settings values = parseSettings(lines, programFolder);
    FUZZ_CHECK(values.printSize >= 1);
    FUZZ_CHECK(!values.printFont.empty());
    FUZZ_CHECK(!values.openDir.empty());

    const std::string sizeText = platform::valueOf(lines, "PrintSize");
    FUZZ_CHECK(platform::readInt32(sizeText) == referenceInt32(sizeText));
    if (!lines.empty()) {
        FUZZ_CHECK(platform::readInt32(lines.front()) == referenceInt32(lines.front()));
    }

    // What the program saves reads back as the very same settings.
    FUZZ_CHECK(parseSettings(settingsLines(values), programFolder) == values);
    return 0;
}
