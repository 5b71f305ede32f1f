/// The name that the client shows for the system. For the window thread, after the login phase of
/// COMMONCONFIG_Initialize.
///
/// It comes from "logo.ini" in the run folder when that has a [NAME] NAME, else from the user's
/// copy, which the client may refresh from the server. The files are read at each call.
#pragma once

#include <vorndu/api.h>

VORNDU_API CString COMMONSYSNAME_GetLogoText();

/// 1 when the name comes from the user's copy.
VORNDU_API int COMMONSYSNAME_IsUpdateLogoText();

/// The logo's position, [LOGO] LEFTRIGHT, from the file that the name comes from; 0 by default.
VORNDU_API int COMMONSYSNAME_GetLogoShowRect();

/// Writes the position to the user's copy, whether or not that is the one in use.
VORNDU_API void COMMONSYSNAME_SetLogoShowRect(int position);

/// The installation's own logo text: [LOGO] NAME in the run folder.
VORNDU_API CString COMMONSYSNAME_GetDefineLogoText();

/// The path of the user's copy, and the web address from which the client can fetch a new one.
/// The path is empty before a login, and without a data folder (<vorndu/client_folders.h>): the
/// user then has no copy, which reads as empty and cannot be written.
VORNDU_API CString COMMONSYSNAME_GetConfigPath();
VORNDU_API CString COMMONSYSNAME_GetSvrConfigURL();
