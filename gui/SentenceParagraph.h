// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/HardSentences.h"

#include <QColor>

#include <cstddef>
#include <string_view>
#include <vector>

class QTextDocument;

// Where a sentence shows in the paragraph written by writeSentenceParagraph: positions of the
// document (UTF-16 code units), first to one past the last.
struct ShownSentence {
    int start = 0;
    int end = 0;
};

// Writes into document the paragraph (the line of text) that holds sentences[selected]: each of
// its hard and very hard sentences on the background of its level (from background), with the
// level written before it in brackets, its passive phrases underlined and its -ly adverbs in
// italics. text is the measured text the sentences' spans point into (UTF-8 byte offsets), and
// sentences are in the order of the document. Returns where the selected sentence stands.
ShownSentence writeSentenceParagraph(QTextDocument& document, std::string_view text,
                                     const std::vector<SentenceFigures>& sentences,
                                     std::size_t selected, double targetGrade,
                                     const QColor& background);
