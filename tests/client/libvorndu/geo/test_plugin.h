/// What the tests' line plug-in delivers.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kRecordsPerLine = 200;

/// Every byte of a line's n-th record is n.
using TestRecord = std::array<std::uint8_t, 1312>;
