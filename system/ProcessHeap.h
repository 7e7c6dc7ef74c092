// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <memory>

namespace platform {

// A document passes through buffers of its own size one after another, on more than one
// thread, and on a virtual machine the first write to each new page of memory costs more than
// measuring the text on it. Neither does anything where the C library is not glibc.

// Freed memory stays on the heap for the next buffer, and the heap asks for huge pages (2 MiB
// each, one fault instead of 512) where the system gives them; what lies before its first whole
// huge page is taken and held, so that the first large buffer, the document's text, starts on
// one. Make one first thing in main and keep it until the program ends.
class HeapForLargeDocuments {
public:
    HeapForLargeDocuments();

private:
    struct Free {
        void operator()(void* block) const noexcept { std::free(block); }
    };
    std::unique_ptr<void, Free> lead_;
};

// Every thread draws from the one heap, so that a buffer freed by one is reused by the next,
// where each thread's own heap would start from fresh pages. For a program that measures one
// document at a time: threads that measure documents side by side would wait for each other.
// Call before any thread starts.
void shareOneHeapAmongThreads();

} // namespace platform
