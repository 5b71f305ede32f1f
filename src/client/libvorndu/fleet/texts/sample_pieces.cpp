#include "fleet/texts/sample_pieces.h"

#include <span>

#include <vorndu/alarm_types.h>

#include "fleet/texts/sample_state.h"
#include "fleet/texts/status_lists.h"

namespace {

enum : int {
    kTextNoPosition = 19984,
    kTextParkedWithAccOn = 19992,
    kTextAccOn = 62006,
    kTextAccOff = 62007,
    kTextStopped = 63024,
    kTextOverspeed = 63025,
    kTextSecondSpeedAlarm = 63035,
};

/// Of the rows of one group, only the first whose bit is set is shown.
struct StateBit {
    int Group;
    int Bit;
    int Text;
};

// clang-format off
constexpr StateBit kFlagBits[] = {
    {1, 2, 63001},
    {2, 3, 63002},
    {3, 4, 63000},
    {4, 5, 63003},
    {5, 6, 63004},
};

constexpr StateBit kFenceBits[] = {
    {1, 0, 31035}, {1, 1, 31036},
    {2, 2, 31029}, {2, 3, 31031}, {2, 4, 31030}, {2, 5, 31032},
    {3, 6, 31033}, {3, 7, 31034},
};

constexpr StateBit kFlowBits[] = {
    {1, 9, 31042},  {1, 8, 31041},
    {2, 11, 31044}, {2, 10, 31043},
};
// clang-format on

constexpr std::uint32_t kFlowForbidsVideo = BitMask(9) | BitMask(11);

struct SwitchBit {
    int Bit;
    int OnText;
    int OffText;
};

constexpr SwitchBit kSwitchBits[] = {
    {20, 84142, 84141}, {21, 84144, 84143}, {22, 84146, 84145},
    {23, 84148, 84147}, {24, 84150, 84149},
};

constexpr int kModeTexts[] = {63032, 63032, 63017, 63018, 63019, 63020, 63015, 63026};
constexpr int kSecondModeTexts[] = {70219, 70220, 70221, 70219};

void AddStateTexts(std::uint32_t word, std::span<const StateBit> table, CString& text,
                   const WCHAR* separator) {
    int shownGroup = 0;
    for (const StateBit& row : table) {
        if (row.Group != shownGroup && IsBitSet(word, row.Bit)) {
            AddStringStatus(text, LoadText(row.Text), separator);
            shownGroup = row.Group;
        }
    }
}

CString StopText(int parkTime) {
    CString text = LoadText(kTextStopped);
    if (parkTime > 0)
        text.AppendFormat(_T("(%s)"), DurationText(parkTime));
    return text;
}

}  // namespace

void AddAccText(const _tagGPSVehicleGps& gps, CString& normal) {
    const int onText = IsParkedWithAccOn(gps) ? kTextParkedWithAccOn : kTextAccOn;
    AddStringStatus(normal, LoadText(IsAccOn(gps) ? onText : kTextAccOff), kSpacedComma);
}

void AddValidityText(const _tagGPSVehicleGps& gps, CString& normal) {
    // Unlike IsGpsPositioned, this does not look at the coordinates.
    if ((gps.Status1 & GPS_STATUS_VALID) == 0 || IsValidLastGPS(gps) != 0)
        AddStringStatus(normal, LoadText(kTextNoPosition), kSpacedComma);
}

void AddSpeedTexts(const _tagGPSVehicleGps& gps, CString& normal, CString& alarm) {
    if (IsValidGPS(gps) == 0)
        return;
    if (IsStopped(gps))
        AddStringStatus(normal, StopText(gps.ParkTime), kSpacedComma);
    else if ((gps.Status1 & GPS_STATUS_OVERSPEED) != 0)
        SplitAlarmText(ALARM_TYPE_OVERSPEED, normal, alarm, LoadText(kTextOverspeed));
    else if ((gps.Status1 & GPS_STATUS_SPEED_2) != 0)
        SplitAlarmText(ALARM_TYPE_OVERSPEED, normal, alarm, LoadText(kTextSecondSpeedAlarm));
}

void AddFlagTexts(const _tagGPSVehicleGps& gps, CString& normal) {
    AddStateTexts(gps.Status1, kFlagBits, normal, kSpacedComma);
}

void AddSwitchTexts(const _tagGPSVehicleGps& gps, CString& normal) {
    for (const SwitchBit& row : kSwitchBits) {
        const int text = IsBitSet(gps.Status2, row.Bit) ? row.OnText : row.OffText;
        AddStringStatus(normal, LoadText(text), kSpacedComma);
    }
}

void AddFenceTexts(std::uint32_t word, CString& alarm) {
    AddStateTexts(word, kFenceBits, alarm, kSpacedComma);
}

bool AddFlowTexts(const _tagGPSVehicleGps& gps, CString& alarm) {
    AddStateTexts(gps.Status2, kFlowBits, alarm, kBareComma);
    return (gps.Status2 & kFlowForbidsVideo) != 0;
}

CString ModeText(const _tagGPSVehicleGps& gps) {
    return LoadText(kModeTexts[MaskedBits(gps.Status1, GPS_STATUS_MODE)]);
}

CString SecondModeText(const _tagGPSVehicleGps& gps) {
    return LoadText(kSecondModeTexts[MaskedBits(gps.Status3, GPS_STATUS_MODE_2)]);
}

CString DurationText(int seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    return Formatted(_T("%02d:%02d:%02d"), seconds / kHour, seconds % kHour / kMinute,
                     seconds % kMinute);
}
