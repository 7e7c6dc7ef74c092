// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/RtfReader.h"
#include "system/FileError.h"

#include "../support/TempFolder.h"
#include "../support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

struct RtfCase {
    std::string rtf;
    std::string text;
};

void expectTexts(const RtfCase* begin, const RtfCase* end) {
    for (const RtfCase* c = begin; c != end; ++c) {
        EXPECT_EQ(platform::rtfToText(c->rtf), c->text) << "rtf: " << c->rtf;
    }
}

TEST(rtfToText, BreaksTabsAndSymbols) {
    const RtfCase cases[] = {
        {R"({\rtf1 Hello\par World\par})", "Hello\nWorld\n"},
        {R"({\rtf1 Hello\par World})", "Hello\nWorld"},
        {R"({\rtf1 a\tab b})", "a\tb"},
        {R"({\rtf1 a\line b\sect c\page d})", "a\nb\nc\nd"},
        {R"({\rtf1 a\cell b\cell\row c})", "a\tb\t\nc"},
        {"{\\rtf1 a\r\nb\\par\r\nc}", "ab\nc"},             // line ends in the file are not text
        {"{\\rtf1 a\\\nb}", "a\nb"},                        // backslash before a line end is \par
        {R"({\rtf1 a\'0d\'0ab\'0dc\u10?d})", "a\nb\nc\nd"}, // line ends written as characters
        {R"({\rtf1 a\~b\-c\_d\\e\{f\}})", "a\u00A0bc-d\\e{f}"},
        {R"({\rtf1 \lquote x\rquote \ldblquote y\rdblquote \bullet \endash \emdash})",
         "\u2018x\u2019\u201Cy\u201D\u2022\u2013\u2014"},
        {R"({\rtf1 a\emspace b\enspace c\qmspace d})", "a b c d"},
        {R"({\rtf1\b bold\b0  and \i italic\i0})", "bold and italic"},
        {R"({\rtf1 \abcdefghijklmnopqrstuvwxyzabcdefghij123 x})", "x"},
    };
    expectTexts(std::begin(cases), std::end(cases));
}

TEST(rtfToText, HexAndUnicodeCharacters) {
    const RtfCase cases[] = {
        {R"({\rtf1 caf\'e9 \'93q\'94})", "caf\u00E9 \u201Cq\u201D"},
        {R"({\rtf1 caf\'E9})", "caf\u00E9"},
        {R"({\rtf1 a\'81b})", "a\u0081b"}, // undefined in Windows-1252: the C1 control
        {R"({\rtf1 a\u8212?b})", "a\u2014b"},
        {R"({\rtf1 \u233 x})", "\u00E9"},  // the x is the fallback
        {R"({\rtf1 \u945?})", "\u03B1"},   // Greek alpha
        {R"({\rtf1 \u-3913x})", "\uF0B7"}, // a symbol font's private character
        {R"({\rtf1 \u-32768x})", "\u8000"},
        {R"({\rtf1 \u65536x})", "\uFFFD"},                // no 16-bit value
        {R"({\rtf1 \u-10179?\u-8704?!})", "\U0001F600!"}, // a surrogate pair is one character
        {R"({\rtf1 \uc0 \u-10179\u-8704 !})", "\U0001F600!"},
        {R"({\rtf1 \u-8704?!})", "\uFFFD!"},                // a lone low surrogate
        {R"({\rtf1 \u-10179?!})", "\uFFFD!"},               // a lone high surrogate
        {R"({\rtf1 \u-10179?a\u-8704?})", "\uFFFDa\uFFFD"}, // a pair cut apart
        {R"({\rtf1\uc0 \u233 x})", "\u00E9x"},
        {R"({\rtf1\uc2 \u233 ab c})", "\u00E9 c"},
        {R"({\rtf1\uc1\u8220\'93quoted\u8221\'94})", "\u201Cquoted\u201D"},
        {R"({\rtf1\uc2\u8212\'97\'97x})", "\u2014x"},
        {R"({\rtf1\uc2\u8212\par xy})", "\u2014y"},   // a control word counts as one fallback
        {R"({\rtf1\uc1\u233\bin1 Xab})", "\u00E9ab"}, // so does \bin with its raw bytes
        {R"({\rtf1\uc2\u233\bin3 {}}ab})", "\u00E9b"},
        {R"({\rtf1 {\uc0 \u233}\u233 xy})", "\u00E9\u00E9y"},
        {R"({\rtf1 \u233{x}})", "\u00E9x"}, // a brace ends the fallback
        {R"({\rtf1 a\u0 b})", "a"},         // U+0000 gives no NUL
        {R"({\rtf1 a\'00b})", "ab"},
        {R"({\rtf1\ansi\ansicpg1257 \'a8})", "\u00D8"}, // the Baltic page's O with stroke
        {R"({\rtf1\ansi\ansicpg1251 \'c0})", "\u0410"}, // Cyrillic A
        {R"({\rtf1\ansi\ansicpg1252 \'c0})", "\u00C0"},
        {R"({\rtf1\ansi\ansicpg1251\u233 x\'e9})", "\u00E9\u0439"},
        {R"({\rtf1\ansi\ansicpg1253 \'e1})", "\u03B1"},          // Greek alpha
        {R"({\rtf1\ansi\ansicpg932 \'82\'a0})", "\uFFFD\uFFFD"}, // half characters
        {R"({\rtf1\ansi\ansicpg99999 \'e9})", "\u00E9"},         // unknown: the page stays
    };
    expectTexts(std::begin(cases), std::end(cases));
}

TEST(rtfToText, SkipsDestinationsWithoutVisibleText) {
    const RtfCase cases[] = {
        {R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}{\f1 Times;}}{\colortbl;\red0\green0\blue0;})"
         R"({\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}Body})",
         "Body"},
        {R"({\rtf1 a{\*\bkmkstart x}b{\*\bkmkend x}c})", "abc"},
        {R"({\rtf1 a{\*\unknowndestination hidden {nested} text}b})", "ab"},
        {R"({\rtf1 see {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt here}} now})",
         "see here now"},
        {R"({\rtf1 a{\pict\pngblip 89504e470d0a}b})", "ab"},
        {R"({\rtf1 a{\*\shppict{\pict\bin3 }{x}}b})", "ab"}, // raw bytes are not braces
        {R"({\rtf1 a{\pict\bin999999999999 })", "a"},
        {R"({\rtf1{\header H}{\footerl F}{\headerf G}a{\footnote N}b})", "ab"},
        {R"({\rtf1{\listtext 1.\tab}Item\par})", "Item\n"},
        {R"({\rtf1{\upr{a}{\*\ud{b}}}})", "a"},
        {R"({\rtf1{\object{\*\objdata 0102}{\result shown}}})", "shown"},
        {R"({\rtf1{\*\themedata 50}{\*\latentstyles x}{\*\rsidtbl \rsid1}{\*\generator W;}ok})",
         "ok"},
    };
    expectTexts(std::begin(cases), std::end(cases));
}

TEST(rtfToText, TakesOtherInputAsAPlainDocument) {
    const RtfCase cases[] = {
        {"", ""},
        {"plain\ntext", "plain\ntext\n"},
        {"a\rb\r\n", "a\nb\n"},
        {"caf\xC3\xA9", "caf\u00E9\n"},
        {"caf\xE9", "caf\u00E9\n"},
        {"}}}}", "}}}}\n"},
        {" {\\rtf1 not at the start}", " {\\rtf1 not at the start}\n"},
        {"{\\RTF1 x}", "{\\RTF1 x}\n"},
        {"before\0after"s, "before\n"},
    };
    expectTexts(std::begin(cases), std::end(cases));
}

TEST(rtfToText, MalformedInputStillGivesItsText) {
    const std::string deepOpen(100000, '{');
    const std::string deepClose(100000, '}');
    std::string fonts = R"({\rtf1{\fonttbl)";
    for (int i = 0; i < 50000; ++i) {
        fonts += "{\\f" + std::to_string(i) + "\\fnil Font " + std::to_string(i) + ";}";
    }
    fonts += R"(}Text\par})";

    const RtfCase cases[] = {
        {"{\\rtf1 " + deepOpen + "deep" + deepClose + " end}", "deep end"},
        {"{\\rtf1 " + deepOpen + "x", "x"},
        // Beyond the kept depth a group's destination still ends with the group.
        {"{\\rtf1 " + deepOpen + R"(a{\*\x hidden}b{\fonttbl c}d)" + deepClose + "e}", "abde"},
        {"{\\rtf1 " + deepOpen + R"(\uc0 \u233 x{\uc2 \u233 yz}w)" + deepClose + "}",
         "\u00E9x\u00E9w"},
        {fonts, "Text\n"},
        {R"({\rtf1 {{{)", ""},
        {R"({\rtf1 a}}}}b)", "a"}, // nothing after the document's group
        {R"({\rtf1 a\bin999999999999 xyz})", "a"},
        {R"({\rtf1 a\bin-5 b})", "ab"},
        {R"({\rtf1 \u99999999999 x})", "\uFFFD"},
        {R"({\rtf1 \u-99999999 x})", "\uFFFD"},
        {"{\\rtf1 \\u" + std::string(100000, '9') + " x}", "\uFFFD"},
        {R"({\rtf1\uc99999999 \u233 abcdefghijklmnop})", "\u00E9klmnop"},
        {R"({\rtf1\uc-5 \u233 ab})", "\u00E9ab"},
        {R"({\rtf1 ab\')", "ab"},
        {R"({\rtf1 ab\'4)", "ab"},
        {R"({\rtf1 ab\'4x})", "abx"},
        {R"({\rtf1 ab\'zz})", "abzz"},
        {R"({\rtf1 ab\)", "ab"},
        {R"({\rtf1 ab\u)", "ab"},
        {"{\\rtf1 a\0b}"s, "ab"},
    };
    expectTexts(std::begin(cases), std::end(cases));
}

TEST(rtfToText, CodePagesSwitchedOverAndOverKeepTheirTables) {
    std::string rtf = R"({\rtf1\ansi )";
    for (int i = 0; i < 200; ++i) {
        rtf += R"(\ansicpg1257 \'a8\pc \'82\ansicpg99999 \'a8\mac \'8e\ansicpg1252 \'a8)";
    }
    rtf += "}";
    std::string expected;
    for (int i = 0; i < 200; ++i) {
        // Baltic O with stroke; DOS e acute; an unknown page keeps the DOS one (its inverted
        // question mark); Mac e acute;
        // back to Windows-1252's diaeresis.
        expected += "\u00D8\u00E9\u00BF\u00E9\u00A8";
    }
    EXPECT_EQ(platform::rtfToText(rtf), expected);
}

#if defined(__SANITIZE_ADDRESS__)
#define PROSELYN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PROSELYN_ASAN 1
#endif
#endif

TEST(rtfToText, EndlessOpeningBracesStayInBoundedMemory) {
#ifdef PROSELYN_ASAN
    GTEST_SKIP() << "the address sanitizer's own mappings defeat an address-space limit";
#else
    // 50 MiB of "{" once took 16 bytes of stack per brace: 800 MiB. Read it in a child whose
    // address space is limited to a little more than the input and its copy.
    const std::string rtf = "{\\rtf1 " + std::string(50u << 20, '{') + "x}";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{400u << 20, 400u << 20};
        ::setrlimit(RLIMIT_AS, &limit);
        try {
            ::_exit(platform::rtfToText(rtf) == "x" ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong text, 2: out of memory";
#endif
}

TEST(readRtfFile, GivesTheVisibleTextOfAWordProcessorDocument) {
    // Saved by a word processor: heading, paragraph, bulleted list, table, closing line.
    EXPECT_EQ(platform::readRtfFile(fixturePath("writer.rtf")),
              "Seed Order\n"
              "Order early \u2014 the best varieties sell out, and that\u2019s a lesson learned "
              "twice.\n"
              "Runner beans\n"
              "Caf\u00E9 au lait dahlias\n"
              "Peas\t2 packets\t\n"
              "Leeks\t1 packet\t\n"
              "Total: 3 packets, about \u20AC9.\n");
}

TEST(readRtfFile, ReadsTheFileAndNamesItWhenItCannot) {
    TempFolder dir;
    writeRaw(dir.file("a.rtf"), R"({\rtf1 one\par two})");
    EXPECT_EQ(platform::readRtfFile(dir.file("a.rtf")), "one\ntwo");
    try {
        platform::readRtfFile(dir.file("none.rtf"));
        FAIL() << "a missing file was read";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.path(), dir.file("none.rtf"));
    }
}

} // namespace
