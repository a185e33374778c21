// Replaces the global allocation functions; kept in a file of its own so nothing inlines them.
#include "alloc_hook.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counting is relaxed because only the total matters; it orders no other memory between threads.
std::atomic<long long> gAllocations{0};
std::atomic<bool> gWatch{false};
std::atomic<std::size_t> gLargest{0};
} // namespace

long long AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

void WatchAllocations(bool on) {
    if (on) {
        // Cleared before the flag goes up, so a fresh watch does not wipe its own first sizes.
        // Switching off keeps the figure for reading.
        gLargest = 0;
    }
    gWatch = on;
}

std::size_t LargestAllocation() {
    return gLargest;
}

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gWatch.load(std::memory_order_relaxed) && size > gLargest.load()) {
        gLargest = size;
    }
    // malloc may answer a zero size with null, which would look like exhausted memory here, so one
    // byte is asked for.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Goes through the single-object form, so an array is counted once.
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
