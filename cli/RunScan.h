#pragma once

#include <cstdio>

#include "cli/Options.h"

// Scans every file of the options and writes the chosen form to out, one report per file;
// files that cannot be scanned are named on err with the reason. Returns the exit status: 0
// when every file was scanned, 1 otherwise. ProgramFolder must name a private folder.
int RunScan(const Options& options, std::FILE* out, std::FILE* err);
