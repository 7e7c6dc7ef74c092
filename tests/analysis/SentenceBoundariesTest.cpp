// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SentenceBoundariesInternal.h"

#include "../support/Utf16.h"
#include "analysis/UnicodeSegments.h"
#include "formats/DocumentBlocks.h"
#include "formats/DocumentText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The scanner must give exactly ICU's sentence boundaries. Short texts drawn from characters
// of every sentence break class, those the scanner knows and those it leaves to ICU, in every
// order: terminators, closing marks and blanks come often, so that every rule gets its chance.
TEST(SentenceBoundaries, GiveIcusBoundariesOnEveryMixOfCharacters) {
    const std::u32string common = U"aZ"                     // Lower, Upper
                                  U"7"                      // Numeric
                                  U".?!"                    // ATerm, STerm
                                  U"\"')"                   // Close
                                  U"  "                     // Sp
                                  U",";                     // SContinue
    const std::u32string rare = U"\u00E9\u00C9\u00DF\u00AA" // Latin letters
                                U"\u05D0\u4E00\u02BC"       // OLetter
                                U"\u0661\u0030"             // Numeric
                                U"\u2024\uFF0E"             // ATerm
                                U"\u3002\u0589\u203C"       // STerm
                                U"\u2019\u201D\u00BB([]"    // Close
                                U"\u00A0\t\u000B\u000C"     // Sp
                                U":-\u2013\u2014"           // SContinue
                                U";/\u2026#"                // Other
                                U"\u0301\u00AD\u200B"       // Extend, Format: ICU decides
                                U"\U0001D400\U0001F600"     // beyond the BMP: ICU decides
                                U"\r\n\u0085\u2028\u2029";  // line ends
    std::uint64_t state = 4242;
    auto draw = [&](std::size_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>((state >> 33) % n);
    };
    IcuSentenceBreaker icu;
    for (int round = 0; round < 30000; ++round) {
        std::u16string text;
        const std::size_t length = 1 + draw(14);
        for (std::size_t i = 0; i < length; ++i) {
            appendUtf16(text, draw(4) == 0 ? rare[draw(rare.size())] : common[draw(common.size())]);
        }
        ASSERT_EQ(sentenceBoundaries(text), icu.boundaries(text))
            << "round " << round << ", text of " << text.size() << " units";
    }
}

// Real prose: our samples and fixtures as their readers give them (the text and the blocks
// the standard measurement reads), and the licence texts every Debian system has.
TEST(SentenceBoundaries, GiveIcusBoundariesOnRealDocuments) {
    std::vector<std::string> texts;
    for (const char* folder : {PROSELYN_SAMPLES, PROSELYN_CLI_FIXTURES, ANALYSIS_FIXTURES,
                               DOCUMENT_FIXTURES, "/usr/share/common-licenses"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            const auto read = readDocument(entry.path().string(), 0, BlockReading::Read);
            if (read) {
                texts.push_back(read->text);
                texts.push_back(read->blockText);
            }
        }
    }
    ASSERT_GT(texts.size(), 20U);
    IcuSentenceBreaker icu;
    for (const std::string& utf8 : texts) {
        const std::u16string text = utf16FromUtf8(utf8);
        EXPECT_EQ(sentenceBoundaries(text), icu.boundaries(text)) << utf8.substr(0, 60);
    }
}

TEST(SentenceBoundaries, FollowTheRulesOnHandPickedTexts) {
    const struct {
        std::u16string text;
        std::vector<int32_t> boundaries;
    } cases[] = {
        {u"", {}},
        {u"Go. Now!", {4, 8}},
        {u"It costs 3.50 now.", {18}},                 // a number after a full stop
        {u"The U.S.A. is big.", {18}},                 // a capital after a letter's stop
        {u"\"Stop.\" he said. Then", {17, 21}},        // a small letter follows: no break
        {u"Why?! No.\r\nYes.\nOk", {6, 11, 16, 18}},   // line ends always end one
        {u"Wait... what?  \u201CNo.\u201D", {15, 20}}, // blanks stay with the sentence
        {u"Caf\u00E9\u0301. Ok", {7, 9}},              // a mark: ICU decides, same result
    };
    for (const auto& [text, boundaries] : cases) {
        EXPECT_EQ(sentenceBoundaries(text), boundaries);
    }
}

} // namespace
