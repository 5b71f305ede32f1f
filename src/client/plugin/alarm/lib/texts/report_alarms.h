/// The alarms that report something in texts of their own, and have no end. Each formatter answers
/// whether the type is its own.
#pragma once

#include "texts/alarm_output.h"

/// A file that the device has recorded.
bool FormatFileAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);

/// A station. Nothing is written for a kind of report that has no name.
bool FormatStationAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);

/// Who drives. Also stores the driver's name, organisation, id and licence in the device's vehicle.
bool FormatDriverAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);
