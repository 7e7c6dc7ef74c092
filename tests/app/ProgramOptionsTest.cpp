// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

namespace {

using Mode = ProgramOptions::Mode;

// Each row is parsed on its own and all four results are compared, so a refused command line must
// still report the mode, paths and printer the row lists.
TEST(parseProgramOptions, ReadsTheModesPathsAndPrinter) {
    struct Case {
        // The arguments without the program's own name: an empty list is a plain start and gives
        // Window.
        std::vector<std::string> args;
        Mode mode;
        std::vector<std::string> paths;
        // Empty when no name was given, as when --printer comes last with nothing after it.
        std::optional<std::string> printer;
        std::string error;
    };
    // Order matters in places: after "--" even "--odd name.txt" is a path, while --version
    // following a.txt leaves no paths.
    const Case cases[] = {
        {{}, Mode::Window, {}, {}, ""},
        {{"notes.txt"}, Mode::Window, {"notes.txt"}, {}, ""},
        {{"--print", "a.txt", "b.rtf"}, Mode::Print, {"a.txt", "b.rtf"}, {}, ""},
        {{"--print", "--printer", "Office", "a.txt"}, Mode::Print, {"a.txt"}, "Office", ""},
        {{"--printer=Office", "--print", "a.txt"}, Mode::Print, {"a.txt"}, "Office", ""},
        {{"--print", "--", "--odd name.txt"}, Mode::Print, {"--odd name.txt"}, {}, ""},
        {{"a.txt", "--version"}, Mode::Version, {}, {}, ""},
        {{"--help"}, Mode::Help, {}, {}, ""},
        {{"-h"}, Mode::Help, {}, {}, ""},
        {{"--print"}, Mode::Print, {}, {}, "--print needs at least one document"},
        {{"--printer", "Office", "a.txt"},
         Mode::Window,
         {"a.txt"},
         "Office",
         "--printer goes with --print"},
        {{"--print", "a.txt", "--printer"},
         Mode::Print,
         {"a.txt"},
         {},
         "--printer needs a printer's name"},
        {{"a.txt", "b.txt"},
         Mode::Window,
         {"a.txt", "b.txt"},
         {},
         "one document or folder at a time"},
        {{"--colour"}, Mode::Window, {}, {}, "unknown option --colour"},
    };
    for (const Case& c : cases) {
        const ProgramOptions options = parseProgramOptions(c.args);
        // front() on an empty vector is undefined, so the row without arguments needs its own
        // label.
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args.front());
        EXPECT_EQ(options.error, c.error);
        EXPECT_EQ(options.mode, c.mode);
        EXPECT_EQ(options.paths, c.paths);
        EXPECT_EQ(options.printer, c.printer);
    }
}

} // namespace
