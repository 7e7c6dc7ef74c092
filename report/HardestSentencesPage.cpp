// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/HardestSentencesPage.h"

#include "report/SentenceTexts.h"
#include "report/StandardText.h"

namespace {

// Lays out the printed page of hard sentences and wraps their text by characters, not bytes.
// hardestSentencesPage walks the indices from hardestFirst, stops at the first sentence without a
// level and sends each text before that through wrappedLines. That in turn measures and cuts words
// with the UTF-8 helpers, which count the bytes that are not continuation bytes (10xxxxxx), so a
// cut does not split a character.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += startsCharacter(byte) ? 1 : 0;
    }
    return count;
}

// The bytes of text's first columns characters.
std::size_t bytesOfCharacters(std::string_view text, std::size_t columns) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // seen is compared before it is raised, so the match is the start of the character after
        // the wanted ones: for two characters of "aéb" the result is 3, as "é" takes two bytes.
        if (startsCharacter(text[i]) && seen++ == columns) {
            return i;
        }
    }
    return text.size();
}

PrintedLine printed(std::string text, bool bold = false) {
    PrintedLine line;
    line.text = std::move(text);
    line.bold = bold;
    return line;
}

} // namespace

std::vector<std::string> wrappedLines(const std::string& text, std::size_t columns) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t lineCharacters = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string_view word(text.data() + start, end - start);
        start = end + 1;
        // Blanks in a row or at the start give empty words, so they leave no trace in the lines.
        if (word.empty()) {
            continue;
        }
        std::size_t wordCharacters = characters(word);
        // The 1 is the joining blank: at 10 columns, a line of 6 characters takes a word of 3 but
        // not one of 4.
        if (lineCharacters > 0 && lineCharacters + 1 + wordCharacters > columns) {
            lines.push_back(std::move(line));
            line.clear();
            lineCharacters = 0;
        }
        // Earlier text has been flushed by now, so the pieces stay in order; 200 characters at 72
        // columns give 72, 72 and a rest of 56 that the next word may join. columns must be at
        // least 1, or a cut would remove nothing and the loop would not end.
        while (wordCharacters > columns) {
            const std::size_t cut = bytesOfCharacters(word, columns);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
            wordCharacters -= columns;
        }
        if (lineCharacters > 0) {
            line += ' ';
            ++lineCharacters;
        }
        line += word;
        lineCharacters += wordCharacters;
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<PrintedLine> hardestSentencesPage(const std::vector<SentenceFigures>& sentences,
                                              double targetGrade, const SentenceSummary& summary) {
    PrintedLine heading = printed("Hardest Sentences", true);
    heading.underline = true;
    heading.newPage = true;
    std::vector<PrintedLine> page{heading};
    page.push_back(printed("Target grade " + formulaTextInLocale(targetGrade) + ": " +
                           sentenceSummaryText(summary)));
    page.emplace_back();
    std::size_t listed = 0;
    for (const std::size_t index : hardestFirst(sentences, PrintedHardSentences)) {
        const SentenceFigures& sentence = sentences[index];
        const SentenceLevel level = sentenceLevel(sentence.grade, sentence.words, targetGrade);
        if (level == SentenceLevel::None) {
            break; // hardest first, the short ones last: the rest have no level
        }
        ++listed;
        page.push_back(printed("Grade " + formulaTextInLocale(sentence.grade) + ", " +
                                   std::string(levelText(level)) + ", paragraph " +
                                   std::to_string(sentence.paragraph),
                               true));
        for (std::string& line : wrappedLines(sentence.text, PrintedSentenceColumns)) {
            page.push_back(printed(std::move(line)));
        }
        page.emplace_back();
    }
    // Also reached for an empty document, so the page does not end on a bare summary.
    if (listed == 0) {
        page.push_back(printed("No sentence is above the target grade."));
    }
    return page;
}
