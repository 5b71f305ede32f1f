/// The logo picture that the client shows. For the window thread, after the login phase of
/// COMMONCONFIG_Initialize. The library names the files; the client downloads them.
#pragma once

#include <vorndu/api.h>

/// Where a logo comes from, in the order of preference.
enum LogoLevel : int {
    LOGO_LEVEL_NONE = 0,    ///< None has been chosen yet.
    LOGO_LEVEL_USER = 1,    ///< "logo.png" in the logo folder.
    LOGO_LEVEL_THEME = 2,   ///< "Theme\Logo\logo_ex.png" in the run folder.
    LOGO_LEVEL_SERVER = 3,  ///< "svrlogo.png" in the logo folder.
};

/// Chooses the first logo that exists; else the server's, whether or not it has been fetched.
/// Without a data folder (<vorndu/client_folders.h>), the server's has no path after a login: the
/// answer is empty.
VORNDU_API CString COMMONLOGO_GetLogoFilePath();

/// The LogoLevel of the last choice.
VORNDU_API int COMMONLOGO_GetLevel();

/// The logo folder: "logo\" in the user folder. Empty before a login, and without a data folder
/// (<vorndu/client_folders.h>); so then are the user's logo and the download file below.
VORNDU_API CString COMMONLOGO_GetLogoFloderPath();

/// The paths of the user's logo and of the theme's.
VORNDU_API CString COMMONLOGO_GetDefineLogoPath();
VORNDU_API CString COMMONLOGO_GetLocalLogoPath();

/// The web address of the server's logo, and the file to download it into.
VORNDU_API CString COMMONLOGO_GetSvrLogoURL();
VORNDU_API CString COMMONLOGO_GetTmpLogoFile();

/// The logo's position: [LOGO] LEFTRIGHT of "Theme\Logo\logo.ini" in the run folder; 0 by default.
VORNDU_API int COMMONLOGO_GetLogoShowRect();
VORNDU_API void COMMONLOGO_SetLogoShowRect(int position);
