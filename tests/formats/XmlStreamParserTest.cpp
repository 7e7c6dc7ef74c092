// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/XmlStreamParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using platform::XmlStreamParser;

// What a part reports, written down so that two parses can be compared: elements, attributes
// and the character data between element events joined into one run (expat cuts it where it
// likes). Long names and values are written as their start and length.
class Recorder : public platform::XmlContentHandler {
public:
    void startElement(std::string_view uri, std::string_view local,
                      const char** attributes) override {
        flushText();
        log += "<" + shown(uri) + "|" + shown(local);
        for (const char** a = attributes; a[0] != nullptr; a += 2) {
            log += " " + shown(a[0]) + "=" + shown(a[1]);
        }
        log += ">";
    }
    void endElement() override {
        flushText();
        log += "/";
    }
    void characters(std::string_view text) override { text_ += text; }

    std::string finish() {
        flushText();
        return log;
    }

private:
    static std::string shown(std::string_view s) {
        if (s.size() <= 40) {
            return std::string(s);
        }
        return std::string(s.substr(0, 8)) + "...(" + std::to_string(s.size()) + ")";
    }
    void flushText() {
        if (!text_.empty()) {
            log += "[" + shown(text_) + "]";
            text_.clear();
        }
    }

    std::string log;
    std::string text_;
};

// Feeds the part in pieces of the given size, as the package reader hands over what it
// inflates, and gives back what the handler saw and the work the parse took.
struct Parsed {
    std::string log;
    std::uint64_t scannedBytes = 0;
};

Parsed parseInPieces(std::string_view xml, std::size_t piece) {
    Recorder recorder;
    XmlStreamParser parser(recorder);
    for (std::size_t at = 0; at < xml.size(); at += piece) {
        parser.feed(xml.substr(at, piece));
    }
    parser.finish();
    return {recorder.finish(), parser.scannedBytes()};
}

constexpr std::size_t Piece = 64 * 1024;
constexpr std::size_t ItemBytes = 4 * 1024 * 1024;

struct ItemCase {
    const char* item;
    std::string xml;
    const char* log;
};

// Expat reads an item it has not seen the end of again from its start at every call; fed in
// fixed pieces, one item of 4 MiB took some 32 times its size in work (and 200 MB minutes).
TEST(XmlStreamParser, AnItemOfAnySizeIsReadAFewTimesOverAtMost) {
    const std::string x(ItemBytes, 'x');
    std::string manyAttributes = "<r";
    for (int i = 0; manyAttributes.size() < ItemBytes; ++i) {
        manyAttributes += " a" + std::to_string(i) + "=\"\"";
    }
    manyAttributes += "/>";
    const ItemCase cases[] = {
        {"attribute value", "<r v=\"" + x + "\"/>", "<|r v=xxxxxxxx...(4194304)>/"},
        {"attributes of one tag", manyAttributes, nullptr},
        {"element name", "<r><n" + x + "/></r>", "<|r><|nxxxxxxx...(4194305)>//"},
        {"comment", "<r><!--" + x + "--></r>", "<|r>/"},
        {"comment before the root", "<!--" + x + "--><r/>", "<|r>/"},
        {"processing instruction", "<r><?pi " + x + "?></r>", "<|r>/"},
        {"processing instruction after the root", "<r/><?pi " + x + "?>", "<|r>/"},
        {"text", "<r>" + x + "</r>", "<|r>[xxxxxxxx...(4194304)]/"},
        {"CDATA section", "<r><![CDATA[" + x + "]]></r>", "<|r>[xxxxxxxx...(4194304)]/"},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.item);
        const Parsed parsed = parseInPieces(c.xml, Piece);
        if (c.log != nullptr) {
            EXPECT_EQ(parsed.log, c.log);
        }
        EXPECT_LE(parsed.scannedBytes, 5 * c.xml.size());
    }
}

TEST(XmlStreamParser, WhatAPartReportsDoesNotDependOnHowItIsCut) {
    const std::string small =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c --><w:d xmlns:w=\"urn:w\" "
        "w:a=\"1\" b=\"2\"><w:p>caf\xC3\xA9 &amp; <![CDATA[<x>]]>\xE2\x80\x94</w:p><?pi d?>"
        "<w:p/></w:d>";
    const std::string expected = parseInPieces(small, small.size()).log;
    EXPECT_EQ(expected,
              "<urn:w|d urn:w\na=1 b=2><urn:w|p>[caf\xC3\xA9 & <x>\xE2\x80\x94]/<urn:w|p>//");
    for (const std::size_t piece : {1, 2, 3, 7}) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(parseInPieces(small, piece).log, expected);
    }

    // Items cut by the pieces and by the windows the parser grows for a long item.
    std::string large = "<r>";
    for (int i = 0; large.size() < 3 * Piece; ++i) {
        large += "<p n=\"" + std::to_string(i) + "\">line " + std::to_string(i) + "</p>";
    }
    large += "<p v=\"" + std::string(5 * Piece + 3, 'v') + "\"/>" + large.substr(3) + "</r>";
    const std::string whole = parseInPieces(large, large.size()).log;
    for (const std::size_t piece : {Piece, Piece - 1, std::size_t{4096}}) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(parseInPieces(large, piece).log, whole);
    }
}

std::string nested(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) {
        xml += "<e>";
    }
    for (int i = 0; i < depth; ++i) {
        xml += "</e>";
    }
    return xml;
}

TEST(XmlStreamParser, RefusesElementsNestedPastTheLimit) {
    const Parsed deepest = parseInPieces(nested(platform::MaxElementDepth), Piece);
    EXPECT_EQ(std::count(deepest.log.begin(), deepest.log.end(), '<'), platform::MaxElementDepth);

    Recorder recorder;
    XmlStreamParser parser(recorder);
    try {
        parser.feed(nested(platform::MaxElementDepth + 1));
        parser.finish();
        ADD_FAILURE() << "parsed without error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "XML nested deeper than 10000 elements is refused");
    }
    const std::string log = recorder.finish();
    EXPECT_EQ(std::count(log.begin(), log.end(), '<'), platform::MaxElementDepth);
}

} // namespace
