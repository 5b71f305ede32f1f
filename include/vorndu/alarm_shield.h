/// The alarm types that the user does not want to be alerted by: those of the server's list and
/// those of the local one, which is stored as INI_KEY_ALARM_SHIELD. Both start empty. Neither may
/// change while another thread asks for a status text or about an alarm.
#pragma once

#include <vorndu/alarm_types.h>
#include <vorndu/api.h>

/// Replaces the server's list. A null array with a count above 0 changes nothing.
VORNDU_API void COMMONSHIELD_SetListAlarmShield(int* types, int count);

/// Loads the local list, which the start-up calls do not. Follows COMMONINI_Initialize. While
/// "app.ini" cannot be read the list is empty, and the next load or addition tries again.
VORNDU_API void COMMONSHIELD_LoadLocalAlarmShield();

/// Stores a list such as "3,11,205" and loads it; what is not a positive number is skipped.
/// Answers 0 when it cannot be stored, and the old list holds.
VORNDU_API int COMMONSHIELD_WriteAlarmShield(const WCHAR* list);

/// 1 when either list has the type.
VORNDU_API int COMMONSHIELD_FindAlarmType(int type);

/// Adds the types that are not ALARM_TYPE_NONE to the local list, loaded first if it never was, and
/// stores it. When either fails they are not shielded, and the stored list stays as it was.
VORNDU_API void COMMONSHIELD_AddAlarmType(int type1, int type2);
