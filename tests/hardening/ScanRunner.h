#pragma once

#include <string>
#include <vector>

struct ScanRun {
    int status = -1; // exit status; -1 when it did not end by itself
    std::string out;
    std::string err;
};

// Runs proselyn-scan with args and TMPDIR=tempFolder (where it keeps its working copy); its
// output is collected through files in outputFolder. A run that has not ended within a minute
// is killed and reported with status -1, so a hang fails the test instead of the suite.
ScanRun runScanTool(const std::vector<std::string>& args, const std::string& tempFolder,
                    const std::string& outputFolder);
