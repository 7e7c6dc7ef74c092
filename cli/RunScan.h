#pragma once

#include <cstdio>
#include <string>

#include "cli/Options.h"

// Scans every file of the options and writes the chosen form to out, one report per file;
// files that cannot be scanned are named on err with the reason. Returns the exit status: 0
// when every file was scanned, 1 otherwise. The working copies go to workFolder, which must be
// a private folder.
int runScan(const Options& options, const std::string& workFolder, std::FILE* out, std::FILE* err);
