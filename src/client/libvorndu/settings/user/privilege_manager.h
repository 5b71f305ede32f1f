#pragma once

#include <vorndu/privileges.h>

#include "foundation/locks.h"
#include "foundation/static_object.h"
#include "settings/user/id_list.h"

/// The privileges that the server has granted, and those that the installation refuses to everyone.
/// Any thread may use it. Its lock is taken before the configuration store's.
class CUserPrivilegeManger : public CStaticObject<CUserPrivilegeManger> {
public:
    void SetUserPrivilege(const _tagUserPrivilege& privilege);
    void SetUserPrivilege(IdSet ids);
    IdSet GetUserPrivilege();
    bool IsPrivilege(int id);

    /// Rebuilds the shielded ids from the setting, the feature bits and these further ones.
    void UpdateShieldPrivilege(IdSet further = {});
    IdSet GetShieldPrivilege();
    bool IsShieldPrivilege(int id);

private:
    CMutexLock m_lock;
    IdSet m_granted;
    bool m_restricted = true;  ///< Only the granted ids count.
    IdSet m_shielded;
};

extern CUserPrivilegeManger g_privileges;
