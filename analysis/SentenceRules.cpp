// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SentenceRules.h"

#include "analysis/SentenceBoundariesInternal.h"
#include "analysis/UnicodeSegments.h"

#include <algorithm>

#include <unicode/uchar.h>

// ICU's plain sentence iterator, not its filtered one: the filter drops every break after a
// listed word whatever follows, and its English list both misses common abbreviations ("Dr.",
// "p.m.", "U.S.") and holds words that often end a sentence ("It was OK. Then we left." would
// be one). Our rules need the next word as well, so they judge each of ICU's boundaries from
// the segments on both sides of it; each segment is looked at once from each end, a few
// characters deep, so the whole stays linear in the text.

namespace {

using namespace std::literals;

// Titles and reference words: a name or a number always follows.
constexpr std::u16string_view BeforeNameOrNumber[] = {
    u"Mr."sv,   u"Mrs."sv, u"Ms."sv,  u"Mx."sv,   u"Dr."sv,   u"Prof."sv, u"St."sv,
    u"Mt."sv,   u"Rev."sv, u"Gen."sv, u"Col."sv,  u"Capt."sv, u"Lt."sv,   u"Sgt."sv,
    u"Gov."sv,  u"Sen."sv, u"Rep."sv, u"Hon."sv,  u"No."sv,   u"Nos."sv,  u"Vol."sv,
    u"Vols."sv, u"vol."sv, u"Fig."sv, u"Figs."sv, u"fig."sv,  u"p."sv,    u"pp."sv,
    u"ch."sv,   u"Ch."sv,  u"cf."sv,  u"vs."sv,   u"e.g."sv,  u"i.e."sv,
};

// Abbreviations that end a sentence as often as they go on with a name.
constexpr std::u16string_view MayEndSentence[] = {
    u"Jr."sv,   u"Sr."sv,   u"Inc."sv,  u"Ltd."sv, u"Co."sv,  u"Corp."sv,
    u"Bros."sv, u"Ph.D."sv, u"Jan."sv,  u"Feb."sv, u"Mar."sv, u"Apr."sv,
    u"Aug."sv,  u"Sep."sv,  u"Sept."sv, u"Oct."sv, u"Nov."sv, u"Dec."sv,
};

// Words that sentences commonly begin with, and names hardly ever are: after one of them an
// abbreviation that may end a sentence does.
constexpr std::u16string_view SentenceOpeners[] = {
    u"A"sv,     u"After"sv,   u"All"sv,     u"Also"sv,   u"Although"sv, u"An"sv,   u"And"sv,
    u"As"sv,    u"At"sv,      u"Because"sv, u"Before"sv, u"But"sv,      u"By"sv,   u"Each"sv,
    u"Every"sv, u"For"sv,     u"From"sv,    u"He"sv,     u"Her"sv,      u"Here"sv, u"His"sv,
    u"How"sv,   u"However"sv, u"I"sv,       u"If"sv,     u"In"sv,       u"It"sv,   u"Its"sv,
    u"Many"sv,  u"Most"sv,    u"My"sv,      u"No"sv,     u"Not"sv,      u"Now"sv,  u"Of"sv,
    u"On"sv,    u"Once"sv,    u"One"sv,     u"Only"sv,   u"Or"sv,       u"Our"sv,  u"She"sv,
    u"Since"sv, u"So"sv,      u"Some"sv,    u"Still"sv,  u"Such"sv,     u"That"sv, u"The"sv,
    u"Their"sv, u"Then"sv,    u"There"sv,   u"These"sv,  u"They"sv,     u"This"sv, u"Those"sv,
    u"Thus"sv,  u"To"sv,      u"Today"sv,   u"We"sv,     u"What"sv,     u"When"sv, u"Where"sv,
    u"Which"sv, u"While"sv,   u"Who"sv,     u"Why"sv,    u"With"sv,     u"Yet"sv,  u"You"sv,
    u"Your"sv,
};

// No listed abbreviation and no run of single letters a reader takes for one is longer.
constexpr std::size_t LongestAbbreviation = 12;

template <std::size_t N>
bool listed(const std::u16string_view (&list)[N], std::u16string_view word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

bool isBlank(char16_t c) {
    return !isLineEnd(c) && u_isUWhiteSpace(c);
}

bool isLetterOrDigit(char16_t c) {
    return u_isalpha(c) || u_isdigit(c);
}

bool isClosingQuote(char16_t c) {
    return c == u'"' || c == u'\'' || c == u'\u2019' || c == u'\u201D' || c == u'\u00BB' ||
           c == u'\u203A';
}

bool isSentenceMark(char16_t c) {
    return c == u'.' || c == u'?' || c == u'!' || c == u'\u2026';
}

// "E.", "U.S.", "a.m.": each letter alone with its full stop.
bool singleLetters(std::u16string_view word) {
    if (word.size() < 2 || word.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); i += 2) {
        if (!u_isalpha(word[i]) || word[i + 1] != u'.') {
            return false;
        }
    }
    return true;
}

// The word with its full stop that a text ends with ("U.S.", "Dr.", "etc."): the letters and
// full stops before its last full stop; empty when it ends otherwise or the run is longer
// than any abbreviation.
std::u16string_view lastWord(std::u16string_view text) {
    if (text.empty() || text.back() != u'.') {
        return {};
    }
    std::size_t start = text.size() - 1;
    while (start > 0 && (u_isalpha(text[start - 1]) || text[start - 1] == u'.')) {
        --start;
        if (text.size() - start > LongestAbbreviation) {
            return {};
        }
    }
    return text.substr(start);
}

enum class Joining { Never, BeforeAnyWord, BeforeAllButOpeners };

Joining joiningAfter(std::u16string_view word) {
    if (listed(BeforeNameOrNumber, word)) {
        return Joining::BeforeAnyWord;
    }
    // An initial is a capital letter; a lower-case one alone is rather a list's "a." or "b.".
    const bool initial = word.size() == 2 && u_isupper(word[0]) && word[1] == u'.';
    if (listed(MayEndSentence, word) || initial || (word.size() >= 4 && singleLetters(word))) {
        return Joining::BeforeAllButOpeners;
    }
    return Joining::Never;
}

// Whether the word at the start of a text opens a sentence. A single capital with a full
// stop is another initial ("J. A. Smith"), not the article.
bool opensSentence(std::u16string_view text) {
    std::size_t end = 0;
    while (end < text.size() && end <= LongestAbbreviation && u_isalpha(text[end])) {
        ++end;
    }
    const bool initial = end == 1 && text.size() > 1 && text[1] == u'.';
    return !initial && listed(SentenceOpeners, text.substr(0, end));
}

// Whether a reader reads on across ICU's boundary between two segments of a text.
bool readsOn(std::u16string_view before, std::u16string_view after) {
    std::size_t end = before.size();
    while (end > 0 && isBlank(before[end - 1])) {
        --end;
    }
    if (end == 0 || isLineEnd(before[end - 1])) {
        return false;
    }
    before = before.substr(0, end);
    // The next word, after blanks, opening quotes and brackets on the same line.
    std::size_t start = 0;
    while (start < after.size() && !isLetterOrDigit(after[start])) {
        if (isLineEnd(after[start])) {
            return false;
        }
        ++start;
    }
    if (start == after.size()) {
        return false;
    }
    const std::u16string_view next = after.substr(start);

    if (isClosingQuote(before.back())) {
        std::size_t quotes = before.size();
        while (quotes > 0 && isClosingQuote(before[quotes - 1])) {
            --quotes;
        }
        return quotes > 0 && isSentenceMark(before[quotes - 1]) && u_islower(next.front());
    }
    switch (joiningAfter(lastWord(before))) {
    case Joining::BeforeAnyWord:
        return true;
    case Joining::BeforeAllButOpeners:
        return !opensSentence(next);
    case Joining::Never:
        break;
    }
    return false;
}

} // namespace

std::vector<int32_t> sentenceEnds(std::u16string_view text) {
    std::vector<int32_t> ends;
    if (text.empty()) {
        return ends;
    }
    const std::vector<int32_t> boundaries = sentenceBoundaries(text);
    ends.reserve(boundaries.size());
    int32_t start = 0;
    for (std::size_t k = 0; k < boundaries.size(); ++k) {
        const int32_t end = boundaries[k];
        if (k + 1 == boundaries.size() ||
            !readsOn(text.substr(start, end - start), text.substr(end, boundaries[k + 1] - end))) {
            ends.push_back(end);
        }
        start = end;
    }
    return ends;
}
