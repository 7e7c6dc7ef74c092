// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/RunScan.h"
#include "report/VisibleText.h"
#include "system/ProcessHeap.h"

int main(int argc, char** argv) {
    // A named object, so it lasts until main returns; a temporary would be gone before the
    // arguments are parsed.
    const platform::HeapForLargeDocuments heap;
    const ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::printf("%s\n\n%s", usageLine().data(), helpText().data());
        return 0;
    }
    if (parsed.version) {
        std::printf("%s\n", versionText().c_str());
        return 0;
    }
    // Options are also empty when help was asked, so this test has to follow the one for help.
    // Status 2 sets a wrong command line apart from 1, a scan that failed.
    if (!parsed.options) {
        std::fprintf(stderr, "proselyn-scan: %s\n%s\n", visibleText(parsed.error).c_str(),
                     usageLine().data());
        return 2;
    }
    int status = 1;
    try {
        status = runScan(*parsed.options, stdout, stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "proselyn-scan: %s\n", visibleText(e.what()).c_str());
        return 1;
    }
    // A full disk or a closed pipe must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "proselyn-scan: cannot write to standard output\n");
        return 1;
    }
    // Still 1 when some file could not be scanned, even though the output itself was written in
    // full.
    return status;
}
