#pragma once

#include <vorndu/gps_records.h>
#include <vornplatform/vornplatform.h>

/// Appends the states of a device's one or two disks. Answers whether they are cause for alarm,
/// whatever the user has shielded.
bool AddDiskTexts(const _tagGPSVehicleGps& gps, int diskType, CString& normal, CString& alarm);
