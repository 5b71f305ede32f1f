/*
 * Turns the fuzzer's bytes into choices, numbers, texts and records. Every draw ends in Bytes,
 * which takes from the front of one unread span, so the order of the draws decides what a byte
 * means, and changing it changes what a saved input does. Once the span is empty, Below gives 0,
 * so each choice falls on its first case.
 */
#include "fuzz/input.h"

#include <algorithm>
#include <climits>

namespace fuzz {
namespace {

constexpr int kEdges[] = {-1, INT_MIN, INT_MAX, INT_MAX - 1, 0x7FFF, 0x8000, 0xFFFF, 100000};

constexpr const char* kNames[] = {"A", "B", "C", "a", "", "a name that just fills the field"};

/// What means something in a path, in mark-up, in a format or in a list, and characters of several
/// bytes in UTF-8 and in code page 936.
constexpr const char* kTokens[] = {"\\", "/", "..", ":",  "<",        "&",  "%s",       "%d",
                                   ";",  ",", " ",  "\"", "9",        "A",  "FF8000",   "9e999",
                                   "-",  "é", "车", "🚌",  "\x81\x5C", "\t", "\xB3\xB5", "\xE8\xBD"};

// Doubling overshoots and the last resize cuts: "abc" for 7 bytes grows to 6, then 12, and ends as
// "abcabca". An empty pattern gives zero bytes.
std::string Repeated(const std::string& pattern, std::size_t size) {
    std::string bytes = pattern;
    while (!bytes.empty() && bytes.size() < size)
        bytes += bytes;
    bytes.resize(size);
    return bytes;
}

}  // namespace

// Asking for more than is left takes the rest and pads with zeros, so the result is always `count`
// long.
std::string Input::Bytes(std::size_t count) {
    const auto taken = m_rest.first(std::min(count, m_rest.size()));
    m_rest = m_rest.subspan(taken.size());
    std::string bytes(taken.begin(), taken.end());
    bytes.resize(count);
    return bytes;
}

// Uses one byte up to a limit of 256 and two above it. The limit is a divisor, so it must not be
// 0, nor may a container given to OneOf be empty.
int Input::Below(std::size_t limit) {
    return static_cast<int>((limit <= 256 ? Raw<std::uint8_t>() : Raw<std::uint16_t>()) % limit);
}

int Input::Number() {
    switch (Below(8)) {
        case 0:
        case 1:
            return Below(2);
        case 2:
            return Below(8);
        case 3:
            return Below(32);
        case 4:
            return Below(72);
        case 5:
            return Below(400);
        case 6:
            return OneOf(kEdges);
        default:
            return Raw<int>();
    }
}

int Input::Id() {
    return OneIn(16) ? Number() : Below(4);
}

std::string Input::Name() {
    return OneIn(16) ? Text() : OneOf(kNames);
}

std::string Input::Text() {
    switch (Below(7)) {
        case 0:
            return OneOf(kNames);
        case 1:
            return Bytes(Below(40));
        case 2:
            return NumberList("");
        case 3:
            return NumberList(".25");
        case 4: {
            const std::string pattern = OneIn(2) ? Bytes(3) : OneOf(kTokens);
            return Repeated(pattern, OneIn(4) ? Below(3000) : Below(100));
        }
        default: {
            std::string text;
            for (int count = Below(10); count > 0; --count)
                text += OneOf(kTokens);
            return text;
        }
    }
}

// One time in eight the bytes are taken as UTF-16 units, where 5 bytes make 2 units and the odd
// one is dropped. Otherwise the text ends at its first zero byte.
CString Input::WideText() {
    const std::string bytes = Text();
    if (!OneIn(8))
        return CString(bytes.c_str());
    std::u16string units(bytes.size() / sizeof(WCHAR), 0);
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(WCHAR));
    return CString(units.data(), static_cast<int>(units.size()));
}

std::string Input::Block(std::size_t size) {
    std::string block = Repeated(OneIn(2) ? Text() : "", size);
    // An empty block draws no patches, since Below(0) would divide by zero.
    for (int count = size > 0 ? Below(6) : 0; count > 0; --count) {
        const std::size_t offset = Below(size);
        const std::string patch = OneIn(2) ? Text() : Bytes(1 + Below(4));
        // The copy stops at the block's end: at offset 8 of 10, a patch of 4 bytes writes 2.
        patch.copy(&block[offset], size - offset);
    }
    return block;
}

std::string Input::NumberList(const char* fraction) {
    std::string list;
    for (int count = Below(6); count > 0; --count)
        list += std::to_string(Number()) + fraction + (count > 1 ? "," : "");
    return list;
}

}  // namespace fuzz
