// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/ProcessorCores.h"

#include <algorithm>
#include <thread>

unsigned processorCores() {
    // Zero when the system does not say.
    return std::max(1U, std::thread::hardware_concurrency());
}
