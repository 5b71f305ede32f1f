/// A group of vehicles: one node of the organisation tree.
///
/// For handle 0 an export changes nothing and answers null or an empty text.
#pragma once

#include <cstddef>
#include <cstdint>

#include <vorndu/api.h>

/// The values of GroupType that mark a company. The libraries tell no others apart.
enum CompanyGroupType : int {
    GROUP_TYPE_COMPANY_0 = 0,
    GROUP_TYPE_COMPANY_1 = 1,
};

/// A group, as the server sends it.
struct _tagGPSDEVGroup {
    std::int32_t GroupID;
    char GroupName[32];
    std::int32_t ParentID;   ///< 0 at the top of the tree.
    char GroupNameMore[48];  ///< In UTF-8, goes on after the first 31 bytes of GroupName.
    std::int8_t GroupType;   ///< See CompanyGroupType.
    char Reserved[15];
};
static_assert(sizeof(_tagGPSDEVGroup) == 104);
static_assert(offsetof(_tagGPSDEVGroup, GroupName) == 4);
static_assert(offsetof(_tagGPSDEVGroup, ParentID) == 36);
static_assert(offsetof(_tagGPSDEVGroup, GroupNameMore) == 40);
static_assert(offsetof(_tagGPSDEVGroup, GroupType) == 88);

/// The bytes that COMMONGROUP_GetUTFGroupName may write, the terminator included.
inline constexpr int GROUP_NAME_CAPACITY = 80;

/// The group's own record, good while the group lives.
VORNDU_API _tagGPSDEVGroup* COMMONGROUP_GetGroupInfo(long group);
VORNDU_API void COMMONGROUP_SetGroupInfo(long group, const _tagGPSDEVGroup* info);

/// The name is read as UTF-8, with its continuation, when server texts are UTF-8 and main feature
/// bit 15 is clear. Otherwise GroupName alone is read, in the calling thread's ANSI code page.
VORNDU_API CString COMMONGROUP_GetGroupName(long group);

/// The same name in the bytes that the server sent, whether or not they are UTF-8; at most 31 of
/// them when they are not. `out` holds GROUP_NAME_CAPACITY bytes.
VORNDU_API void COMMONGROUP_GetUTFGroupName(long group, char* out);
