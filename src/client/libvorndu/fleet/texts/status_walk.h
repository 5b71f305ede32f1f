/// The walk over a sample's status words, which decides what is said about a device and in which
/// order.
#pragma once

#include <vorndu/gps_records.h>
#include <vornplatform/vornplatform.h>

class CDevBase;
class CVehicleBase;

/// The three texts that a walk appends to. They are the caller's.
struct StatusTexts {
    CString& Normal;
    CString& Alarm;
    CString& Extra;
};

/// The whole walk. It stores the device's flow status and the vehicle's IO-status alarm.
void FormatStatus2String(const _tagGPSVehicleGps& gps, CDevBase& device, const StatusTexts& texts,
                         bool withTemperature);

/// Whether the walk finds an alarm that the user has not shielded. False for a null device.
/// It looks for the device's vehicle in the vehicle manager, so no device-list lock may be held.
bool IsAlarmStatus(const _tagGPSVehicleGps& gps, CDevBase* device);

/// Appends the disk alarms in the sample, as those of the vehicle's last video device. Answers
/// whether the disks are in an alarming state, even when the user has shielded it.
bool FormatDiskAlarmStatus(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle, CString& alarm);
