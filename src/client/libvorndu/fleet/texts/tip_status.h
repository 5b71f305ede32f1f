/// The status lists of the standard tooltip.
#pragma once

#include <array>

#include "fleet/model/vehicle.h"

/// What the status walk says about one device.
struct StatusBlock {
    const CDevBase* Device = nullptr;
    CString Normal;
    CString Alarm;
    CString Extra;
};

/// A vehicle whose devices agree on video gets a block for each of its first two, from their own
/// reports. Any other, and a null one, gets a block for the sample and an empty second block.
std::array<StatusBlock, 2> FormatTipStatus(const _tagGPSVehicleGps& gps, CDevBase& device,
                                           const CVehicleBase* vehicle, bool sampleMode);
