#include "fleet/texts/tip_status.h"

#include <vorndu/file_texts.h>

#include "fleet/texts/status_lists.h"
#include "fleet/texts/status_walk.h"
#include "settings/client/feature_bits.h"

namespace {

enum : int {
    kTextOffline = 19994,
    kTextOnline = 20012,
    kTextTipBitClear = 20086,
    kTextTipBitSet = 20087,
};

/// A bit of Status2 that only the tooltip shows.
constexpr int kTipBit = 19;

/// Whether the device is online and, when there is a device with video, over which network.
CString ConnectionText(bool online, const CDevBase* networkDevice, const _tagGPSVehicleGps& gps) {
    CString text = LoadText(online ? kTextOnline : kTextOffline);
    if (networkDevice != nullptr && networkDevice->IsSupportVideo())
        AddStringStatus(text, GetNetWorkStatus(gps.NetworkKind()), kSpacedComma);
    return text;
}

StatusBlock WalkBlock(const _tagGPSVehicleGps& gps, CDevBase& device, CString start) {
    StatusBlock block{&device, std::move(start), {}, {}};
    FormatStatus2String(gps, device, {block.Normal, block.Alarm, block.Extra}, false);
    return block;
}

std::array<StatusBlock, 2> BlockForEachDevice(const _tagGPSVehicleGps& gps,
                                              const CVehicleBase& vehicle, bool sampleMode) {
    const auto blockOf = [&](CDevBase* device) -> StatusBlock {
        if (device == nullptr)
            return {};
        const bool online = device->GetOnline() != 0;
        return WalkBlock(
            device->GetVehiRunning()->Gps, *device,
            sampleMode ? CString() : ConnectionText(online, vehicle.GetSupportDev0(), gps));
    };
    return {blockOf(vehicle.GetDevByIndex(1)), blockOf(vehicle.GetDevByIndex(2))};
}

}  // namespace

std::array<StatusBlock, 2> FormatTipStatus(const _tagGPSVehicleGps& gps, CDevBase& device,
                                           const CVehicleBase* vehicle, bool sampleMode) {
    const bool hasSeveral = vehicle != nullptr && vehicle->GetDevCount() > 1;
    if (hasSeveral && vehicle->IsDevVideoSame())
        return BlockForEachDevice(gps, *vehicle, sampleMode);

    const bool online = vehicle != nullptr ? vehicle->GetOnline() : device.GetOnline() != 0;
    StatusBlock block =
        WalkBlock(gps, device, sampleMode ? CString() : ConnectionText(online, &device, gps));
    if (!hasSeveral && g_versions.IsVersionBit14()) {
        const int text = IsBitSet(gps.Status2, kTipBit) ? kTextTipBitSet : kTextTipBitClear;
        AddStringStatus(block.Normal, LoadText(text), kBareComma);
    }
    return {std::move(block), {}};
}
