/// The alarms about an area of the user's map, an administrative region or a road.
#pragma once

#include "texts/alarm_output.h"

/// Has FormatAreaText show the name of the map object's own type.
inline constexpr int kKindOfObject = -1;

/// Describes the map object, or else the region, whose id the alarm carries. A map object's kind is
/// shown as the text `kindText`.
CString FormatAreaText(const _tagAlarmInfo& alarm, int kindText = kKindOfObject);

/// Answers whether the type is its own.
bool FormatAreaAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);
