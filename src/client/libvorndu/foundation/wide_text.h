/// Small bridges between CString and the standard library's texts.
#pragma once

#include <string>
#include <string_view>

#include <vornplatform/vornplatform.h>

using WideString = std::basic_string<WCHAR>;
using WideView = std::basic_string_view<WCHAR>;

inline WideView ViewOf(const CString& text) {
    return {text.GetString(), static_cast<std::size_t>(text.GetLength())};
}

inline CString ToCString(WideView text) {
    return {text.data(), static_cast<int>(text.size())};
}

/// CString::Format as an expression.
template <class... Arguments>
CString Formatted(const WCHAR* format, const Arguments&... arguments) {
    CString text;
    text.AppendFormat(format, arguments...);
    return text;
}
