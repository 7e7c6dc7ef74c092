// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/AsciiCase.h"

#include <gtest/gtest.h>

#include <string>

// Every byte value, at every place in a block of eight and in the bytes after the last block,
// is folded as the one-byte rule folds it: capitals only, and bytes of 128 and above untouched.
TEST(asciiLowered, FoldsEveryByteAsTheOneByteRule) {
    std::string text;
    for (int round = 0; round < 3; ++round) {
        for (int c = 0; c < 256; ++c) {
            text += static_cast<char>(c);
        }
        text += "Ab"; // shifts the next round against the blocks
    }
    text += "XYZ@[";
    const std::string lowered = asciiLowered(text);
    ASSERT_EQ(lowered.size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(lowered[i], asciiLower(text[i]))
            << "byte " << +static_cast<unsigned char>(text[i]);
    }
    EXPECT_EQ(asciiLowered("ZEBRA-Crossing \xC3\x89T\xC3\x89"), "zebra-crossing \xC3\x89t\xC3\x89");
}
