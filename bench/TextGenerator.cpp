// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/TextGenerator.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "bench/SeededRandom.h"
#include "bench/Vocabulary.h"

namespace textgen {
namespace {

// Room generated beyond the requested size, so that cutting to the exact size never runs short.
constexpr std::size_t Slack = 256;

// Lays words out on lines of about the wrap column, breaking only between words.
class LineWriter {
public:
    LineWriter(std::size_t wrapColumn, LineEnd lineEnd)
        : wrap_(std::max<std::size_t>(wrapColumn, 1)), eol_(lineEndText(lineEnd)) {}

    void addWord(std::string_view word) {
        if (column_ > 0 && column_ + 1 + word.size() > wrap_) {
            endLine();
        } else if (column_ > 0) {
            text_ += ' ';
            ++column_;
        }
        text_ += word;
        column_ += word.size();
    }
    void raw(std::string_view piece) {
        text_ += piece;
        column_ += piece.size();
    }
    void endLine() {
        text_ += eol_;
        column_ = 0;
    }
    std::size_t size() const { return text_.size(); }
    std::string& text() { return text_; }

private:
    std::size_t wrap_;
    std::string_view eol_;
    std::string text_;
    std::size_t column_ = 0;
};

std::string capitalised(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') {
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    }
    return word;
}

std::string number(SeededRandom& random) {
    const double roll = random.uniform();
    if (roll < 0.5) {
        return std::to_string(random.between(2, 100));
    }
    if (roll < 0.75) {
        return std::to_string(random.between(1850, 2030));
    }
    if (roll < 0.9) {
        return std::to_string(random.between(1, 99)) + "." + std::to_string(random.between(1, 9));
    }
    return std::to_string(random.between(1, 999)) + "," + std::to_string(random.between(100, 999));
}

// One sentence as its words, punctuation attached to the word it follows.
std::vector<std::string> sentence(const Vocabulary& vocabulary, SeededRandom& random) {
    const int length = random.between(5, 30);
    std::vector<std::string> words;
    words.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        std::string word = random.chance(0.015) ? number(random) : vocabulary.draw(random);
        if (i == 0) {
            word = capitalised(std::move(word));
        }
        if (i + 1 < length && i > 0 && random.chance(0.07)) {
            word += ',';
        }
        words.push_back(std::move(word));
    }
    const double roll = random.uniform();
    words.back() += roll < 0.86 ? '.' : roll < 0.96 ? '?' : '!';
    return words;
}

// Cuts generated text to exactly chars characters and closes it with tail. A cut inside a line
// end leaves a lone CR, which would read as an extra line break: it becomes a blank.
std::string cutAndClose(std::string text, std::size_t chars, std::string_view tail) {
    if (chars < tail.size()) {
        text.resize(chars);
        return text;
    }
    text.resize(chars - tail.size());
    if (!text.empty() && text.back() == '\r') {
        text.back() = ' ';
    }
    text += tail;
    return text;
}

// Blanks out a tag or an entity that the cut left open, so the page stays well formed.
void blankOpenMarkup(std::string& text, char open, char close) {
    const std::size_t at = text.rfind(open);
    if (at != std::string::npos && text.find(close, at) == std::string::npos) {
        std::fill(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), ' ');
    }
}

std::uint64_t power(std::uint64_t base, std::size_t exponent) {
    std::uint64_t result = 1;
    for (std::size_t i = 0; i < exponent; ++i) {
        result *= base;
    }
    return result;
}

} // namespace

std::string_view lineEndText(LineEnd lineEnd) {
    return lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
}

std::string englishText(std::size_t chars, const EnglishOptions& options) {
    SeededRandom random(options.seed);
    const Vocabulary vocabulary(options.vocabularySize, options.zipfExponent, random);
    LineWriter out(options.wrapColumn, options.lineEnd);
    out.text().reserve(chars + Slack + 128);
    while (out.size() < chars + Slack) {
        const int sentences = random.between(2, 8);
        for (int s = 0; s < sentences; ++s) {
            for (const std::string& word : sentence(vocabulary, random)) {
                out.addWord(word);
            }
        }
        out.endLine();
        out.endLine();
    }
    return cutAndClose(std::move(out.text()), chars, lineEndText(options.lineEnd));
}

std::string htmlText(std::size_t chars, const EnglishOptions& options) {
    SeededRandom random(options.seed);
    const Vocabulary vocabulary(options.vocabularySize, options.zipfExponent, random);
    LineWriter out(options.wrapColumn, options.lineEnd);
    out.text().reserve(chars + Slack + 128);
    out.raw("<html><head><title>Benchmark &amp; sample</title></head>");
    out.endLine();
    out.raw("<body>");
    out.endLine();
    int paragraph = 0;
    while (out.size() < chars + Slack) {
        if (paragraph++ % 6 == 0) {
            out.raw("<h2>" + capitalised(vocabulary.draw(random)) + " " + vocabulary.draw(random) +
                    "</h2>");
            out.endLine();
        }
        const int sentences = random.between(2, 8);
        std::string pending = "<p>";
        for (int s = 0; s < sentences; ++s) {
            for (std::string word : sentence(vocabulary, random)) {
                const double roll = random.uniform();
                if (roll < 0.01) {
                    word = "<b>" + word + "</b>";
                } else if (roll < 0.02) {
                    word = "<i>" + word + "</i>";
                } else if (roll < 0.025) {
                    word = "<a href=\"page" + std::to_string(random.between(1, 99)) + ".htm\">" +
                           word + "</a>";
                } else if (roll < 0.03) {
                    word = "&ldquo;" + word + "&rdquo;";
                } else if (roll < 0.033) {
                    word = "&amp;";
                } else if (roll < 0.035) {
                    word += "&nbsp;&#8212;";
                }
                out.addWord(pending + word);
                pending.clear();
            }
            if (s + 1 < sentences && random.chance(0.1)) {
                out.addWord("<br>");
            }
        }
        out.raw("</p>");
        out.endLine();
    }
    const std::string eol(lineEndText(options.lineEnd));
    const std::string tail = eol + "</body></html>" + eol;
    std::string& text = out.text();
    if (chars >= tail.size()) {
        text.resize(chars - tail.size());
        blankOpenMarkup(text, '<', '>');
        blankOpenMarkup(text, '&', ';');
    }
    return cutAndClose(std::move(text), chars, tail);
}

std::string adversarialText(std::size_t chars, std::uint64_t seed, LineEnd lineEnd,
                            std::size_t wrapColumn) {
    // The narrowest width whose counter has room for every token the text can hold.
    std::size_t width = 1;
    while (power(26, width) < chars / (width + 1) + 1) {
        ++width;
    }
    const std::uint64_t range = power(26, width);
    // A step of about the golden ratio of the range, made prime to 26, visits every value of
    // the range once before repeating and spreads consecutive tokens all over a sorted list.
    auto step = static_cast<std::uint64_t>(static_cast<double>(range) * 0.6180339887498949);
    while (std::gcd(step, std::uint64_t{26}) != 1) {
        ++step;
    }
    SeededRandom random(seed);
    std::uint64_t value = random.next() % range;

    const std::string_view eol = lineEndText(lineEnd);
    const std::size_t wrap = std::max(wrapColumn, width + 1);
    std::string text;
    text.reserve(chars + Slack + 128);
    std::string token(width, 'a');
    std::size_t column = 0;
    while (text.size() < chars + Slack) {
        std::uint64_t digits = value;
        for (std::size_t i = width; i-- > 0;) {
            token[i] = static_cast<char>('a' + digits % 26);
            digits /= 26;
        }
        value = (value + step) % range;
        if (column > 0 && column + 1 + width > wrap) {
            text += eol;
            column = 0;
        }
        // Every token, the first of a line too, follows a blank, so every one is a counted word.
        text += ' ';
        text += token;
        column += 1 + width;
    }
    return cutAndClose(std::move(text), chars, eol);
}

} // namespace textgen
