/// Starting libvorndu the way that a client does, on the scratch drive.
#pragma once

#include <vorndu/vorndu.h>

#include "support/scratch_drive.h"

namespace test {

inline constexpr WCHAR kRunFolder[] = _T("C:\\Client\\");
inline constexpr WCHAR kDataFolder[] = _T("C:\\AppData\\vexa9");
/// That of the user whom LogIn logs in.
inline constexpr WCHAR kUserFolder[] = _T("C:\\AppData\\vexa9\\u1_10.0.0.1");
inline constexpr WCHAR kConfigFile[] = _T("C:\\AppData\\vexa9\\config.ini");
inline constexpr WCHAR kLanguageFile[] = _T("C:\\Client\\Language\\english");

/// Makes the start-up calls that come before a login, with a language file in which id 63024 has
/// the text `<63024>`. Every setting has its default unless its file was written before.
void StartClient();

/// Logs in user "u1" at 10.0.0.1, and lays out that user's folders.
void LogIn();

/// Says whether the servers' 8-bit texts are UTF-8, and keeps the rest of the application
/// information.
void SetServerUtf8(bool isUtf8);

}  // namespace test
