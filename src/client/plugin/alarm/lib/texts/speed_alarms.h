/// The speed alarm and the fence alarms, which show speeds in the unit that the user chose.
#pragma once

#include <optional>

#include "texts/alarm_output.h"

/// What the detail of a fence alarm tells.
enum class FenceKind { Marker, Speed };

/// Nothing for a type that is no fence alarm.
std::optional<FenceKind> FenceKindOf(const _tagAlarmInfo& alarm);

/// The name with the start or end word run on; empty for a type that is no fence alarm.
CString FormatFenceName(const _tagAlarmInfo& alarm);

/// Sets the detail to the marker's name and the three speeds.
void FormatFenceSpeed(const _tagAlarmInfo& alarm, CAlarmOutput& out);

/// Both answer whether the type is their own.
bool FormatFenceAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);
bool FormatSpeedAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);

/// The vehicle's speed at the alarm, in 0.1 km/h.
int SpeedAtAlarm(const _tagAlarmInfo& alarm);
