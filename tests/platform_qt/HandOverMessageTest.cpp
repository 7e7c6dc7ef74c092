/*
 * Fixes the byte layout of the hand-over message and of its result, and the verdict on input that
 * is cut short, too long or oversized. A message is a 4-byte number and a 4-byte text length, both
 * little-endian, followed by the text. Most inputs are made by encoding a message and then cutting
 * or extending it.
 */
#include "platform/qt/HandOverMessage.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Takes numbers so that zero bytes and values above 127 can be listed directly; a plain string
// literal would end at its first zero.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

TEST(HandOverMessage, EncodesLittleEndianHeaderAndTheTextWithoutATerminator) {
    EXPECT_EQ(EncodeHandOver({0x01020304, "ab"}), Bytes({4, 3, 2, 1, 2, 0, 0, 0, 'a', 'b'}));
    EXPECT_EQ(EncodeHandOver({0, ""}), Bytes({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(EncodeHandOverResult(1), Bytes({1, 0, 0, 0}));
    // -2 is 0xFFFFFFFE in two's complement, so the low byte FE comes first.
    EXPECT_EQ(EncodeHandOverResult(-2), Bytes({0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(HandOverMessage, DecodesWhatASenderMaySend) {
    // The explicit length of 13 keeps the embedded NUL and what follows it, so the whole message
    // is 8 + 13 = 21 bytes.
    const std::string text = std::string("\"/opt/p\" a\0b\xFF", 13);
    const std::string whole = EncodeHandOver({7, text});
    struct Case {
        std::string bytes;
        HandOverStatus status;
    };
    // Seven bytes lack a full header; eight have one, but the 13 text bytes it announces are
    // absent. The oversized rows hold a header alone, so the length must be judged before waiting
    // for text: 1, 0, 16, 0 is 1 + 16 * 65536 = 1048577.
    const Case cases[] = {
        {"", HandOverStatus::Incomplete},
        {whole.substr(0, 7), HandOverStatus::Incomplete},
        {whole.substr(0, 8), HandOverStatus::Incomplete},
        {whole.substr(0, whole.size() - 1), HandOverStatus::Incomplete},
        {whole, HandOverStatus::Complete},
        {whole + "x", HandOverStatus::Malformed},
        {Bytes({0, 0, 0, 0, 0, 0, 0, 0}), HandOverStatus::Complete},
        {Bytes({0, 0, 0, 0, 1, 0, 16, 0}), HandOverStatus::Oversized}, // 1 MiB + 1
        {Bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), HandOverStatus::Oversized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        EXPECT_EQ(DecodeHandOver(c.bytes).status, c.status);
    }
    const DecodedHandOver decoded = DecodeHandOver(whole);
    EXPECT_EQ(decoded.handOver, (HandOver{7, text}));
}

TEST(HandOverMessage, TheLimitIsTheLastSizeAccepted) {
    const std::string atLimit = EncodeHandOver({0, std::string(MaxHandOverText, 'x')});
    EXPECT_EQ(DecodeHandOver(atLimit).status, HandOverStatus::Complete);
    // The second argument replaces the default limit: four characters exceed 3.
    EXPECT_EQ(DecodeHandOver(EncodeHandOver({0, "abcd"}), 3).status, HandOverStatus::Oversized);
}

TEST(HandOverMessage, CompleteDecodingAcceptsExactlyOneMessage) {
    const std::string whole = EncodeHandOver({3, "x y"});
    EXPECT_EQ(DecodeCompleteHandOver(whole), (HandOver{3, "x y"}));
    EXPECT_EQ(DecodeCompleteHandOver(""), std::nullopt);
    // Nine bytes are the header and one of the three text bytes.
    EXPECT_EQ(DecodeCompleteHandOver(whole.substr(0, 9)), std::nullopt);
    EXPECT_EQ(DecodeCompleteHandOver(whole + whole), std::nullopt);
}

TEST(HandOverMessage, DecodesResults) {
    EXPECT_EQ(DecodeHandOverResult(Bytes({1, 0, 0, 0})), 1);
    EXPECT_EQ(DecodeHandOverResult(Bytes({0xFF, 0xFF, 0xFF, 0x7F})), 2147483647);
    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit an
    // int.
    EXPECT_EQ(DecodeHandOverResult(Bytes({0, 0, 0, 0x80})), -2147483647 - 1);
    EXPECT_EQ(DecodeHandOverResult(Bytes({1, 0, 0})), std::nullopt);
    EXPECT_EQ(DecodeHandOverResult(Bytes({1, 0, 0, 0, 0})), std::nullopt);
}

} // namespace
