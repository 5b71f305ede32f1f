/*
 * Forwards group calls from handles to CDevGroup; with handle 0 the setter does nothing and `out`
 * stays unwritten.
 */
#include <vorndu/group.h>

#include "fleet/model/group.h"
#include "fleet/model/handles.h"

_tagGPSDEVGroup* COMMONGROUP_GetGroupInfo(long group) {
    // Points into the group's own record, so it is valid only while the group lives.
    return group != 0 ? FromHandle<CDevGroup>(group)->GetGroupInfo() : nullptr;
}

void COMMONGROUP_SetGroupInfo(long group, const _tagGPSDEVGroup* info) {
    CallOn<CDevGroup>(group, &CDevGroup::SetGroupInfo, info);
}

CString COMMONGROUP_GetGroupName(long group) {
    return CallOn<CDevGroup>(group, &CDevGroup::GetGroupName);
}

void COMMONGROUP_GetUTFGroupName(long group, char* out) {
    CallOn<CDevGroup>(group, &CDevGroup::GetUTFGroupName, out);
}
