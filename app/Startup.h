// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop program from start to end: the single-instance guard, the look, the application
// title, the main window, the event loop, and on the way out
// the main window's shutDown before the guard lets go. Returns the process's exit status.
int runProselyn(int& argc, char** argv);
