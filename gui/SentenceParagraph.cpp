// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SentenceParagraph.h"

#include "gui/SentenceTableModel.h"
#include "report/SentenceTexts.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Fills a text document with one line of the measured text and marks the sentences on it.
// writeSentenceParagraph() finds the line around the selected sentence, then goes through the
// sentences of the same paragraph and copies the text piece by piece, each in its own format. The
// offset of what is already copied never moves back, so no text appears twice; the level tags are
// the only addition.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct Mark {
    TextSpan span;
    bool passive = false;
};

// The sentence's passive phrases and adverbs in the order of the text, each cut to the
// sentence and to where the mark before it ends, so the pieces never overlap.
std::vector<Mark> marksOf(const SentenceFigures& sentence) {
    std::vector<Mark> marks;
    for (const TextSpan& span : sentence.passive) {
        marks.push_back({span, true});
    }
    for (const TextSpan& span : sentence.adverbs) {
        marks.push_back({span, false});
    }
    std::sort(marks.begin(), marks.end(),
              [](const Mark& a, const Mark& b) { return a.span.start < b.span.start; });
    // With a sentence at 10 to 50, marks at 12 to 20 and 15 to 25 become 12 to 20 and 20 to 25. A
    // mark that lies wholly inside the one before it shrinks to nothing.
    std::size_t reached = sentence.span.start;
    for (Mark& mark : marks) {
        mark.span.start = std::clamp(mark.span.start, reached, sentence.span.end);
        mark.span.end = std::clamp(mark.span.end, mark.span.start, sentence.span.end);
        reached = mark.span.end;
    }
    return marks;
}

} // namespace

ShownSentence writeSentenceParagraph(QTextDocument& document, std::string_view text,
                                     const std::vector<SentenceFigures>& sentences,
                                     std::size_t selected, double targetGrade,
                                     const QColor& background) {
    document.clear();
    // An index past the end leaves the document empty and returns the range 0 to 0.
    if (selected >= sentences.size()) {
        return {};
    }
    const SentenceFigures& chosen = sentences[selected];
    const std::size_t sentenceStart = std::min(chosen.span.start, text.size());
    // On the last line the search finds no break and returns npos, which min() turns into the end
    // of the text.
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n", sentenceStart), text.size());
    // At offset 0 the subtraction would wrap around, so that case is handled apart. In "Ab.\nCd.
    // Ef." with "Ef." selected at 8, the last break is at 3, and the line runs from 4 to 11.
    const std::size_t lastBreak =
        sentenceStart == 0 ? std::string_view::npos : text.find_last_of("\r\n", sentenceStart - 1);
    const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    // The paragraph's sentences stand together in the list.
    std::size_t first = selected;
    while (first > 0 && sentences[first - 1].paragraph == chosen.paragraph) {
        --first;
    }
    std::size_t last = selected + 1;
    while (last < sentences.size() && sentences[last].paragraph == chosen.paragraph) {
        ++last;
    }

    QTextCursor cursor(&document);
    const QTextCharFormat plain;
    std::size_t written = lineStart;
    // Each piece is converted on its own: the cursor counts what the document holds, so byte
    // offsets never meet UTF-16 positions.
    auto write = [&](std::size_t upTo, const QTextCharFormat& format) {
        // An offset already passed gives an empty piece, and nothing beyond the line's end is
        // written.
        upTo = std::clamp(upTo, written, lineEnd);
        cursor.insertText(fromUtf8(text.substr(written, upTo - written)), format);
        written = upTo;
    };
    ShownSentence shown;
    for (std::size_t i = first; i < last; ++i) {
        const SentenceFigures& sentence = sentences[i];
        if (sentence.span.start < written || sentence.span.end > lineEnd) {
            continue; // not on this line: nothing to mark
        }
        write(sentence.span.start, plain);
        const SentenceLevel level = sentenceLevel(sentence.grade, sentence.words, targetGrade);
        QTextCharFormat body;
        if (const std::optional<QColor> colour =
                SentenceTableModel::levelColour(level, background)) {
            body.setBackground(*colour);
            // Not the colour alone: the level is written too.
            QTextCharFormat tag = body;
            tag.setFontWeight(QFont::Bold);
            cursor.insertText(QStringLiteral("[%1] ").arg(fromUtf8(levelText(level))), tag);
        }
        if (i == selected) {
            // The start is taken after the tag is inserted, so the returned range covers the
            // sentence without its level in brackets.
            shown.start = cursor.position();
        }
        for (const Mark& mark : marksOf(sentence)) {
            write(mark.span.start, body);
            QTextCharFormat marked = body;
            if (mark.passive) {
                marked.setFontUnderline(true);
            } else {
                marked.setFontItalic(true);
            }
            write(mark.span.end, marked);
        }
        // This writes what follows the last mark, or the whole sentence when it has none.
        write(sentence.span.end, body);
        if (i == selected) {
            shown.end = cursor.position();
        }
    }
    // What remains of the line after its last sentence is copied unmarked.
    write(lineEnd, plain);
    return shown;
}
