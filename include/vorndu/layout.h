/// Which of its windows the client shows, and in which main layout. For one thread at a time.
///
/// Window types run from 1 to 29. What they, the layouts and the function flags mean is the
/// client's business; the library only combines them with the feature bits, the privileges and the
/// settings.
#pragma once

#include <cstdint>

#include <vorndu/api.h>

/// The functions that the client has. At first all are on but 11 and 12.
struct _tagClientFunction {
    std::uint8_t Flags[28];  ///< 0 is off, anything else on.
};
static_assert(sizeof(_tagClientFunction) == 28);

/// Copies the flags, and derives the layout type from INI_KEY_LAYOUT and from whether windows 1 and
/// 2 are shown at this moment. Main feature bit 11 forces layout 1 and clears flags 6 to 10 and 13.
VORNDU_API void COMMONLAYOUT_SetClientFunction(_tagClientFunction* functions);

/// Points `*out` at the library's own copy, which lives until the library unloads.
VORNDU_API void COMMONLAYOUT_GetClientFunction(_tagClientFunction** out);

/// The type starts at 3 and the sub type at -1. Neither is stored.
VORNDU_API int COMMONLAYOUT_GetCurLayoutType();
VORNDU_API int COMMONLAYOUT_GetCurLayoutSubType();
VORNDU_API void COMMONLAYOUT_SetCurLayoutType(int type, int subType);

/// 0 when the window is hidden or unknown. A window that is shown answers 1, or the value of its
/// function flag when no privilege bears on it.
VORNDU_API int COMMONLAYOUT_IsShowLayoutWnd(int windowType);

/// Toggles window 7, 18 or 23 in memory, or window 8 through INI_KEY_SHOW_PANE_NAV. Ignores others.
VORNDU_API void COMMONLAYOUT_SetLayoutWnd(int windowType);
