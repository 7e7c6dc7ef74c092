// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramOptions.h"

// Turns the command line into a ProgramOptions in one pass from left to right, then checks that
// the options fit together. Bad usage is reported through the error field rather than thrown, so a
// caller must look at error before acting on mode or paths.
ProgramOptions parseProgramOptions(const std::vector<std::string>& args) {
    ProgramOptions options;
    bool onlyPathsFollow = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as a path, and after "--" so does "-h".
        if (onlyPathsFollow || arg == "-" || !arg.starts_with("-")) {
            options.paths.push_back(arg);
        } else if (arg == "--") {
            onlyPathsFollow = true;
        } else if (arg == "--help" || arg == "-h") {
            // Returns a fresh result, dropping paths and options read so far; a bad option further
            // left has already returned its error.
            return {ProgramOptions::Mode::Help, {}, {}, {}};
        } else if (arg == "--version") {
            return {ProgramOptions::Mode::Version, {}, {}, {}};
        } else if (arg == "--print") {
            options.mode = ProgramOptions::Mode::Print;
        } else if (arg == "--printer" || arg.starts_with("--printer=")) {
            if (arg != "--printer") {
                // "--printer=Office" gives "Office".
                options.printer = arg.substr(std::string_view("--printer=").size());
            } else if (i + 1 < args.size()) {
                // Stepping i past the name keeps the loop from reading it again as a path.
                options.printer = args[++i];
            } else {
                options.error = "--printer needs a printer's name";
                return options;
            }
        } else {
            options.error = "unknown option " + arg;
            return options;
        }
    }
    // Checked only after the loop, so --printer may come before --print.
    if (options.printer && options.mode != ProgramOptions::Mode::Print) {
        options.error = "--printer goes with --print";
    } else if (options.mode == ProgramOptions::Mode::Print && options.paths.empty()) {
        options.error = "--print needs at least one document";
    } else if (options.mode == ProgramOptions::Mode::Window && options.paths.size() > 1) {
        // No path at all is valid here.
        options.error = "one document or folder at a time";
    }
    return options;
}

// The view is of a string literal, so it stays valid for the whole run.
std::string_view programUsage() {
    return "usage: proselyn [PATH]\n"
           "       proselyn --print [--printer NAME] DOCUMENT...\n";
}

std::string_view programHelp() {
    return "Measures the text of documents: counts, Flesch-Kincaid reading age and grade,\n"
           "readability and the words used twice or more.\n"
           "\n"
           "  PATH              a document to open and scan, or a folder to list\n"
           "  --print           print the statistics report of each DOCUMENT, as \"Print\n"
           "                    Proselyn\" does, in the saved printer font, without a window\n"
           "  --printer NAME    the printer to use (default: the system's default printer)\n"
           "  --version         print the version and exit\n"
           "  -h, --help        this text\n";
}
