#include "foundation/debug_print.h"

#include "foundation/bad_input.h"

void DebugPrintLine(const CString& line) {
    WCHAR buffer[512];
    CopyText(buffer, ViewOf(line));
    OutputDebugStringW(buffer);
    OutputDebugStringW(_T("\n"));
}
