// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

// The value runProselyn returns becomes the exit status of the process.
int main(int argc, char** argv) {
    return runProselyn(argc, argv);
}
