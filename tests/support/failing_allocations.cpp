#include "support/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {

/// The allocations that may still succeed; below 0 while no FailingAllocations lives.
constinit thread_local int t_allowed = -1;
constinit thread_local bool t_hasFailed = false;

}  // namespace

[[gnu::visibility("default")]] void* operator new(std::size_t size) {
    if (t_allowed == 0) {
        t_hasFailed = true;
        throw std::bad_alloc();
    }
    if (t_allowed > 0)
        --t_allowed;
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

[[gnu::visibility("default")]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::visibility("default")]] void operator delete(void* block, std::size_t /*size*/) noexcept {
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

}  // namespace test
