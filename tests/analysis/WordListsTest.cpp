// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <random>

#include "AnalysisTestFolder.h"
#include "analysis/WordLists.h"
#include "system/StringSearch.h"

namespace {

struct ListsCase {
    std::string_view line;
    std::string_view atoZ;
    std::string_view byFrequency;
};

using WordListsTest = AnalysisTest;

TEST_F(WordListsTest, BuildsTheWorkedExamples) {
    const ListsCase cases[] = {
        {" The cat sat on the mat. The end", "the - 3\r\n", "the - 3\r\n"},
        {"The cat saw the dog; the dog saw the cat.",
         "cat - 2\r\ndog - 2\r\nsaw - 2\r\nthe - 3\r\n",
         "the - 3\r\nsaw - 2\r\ndog - 2\r\ncat - 2\r\n"},
        {" Go, go, GO! 1999 1999", "1999 - 2\r\ngo - 3\r\n", "go - 3\r\n1999 - 2\r\n"},
        {" a well-known fact - a fact (really) a fact", "a - 3\r\nfact - 3\r\n",
         "fact - 3\r\na - 3\r\n"},
        {" Rain, rain", "rain - 2\r\n", "rain - 2\r\n"},
        {" - - x", "- - 2\r\n", "- - 2\r\n"},
        {" it's it's its its' its'", "it's - 2\r\nits' - 2\r\n", "its' - 2\r\nit's - 2\r\n"},
        // never counted: behind a bracket, a quote or a tab, before a bracket, slash or tab,
        // or holding a byte above 127
        {" (x (x \"y \"y z) z) w/ w/ v\t v\t\tu \tu caf\xE9 caf\xE9", "", ""},
        {" \"quoted\" \"quoted\" ok\" ok\"", "ok - 2\r\n", "ok - 2\r\n"},
        {" the then the-end then the-end the", "the - 2\r\nthe-end - 2\r\nthen - 2\r\n",
         "then - 2\r\nthe-end - 2\r\nthe - 2\r\n"},
        {" b b a a c c", "a - 2\r\nb - 2\r\nc - 2\r\n", "c - 2\r\nb - 2\r\na - 2\r\n"},
        {"", "", ""},
        {" once only", "", ""},
    };
    for (const ListsCase& c : cases) {
        const WordLists lists =
            computeWordLists(std::string(c.line) + (c.line.empty() ? "" : "\r\n"));
        EXPECT_EQ(listLines(lists.aToZ), c.atoZ) << "'" << c.line << "'";
        EXPECT_EQ(listLines(lists.byFrequency), c.byFrequency) << "'" << c.line << "'";
    }
}

TEST_F(WordListsTest, ByteOrderPutsApostropheHyphenDigitsAndGraveBeforeLetters) {
    const std::string line = " z z `q `q 42 42 -x -x 'tis 'tis";
    const WordLists lists = computeWordLists(line + "\r\n");
    EXPECT_EQ(listLines(lists.aToZ), "'tis - 2\r\n-x - 2\r\n42 - 2\r\n`q - 2\r\nz - 2\r\n");
}

TEST_F(WordListsTest, WordsThatStartALineAreNotCountedUnlessABlankLeads) {
    const WordLists lists = computeWordLists("Dog x\r\nDog y\r\n Dog z\r\n dog\r\n");
    EXPECT_EQ(listLines(lists.aToZ), "dog - 2\r\n");
}

TEST_F(WordListsTest, CountsOfSixDigitsTakeTheirPlaceByTheKeysCharacters) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) {
        text += " a";
    }
    for (int i = 0; i < 99'999; ++i) {
        text += " c";
    }
    text += " b b\r\n";
    const WordLists lists = computeWordLists(text);
    EXPECT_EQ(listLines(lists.aToZ), "a - 100000\r\nb - 2\r\nc - 99999\r\n");
    // "99999|c" sorts behind "100000|a", so c comes first from the back
    EXPECT_EQ(listLines(lists.byFrequency), "c - 99999\r\na - 100000\r\nb - 2\r\n");
}

TEST_F(WordListsTest, TwoCallsInARowGiveTheSameLists) {
    const std::string text = " one two one two three three three\r\n x x\r\n";
    const WordLists first = computeWordLists(text);
    const WordLists second = computeWordLists(text);
    EXPECT_EQ(second.aToZ, first.aToZ);
    EXPECT_EQ(second.byFrequency, first.byFrequency);
    EXPECT_EQ(listLines(first.aToZ), "one - 2\r\nthree - 3\r\ntwo - 2\r\nx - 2\r\n");
    EXPECT_EQ(listLines(first.byFrequency), "three - 3\r\nx - 2\r\ntwo - 2\r\none - 2\r\n");
}

// The look-up that ordered insertion would use: index and found flag of word in a list of
// "word|count" entries ordered by byte comparison. Counting does not go through it (one
// insertion per new word into a sorted list costs a move of the list's tail each time); it is
// the model the counting is checked against.
std::string_view wordPart(std::string_view entry) {
    return entry.substr(0, entry.find('|'));
}

std::int32_t findWordEntry(const std::vector<std::string>& entries, std::string_view word,
                           bool& found) {
    found = false;
    if (entries.empty() || word.empty()) {
        return 0;
    }
    std::int32_t low = 0;
    std::int32_t high = static_cast<std::int32_t>(entries.size()) - 1;
    while (high - low > 1) {
        const std::int32_t middle = (low + high) / 2;
        if (wordPart(entries[middle]) < word) {
            low = middle;
        } else {
            high = middle;
        }
    }
    const std::string_view lowWord = wordPart(entries[low]);
    const std::string_view highWord = wordPart(entries[high]);
    if (word == lowWord) {
        found = true;
        return low;
    }
    if (word == highWord) {
        found = true;
        return high;
    }
    if (word < lowWord) {
        return low;
    }
    if (word < highWord) {
        return high;
    }
    return high + 1;
}

struct EntryCase {
    std::vector<std::string> entries;
    std::string_view word;
    std::int32_t index;
    bool found;
};

TEST(findWordEntry, FindsTheEntryOrItsInsertionPlaceByBisection) {
    const std::vector<std::string> five = {"apple|3", "cat|1", "dog|12", "the|5", "then|1"};
    const EntryCase cases[] = {
        {five, "apple", 0, true},
        {five, "cat", 1, true},
        {five, "dog", 2, true},
        {five, "the", 3, true},
        {five, "then", 4, true},
        {five, "aardvark", 0, false},
        {five, "b", 1, false},
        {five, "th", 3, false},
        {five, "the-end", 4, false},
        {five, "zebra", 5, false},
        {five, "", 0, false},
        {{}, "x", 0, false},
        {{}, "", 0, false},
        {{"m|1"}, "m", 0, true},
        {{"m|1"}, "a", 0, false},
        {{"m|1"}, "z", 1, false},
        {{"b|1", "d|1"}, "a", 0, false},
        {{"b|1", "d|1"}, "b", 0, true},
        {{"b|1", "d|1"}, "c", 1, false},
        {{"b|1", "d|1"}, "d", 1, true},
        {{"b|1", "d|1"}, "e", 2, false},
        {{"a|1", "\xE9t\xE9|1"}, "z", 1, false}, // bytes compare as unsigned
        {{"a|2", "ab|1", "abc|1"}, "ab", 1, true},
    };
    for (const EntryCase& c : cases) {
        bool found = !c.found;
        EXPECT_EQ(findWordEntry(c.entries, c.word, found), c.index) << "'" << c.word << "'";
        EXPECT_EQ(found, c.found) << "'" << c.word << "'";
    }
}

// The word-count list built the long way, one bisection and insertion per word, must give
// exactly the A to Z list that the counting produces.
std::string atoZByInsertion(const std::vector<std::string>& words) {
    std::vector<std::string> list;
    for (const std::string& word : words) {
        bool found = false;
        const std::int32_t at = findWordEntry(list, word, found);
        if (found) {
            std::string front, back;
            splitAtFirst(list[at], "|", front, back);
            list[at] = front + "|" + std::to_string(std::stoi(back) + 1);
        } else {
            list.insert(list.begin() + at, word + "|1");
        }
    }
    std::string atoZ;
    for (const std::string& entry : list) {
        std::string word, count;
        splitAtFirst(entry, "|", word, count);
        if (count != "1") {
            atoZ += word + " - " + count + "\r\n";
        }
    }
    return atoZ;
}

TEST(computeWordLists, CountingAgreesWithOrderedInsertion) {
    std::mt19937 random(20240607);
    std::vector<std::string> vocabulary;
    // "Zeppelin" makes words longer than eight bytes, which differ only after their eighth.
    const char* pieces[] = {"ba", "ke", "lo", "mi", "nu", "ra", "so",
                            "te", "'",  "-",  "`",  "7",  "Q",  "Zeppelin"};
    for (int i = 0; i < 400; ++i) {
        std::string word;
        const int length = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < length; ++k) {
            word += pieces[random() % std::size(pieces)];
        }
        vocabulary.push_back(word);
    }
    const char terminators[] = {' ', '!', '"', ',', '.', ':', ';', '?'};
    std::string text;
    std::vector<std::string> counted;
    for (int i = 0; i < 30'000; ++i) {
        // a skewed choice, so that counts of one, two and many all occur
        const std::size_t pick = (random() % vocabulary.size()) * (random() % 100) / 100;
        const std::string& word = vocabulary[pick];
        switch (random() % 8) {
        case 0:
            text += "(" + word + " ";
            break;
        case 1:
            text += " " + word + ")";
            break;
        case 2:
            text += " " + word + "\r\n";
            counted.push_back(word);
            break;
        default:
            text += " " + word + terminators[random() % std::size(terminators)];
            counted.push_back(word);
        }
    }
    text += "\r\n";
    for (std::string& word : counted) {
        for (char& c : word) {
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    const WordLists lists = computeWordLists(text);
    EXPECT_EQ(listLines(lists.aToZ), atoZByInsertion(counted));
    EXPECT_GT(listLines(lists.aToZ).size(), 1000u);
}

// The scan reads the text in blocks of 64 bytes: words that cross from one block into the next,
// and a long word that spans whole blocks, count as any other.
TEST(computeWordLists, WordsAcrossTheScansBlocksCountAlike) {
    const std::vector<WordCount> expected = {{"bees", 2}, {"hum", 2}, {"rooftop", 2}};
    for (std::size_t shift = 0; shift < 140; ++shift) {
        const std::string text = std::string(shift, 'x') + " rooftop bees hum. Rooftop BEES hum.\n";
        EXPECT_EQ(computeWordLists(text).aToZ, expected) << shift;
    }
}

// A long text's words are counted in parts on threads of their own and added up: wherever it is
// cut, the parts give the lists of the whole, for words that end at a cut, start right behind
// one, repeat across parts or are longer than eight bytes.
TEST(WordTally, PartsAddUpToTheWhole) {
    const std::string text = "Otters, otters! Nine riverbanks hold otters. RIVERBANKS flood;\n"
                             " nine otters swim: the riverbanks-keeper counts nine. Flood\n"
                             " the riverbanks-keeper said \"flood\" twice; otters? nine!\n";
    const WordLists whole = computeWordLists(text);
    ASSERT_GE(whole.aToZ.size(), 5u);
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const std::size_t cut = wordListCut(text, at);
        ASSERT_GE(cut, at);
        WordTally first(text, 0, cut);
        first.add(WordTally(text, cut, text.size()));
        const WordLists parts = first.lists();
        EXPECT_EQ(parts.aToZ, whole.aToZ) << at;
        EXPECT_EQ(parts.byFrequency, whole.byFrequency) << at;
        // three parts, the last cut further on
        const std::size_t second = wordListCut(text, cut + (text.size() - cut) / 2);
        WordTally three(text, cut, second);
        three.add(WordTally(text, 0, cut));
        three.add(WordTally(text, second, text.size()));
        EXPECT_EQ(three.lists().aToZ, whole.aToZ) << at;
    }
}

} // namespace
