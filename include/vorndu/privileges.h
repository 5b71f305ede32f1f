/// What the user may do. Any thread may call these.
///
/// The server grants privileges by id. The installation can shield an id, which is then refused to
/// every user: through INI_KEY_SHIELDED_PRIVILEGES, through the feature bits, or by a call. Until
/// the user's privileges are set, none is granted. While "config.ini" cannot be read when the
/// shielded ids are rebuilt, which of them the setting shields is not known: every privilege is
/// refused, and every one counts as shielded, until a later call can read it; the list of shielded
/// ids then holds those that are known.
#pragma once

#include <cstddef>
#include <cstdint>

#include <vorndu/api.h>

struct _tagUserPrivilege {
    std::int32_t Restricted;  ///< 0 grants every privilege; anything else, only those listed.
    char Privileges[4096];    ///< Such as "501,503,613". What is not a positive number is skipped.
};
static_assert(offsetof(_tagUserPrivilege, Privileges) == 4);

VORNDU_API void COMMONPRIVILEGE_SetUserPrivilege(const _tagUserPrivilege& privilege);

/// Replaces the granted ids only: a user who was not restricted stays so. Here and below, a null
/// array with a count above 0 changes nothing.
VORNDU_API void COMMONPRIVILEGE_SetUserPrivilege(int* ids, int count);

/// 1 when the id is granted and not shielded. Main feature bit 13 grants 613.
VORNDU_API int COMMONPRIVILEGE_IsPrivilege(int id);

/// Rebuilds the shielded ids from the setting and the feature bits, and adds these. They last until
/// the next call of this or of COMMONINI_Initialize.
VORNDU_API void COMMONPRIVILEGE_SetShieldPrivilege(int* ids, int count);

/// The granted or the shielded ids in ascending order, in an array for LIBCOMMON_Release.
/// `*ids` is not written when the count is 0.
VORNDU_API void COMMONPRIVILEGE_GetUserPrivilege(int** ids, int& count);
VORNDU_API void COMMONPRIVILEGE_GetShieldPrivilege(int** ids, int& count);
