// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DocumentReport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

#include "system/AsciiCase.h"

std::optional<std::string> whyNotScannable(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to a regular file passes and a dangling one reports the
    // missing target.
    if (::stat(path.c_str(), &st) != 0) {
        return std::string(std::strerror(errno));
    }
    // Tested before the general case, so that a folder gets the system's own wording.
    if (S_ISDIR(st.st_mode)) {
        return std::string(std::strerror(EISDIR));
    }
    if (!S_ISREG(st.st_mode)) {
        return std::string("not a regular file");
    }
    return std::nullopt;
}

std::optional<std::int32_t> countInWordList(const std::vector<WordCount>& list,
                                            const std::string& word) {
    // lower_bound finds the first entry not below word, which may be a later word or the end,
    // hence the check that follows. In a list of "an" and "the", looking up "in" lands on "the"
    // and yields nothing.
    const auto at = std::lower_bound(
        list.begin(), list.end(), word,
        [](const WordCount& entry, const std::string& w) { return entry.word < w; });
    if (at != list.end() && at->word == word) {
        return at->count;
    }
    return std::nullopt;
}

ScanResult scanFile(const std::string& path, const Options& options) {
    ScanResult result;
    result.path = path;
    result.measurement =
        measureDocument(path, {.lineBreaksEndSentences = options.lineBreaksAreSentences,
                               .wordLists = buildsWordLists(options),
                               .standard = options.standard,
                               .sentences = listsSentences(options)});
    if (listsSentences(options)) {
        SentenceListing listing;
        listing.targetGrade = options.targetGrade;
        listing.hardestOnly = options.hardest.has_value();
        // Without a standard measurement the listing stays empty and the word count is 0. The move
        // takes only the sentences; the counts read next are untouched.
        if (result.measurement.standard) {
            listing.sentences = std::move(result.measurement.standard->sentences);
        }
        const long long words =
            result.measurement.standard ? result.measurement.standard->measurement.counts.words : 0;
        // Summed up over all sentences before any are picked, so --hardest does not narrow the
        // summary.
        listing.summary = summariseSentences(listing.sentences, options.targetGrade, words);
        if (options.hardest) {
            listing.listed =
                hardestFirst(listing.sentences, static_cast<std::size_t>(*options.hardest));
        } else {
            // Positions into sentences, in their own order: three sentences give 0, 1, 2.
            listing.listed.resize(listing.sentences.size());
            std::iota(listing.listed.begin(), listing.listed.end(), std::size_t{0});
        }
        result.sentences = std::move(listing);
    }
    if (options.occurrencesWord) {
        const std::string& word = *options.occurrencesWord;
        // Only the lookup uses small letters, as the list does; the search gets the word as typed.
        // A word listed with 7 gets a limit of 7, an unlisted one is practically unlimited.
        const std::int32_t limit = options.limit.value_or(
            countInWordList(result.measurement.wordLists.aToZ, asciiLowered(word))
                .value_or(std::numeric_limits<std::int32_t>::max()));
        result.occurrences = findOccurrences(result.measurement.text, word, limit);
    }
    return result;
}
