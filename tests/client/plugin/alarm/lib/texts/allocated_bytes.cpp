#include "allocated_bytes.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

constinit std::atomic<bool> g_isCounting{false};
constinit std::atomic<std::size_t> g_bytes{0};

void* Allocate(std::size_t size) noexcept {
    if (g_isCounting.load(std::memory_order_relaxed))
        g_bytes.fetch_add(size, std::memory_order_relaxed);
    return std::malloc(size != 0 ? size : 1);  // Each block has an address of its own.
}

}  // namespace

std::size_t test::BytesAllocatedBy(const std::function<void()>& work) {
    g_bytes = 0;
    g_isCounting = true;
    work();
    g_isCounting = false;
    return g_bytes;
}

// Every form but the aligned ones, so that no block is freed by another allocator than its own.
// Visible, so that the libraries' calls come here as well.
[[gnu::visibility("default")]] void* operator new(std::size_t size) {
    if (void* block = Allocate(size))
        return block;
    throw std::bad_alloc();
}
[[gnu::visibility("default")]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::visibility("default")]] void* operator new(std::size_t size,
                                                  const std::nothrow_t& /*unused*/) noexcept {
    return Allocate(size);
}
[[gnu::visibility("default")]] void* operator new[](std::size_t size,
                                                    const std::nothrow_t& /*unused*/) noexcept {
    return Allocate(size);
}

[[gnu::visibility("default")]] void operator delete(void* block) noexcept {
    std::free(block);
}
[[gnu::visibility("default")]] void operator delete[](void* block) noexcept {
    std::free(block);
}
[[gnu::visibility("default")]] void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}
[[gnu::visibility("default")]] void operator delete[](void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}
[[gnu::visibility("default")]] void operator delete(void* block,
                                                    const std::nothrow_t& /*unused*/) noexcept {
    std::free(block);
}
[[gnu::visibility("default")]] void operator delete[](void* block,
                                                      const std::nothrow_t& /*unused*/) noexcept {
    std::free(block);
}
