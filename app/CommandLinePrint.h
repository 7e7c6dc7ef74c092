// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// proselyn --print: the statistics report of each document, as "Print Proselyn" prints it, in
// the saved printer font, to the named printer or the system's default; no window, no dialog,
// and no single-instance guard, so a running copy is not disturbed. Needs the application
// object. Returns the exit status: 0 when every job was handed to the printing system, 1 when a
// document failed ("proselyn: DOCUMENT: REASON" on err) or there is no such printer.
int printDocuments(const std::vector<std::string>& documents,
                   const std::optional<std::string>& printerName, std::FILE* err);
