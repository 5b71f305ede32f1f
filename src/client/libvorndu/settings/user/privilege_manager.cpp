#include "settings/user/privilege_manager.h"

#include "foundation/bad_input.h"
#include "foundation/encodings.h"
#include "settings/client/feature_bits.h"
#include "settings/store/config_store.h"

namespace {

constexpr int kPrivilegeGrantedByBit13 = 613;

void AddIdsShieldedByFeatureBits(IdSet& ids) {
    if (g_versions.IsVersionBit0())
        ids.insert({652, 613, 631, 656, 625, 657, 662, 500, 503, 505, 507});
    if (g_versions.IsVersionBit0() && !g_versions.IsSubVersionBit0())
        ids.insert({651, 654, 655, 653, 623, 624});
    if (g_versions.IsVersionBit17())
        ids.insert({626, 623, 624, 661, 662, 653, 656, 500, 502, 505, 506});
    if (g_versions.IsVersionBit11())
        ids.insert({664, 641, 505});
}

}  // namespace

void CUserPrivilegeManger::SetUserPrivilege(const _tagUserPrivilege& privilege) {
    CAutoLock lock(&m_lock);
    m_restricted = privilege.Restricted != 0;
    m_granted = m_restricted ? ParseIdList(AnsiText(FieldText(privilege.Privileges))) : IdSet();
}

void CUserPrivilegeManger::SetUserPrivilege(IdSet ids) {
    CAutoLock lock(&m_lock);
    m_granted = std::move(ids);
}

IdSet CUserPrivilegeManger::GetUserPrivilege() {
    CAutoLock lock(&m_lock);
    return m_granted;
}

bool CUserPrivilegeManger::IsPrivilege(int id) {
    CAutoLock lock(&m_lock);
    ReadLocalListIfDue();
    if (m_localListDue || m_shielded.contains(id))
        return false;
    return !m_restricted || m_granted.contains(id) ||
           (id == kPrivilegeGrantedByBit13 && g_versions.IsVersionBit13());
}

void CUserPrivilegeManger::UpdateShieldPrivilege(IdSet further) {
    CAutoLock lock(&m_lock);
    m_shielded.clear();
    m_localListDue = true;
    ReadLocalListIfDue();
    AddIdsShieldedByFeatureBits(m_shielded);
    m_shielded.merge(further);
}

IdSet CUserPrivilegeManger::GetShieldPrivilege() {
    CAutoLock lock(&m_lock);
    ReadLocalListIfDue();
    return m_shielded;
}

bool CUserPrivilegeManger::IsShieldPrivilege(int id) {
    CAutoLock lock(&m_lock);
    ReadLocalListIfDue();
    return m_localListDue || m_shielded.contains(id);
}

void CUserPrivilegeManger::ReadLocalListIfDue() {
    if (!m_localListDue)
        return;
    const CString list = g_config.ReadIniStr(INI_KEY_SHIELDED_PRIVILEGES);
    // Before the store has its keys there is no list to wait for.
    if (g_config.IsUnread(INI_KEY_SHIELDED_PRIVILEGES))
        return;
    m_shielded.merge(ParseIdList(list));
    m_localListDue = false;
}
