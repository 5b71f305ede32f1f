#include "settings/user/alarm_shield.h"

#include <vorndu/alarm_types.h>

#include "settings/store/config_store.h"

void CVMgrDeviceUserAlarmShield::LoadLocalAlarmShield() {
    m_localTypes = ParseIdList(g_config.ReadIniStr(INI_KEY_ALARM_SHIELD));
    // Before the store has its keys, or while "app.ini" cannot be read, it answers an empty list
    // whatever is stored.
    m_localLoaded = g_config.HoldsStoredText(INI_KEY_ALARM_SHIELD);
}

int CVMgrDeviceUserAlarmShield::WriteAlarmShield(const CString& list) {
    const int written = g_config.WriteIniStr(INI_KEY_ALARM_SHIELD, list);
    LoadLocalAlarmShield();
    return written;
}

void CVMgrDeviceUserAlarmShield::AddAlarmType(int type1, int type2) {
    // The whole list is stored, so adding to one that was never loaded would erase the user's.
    // One that cannot be loaded takes nothing, as when it cannot be stored.
    if (!m_localLoaded)
        LoadLocalAlarmShield();
    if (!m_localLoaded)
        return;
    for (const int type : {type1, type2}) {
        if (type != ALARM_TYPE_NONE)
            m_localTypes.insert(type);
    }
    WriteAlarmShield(FormatIdList(m_localTypes));
}
