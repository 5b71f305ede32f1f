/// The alarms about a vehicle's recorder, storage, channels, sensors and fuel.
#pragma once

#include "texts/alarm_output.h"

/// Hours, minutes and seconds without padding, from the first of them that is not zero: 1:0:5, 1:5,
/// 5. Empty for no time or less.
CString FormatDuration(int seconds);

/// The names of the channels whose bits are set, joined by commas; empty for a device that the
/// device manager does not hold.
CString FormatChannelNames(int deviceId, int mask);

/// Answers whether the type is its own.
bool FormatDeviceAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);

/// The vehicle that holds the device, or 0.
long VehicleOfDevice(long device);
