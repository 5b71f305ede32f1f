/// Wide texts on the console and in files.
#pragma once

#include <cstdio>
#include <string>

#include <vornplatform/vornplatform.h>

std::string ToUtf8(const CString& text);

/// Prints a line in the manner of CString::Format.
template <class... Arguments>
void Print(const WCHAR* format, const Arguments&... arguments) {
    CString line;
    line.Format(format, arguments...);
    std::puts(ToUtf8(line).c_str());
}

/// Prints where a file lies on this machine.
void PrintPath(const WCHAR* label, const CString& file);
