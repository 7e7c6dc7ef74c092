// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The processor cores of this machine, at least 1: how many workers measure documents at once
// when nobody says otherwise.
unsigned processorCores();
