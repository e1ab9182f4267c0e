/*
 * Replaces the global new and delete with malloc and free and counts the calls to new in one
 * atomic. A test reads the count before and after a stretch of work and compares the two; frees
 * are not counted.
 */
#include "support/allocation/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Initialized at compile time, so allocations made by static constructors are counted too. Relaxed
// order is enough, since the number guards no other memory.
std::atomic<long> Allocations{0};
} // namespace

long Brindlemoor::Testing::AllocationCount() {
    return Allocations.load(std::memory_order_relaxed);
}

// malloc and free behind new and delete, which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, but new must give a real pointer, so zero bytes become one.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards to the single form, which counts it once; counting here as well would double it.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    // This form reports failure by returning null instead of throwing. The attempt has been
    // counted either way.
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
// The compiler may call this sized form; free needs no size.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop
