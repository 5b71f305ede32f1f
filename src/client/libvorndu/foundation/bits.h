/// Reading and writing the bits of packed words.
#pragma once

#include <cstdint>

/// A word with only this bit set. Bit numbers count from 0 and are taken modulo 32.
constexpr std::uint32_t BitMask(int bit) {
    return std::uint32_t{1} << (static_cast<unsigned>(bit) % 32);
}

constexpr bool IsBitSet(std::uint32_t word, int bit) {
    return (word & BitMask(bit)) != 0;
}
