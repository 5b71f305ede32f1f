/// Asking ahead for the cache lines that a running-state report writes.
#pragma once

#include <cstddef>
#include <cstdint>

/// The size of a cache line of the x86 processors that the libraries run on.
inline constexpr std::size_t kCacheLineSize = 64;

/// The bytes of an object that a report reads and writes. They lie where the object's allocation
/// puts them, and so may take one line more than their size needs. Aligning them to a line would
/// cost more than that line: a class aligned beyond what the C library's allocator gives is
/// allocated by its slower aligned path, which also leaves fragments for the allocator to merge
/// again, and every fleet update allocates each device anew.
struct ReportLines {
    const std::byte* Begin = nullptr;
    const std::byte* End = nullptr;
};

/// Asks the processor for the lines, to be written. It is only a hint: it reads nothing and cannot
/// fault, so the lines may also be those of an object that has gone since they were noted.
inline void PrefetchForWrite(const ReportLines& lines) {
#if defined(__GNUC__)
    constexpr std::uintptr_t kLineSize = kCacheLineSize;
    constexpr int kForWrite = 1;
    const auto end = reinterpret_cast<std::uintptr_t>(lines.End);
    for (auto line = reinterpret_cast<std::uintptr_t>(lines.Begin) & ~(kLineSize - 1); line < end;
         line += kLineSize)
        __builtin_prefetch(reinterpret_cast<const void*>(line), kForWrite);
#else
    static_cast<void>(lines);
#endif
}
