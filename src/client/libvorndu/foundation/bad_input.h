/// The safe ways to read what servers, devices and callers send, and to fill their buffers.
#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include "foundation/wide_text.h"

/// The text in a record's field: up to its terminator, or all of the field when it has none.
template <class Char>
constexpr std::basic_string_view<Char> FieldText(const Char* field, std::size_t width) {
    return {field, static_cast<std::size_t>(std::find(field, field + width, Char{}) - field)};
}

template <class Char, std::size_t Width>
constexpr std::basic_string_view<Char> FieldText(const Char (&field)[Width]) {
    return FieldText(field, Width);
}

/// A caller's terminated text; a null one is empty.
template <class Char>
constexpr std::basic_string_view<Char> TextOrEmpty(const Char* text) {
    return text != nullptr ? text : std::basic_string_view<Char>();
}

/// A caller's array; a null one, or one with a count below 1, is empty.
template <class Element>
constexpr std::span<Element> ArrayOrEmpty(Element* elements, int count) {
    return {elements, elements != nullptr && count > 0 ? static_cast<std::size_t>(count) : 0};
}

/// Whether the table has an entry at this index.
template <class Table>
constexpr bool IsIndexOf(const Table& table, int index) {
    return index >= 0 && index < std::ssize(table);
}

/// A record's count, held to the table that it counts.
template <class Table>
constexpr int CountWithin(const Table& table, int count) {
    return std::clamp(count, 0, static_cast<int>(std::size(table)));
}

/// At most `length` code units of the text, without half a surrogate pair at the end.
WideView CutText(WideView text, std::size_t length);

/// At most `length` bytes of a text in the code page, without part of a character at the end.
std::string_view CutText(std::string_view text, std::size_t length, UINT codePage);

/// Writes the text, cut to the buffer at a whole character, and a terminator. The rest of the
/// buffer stays as it is.
void CopyText(std::span<WCHAR> buffer, WideView text);
void CopyText(std::span<char> buffer, std::string_view text, UINT codePage);

/// Outside text made fit to be one name in a path: `\ / : * ? " < > |` and control characters
/// become underscores.
CString SafePathName(const CString& text);
