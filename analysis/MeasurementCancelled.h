// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <stop_token>

// A measurement runs on a worker that its caller may give up on (another document selected,
// the window closed, Cancel): it looks at its stop token between parts of its work and, once
// asked to stop, gives up by throwing this. Whoever asked to stop wants no result.
class MeasurementCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The measurement was cancelled."; }
};

inline void throwIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw MeasurementCancelled();
    }
}
