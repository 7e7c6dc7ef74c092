// The odt reader over any bytes, through a real file: damaged and truncated archives, parts
// with lying sizes or checksums, XML that is cut off, declares entities or nests without end.
// Whatever comes in, the answer is an OpenDocument text's text in the program's line form or a
// FileError.
#include "FuzzSupport.h"

#include "platform/core/FileError.h"
#include "platform/core/PackageText.h"
#include "platform/core/TextFile.h"

#include <cstddef>
#include <cstdint>

namespace {

const ScratchDir& scratch() {
    static const ScratchDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = scratch().folder() + "document.odt";
    scratch().put(path, std::string_view(reinterpret_cast<const char*>(data), size));
    std::string text;
    try {
        text = platform::readPackageText(path, platform::PackageKind::OpenDocumentText);
    } catch (const platform::FileError& error) {
        FUZZ_CHECK(error.path() == path);
        FUZZ_CHECK(!error.reason().empty());
        return 0;
    }
    FUZZ_CHECK(platform::hasNormalizedLineEnds(text));
    FUZZ_CHECK(text.size() <= platform::MaxPackageTextBytes + 2);
    return 0;
}
