// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

#include "cli/Options.h"

// Scans every file of the options (every document below a folder with recursion) and writes the
// chosen form to out, one report per file; files that cannot be scanned are named on err with the
// reason. Returns the exit status: 0 when every file was scanned, 1 otherwise. Nothing is
// written but the output. Up to options.jobs documents (one per processor
// core when it is 0) are measured at once; the output is the same, byte for byte, as one at a time.
int runScan(const Options& options, std::FILE* out, std::FILE* err);
