/// The start-up calls, and the folders that they lay out. Make the calls before any other thread
/// uses the library.
///
/// When the user has no application-data folder that can be found (a process without a home
/// folder), there is no data folder either: its getters, and those of the folders in it, answer an
/// empty text, and nothing is made in its place. The settings of "config.ini", the working copy of
/// "Lang.ini" and the user's copy of "logo.ini" then answer their defaults and cannot be stored.
/// The files of the run folder work as ever.
#pragma once

#include <vorndu/api.h>

enum ConfigPhase : int {
    CONFIG_PHASE_START = 0,
    CONFIG_PHASE_LOGIN = 1,  ///< Any number but 0 does the same.
};

/// CONFIG_PHASE_START makes the data folder, restores a missing "config.ini" there from
/// "config.ini.bak" and a missing "Lang.ini" from the run folder, and loads the chosen language.
/// Called again after a login, it does all this in the user folder instead.
///
/// CONFIG_PHASE_LOGIN follows COMMONAPP_SetLoginInfo. It makes the user folder and those below it,
/// and gives the user a copy of "logo.ini".
///
/// A folder that cannot be made is not reported. Without a data folder, only the run folder's files
/// are used and no folder is made.
VORNDU_API void COMMONCONFIG_Initialize(int phase);

/// The run folder: that of the client's executable, with a trailing backslash.
VORNDU_API CString COMMONCONFIG_GetAppPath();

/// The data folder: "vexa9" in the application-data folder, without a trailing backslash. Empty
/// when the application-data folder cannot be found.
VORNDU_API CString COMMONCONFIG_GetAppDataPath();

/// The user folder: "<user>_<server>" in the data folder, without a trailing backslash, with
/// underscores for the characters that a name cannot hold. Before a login, the data folder. Empty
/// without a data folder.
VORNDU_API CString COMMONCONFIG_GetUserAppDataPath();

/// "Preview\", "AlarmAction\" and "DevUserInfo\" in the user folder. Empty before a login, and
/// without a data folder.
VORNDU_API CString COMMONCONFIG_GetPreviewPath();
/// libvornalarm takes an empty action prefix for the current folder, and so it does when none is
/// handed to PA_SetAlarmActionFilePath: there it would convert and delete files named "action" and
/// "default", and write its own. A client without an action folder therefore makes a folder of its
/// own, such as "AlarmAction\" in a folder that it writes to, and hands on that.
VORNDU_API CString COMMONCONFIG_GetArmActionPath();
VORNDU_API CString COMMONCONFIG_GetDevUserInfoPath();

/// "AlarmWav\" in the run folder. Empty before a login.
VORNDU_API CString COMMONCONFIG_GetAlarmWavPath();

/// The user folder itself. Empty before a login, and without a data folder.
VORNDU_API CString COMMONCONFIG_GetMarkerPicturFolder();

/// Makes a folder, but not its parents. Answers 1 when it was there already, 0 when it has been
/// made, and else the system's error code.
VORNDU_API int COMMONCONFIG_CheckVexaConfigPath(CString folder);

/// Makes a folder, but not its parents. Answers 1 when it is there afterwards, else 0.
VORNDU_API int CheckVexaConfigPath(const WCHAR* folder);

/// 1 when a file or a folder has this path. `length` becomes the low 32 bits of the file's size, or
/// 0 when it cannot be opened.
VORNDU_API int IsFileEixt(const WCHAR* path, unsigned long& length);
