/// The three layouts of the tooltip.
#pragma once

#include <vorndu/gps_records.h>

#include "fleet/model/device.h"

/// See COMMON_GetVehicleRunningStaus.
struct TipOptions {
    bool SampleMode;
    float Mileage;
    bool MileageOnly;
};

/// The tooltip in the layout of the device's kind; empty for a kind that has none.
CString FormatTip(CDevBase& device, const _tagGPSVehicleGps& gps, const TipOptions& options);
