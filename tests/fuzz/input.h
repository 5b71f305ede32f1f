#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include <vornplatform/vornplatform.h>

namespace fuzz {

/// Reads a fuzzer's bytes as a row of choices. Any value can come of them, but most are of the
/// kinds that the libraries tell apart. Past the end every byte is 0.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : m_rest(bytes) {}

    bool IsUsedUp() const { return m_rest.empty(); }

    /// The next bytes as they are.
    template <class Value>
    Value Raw() {
        Value value;
        const std::string bytes = Bytes(sizeof value);
        std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }
    std::string Bytes(std::size_t count);

    /// From 0 to `limit` - 1, which is at most 65535.
    int Below(std::size_t limit);
    /// False once the input is used up.
    bool OneIn(int times) { return Below(times) == times - 1; }
    template <class Choices>
    auto& OneOf(Choices& choices) {
        return choices[Below(std::size(choices))];
    }

    /// Mostly an index, a selector, an alarm type or a limit of int.
    int Number();
    /// Mostly one of a few numbers or names, so that records and calls refer to each other.
    int Id();
    std::string Name();

    /// In any encoding or none, and up to some thousand bytes long.
    std::string Text();
    /// May hold halves of surrogate pairs.
    CString WideText();

    /// A pattern with patches on it, so that a few choices make a large record or file, and its
    /// text fields often lack their terminators.
    std::string Block(std::size_t size);

private:
    std::string NumberList(const char* fraction);

    std::span<const std::uint8_t> m_rest;
};

}  // namespace fuzz
