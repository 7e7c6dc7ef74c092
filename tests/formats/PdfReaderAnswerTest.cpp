// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PdfReaderAnswer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::decodePdfReaderAnswer;
using platform::encodePdfReaderAnswer;
using platform::PdfReaderAnswer;

using namespace std::string_literals;

TEST(PdfReaderAnswer, BlocksAndRefusalsComeBackAsTheyWent) {
    const PdfReaderAnswer answers[] = {
        {{}, std::nullopt},
        {{{BlockKind::Heading, "Lentil Soup"},
          {BlockKind::Paragraph, "Soak them \xE2\x80\x94 an hour."},
          {BlockKind::ListItem, "Salt"},
          {BlockKind::TableCell, "2 cups"}},
         std::nullopt},
        {{}, "no text layer, the pages are images"},
        {{{BlockKind::Paragraph, std::string(70'000, 'w')}}, std::nullopt},
    };
    for (const PdfReaderAnswer& answer : answers) {
        EXPECT_EQ(decodePdfReaderAnswer(encodePdfReaderAnswer(answer)), answer);
    }
    // The form itself, so that a reader program of another build still understands it.
    EXPECT_EQ(encodePdfReaderAnswer({{{BlockKind::Heading, "Hi"}}, std::nullopt}),
              "H\x02\0\0\0HiE\0\0\0\0"s);
}

TEST(PdfReaderAnswer, AnythingElseIsNoAnswer) {
    const std::string whole = encodePdfReaderAnswer(
        {{{BlockKind::Paragraph, "One."}, {BlockKind::Paragraph, "Two."}}, std::nullopt});
    // Cut anywhere, it is refused: a reader that died while writing never passes for a
    // shorter document.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_EQ(decodePdfReaderAnswer(whole.substr(0, size)), std::nullopt) << size;
    }
    const std::string malformed[] = {
        "X\x01\0\0\0xE\0\0\0\0"s,               // a kind of record no one knows
        "P\0\0\0\0E\0\0\0\0"s,                  // an empty block
        "P\x03\0\0\0a\nbE\0\0\0\0"s,            // a line break in a block
        "P\xFF\xFF\xFF\xFFxE\0\0\0\0"s,         // a length past the end
        "P\x01\0\0\0xE\0\0\0\0P"s,              // bytes after the end
        "E\x01\0\0\0x"s,                        // an end record with bytes
        "P\x01\0\0\0xR\x03\0\0\0whyE\0\0\0\0"s, // a refusal after a block
        "R\x03\0\0\0whyP\x01\0\0\0xE\0\0\0\0"s, // a block after a refusal
    };
    for (const std::string& bytes : malformed) {
        EXPECT_EQ(decodePdfReaderAnswer(bytes), std::nullopt) << bytes;
    }
}

} // namespace
