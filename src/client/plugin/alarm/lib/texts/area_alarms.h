/// The alarms about an area of the user's map, an administrative region or a road.
#pragma once

#include "texts/alarm_output.h"

/// Has FormatAreaText show the name of the map object's own type.
inline constexpr int kKindOfObject = -1;

/// Describes the map object, or else the region, whose id the alarm carries. A map object's kind is
/// shown as the text `kindText`. An object that another thread replaces faster than it can be read
/// is described as one that the store does not hold. Any thread may call.
CString FormatAreaText(const _tagAlarmInfo& alarm, int kindText = kKindOfObject);

/// Answers whether the type is its own.
bool FormatAreaAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);
