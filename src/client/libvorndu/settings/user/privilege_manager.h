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
    /// Reads the installation's list into the shielded ids, unless it has been read already.
    void ReadLocalListIfDue();

    CMutexLock m_lock;
    IdSet m_granted;
    bool m_restricted = true;  ///< Only the granted ids count.
    IdSet m_shielded;
    /// The last rebuild could not read the installation's list. Until a later read can, which
    /// privileges it withholds is not known, and each is refused.
    bool m_localListDue = false;
};

extern CUserPrivilegeManger g_privileges;
