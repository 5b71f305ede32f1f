/// Asking ahead for the cache lines that a running-state report writes.
#pragma once

#include <cstddef>
#include <cstdint>

/// The size of a cache line of the x86 processors that the libraries run on. The bytes that a
/// report reads and writes start on a line of their own, so that they take as few lines as they
/// can.
inline constexpr std::size_t kCacheLineSize = 64;

/// The bytes of an object that a report reads and writes.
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
