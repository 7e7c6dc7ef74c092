#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "analysis/Proselyn_Funcs01.h"
#include "cli/Options.h"
#include "cli/RunScan.h"
#include "cli/ScratchFolder.h"

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::printf("%s\n\n%s", UsageLine().data(), HelpText().data());
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "proselyn-scan: %s\n%s\n", parsed.error.c_str(), UsageLine().data());
        return 2;
    }
    int status = 1;
    try {
        const ScratchFolder folder;
        ProgramFolder = folder.Path() + "/";
        status = RunScan(*parsed.options, stdout, stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "proselyn-scan: %s\n", e.what());
        return 1;
    }
    // A full disk or a closed pipe must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "proselyn-scan: cannot write to standard output\n");
        return 1;
    }
    return status;
}
