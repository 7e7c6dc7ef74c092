// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

struct ScanRun {
    int status = -1; // exit status; -1 when it did not end by itself
    std::string out;
    std::string err;
};

// Runs proselyn-scan (the build's, or program when given) with args and TMPDIR=tempFolder
// (where it keeps its working copy); its output is collected through files in outputFolder. A
// run that has not ended within a minute is killed and reported with status -1, so a hang fails
// the test instead of the suite.
ScanRun runScanTool(const std::vector<std::string>& args, const std::string& tempFolder,
                    const std::string& outputFolder, const std::string& program = {});

// Copies proselyn-scan into folder and returns the copy's path. Another user may not reach the
// build (a checkout in a home folder of mode 0700): a test that runs the tool as that user runs
// a copy in a folder of its own.
std::string copyOfScanTool(const std::string& folder);
