#pragma once

// The desktop program from start to end: the single-instance guard, the look, the application
// title, the main window and the hidden occurrences window, the event loop, and on the way out
// the main window's FormDestroy before the guard lets go. Returns the process's exit status.
int RunProselyn(int& argc, char** argv);

// The application's title, as the desktop shows it beside the program's windows.
inline constexpr const char* ApplicationTitle = "Vem Proselyn 3.0";
