// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Size in pixels of the primary screen. Tests replace the provider to pose as any screen.
ScreenSize primaryScreenSize();
using ScreenSizeProvider = ScreenSize (*)();
ScreenSizeProvider setScreenSizeProvider(ScreenSizeProvider provider); // returns the previous

} // namespace platform
