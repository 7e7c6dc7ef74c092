// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look of the program's windows. Called once the application object exists and before the
// first window is made.
void initApplicationStyle();
