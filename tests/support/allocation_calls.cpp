#include "support/allocation_calls.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

/// The allocations that may still succeed; below 0 while no FailingAllocations lives.
constinit thread_local int t_allowed = -1;
constinit thread_local bool t_hasFailed = false;
constinit std::atomic<int> g_alignedAllocations{0};

/// The allocations to go before the one held; below 0 while the thread holds none.
constinit thread_local int t_beforeHold = -1;
enum class Hold { Armed, Held, Released, Missed };
constinit std::atomic<Hold> g_hold{Hold::Released};

void CountDown() {
    if (t_beforeHold == 0) {
        t_beforeHold = -1;
        g_hold = Hold::Held;
        while (g_hold != Hold::Released)
            std::this_thread::yield();
    } else if (t_beforeHold > 0) {
        --t_beforeHold;
    }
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

AllocationHold::~AllocationHold() {
    Release();
}

void AllocationHold::Arm(int allowed) {
    g_hold = Hold::Armed;
    t_beforeHold = allowed;
}

void AllocationHold::Disarm() {
    t_beforeHold = -1;
    Hold armed = Hold::Armed;
    g_hold.compare_exchange_strong(armed, Hold::Missed);
}

bool AllocationHold::WaitUntilHeld() const {
    Hold hold = g_hold;
    for (; hold != Hold::Held && hold != Hold::Missed; hold = g_hold)
        std::this_thread::yield();
    return hold == Hold::Held;
}

void AllocationHold::Release() {
    g_hold = Hold::Released;
}

int AlignedAllocations() {
    return g_alignedAllocations;
}

}  // namespace test
