// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Options.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "ProductInfo.h"

namespace {

// The whole text must be the number. "12x" stops at the x, "2147483648" is out of range, and "-1"
// parses but is turned away by the last test. Blanks or a plus sign in front are refused as well,
// because from_chars does not skip them.
std::optional<std::int32_t> parseLimit(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Takes the rules of parseLimit and adds one: 0 is refused, since a list of the hardest needs at
// least one sentence.
std::optional<std::int32_t> parseHardest(std::string_view text) {
    const std::optional<std::int32_t> value = parseLimit(text);
    return value && *value >= 1 ? value : std::nullopt;
}

// A grade as the sentence list shows it: at most one decimal, within the grades that mean
// something for English prose.
std::optional<double> parseTargetGrade(std::string_view text) {
    // The fixed format leaves an exponent unread, so "1e1" fails the test that all text was used.
    // from_chars also accepts "nan", which compares false with both bounds, so only isfinite keeps
    // it out.
    double value = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The distance from the point to the end counts the point itself: "9.5" gives 2 and passes,
    // "9.55" gives 3 and is refused.
    const std::size_t point = text.find('.');
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value) || value < MinTargetGrade || value > MaxTargetGrade ||
        (point != std::string_view::npos && text.size() - point > 2)) {
        return std::nullopt;
    }
    return value;
}

// At least 1; a count beyond what any machine has is kept from making that many threads.
std::optional<unsigned> parseJobs(std::string_view text) {
    // For an unsigned type from_chars takes no minus sign, so "-1" is an error instead of wrapping
    // round to a huge count.
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > 1024) {
        return std::nullopt;
    }
    return value;
}

// Callers return this at once, so the first error ends the parsing and the options gathered so far
// are dropped.
ParsedOptions fail(std::string error) {
    ParsedOptions parsed;
    parsed.error = std::move(error);
    return parsed;
}

// "--name=value" or "--name value": the value of an option that takes one.
std::optional<std::string> takeValue(const std::vector<std::string>& args, std::size_t& i,
                                     std::string_view name) {
    // The caller has already matched the name, so only the character behind it matters. In
    // "--limit=5" the '=' is at index 7 and the value starts at 8. "--limit=" yields an empty
    // string, not nothing; the caller's own check has to refuse it.
    const std::string_view arg = args[i];
    if (arg.size() > name.size() && arg[name.size()] == '=') {
        return std::string(arg.substr(name.size() + 1));
    }
    if (i + 1 >= args.size()) {
        return std::nullopt;
    }
    // Moving i on uses up the next argument, so the caller's loop does not read it again as a file
    // or an option. It is taken whatever it looks like: in "--limit --json" the value is "--json",
    // which parseLimit then refuses.
    return args[++i];
}

// The name must be followed by the end or by '=', so "--limits" does not pass for "--limit".
bool Names(std::string_view arg, std::string_view name) {
    return arg == name ||
           (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

} // namespace

// One pass from left to right fills the options; the rules on combinations come after it, because
// options may stand in any order and between files. An error inside the loop therefore wins over a
// forbidden combination.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    Options options;
    bool onlyFilesFollow = false;
    bool targetGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as a file, not an option. Any other name that begins with "-" has to
        // come after "--".
        if (onlyFilesFollow || arg == "-" || !arg.starts_with("-")) {
            options.files.push_back(arg);
        } else if (arg == "--") {
            onlyFilesFollow = true;
        } else if (arg == "-h" || arg == "--help") {
            // A fresh result leaves out what was gathered, so help needs no FILE and later
            // arguments are not looked at. A mistake in an earlier argument is still reported
            // first.
            ParsedOptions parsed;
            parsed.help = true;
            return parsed;
        } else if (arg == "--version") {
            ParsedOptions parsed;
            parsed.version = true;
            return parsed;
        } else if (arg == "-r" || arg == "--recursive") {
            options.recursive = true;
        } else if (arg == "-s" || arg == "--standard") {
            options.standard = true;
        } else if (arg == "--csv") {
            options.csv = true;
        } else if (arg == "-j" || Names(arg, "--jobs") ||
                   (arg.starts_with("-j") && arg.size() > 2)) {
            std::optional<std::string> value;
            // "--jobs" does not get in here, as its second character is another '-'. A bare "-j"
            // is too short and takes the next argument below.
            if (arg.starts_with("-j") && arg.size() > 2) {
                value = arg.substr(2); // "-j4"
            } else {
                value = takeValue(args, i, arg == "-j" ? "-j" : "--jobs");
            }
            if (!value) {
                return fail(arg + " needs a number");
            }
            const std::optional<unsigned> jobs = parseJobs(*value);
            if (!jobs) {
                return fail("--jobs needs a whole number from 1 to 1024, not '" + *value + "'");
            }
            options.jobs = *jobs;
        } else if (arg == "-L" || arg == "--no-linebreak-sentences") {
            options.lineBreaksAreSentences = false;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--text") {
            options.text = true;
        } else if (Names(arg, "--occurrences")) {
            // Only this option refuses to be repeated. For --limit, --hardest, --target and --jobs
            // the last value given wins.
            if (options.occurrencesWord) {
                return fail("--occurrences given twice");
            }
            // The word is taken as it stands, so that even "-" (a word of its own) can be asked.
            options.occurrencesWord = takeValue(args, i, "--occurrences");
            // Catches both a missing value and the empty one from "--occurrences=".
            if (!options.occurrencesWord || options.occurrencesWord->empty()) {
                return fail("--occurrences needs a WORD");
            }
        } else if (Names(arg, "--limit")) {
            const std::optional<std::string> value = takeValue(args, i, "--limit");
            if (!value) {
                return fail("--limit needs a number");
            }
            // The result goes straight into the optional, so "--limit 0" counts as given and still
            // falls under the later rule that ties it to --occurrences.
            options.limit = parseLimit(*value);
            if (!options.limit) {
                return fail("--limit needs a whole number from 0 to 2147483647, not '" + *value +
                            "'");
            }
        } else if (arg == "--sentences") {
            options.sentences = true;
        } else if (Names(arg, "--hardest")) {
            const std::optional<std::string> value = takeValue(args, i, "--hardest");
            if (!value) {
                return fail("--hardest needs a number");
            }
            options.hardest = parseHardest(*value);
            if (!options.hardest) {
                return fail("--hardest needs a whole number from 1 to 2147483647, not '" + *value +
                            "'");
            }
        } else if (Names(arg, "--target")) {
            const std::optional<std::string> value = takeValue(args, i, "--target");
            if (!value) {
                return fail("--target needs a grade");
            }
            const std::optional<double> grade = parseTargetGrade(*value);
            if (!grade) {
                // The bounds are written out in this message, so it has to change together with
                // MinTargetGrade and MaxTargetGrade.
                return fail("--target needs a grade from 0 to 30 with at most one decimal, not '" +
                            *value + "'");
            }
            options.targetGrade = *grade;
            // targetGrade holds a default, so its value cannot tell whether the user set it:
            // "--target 9" looks the same as no option. The flag keeps that for the check after
            // the loop.
            targetGiven = true;
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    if (options.limit && !options.occurrencesWord) {
        return fail("--limit goes with --occurrences");
    }
    if (options.text && options.json) {
        return fail("--text and --json cannot be combined");
    }
    if (options.csv && options.json) {
        return fail("--csv and --json cannot be combined");
    }
    if (options.csv && options.text) {
        return fail("--csv and --text cannot be combined");
    }
    if (options.csv && options.occurrencesWord) {
        return fail("--csv holds only the figures; it cannot be combined with --occurrences");
    }
    if (options.text && options.standard) {
        return fail("--text prints only the text; it cannot be combined with --standard");
    }
    if (options.text && options.occurrencesWord) {
        return fail("--text prints only the text; it cannot be combined with --occurrences");
    }
    if (options.sentences && options.hardest) {
        return fail("--sentences and --hardest cannot be combined");
    }
    if (targetGiven && !listsSentences(options)) {
        return fail("--target goes with --sentences or --hardest");
    }
    if (options.text && listsSentences(options)) {
        return fail("--text prints only the text; it cannot be combined with --sentences or "
                    "--hardest");
    }
    // Has to run before the next step switches standard on for every sentence listing. After it,
    // the test would also refuse a plain "--csv --sentences", which is allowed. Here standard is
    // still only what the user asked for.
    if (options.csv && listsSentences(options) && options.standard) {
        return fail("--csv with --sentences or --hardest writes one line per sentence; it "
                    "cannot be combined with --standard");
    }
    // The sentences are the standard measurement's, which comes with them.
    options.standard = options.standard || listsSentences(options);
    // Checked last, so a wrong combination is reported even when no file was named. Standard input
    // is not assumed; it takes an explicit "-".
    if (options.files.empty()) {
        return fail("no FILE given");
    }
    ParsedOptions parsed;
    parsed.options = std::move(options);
    return parsed;
}

// The view points at a string literal, which lives as long as the program, so callers may keep it.
// New options have to be added here and in helpText by hand.
std::string_view usageLine() {
    return "usage: proselyn-scan [-L | --no-linebreak-sentences] [-s | --standard] "
           "[--json | --csv | --text] [--occurrences WORD [--limit N]] "
           "[--sentences | --hardest N] [--target GRADE] [-r] [-j N] FILE...";
}

std::string_view helpText() {
    // The endings named here are the ones isDocumentName accepts when folders are walked; keep the
    // two lists in step. The defaults and limits in this text are typed in as well, and do not
    // follow the constants.
    return "Measures documents (.txt, .htm, .html, .rtf, .docx, .odt, .md, .markdown, .epub, .pdf\n"
           "and other plain text): counts, averages, Flesch-Kincaid reading age and grade,\n"
           "readability, and the words used twice or more.\n"
           "\n"
           "  -L, --no-linebreak-sentences  a line break does not end a sentence\n"
           "  -s, --standard                also the standard measurement: Unicode words and\n"
           "                                sentences, six readability formulas, word counts\n"
           "  --json                        one JSON object per file, one per line\n"
           "  --csv                         a header line, then one line of figures per file\n"
           "  --text                        only the extracted plain text\n"
           "  --occurrences WORD            also list the lines that hold WORD as a whole word\n"
           "  --limit N                     list at most N lines (default: the count of WORD\n"
           "                                in the word list)\n"
           "  --sentences                   also every sentence of the standard measurement\n"
           "                                with its grade and level, and the sentence summary\n"
           "                                (implies -s; with --csv one line per sentence)\n"
           "  --hardest N                   as --sentences, but only the N hardest, hardest\n"
           "                                first\n"
           "  --target GRADE                a sentence above this grade is hard, more than 4\n"
           "                                above it very hard (default 9)\n"
           "  -r, --recursive               a FOLDER stands for every document below it\n"
           "  -j N, --jobs N                measure up to N documents at once (default: one\n"
           "                                per processor core); the output stays in order\n"
           "  -h, --help                    this text\n"
           "  --version                     the program's name and version\n";
}

std::string versionText() {
    // Built anew on each call, so it is returned as a string, not as a view into a temporary.
    // Unlike helpText it carries no line break at the end.
    return "proselyn-scan " + std::string(product::Version);
}
