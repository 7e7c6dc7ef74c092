// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/ProcessHeap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

HeapForLargeDocuments::HeapForLargeDocuments() {
#if defined(__GLIBC__)
    constexpr std::size_t MiB = 1024 * 1024;
    // Buffers of up to this size come from the heap rather than a mapping of their own, which
    // would be handed back when freed and faulted in page by page when the next is made.
    mallopt(M_MMAP_THRESHOLD, 64 * MiB);
    mallopt(M_TRIM_THRESHOLD, 128 * MiB);
    // Grow the heap by enough for a large document in one step, so that its whole huge pages can
    // be asked for at once; later growth goes back to the usual small steps.
    constexpr std::size_t Room = 64 * MiB;
    mallopt(M_TOP_PAD, static_cast<int>(Room));
    void* volatile grown = std::malloc(MiB); // volatile: the pair must not be optimised away
    std::free(grown);
    mallopt(M_TOP_PAD, 128 * 1024);
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const struct mallinfo2 info = mallinfo2();
    if (end == static_cast<std::uintptr_t>(-1) || info.arena > end) {
        return;
    }
    constexpr std::uintptr_t HugePage = 2 * MiB;
    const std::uintptr_t from = (end - info.arena + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t to = end & ~(HugePage - 1);
    if (to <= from) {
        return;
    }
    // Refused where the kernel has no transparent huge pages: the heap keeps small pages.
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    // The top of the heap, from which the next large block comes, is what the heap holds beyond
    // its last block in use; a block that fills it up to the first huge page is written only at
    // its head, so it costs next to no memory.
    const std::uintptr_t top = end - info.keepcost;
    // Room for the heap's own words at the head of this block and of the next, whose data then
    // starts on the huge page.
    constexpr std::uintptr_t Headers = 32;
    if (from > top + Headers) {
        lead_.reset(std::malloc(from - top - Headers));
    }
#endif
}

void shareOneHeapAmongThreads() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace platform
