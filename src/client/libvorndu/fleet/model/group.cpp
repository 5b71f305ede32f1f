/*
 * Stores a group's record and decodes its name, with one shared test choosing the encoding for
 * both getters.
 */
#include "fleet/model/group.h"

#include "fleet/model/stored_names.h"
#include "settings/client/feature_bits.h"
#include "settings/user/app_info.h"

namespace {

bool AreGroupNamesUTF8() {
    return g_appInfo.IsUTF8() && !g_versions.IsVersionBit15();
}

}  // namespace

IMPLEMENT_DYNAMIC(CDevGroup, CObject)

void CDevGroup::SetGroupInfo(const _tagGPSDEVGroup* info) {
    // Null leaves the old record in place.
    if (info != nullptr)
        m_info = *info;
}

CString CDevGroup::GetGroupName() const {
    if (AreGroupNamesUTF8())
        return DecodeText(ContinuedText(m_info.GroupName, m_info.GroupNameMore), CP_UTF8);
    return AnsiText(FieldText(m_info.GroupName));
}

void CDevGroup::GetUTFGroupName(char* out) const {
    if (out == nullptr)
        return;
    // A UTF-8 name may run on into GroupNameMore and gets the full capacity; otherwise only the
    // size of GroupName bounds the copy.
    if (AreGroupNamesUTF8())
        CopyText({out, GROUP_NAME_CAPACITY}, ContinuedText(m_info.GroupName, m_info.GroupNameMore),
                 CP_UTF8);
    else
        CopyText({out, sizeof(m_info.GroupName)}, FieldText(m_info.GroupName), CP_THREAD_ACP);
}
