/// Reading the names in the records of devices, vehicles and groups.
#pragma once

#include <string>
#include <string_view>

#include "foundation/bad_input.h"

/// Entry `index` of a table of names, of which the record says that `count` are in use. Empty for
/// any other index, and for one that the table lacks.
template <std::size_t Size, std::size_t Width>
std::string_view StoredName(const char (&table)[Size][Width], int index, int count = Size) {
    const bool stored = IsIndexOf(table, index) && index < count;
    return stored ? FieldText(table[index]) : std::string_view();
}

/// The name of an input in a record that keeps the later inputs in a table of their own.
template <std::size_t FirstSize, std::size_t LaterSize, std::size_t Width>
std::string_view StoredName(const char (&first)[FirstSize][Width],
                            const char (&later)[LaterSize][Width], int index) {
    constexpr int kSplit = FirstSize;
    return index < kSplit ? StoredName(first, index) : StoredName(later, index - kSplit);
}

/// A text that goes on in a second field when it has reached the first one's last byte, which is
/// left for a terminator. The break may fall inside a character.
template <std::size_t Width, std::size_t MoreWidth>
std::string ContinuedText(const char (&field)[Width], const char (&more)[MoreWidth]) {
    std::string text(FieldText(field, Width - 1));
    if (text.size() == Width - 1)
        text += FieldText(more);
    return text;
}

/// The stored name as wide text or, when it is empty, the id's text and the number from 1.
CString NameOrNumbered(std::string_view stored, int textId, int index);

/// The stored name as wide text or, when it is empty, "IO_ " and the number from 1.
CString IONameOrNumbered(std::string_view stored, int index);
