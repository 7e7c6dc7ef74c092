// SPDX-License-Identifier: GPL-3.0-or-later
// proselyn-textgen: writes a generated benchmark document, so that scripts can time whole
// processes on the same texts as the benchmark programs.

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/TextGenerator.h"

namespace {

// Turns a command line into one call of the matching generator and puts the text on standard
// output or in a file. Parsing either fills a Request or says why it could not, and nothing is
// generated or written until the whole command line has been accepted. The document is then built
// completely in memory before output starts. Exit status 0 stands for success or help, 1 for an
// output error and 2 for a bad command line.
constexpr std::string_view Usage =
    "usage: proselyn-textgen [--kind english|html|adversarial] [--chars N] [--seed N]\n"
    "                        [--lf | --crlf] [--wrap N] [--vocabulary N] [--zipf X] [-o FILE]";

struct Request {
    std::string kind = "english";
    std::size_t chars = 2'000'000;
    textgen::EnglishOptions english;
    std::string output; // empty: standard output
};

// Succeeds only if the number takes up the whole text: "12x" stops at the x and fails, as do an
// empty text and a value out of range. The value may already have been changed when false comes
// back, to 12 in this example, so the caller must discard it.
template <typename number> bool parseNumber(std::string_view text, number& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// An empty result has two meanings, told apart by error: empty for help, filled for a bad command
// line. A repeated option overrides the earlier one.
std::optional<Request> parseArguments(const std::vector<std::string_view>& args,
                                      std::string& error) {
    Request request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "-h" || arg == "--help") {
            error.clear();
            return std::nullopt;
        }
        if (arg == "--lf" || arg == "--crlf") {
            request.english.lineEnd = arg == "--lf" ? textgen::LineEnd::Lf : textgen::LineEnd::CrLf;
            continue;
        }
        // Flags without a value are dealt with above, so an argument that comes last here lacks
        // its value or is unknown. The test also keeps the ++i below within args.
        if (i + 1 == args.size()) {
            error = "missing value or unknown option: " + std::string(arg);
            return std::nullopt;
        }
        const std::string_view value = args[++i];
        bool ok = true;
        if (arg == "--kind") {
            request.kind = value;
            ok = value == "english" || value == "html" || value == "adversarial";
        } else if (arg == "--chars") {
            ok = parseNumber(value, request.chars);
        } else if (arg == "--seed") {
            ok = parseNumber(value, request.english.seed);
        } else if (arg == "--wrap") {
            ok = parseNumber(value, request.english.wrapColumn) && request.english.wrapColumn > 0;
        } else if (arg == "--vocabulary") {
            ok = parseNumber(value, request.english.vocabularySize) &&
                 request.english.vocabularySize > 0;
        } else if (arg == "--zipf") {
            // A NaN parses as a number but fails this comparison, so it is refused too.
            ok = parseNumber(value, request.english.zipfExponent) &&
                 request.english.zipfExponent >= 0;
        } else if (arg == "-o") {
            request.output = value;
            ok = !value.empty();
        } else {
            error = "unknown option: " + std::string(arg);
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + std::string(arg) + ": " + std::string(value);
            return std::nullopt;
        }
    }
    return request;
}

std::string generate(const Request& request) {
    if (request.kind == "html") {
        return textgen::htmlText(request.chars, request.english);
    }
    if (request.kind == "adversarial") {
        return textgen::adversarialText(request.chars, request.english.seed,
                                        request.english.lineEnd, request.english.wrapColumn);
    }
    return textgen::englishText(request.chars, request.english);
}

// The flush brings out errors still hidden in the stream's buffer, which matters for standard
// output because main does not close it.
bool writeAll(std::FILE* file, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

// Written beside the target and renamed over it, so a failed run never leaves half a file.
int writeFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "proselyn-textgen: %s: %s\n", temporary.c_str(), std::strerror(errno));
        return 1;
    }
    const bool written = writeAll(file, text);
    // fclose may overwrite errno, so the cause of a failed write is kept first.
    const int savedErrno = errno;
    // fclose stands first so that it runs even after a failed write. It can also fail by itself,
    // and then errno is its own.
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "proselyn-textgen: %s: %s\n", temporary.c_str(),
                     std::strerror(written ? errno : savedErrno));
        std::remove(temporary.c_str());
        return 1;
    }
    std::error_code ec;
    // The old file is replaced only after a successful close. The error_code form reports a
    // failure without throwing, so the temporary file can still be removed.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::fprintf(stderr, "proselyn-textgen: %s: %s\n", path.c_str(), ec.message().c_str());
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<Request> request = parseArguments(args, error);
    if (!request && error.empty()) {
        std::printf("%s\n", Usage.data());
        return 0;
    }
    if (!request) {
        std::fprintf(stderr, "proselyn-textgen: %s\n%s\n", error.c_str(), Usage.data());
        return 2;
    }
    const std::string text = generate(*request);
    if (!request->output.empty()) {
        return writeFile(request->output, text);
    }
    if (!writeAll(stdout, text)) {
        std::perror("proselyn-textgen: standard output");
        return 1;
    }
    return 0;
}
