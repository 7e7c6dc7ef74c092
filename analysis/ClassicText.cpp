#include "analysis/ClassicText.h"

#include "formats/DocumentText.h"
#include "system/Encoding.h"

#include <string_view>
#include <utility>

namespace {

// The statistics pass stops eleven characters before the end, so every text but a web page's
// carries ten blanks behind its last line break.
constexpr std::string_view kBlankTail = "          ";

} // namespace

std::string classicText(std::string&& utf8) {
    return platform::utf8ToCp1252(std::move(utf8), ClassicStandIn);
}

std::optional<std::string> extractDocumentText(const std::string& path) {
    // Room for the blank tail and for the line end it gets in the working copy, so that
    // neither moves a long plain text.
    std::optional<std::string> text = readDocumentText(path, kBlankTail.size() + 2);
    if (!text) {
        return text;
    }
    const DocumentKind kind = kindOfPath(path);
    // Rich text gets its tail even when it shows nothing: its figures are then a text of
    // blanks, not a document without lines.
    if (text->empty() && kind != DocumentKind::RichText) {
        return text;
    }
    *text = classicText(std::move(*text));
    if (kind != DocumentKind::WebPage) {
        *text += kBlankTail;
    }
    return text;
}
