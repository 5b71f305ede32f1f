/// The library as a whole. All its objects are built when it loads and go when it unloads.
///
/// A client starts up in this order:
///
///     COMMONCONFIG_Initialize(CONFIG_PHASE_START);
///     COMMONINI_Initialize();
///     COMMONUI_Initialize(themeFolder);
///     COMMONAPP_SetLoginInfo(server, port, company, user, password);
///     COMMONCONFIG_Initialize(CONFIG_PHASE_LOGIN);
#pragma once

#include <vorndu/api.h>

/// Has no effect.
VORNDU_API void LIBCOMMON_Initialize();

/// Releases the text table, and nothing else. Texts are empty from then on, until
/// COMMONCONFIG_Initialize sets a language file again. No other thread may be using the library.
VORNDU_API void LIBCOMMON_UnInitialize();

/// Frees an array that an export has handed out, whatever its elements are. Null is ignored.
VORNDU_API void LIBCOMMON_Release(void* block);
