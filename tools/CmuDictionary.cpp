// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/CmuDictionary.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace cmudict {

namespace {

// Reads a pronouncing dictionary line by line and reduces each word to the vowel counts of its
// pronunciations. load chooses between two line parsers, switching once a module marker line
// appears, then passes the phonemes to countVowels and files the count under the key that baseWord
// strips of its variant number. The two predicates at the end classify words by spelling and take
// no part in loading.
int countVowels(std::string_view phonemes) {
    int count = 0;
    for (const char c : phonemes) {
        count += (c >= '0' && c <= '2') ? 1 : 0;
    }
    return count;
}

// "word(2)" is the word's second pronunciation.
std::string baseWord(std::string_view key) {
    // Cuts at the last opening parenthesis, so "read(2)" gives "read". The key "(2)" stays whole
    // rather than becoming an empty word.
    if (!key.empty() && key.back() == ')') {
        const auto open = key.rfind('(');
        if (open != std::string_view::npos && open > 0) {
            return std::string(key.substr(0, open));
        }
    }
    return std::string(key);
}

// `  "word": "PH ON EMES",` -> word and phonemes; false for any other line.
bool parseModuleLine(std::string_view line, std::string& key, std::string& phonemes) {
    const auto first = line.find('"');
    if (first == std::string_view::npos) {
        return false;
    }
    const auto colon = line.find("\": \"", first + 1);
    if (colon == std::string_view::npos) {
        return false;
    }
    const auto last = line.find('"', colon + 4);
    if (last == std::string_view::npos) {
        return false;
    }
    // After two leading spaces, "cat": "K AE1 T" has first at 2 and colon at 6, so the key is the
    // 3 characters from 3 and the phonemes start at 10, past the four-character separator.
    key.assign(line.substr(first + 1, colon - first - 1));
    phonemes.assign(line.substr(colon + 4, last - colon - 4));
    // Keys escape a backslash or a quote; no English word holds one, so such keys are skipped.
    return key.find('\\') == std::string::npos;
}

// `word  PH ON EMES` -> word and phonemes.
bool parsePlainLine(std::string_view line, std::string& key, std::string& phonemes) {
    if (line.empty() || line.starts_with(";;;")) {
        return false;
    }
    const auto gap = line.find(' ');
    if (gap == std::string_view::npos || gap == 0) {
        return false;
    }
    key.assign(line.substr(0, gap));
    std::transform(key.begin(), key.end(), key.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    phonemes.assign(line.substr(gap + 1));
    // A digit from 0 to 2 in a trailing comment would be counted as a vowel, so the comment is cut
    // off.
    const auto comment = phonemes.find('#');
    if (comment != std::string::npos) {
        phonemes.resize(comment);
    }
    return true;
}

} // namespace

std::vector<Entry> load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be opened");
    }
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index;
    std::string line;
    std::string key;
    std::string phonemes;
    bool module = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with("export ") || line.starts_with("/**")) {
            module = true;
            continue;
        }
        const bool parsed =
            module ? parseModuleLine(line, key, phonemes) : parsePlainLine(line, key, phonemes);
        if (!parsed) {
            continue;
        }
        const int syllables = countVowels(phonemes);
        const std::string word = baseWord(key);
        // entries.size() is the position a new entry is about to take, and positions stay valid
        // when the vector grows. A repeated word only extends variants: counts 1 then 2 leave
        // syllables at 1 and variants at {1, 2}.
        const auto [where, added] = index.try_emplace(word, entries.size());
        if (added) {
            entries.push_back(Entry{word, syllables, {syllables}});
        } else {
            entries[where->second].variants.push_back(syllables);
        }
    }
    // A normal end of file also ends the loop but does not set the bad bit, so only a real read
    // failure throws here.
    if (in.bad()) {
        throw std::runtime_error(file.string() + ": read error");
    }
    if (entries.empty()) {
        throw std::runtime_error(file.string() + ": no dictionary entries found");
    }
    return entries;
}

bool isAlphabetic(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool isCountedWord(const std::string& word) {
    // The empty test comes first because front and back need a character. "don't" passes; "'cause"
    // and "dogs'" do not.
    return !word.empty() && word.front() != '\'' && word.back() != '\'' &&
           std::all_of(word.begin(), word.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; });
}

} // namespace cmudict
