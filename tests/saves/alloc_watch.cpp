/*
 * Replaces the global operator new and delete with versions over malloc and free, so that a
 * request larger than those seen while watching is on becomes the kept maximum, readable after
 * watching stops until the next start clears it.
 */
#include "alloc_watch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gWatch{false};
std::atomic<std::size_t> gLargest{0};
} // namespace

void WatchAllocations(bool on) {
    if (on) {
        gLargest = 0;
    }
    gWatch = on;
}

std::size_t LargestAllocation() {
    return gLargest;
}

void* operator new(std::size_t size) {
    if (gWatch.load(std::memory_order_relaxed) && size > gLargest.load()) {
        gLargest = size;
    }
    // malloc(0) may return null, which here would pass for exhausted memory.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
