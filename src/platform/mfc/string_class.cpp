/*
 * Implements CString over a UTF-16 string: conversion from bytes, a raw buffer to write into,
 * searching, slicing and splitting. Searches answer -1 when nothing is found, and Mid holds its
 * range to the text.
 */
#include <algorithm>
#include <cstring>

#include <vornplatform/code_pages.h>
#include <vornplatform/string_class.h>

#include "win32/text.h"

namespace {

int IndexOrNone(std::size_t position) {
    return position != std::u16string::npos ? static_cast<int>(position) : -1;
}

}  // namespace

CString::CString(const char* text)
    : CString(text, text != nullptr ? static_cast<int>(std::strlen(text)) : 0) {}

CString::CString(const char* text, int length) {
    // No byte gives more than one wide character.
    if (text != nullptr && length > 0)
        ReleaseBuffer(
            MultiByteToWideChar(CP_THREAD_ACP, 0, text, length, GetBuffer(length), length));
}

// Only grows the text, so until ReleaseBuffer sets the real length, GetLength counts the whole
// buffer.
WCHAR* CString::GetBuffer(int length) {
    if (length > GetLength())
        m_text.resize(length);
    return m_text.data();
}

// A negative length cuts at the first null. Any other can only shorten: 4 after GetBuffer(10)
// leaves 4 characters, and 0 from a failed conversion leaves none.
void CString::ReleaseBuffer(int length) {
    m_text.resize(length < 0 ? View(m_text.c_str()).size() : std::min(length, GetLength()));
}

int CString::Find(WCHAR character, int start) const {
    return IndexOrNone(m_text.find(character, std::max(start, 0)));
}

int CString::Find(const WCHAR* text, int start) const {
    return IndexOrNone(m_text.find(View(text), std::max(start, 0)));
}

int CString::ReverseFind(WCHAR character) const {
    return IndexOrNone(m_text.rfind(character));
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    return {GetString() + first, std::min(count, GetLength() - first)};
}

// Runs of separators give no empty tokens. For "a,,b" split at commas, start goes 0, 2, 5 while
// "a" and "b" come out; the next call finds nothing, sets -1 and returns an empty text.
CString CString::Tokenize(const WCHAR* separators, int& start) const {
    const int first =
        start >= 0 ? IndexOrNone(m_text.find_first_not_of(View(separators), start)) : -1;
    if (first < 0) {
        start = -1;
        return {};
    }
    const int separator = IndexOrNone(m_text.find_first_of(View(separators), first));
    const int end = separator >= 0 ? separator : GetLength();
    start = end + 1;
    return Mid(first, end - first);
}

int CString::Replace(WCHAR from, WCHAR to) {
    const auto count = std::count(m_text.begin(), m_text.end(), from);
    std::replace(m_text.begin(), m_text.end(), from, to);
    return static_cast<int>(count);
}

CString& CString::MakeLower() {
    for (WCHAR& character : m_text)
        character = vornplatform::LowerCase(character);
    return *this;
}
