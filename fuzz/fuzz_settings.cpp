// The settings reader over any file: keys in every case and spacing, values of any length,
// integers beyond 32 bits, signs in odd places, lines without "=". What the program writes
// back must read as the same values.
#include "FuzzSupport.h"

#include "app/SettingsFile.h"
#include "platform/core/StringList.h"
#include "platform/core/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

const ScratchDir& Scratch() {
    static const ScratchDir dir;
    return dir;
}

// An optional sign, then decimal digits only, in the 32-bit range.
std::optional<std::int32_t> ReferenceInt32(std::string_view text) {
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
    const std::string programFolder = Scratch().Folder();
    const std::string path = programFolder + std::string(SettingsFileName);
    Scratch().Put(path, bytes);

    const platform::Lines lines = platform::ReadLines(path);
    const SettingsValues values = ParseSettings(lines, programFolder);
    FUZZ_CHECK(values.PrintSize >= 1);
    FUZZ_CHECK(!values.PrintFont.empty());
    FUZZ_CHECK(!values.OpenDir.empty());

    const std::string sizeText = platform::ValueOf(lines, "PrintSize");
    FUZZ_CHECK(ReadInt32(sizeText) == ReferenceInt32(sizeText));
    if (!lines.empty()) {
        FUZZ_CHECK(ReadInt32(lines.front()) == ReferenceInt32(lines.front()));
    }

    // What the program saves reads back as the very same settings.
    FUZZ_CHECK(ParseSettings(SettingsLines(values), programFolder) == values);
    return 0;
}
