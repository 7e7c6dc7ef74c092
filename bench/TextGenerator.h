// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Seeded generators of benchmark documents. Every function returns exactly the number of
// characters asked for, and the same arguments always give the same bytes. The generators use
// their own random source and distributions rather than the standard library's, whose
// distributions differ between implementations, so a seed names one document everywhere.
namespace textgen {

enum class LineEnd { CrLf, Lf };

struct EnglishOptions {
    std::uint64_t seed = 1;
    LineEnd lineEnd = LineEnd::CrLf;
    std::size_t wrapColumn = 70;       // lines are broken between words at about this width
    std::size_t vocabularySize = 4000; // common English words first, then made-up ones
    double zipfExponent = 1.0;         // word of rank k drawn with weight 1 / k^exponent
};

// English-like prose: sentences of 5 to 30 words with a capital first word, commas, full stops,
// question and exclamation marks and a number now and then; paragraphs of 2 to 8 sentences
// separated by a blank line. Ends in a line end when it is at least that long.
std::string englishText(std::size_t chars, const EnglishOptions& options);

// The English-like prose as a web page: <html>, a head with a title, <body>, one <p> per
// paragraph, a few inline tags and character entities. Ends with "</body></html>" and a line
// end when it is long enough to hold them.
std::string htmlText(std::size_t chars, const EnglishOptions& options);

// Worst case for the word lists: lines of distinct lower-case tokens of one width separated by
// blanks, each line starting with a blank so that every token is a counted word. The tokens are
// a scrambled counter, so no token repeats and new ones land all over a sorted list.
std::string adversarialText(std::size_t chars, std::uint64_t seed, LineEnd lineEnd,
                            std::size_t wrapColumn = 70);

std::string_view lineEndText(LineEnd lineEnd);

} // namespace textgen
