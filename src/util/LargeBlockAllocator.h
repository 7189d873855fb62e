// SPDX-License-Identifier: GPL-3.0-or-later
// An allocator for the element store that asks the system for huge pages on large blocks.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#include "util/Platform.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace frustik {

// A drawing of a million elements is about 100 MB. With 4 KiB pages the first touch of a
// fresh block costs one page fault per 4 KiB, which dominates filling a new drawing; 2 MiB
// pages (where the kernel offers them on request) cut that to a few dozen faults.
template <class T>
class LargeBlockAllocator {
public:
    using value_type = T;

    LargeBlockAllocator() noexcept = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargeBlock) {
            if (void* p = std::malloc(bytes ? bytes : 1))
                return static_cast<T*>(p);
            throw std::bad_alloc();
        }
#if FRUSTIK_POSIX
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* p = std::aligned_alloc(kHugePage, rounded);
        if (!p)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(p, rounded, MADV_HUGEPAGE); // only a hint: failure leaves ordinary pages
#endif
#else
        // Windows' C library has no aligned_alloc, and huge pages there need a privilege
        // the program does not hold: a large block is an ordinary one.
        void* p = std::malloc(bytes);
        if (!p)
            throw std::bad_alloc();
#endif
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t) noexcept { std::free(p); }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept { return true; }

private:
    static constexpr std::size_t kHugePage = std::size_t(2) << 20;
    static constexpr std::size_t kLargeBlock = std::size_t(4) << 20;
};

} // namespace frustik
