#include "analysis/Proselyn_Funcs01.h"

#include <algorithm>

#include "analysis/strtools.h"
#include "platform/core/Encoding.h"
#include "platform/core/RtfReader.h"
#include "platform/core/TextFile.h"

namespace {

// The statistics pass stops eleven characters before the end, so every text but a web page's
// carries ten blanks behind its last line break.
constexpr std::string_view kBlankTail = "          ";

std::string FoldedExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return {};
    }
    std::string ext(path.substr(dot));
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return ext;
}

// Keeps what stands between the end of the opening body tag and "</body"; everything else of
// the page (head, title, scripts before the body) goes.
void CutToBody(std::string& text) {
    const int bodyTag = FindFrom("<body", text, 1, 0);
    const int bodyTagEnd = FindFrom(">", text, bodyTag, 0);
    const int bodyEnd = FindFrom("</body", text, 1, 0);
    const long long count = static_cast<long long>(bodyEnd) - bodyTagEnd - 1;
    if (count <= 0) {
        text.clear();
        return;
    }
    const std::size_t from = static_cast<std::size_t>(bodyTagEnd);
    text.erase(std::min(text.size(), from + static_cast<std::size_t>(count)));
    text.erase(0, std::min(text.size(), from));
}

// A document that yields nothing must not leave the previous document's figures, word lists
// or occurrences behind: the record goes back to zeros and the working copy is emptied.
void EndWithNothing() {
    Readibility = TReadibility{};
    platform::WriteText(WorkingCopyPath(), "", platform::WriteMode::Scratch);
}

} // namespace

DocumentKind KindOfPath(std::string_view path) {
    const std::string ext = FoldedExtension(path);
    if (ext == ".rtf") {
        return DocumentKind::RichText;
    }
    if (ext == ".htm" || ext == ".html") {
        return DocumentKind::WebPage;
    }
    return DocumentKind::PlainText;
}

void ScanDocument(const std::string& path) {
    if (!platform::PathExists(path)) {
        DocumentText.clear();
        EndWithNothing();
        return;
    }
    const DocumentKind kind = KindOfPath(path);
    if (kind == DocumentKind::RichText) {
        std::string text = platform::ReadRtfFile(path);
        DocumentPath = path;
        text += kBlankTail;
        DocumentText = std::move(text);
    } else {
        // The lines of the document joined with CR LF, built without a string per line: a
        // long document is held as few times as possible.
        std::string text = platform::NormalizeLineEnds(
            platform::DecodeDocumentBytes(platform::ReadFileBytes(path)));
        DocumentPath = path;
        if (text.empty()) { // no lines at all: an empty file, or a NUL first
            DocumentText.clear();
            EndWithNothing();
            return;
        }
        text += kBlankTail;
        DocumentText = std::move(text);
    }
    if (kind == DocumentKind::WebPage) {
        CutToBody(DocumentText);
        StripHtml(DocumentText);
    }
    if (DocumentText.size() > MaxDocumentChars) {
        FileTooLarge = true;
    }
    if (DocumentText.size() <= 3) {
        // Too short for the statistics pass.
        EndWithNothing();
        return;
    }
    platform::WriteText(WorkingCopyPath(), DocumentText, platform::WriteMode::Scratch);
    Readibility = ComputeStatistics(DocumentText, IsLBSentence);
}
