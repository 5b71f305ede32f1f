#include <vorndu/alarm_shield.h>

#include "settings/user/alarm_shield.h"

void COMMONSHIELD_SetListAlarmShield(int* types, int count) {
    if (std::optional<IdSet> given = IdSetFromArray(types, count))
        g_alarmShield.SetListAlarmShield(std::move(*given));
}

void COMMONSHIELD_LoadLocalAlarmShield() {
    g_alarmShield.LoadLocalAlarmShield();
}

int COMMONSHIELD_WriteAlarmShield(const WCHAR* list) {
    return g_alarmShield.WriteAlarmShield(list);
}

int COMMONSHIELD_FindAlarmType(int type) {
    return g_alarmShield.FindAlarmType(type);
}

void COMMONSHIELD_AddAlarmType(int type1, int type2) {
    g_alarmShield.AddAlarmType(type1, type2);
}
