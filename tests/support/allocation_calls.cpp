#include "support/allocation_calls.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

/// The allocations that may still succeed; below 0 while no FailingAllocations lives.
constinit thread_local int t_allowed = -1;
constinit thread_local bool t_hasFailed = false;
constinit std::atomic<int> g_alignedAllocations{0};

void CountDown() {
    if (t_allowed == 0) {
        t_hasFailed = true;
        throw std::bad_alloc();
    }
    if (t_allowed > 0)
        --t_allowed;
}

void* Checked(void* block) {
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

}  // namespace

[[gnu::visibility("default")]] void* operator new(std::size_t size) {
    CountDown();
    return Checked(std::malloc(size));
}

[[gnu::visibility("default")]] void* operator new(std::size_t size, std::align_val_t alignment) {
    CountDown();
    ++g_alignedAllocations;
    // The size must be a multiple of the alignment, which is a power of two.
    const auto align = static_cast<std::size_t>(alignment);
    return Checked(std::aligned_alloc(align, (size + align - 1) & ~(align - 1)));
}

[[gnu::visibility("default")]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::visibility("default")]] void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

[[gnu::visibility("default")]] void operator delete(void* block,
                                                    std::align_val_t /*alignment*/) noexcept {
    std::free(block);
}

[[gnu::visibility("default")]] void operator delete(void* block, std::size_t /*size*/,
                                                    std::align_val_t /*alignment*/) noexcept {
    std::free(block);
}

namespace test {

FailingAllocations::FailingAllocations(int allowed) {
    t_allowed = allowed;
    t_hasFailed = false;
}

FailingAllocations::~FailingAllocations() {
    t_allowed = -1;
}

bool FailingAllocations::HasFailed() const {
    return t_hasFailed;
}

int AlignedAllocations() {
    return g_alignedAllocations;
}

}  // namespace test
