#pragma once

#include "foundation/wide_text.h"

/// Writes the text, cut to 511 characters, and then a line feed to the debugger.
void DebugPrintLine(const CString& line);

/// A printf-style line for the debugger. Any thread may call it; lines may interleave.
template <class... Arguments>
void DebugPrint(const WCHAR* format, const Arguments&... arguments) {
    DebugPrintLine(Formatted(format, arguments...));
}
