// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Sets how the heap of a program that measures a few large documents gets its memory, and must
// be called first thing in main, before any thread starts. A document passes through buffers of
// its own size one after another, on more than one thread; on a virtual machine the first write
// to each new page of memory costs more than measuring the text on it. So freed memory stays on
// the heap for the next buffer, every thread draws from that one heap, and the heap asks for
// huge pages (2 MiB each, one fault instead of 512) where the system gives them. Does nothing
// where the C library is not glibc.
void prepareHeapForLargeDocuments();

} // namespace platform
