// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

struct ToolRun {
    int status = -1; // exit status, or -1 when it did not exit by itself
    std::string out;
    std::string err;
    bool timedOut = false;
};

// Runs proselyn-scan with args; its standard output and error go to files in folder, and its
// temporary files too (TMPDIR). A run that has not ended after a minute is killed, so a hang
// fails the test instead of blocking the suite.
// Standard output goes to outputPath instead when one is given; tool stands for the built
// proselyn-scan when one is given.
ToolRun runTool(const std::vector<std::string>& args, const std::string& folder,
                const std::string& outputPath = {}, const std::string& tool = {});
