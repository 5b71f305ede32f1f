#pragma once

#include <utility>

#include "foundation/static_object.h"
#include "settings/user/id_list.h"

/// The alarm types that the user does not want to be alerted by. It takes no lock.
class CVMgrDeviceUserAlarmShield : public CStaticObject<CVMgrDeviceUserAlarmShield> {
public:
    void SetListAlarmShield(IdSet types) { m_serverTypes = std::move(types); }
    void LoadLocalAlarmShield();
    int WriteAlarmShield(const CString& list);
    void AddAlarmType(int type1, int type2);

    bool FindAlarmType(int type) const {
        return m_serverTypes.contains(type) || m_localTypes.contains(type);
    }

private:
    IdSet m_serverTypes;
    IdSet m_localTypes;
    bool m_localLoaded = false;
};

extern CVMgrDeviceUserAlarmShield g_alarmShield;
