#include "fleet/texts/vehicle_pieces.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include <vorndu/measurement_texts.h>

#include "fleet/managers/vehicle_manager.h"
#include "fleet/texts/status_lists.h"
#include "fleet/texts/text_ids.h"
#include "settings/user/server_version.h"

namespace {

enum : int {
    kTextFeeOverdue = 10082,
    kTextFeeExpiring = 10085,
    kTextActiveInputs = 31077,
    kTextVideoLost = 39814,
    kTextSecondChannelState = 39816,
    kTextDays = 68029,
};

/// The inputs of GPS_STATUS_IO_9_16 that have names.
constexpr std::uint32_t kNamedInputs9To16 = BitRange(20, 27);
constexpr int kInputsInFirstWord = std::popcount<std::uint32_t>(GPS_STATUS_IO_1_8);
constexpr int kInputsInSample = kInputsInFirstWord + std::popcount(kNamedInputs9To16);

}  // namespace

CVehicleBase* FindVehicleOf(const CDevBase& device) {
    return g_vehicleManager.FindVechicleFromDevID(device.GetDevID());
}

int CountTemperatures(const CVehicleBase& vehicle, const _tagGPSVehicleGps& gps) {
    return CountWithin(gps.Temperature, vehicle.GetTemperatureCount());
}

double TemperatureOf(const _tagGPSVehicleGps& gps, int sensor) {
    return gps.Temperature[sensor] / 10.0;
}

void AddTemperatureTexts(const _tagGPSVehicleGps& gps, const CVehicleBase& vehicle,
                         CString& normal) {
    CString readings;
    const int count = CountTemperatures(vehicle, gps);
    for (int sensor = 0; sensor < count; ++sensor) {
        readings.AppendFormat(_T("%s:%0.1f "), vehicle.GetTemperatureName(sensor),
                              TemperatureOf(gps, sensor));
    }
    AddStringStatus(normal, readings, kSpacedComma);
}

void AddIOTexts(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle, CString& extra) {
    const std::uint32_t active = MaskedBits(gps.Status1, GPS_STATUS_IO_1_8) |
                                 MaskedBits(gps.Status3, kNamedInputs9To16) << kInputsInFirstWord;
    const CString names = NamesOfSetBits(active, std::min(vehicle.GetIOCount(), kInputsInSample),
                                         [&](int input) { return vehicle.GetIOName(input); });
    AddLabelled(extra, kTextActiveInputs, names, kBareComma);
    vehicle.SetIOStatusAlarm(!names.IsEmpty());
}

CString ChannelsInState(const _tagGPSVehicleGps& gps, const CVehicleBase& vehicle,
                        GpsStatus state) {
    const int count = std::min(vehicle.GetChnCount(), std::popcount<std::uint32_t>(state));
    return NamesOfSetBits(MaskedBits(gps.Status3, state), count,
                          [&](int channel) { return vehicle.GetChnName(channel); });
}

void AddChannelTexts(const _tagGPSVehicleGps& gps, const CVehicleBase& vehicle, CString& extra) {
    AddLabelled(extra, kTextVideoLost, ChannelsInState(gps, vehicle, GPS_STATUS_VIDEO_LOST),
                kBareComma);
    AddLabelled(extra, kTextSecondChannelState, ChannelsInState(gps, vehicle, GPS_STATUS_CHANNEL_2),
                kBareComma);
}

void AddFeeText(const CVehicleBase* vehicle, CString& alarm) {
    if (vehicle == nullptr || g_serverVersion.IsSvrVerV7())
        return;
    int state = FEE_STATE_NORMAL;
    int days = 0;
    vehicle->GetConstsStatus(state, days);
    if (state != FEE_STATE_OVERDUE && state != FEE_STATE_EXPIRING)
        return;

    const CString warning =
        LoadText(state == FEE_STATE_OVERDUE ? kTextFeeOverdue : kTextFeeExpiring);
    AddStringStatus(alarm, Formatted(_T("%s%d%s"), warning, std::abs(days), LoadText(kTextDays)),
                    kBareComma);
}

CString PersonWithContact(CString person, const CString& contact) {
    if (!person.IsEmpty() && !contact.IsEmpty())
        person.AppendFormat(_T("(%s: %s)"), LoadText(kTextContact), contact);
    return person;
}

CString OtherStatusText(const CDevBase& device, const _tagGPSVehicleGps& gps) {
    CString text;
    if (!HasFullStatus(device))
        return text;
    AddLabelled(text, kTextPerson, PersonWithContact(device.GetExtName6(), device.GetExtName7()),
                kSpacedComma);
    if (device.IsSupportBit7())
        AddLabelled(text, kTextFuel, FormatYouliang2String(gps.Fuel()), kSpacedComma);
    return text;
}
