#pragma once
// Counts heap allocations by replacing the global operator new. Include in exactly one
// source file of a benchmark program.
#include <atomic>
#include <cstdlib>
#include <new>

// GCC pairs the replaced operator new with std::free below and warns; they do match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace benchalloc {
inline std::atomic<long long> g_allocations{0};
inline long long count() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace benchalloc

void* operator new(std::size_t size) {
    benchalloc::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
