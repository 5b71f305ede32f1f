#pragma once

#include <array>
#include <compare>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <vornplatform/types.h>

class CString;

namespace vornplatform {

/// One argument of CString::Format, with its type.
struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> FormatArgument(Number number) {
        if constexpr (std::is_floating_point_v<Number>) {
            Type = Kind::Real;
            Real = static_cast<double>(number);
        } else {
            Type = Kind::Integer;
            Integer = static_cast<std::int64_t>(number);
        }
    }
    FormatArgument(const WCHAR* text) : Text(text != nullptr ? text : u"") {}
    FormatArgument(const CString& text);

    Kind Type = Kind::Text;
    std::int64_t Integer = 0;
    double Real = 0;
    std::u16string_view Text;
};

/// Appends printf's text for the format to `text`. The format and the arguments may lie in `text`.
VORNPLATFORM_API void AppendFormatted(std::u16string& text, const WCHAR* format,
                                      std::span<const FormatArgument> arguments);

}  // namespace vornplatform

/// The class library's wide string. Indexes and counts that lie outside the text are held to it,
/// and a null pointer is an empty text.
class VORNPLATFORM_API CString {
public:
    CString() = default;
    CString(const WCHAR* text) : m_text(View(text)) {}
    CString(const WCHAR* text, int length) : m_text(View(text, length)) {}
    /// Converts from the calling thread's ANSI code page.
    explicit CString(const char* text);
    CString(const char* text, int length);

    const WCHAR* GetString() const { return m_text.c_str(); }
    operator const WCHAR*() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    WCHAR GetAt(int index) const { return index >= 0 && index < GetLength() ? m_text[index] : 0; }

    void Empty() { m_text.clear(); }
    void Preallocate(int length) { m_text.reserve(length > 0 ? length : 0); }
    /// Room for `length` characters and a terminator, to be filled before ReleaseBuffer.
    WCHAR* GetBuffer(int length);
    /// Ends the text after `length` characters, or at its first terminator.
    void ReleaseBuffer(int length = -1);

    void Append(const WCHAR* text, int length) { m_text += View(text, length); }
    CString& operator+=(const CString& text) {
        m_text += text.m_text;
        return *this;
    }
    CString& operator+=(const WCHAR* text) {
        m_text += View(text);
        return *this;
    }
    CString& operator+=(WCHAR character) {
        m_text += character;
        return *this;
    }

    /// As printf, for %d, %u, %x, %X, %f, %c and %s, which is wide text. Integers have 32 bits, or
    /// 64 with `ll`. The process's locale plays no part, and an argument that is missing or of the
    /// wrong type prints nothing.
    template <class... Arguments>
    void Format(const WCHAR* format, const Arguments&... arguments) {
        CString text;
        text.AppendFormat(format, arguments...);
        m_text.swap(text.m_text);
    }
    template <class... Arguments>
    void AppendFormat(const WCHAR* format, const Arguments&... arguments) {
        const std::array<vornplatform::FormatArgument, sizeof...(Arguments)> list{arguments...};
        vornplatform::AppendFormatted(m_text, format, list);
    }

    /// The finders answer an index, or -1.
    int Find(WCHAR character, int start = 0) const;
    int Find(const WCHAR* text, int start = 0) const;
    int ReverseFind(WCHAR character) const;

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    /// The next token at or after `start`, skipping empty ones; `start` becomes -1 at the end.
    CString Tokenize(const WCHAR* separators, int& start) const;

    /// Answers the number of replacements.
    int Replace(WCHAR from, WCHAR to);
    /// The letters of every alphabet, whatever the process's locale.
    CString& MakeLower();

    friend CString operator+(CString left, const CString& right) {
        return std::move(left += right);
    }
    friend CString operator+(CString left, const WCHAR* right) { return std::move(left += right); }
    friend CString operator+(CString left, WCHAR right) { return std::move(left += right); }
    friend CString operator+(const WCHAR* left, const CString& right) {
        return CString(left) + right;
    }

    friend bool operator==(const CString& left, const CString& right) = default;
    friend bool operator==(const CString& left, const WCHAR* right) {
        return left.m_text == View(right);
    }
    friend std::strong_ordering operator<=>(const CString& left, const CString& right) {
        return left.m_text.compare(right.m_text) <=> 0;
    }

private:
    static std::u16string_view View(const WCHAR* text) { return text != nullptr ? text : u""; }
    static std::u16string_view View(const WCHAR* text, int length) {
        return text != nullptr && length > 0 ? std::u16string_view(text, length) : u"";
    }

    std::u16string m_text;
};

inline vornplatform::FormatArgument::FormatArgument(const CString& text)
    : Text(text.GetString(), text.GetLength()) {}
