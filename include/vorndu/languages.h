/// The languages that the installation offers, and the user's choice. For the window thread.
///
/// Languages are numbered from 0. "Lang.ini" in the run folder says how many there are and what
/// they are called; its working copy in the data folder holds their file names and the choice. Both
/// are read at each call, and a write that fails is not reported. A null folder has an empty path.
/// Without a data folder (<vorndu/client_folders.h>) there is no working copy: the choice is 0, the
/// file names are those of the defaults, and a choice cannot be stored.
#pragma once

#include <vorndu/api.h>

/// In place of the language in which a box names the languages: each is named in itself.
inline constexpr int LANG_EACH_IN_ITSELF = -1;

/// Has no effect.
VORNDU_API void COMMONLANG_Initialize();

/// Makes the chosen language, or the given one, the current one of this header, and sets `path` to
/// its file in the run folder's "Language\". The file is "english" when none is listed, or when
/// [CONFIG] OnlyEnglish is on. The library's own texts change with COMMONCONFIG_Initialize only.
VORNDU_API void COMMONLANG_ReadLanguage(CString& path);
VORNDU_API void COMMONLANG_ReadLanguage(CString& path, int language);

/// The name of the current language's file, without its folder.
VORNDU_API CString COMMONLANG_GetCurrentLangFile();

/// The chosen language; 0 when there is none.
VORNDU_API int COMMONLANG_GetCurrentLangType();

/// Stores the choice. It becomes current with the next COMMONLANG_ReadLanguage or start-up.
VORNDU_API void COMMONLANG_SaveLang(int language);

/// 1 when "Lang.ini" does not say, and never more than 256.
VORNDU_API int COMMONLANG_GetLangCount();

/// Empty when the language has none.
VORNDU_API CString COMMONLANG_GetLangFileName(int language);

/// Refills the box with the names of all languages in the chosen one, and selects that one.
VORNDU_API void COMMONLANG_InitLangCmb(CComboBox& box);

/// Refills the box with the names of all languages in the given one, "(null)" for a missing name,
/// and selects nothing.
VORNDU_API void COMMONLANG_InitLangCmb(CComboBox& box, int inLanguage);
VORNDU_API void COMMONLANG_InitLangListBox(CListBox& box, int inLanguage);

/// Stores what `language` is called in `inLanguage`, in the run folder. An empty name removes it.
VORNDU_API void COMMONLANG_UpdateLangText(int inLanguage, int language, const CString& name);

/// "MDVRConfig\<sub-folder>\<current language's file>" in the run folder.
VORNDU_API CString COMMONLANG_GetMDVRConfigLangPath(const WCHAR* subFolder);

/// "<folder>\<current language's file>".
VORNDU_API CString COMMONLANG_GetAlarmLangLangPath(const WCHAR* folder);

/// The current language's file in the folder when it is there, else "english" in the folder.
/// The folder may end in a slash of either kind.
VORNDU_API CString COMMONLANG_GetFullFilePath(const WCHAR* folder);
