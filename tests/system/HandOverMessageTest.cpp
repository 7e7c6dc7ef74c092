// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/HandOverMessage.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Fixes the byte layout of hand-over messages and their results, in both directions. A message is
// a four-byte number, a four-byte text length and the text; a result is four bytes. Encoders are
// compared with bytes written out by hand, and decoders get input that is cut short, exact or too
// long.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

TEST(HandOverMessage, EncodesLittleEndianHeaderAndTheTextWithoutATerminator) {
    // The number 0x01020304 starts with its lowest byte, 4; the length 2 follows as 2, 0, 0, 0.
    EXPECT_EQ(encodeHandOver({0x01020304, "ab"}), bytes({4, 3, 2, 1, 2, 0, 0, 0, 'a', 'b'}));
    EXPECT_EQ(encodeHandOver({0, ""}), bytes({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(encodeHandOverResult(1), bytes({1, 0, 0, 0}));
    EXPECT_EQ(encodeHandOverResult(-2), bytes({0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(HandOverMessage, DecodesWhatASenderMaySend) {
    // The length 13 is given because the text holds a NUL, at which a plain literal would end.
    const std::string text = std::string("\"/opt/p\" a\0b\xFF", 13);
    const std::string whole = encodeHandOver({7, text});
    struct Case {
        std::string bytes;
        HandOverStatus status;
    };
    // The whole message has 8 + 13 = 21 bytes. It is cut inside the header, right after it and one
    // byte before the end. The oversized rows carry no text at all: the announced length alone
    // decides, here 1 + 16 * 65536 = 1048577.
    const Case cases[] = {
        {"", HandOverStatus::Incomplete},
        {whole.substr(0, 7), HandOverStatus::Incomplete},
        {whole.substr(0, 8), HandOverStatus::Incomplete},
        {whole.substr(0, whole.size() - 1), HandOverStatus::Incomplete},
        {whole, HandOverStatus::Complete},
        {whole + "x", HandOverStatus::Malformed},
        {bytes({0, 0, 0, 0, 0, 0, 0, 0}), HandOverStatus::Complete},
        {bytes({0, 0, 0, 0, 1, 0, 16, 0}), HandOverStatus::Oversized}, // 1 MiB + 1
        {bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), HandOverStatus::Oversized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        EXPECT_EQ(decodeHandOver(c.bytes).status, c.status);
    }
    const DecodedHandOver decoded = decodeHandOver(whole);
    EXPECT_EQ(decoded.handOver, (HandOver{7, text}));
}

TEST(HandOverMessage, TheLimitIsTheLastSizeAccepted) {
    const std::string atLimit = encodeHandOver({0, std::string(MaxHandOverText, 'x')});
    EXPECT_EQ(decodeHandOver(atLimit).status, HandOverStatus::Complete);
    // A limit passed by the caller replaces the default: four bytes of text against a limit of 3.
    EXPECT_EQ(decodeHandOver(encodeHandOver({0, "abcd"}), 3).status, HandOverStatus::Oversized);
}

TEST(HandOverMessage, CompleteDecodingAcceptsExactlyOneMessage) {
    const std::string whole = encodeHandOver({3, "x y"});
    EXPECT_EQ(decodeCompleteHandOver(whole), (HandOver{3, "x y"}));
    EXPECT_EQ(decodeCompleteHandOver(""), std::nullopt);
    // Nine bytes are the header and one of the three text bytes.
    EXPECT_EQ(decodeCompleteHandOver(whole.substr(0, 9)), std::nullopt);
    EXPECT_EQ(decodeCompleteHandOver(whole + whole), std::nullopt);
}

TEST(HandOverMessage, DecodesResults) {
    EXPECT_EQ(decodeHandOverResult(bytes({1, 0, 0, 0})), 1);
    EXPECT_EQ(decodeHandOverResult(bytes({0xFF, 0xFF, 0xFF, 0x7F})), 2147483647);
    // The lowest int, written as a difference because 2147483648 does not fit an int before the
    // minus applies.
    EXPECT_EQ(decodeHandOverResult(bytes({0, 0, 0, 0x80})), -2147483647 - 1);
    EXPECT_EQ(decodeHandOverResult(bytes({1, 0, 0})), std::nullopt);
    EXPECT_EQ(decodeHandOverResult(bytes({1, 0, 0, 0, 0})), std::nullopt);
}

} // namespace
