// Reading a document as lines with the encoding rule, through a real file: byte-order marks
// with nothing or half a unit behind them, broken and overlong UTF-8, NUL bytes anywhere,
// every mix of CR and LF.
#include "FuzzSupport.h"

#include "platform/core/Encoding.h"
#include "platform/core/TextFile.h"

#include <cstddef>
#include <cstdint>

namespace {

const ScratchDir& Scratch() {
    static const ScratchDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = Scratch().Folder() + "document.txt";
    Scratch().Put(path, bytes);

    const platform::Lines lines = platform::ReadDocumentLines(path);
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    }
    const std::string decoded = platform::DecodeDocumentBytes(bytes);
    FUZZ_CHECK(platform::JoinLines(lines) == platform::NormalizeLineEnds(decoded));
    // The forms that reuse their argument's buffer give what the copying forms give.
    FUZZ_CHECK(platform::DecodeDocumentBytes(std::string(bytes)) == decoded);
    FUZZ_CHECK(platform::NormalizeLineEnds(std::string(decoded)) ==
               platform::NormalizeLineEnds(std::string_view(decoded)));
    FUZZ_CHECK(platform::SplitLines(platform::JoinLines(lines)) == lines);

    // Windows-1252 text survives the trip through UTF-8 that the windows and proselyn-scan make.
    const std::string utf8 = platform::Cp1252ToUtf8(decoded);
    FUZZ_CHECK(platform::IsValidUtf8(utf8));
    FUZZ_CHECK(platform::Utf8ToCp1252(utf8) == decoded);
    return 0;
}
