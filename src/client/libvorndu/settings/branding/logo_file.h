/// "logo.ini", of which the run folder, the user and the theme each have one.
#pragma once

#include "foundation/ini_access.h"

inline constexpr WCHAR kLogoFileName[] = _T("logo.ini");
inline constexpr WCHAR kLogoSection[] = _T("LOGO");
inline constexpr WCHAR kLogoPositionKey[] = _T("LEFTRIGHT");

inline int ReadLogoPosition(const CString& file) {
    return ReadProfileInt(kLogoSection, kLogoPositionKey, 0, file);
}

inline void WriteLogoPosition(const CString& file, int position) {
    WriteProfileInt(kLogoSection, kLogoPositionKey, position, file);
}
