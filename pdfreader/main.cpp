// SPDX-License-Identifier: GPL-3.0-or-later
// proselyn-read-pdf MILLISECONDS MEBIBYTES PATH
//
// Reads one PDF for the programs of Proselyn and writes its blocks, or the reason it refuses
// the document, on the standard output (formats/PdfReaderAnswer.h). It limits its own processor
// time and address space first, so that poppler reading a hostile page ends here and not in the
// program that asked; the caller kills it when its wall-clock time runs out.
#include "formats/PdfBlocks.h"
#include "formats/PdfReaderAnswer.h"
#include "system/FileError.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <new>
#include <optional>
#include <string_view>

namespace {

std::optional<long long> number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

void limitResource(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    if (::setrlimit(resource, &limit) != 0) {
        std::perror("proselyn-read-pdf: setrlimit");
        std::_Exit(2);
    }
}

// poppler's allocator aborts when memory runs out, and a failed allocation leaves ENOMEM.
void onAbort(int) {
    ::_exit(errno == ENOMEM ? platform::PdfReaderOutOfMemory : 128 + SIGABRT);
}

bool writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<long long> milliseconds = argc == 4 ? number(argv[1]) : std::nullopt;
    const std::optional<long long> mebibytes = argc == 4 ? number(argv[2]) : std::nullopt;
    if (!milliseconds || !mebibytes) {
        std::fputs("usage: proselyn-read-pdf MILLISECONDS MEBIBYTES PATH\n", stderr);
        return 2;
    }
    // Ends with the thread that started it, should that end first.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto seconds = static_cast<rlim_t>((*milliseconds + 999) / 1000);
    limitResource(RLIMIT_CPU, seconds, seconds + 1);
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space for its shadow memory; under it the
    // wall-clock time alone bounds a read.
    limitResource(RLIMIT_AS, static_cast<rlim_t>(*mebibytes) << 20,
                  static_cast<rlim_t>(*mebibytes) << 20);
#endif
    std::signal(SIGABRT, onAbort);

    platform::PdfReaderAnswer answer;
    try {
        answer.blocks = platform::readPdfBlocksHere(argv[3]);
    } catch (const platform::FileError& error) {
        answer.refusal = error.reason();
    } catch (const std::bad_alloc&) {
        return platform::PdfReaderOutOfMemory;
    }
    return writeAll(platform::encodePdfReaderAnswer(answer)) ? 0 : 1;
}
