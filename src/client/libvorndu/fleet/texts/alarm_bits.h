#pragma once

#include <vorndu/gps_records.h>
#include <vornplatform/vornplatform.h>

class CVehicleBase;

/// Appends the alarms that a V7 server sends as single bits. The vehicle, which may be null, holds
/// the details of two of them. With `firstAlarmOnly` it ends once the alarm text is not empty.
void AddAlarmBitTexts(const _tagGPSVehicleGps& gps, const CVehicleBase* vehicle, CString& normal,
                      CString& alarm, bool firstAlarmOnly);
