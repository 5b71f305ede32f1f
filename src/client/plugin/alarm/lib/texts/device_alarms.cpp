/*
 * Words the alarms of recorders, storage, sensors and fuel from one table. FormatDeviceAlarm finds
 * the row by the alarm's start type, joins the name and the start or end word as the row asks, and
 * has the row's start or end function build the detail. Those functions read the record's
 * parameters, whose meaning changes from type to type, and some ask the fleet for names by device.
 * Nothing is kept between calls. A new type needs a row here, and a detail function if none of
 * these fits.
 */
#include "texts/device_alarms.h"

#include <vorndu/vorndu.h>

#include "foundation/bits.h"
#include "foundation/wide_text.h"
#include "texts/alarm_rows.h"
#include "texts/text_ids.h"

namespace {

enum TextId {
    kTextSecondCount = 30050,
    kTextFuelFirstAmount = 31070,
    kTextFirstCount = 31113,
    kTextSubKindZero = 31114,
    kTextSubKindOther = 31115,
    kTextSubKindValue = 31116,
    kTextStorageKind = 31146,
    kTextDiskValue = 31147,
    kTextStorageFirstSize = 39799,
    kTextStorageSecondSize = 39800,
    kTextFirstDuration = 63005,
    kTextSecondDuration = 63006,
    kTextDisk = 63028,
    kTextDiskValueUnit = 63036,
    kTextTemperature = 63110,
    kTextSensor = 63111,
    kTextSensorState = 63112,
    kTextSensorStateOther = 63113,
    kTextSensorStateOne = 63114,
    kTextSensorPressure = 63115,
    kTextSensorVoltage = 63116,
    kTextTemperatureUnit = 69202,
};

// The value comes from AlarmParam in StorageKindDetail and from Param1 in the two disk details. 0
// and 1 share one text.
constexpr NamedValue kStorageKinds[] = {{0, 63033}, {1, 63033}, {2, 63028}, {3, 63034}};

/// By AlarmParam.
constexpr NamedValue kSubKindNames[] = {{1, 63100}, {2, 63101}, {3, 63102},
                                        {4, 63103}, {5, 63104}, {6, 63105}};

/// By the tens of Param4, whose units number the sensor.
constexpr NamedValue kSensorGroups[] = {{0, 63117}, {1, 63118}};

/// Empty for a value that names no kind.
CString StorageKindText(int value) {
    const auto kind = NameOfValue(kStorageKinds, value);
    return kind ? Formatted(_T("%s(%s)"), LoadText(kTextStorageKind), *kind) : CString();
}

/// The fleet's fuel text knows no sign.
CString FuelText(int hundredths) {
    // Turning unsigned before negating gives even the lowest int a magnitude: -250 becomes a minus
    // and the text of 250, and -2147483648 a minus and that of 2147483648.
    const auto amount = static_cast<unsigned>(hundredths);
    if (hundredths < 0)
        return _T("-") + FormatYouliang2String(0U - amount);
    return FormatYouliang2String(amount);
}

// Fills the place of a detail in the table, so that the caller needs no null test. The empty text
// still reaches SetDetail, which clears the client's buffer.
CString EmptyDetail(const _tagAlarmInfo& /*alarm*/, long /*device*/) {
    return {};
}

CString ChannelsDetail(const _tagAlarmInfo& alarm, long device) {
    // Goes from the handle to the id, because FormatChannelNames looks the device up by id.
    // AlarmParam is the channel mask.
    return FormatChannelNames(COMMONDEV_GetDevInt(device, DEVINT_DEV_ID), alarm.AlarmParam);
}

CString TemperatureDetail(const _tagAlarmInfo& alarm, long device) {
    // Sensor names belong to the vehicle and not to the device, so the vehicle is looked up first;
    // AlarmParam is the sensor's index there.
    const CString sensor = COMMONVEHICLE_GetDevStr(VehicleOfDevice(device),
                                                   VEHISTR_TEMPERATURE_NAME, alarm.AlarmParam);
    // Param1 counts hundredths: 2356 is shown as 23.56.
    return Formatted(_T("%s:%0.2f %s,%s:%s,%s:%s"), LoadText(kTextTemperature),
                     alarm.Param1 / 100.0, LoadText(kTextTemperatureUnit), LoadText(kTextSensor),
                     sensor, LoadText(kTextSensorState),
                     LoadText(alarm.Param1 == 1 ? kTextSensorStateOne : kTextSensorStateOther));
}

CString StorageKindDetail(const _tagAlarmInfo& alarm, long /*device*/) {
    return StorageKindText(alarm.AlarmParam);
}

CString SubKindValueDetail(const _tagAlarmInfo& alarm, long /*device*/) {
    return Formatted(_T("%s, %s: %d"),
                     LoadText(alarm.AlarmParam == 0 ? kTextSubKindZero : kTextSubKindOther),
                     LoadText(kTextSubKindValue), alarm.Param1);
}

CString DurationsDetail(const _tagAlarmInfo& alarm, long /*device*/) {
    // Param2 takes precedence, and AlarmParam serves when it is zero. With Param2 0, AlarmParam 65
    // and Param1 0 the detail is the first label with (1:5) and a blank, which leads to the second
    // duration when there is one.
    CString detail = Formatted(_T("%s(%s) "), LoadText(kTextFirstDuration),
                               FormatDuration(alarm.Param2 != 0 ? alarm.Param2 : alarm.AlarmParam));
    if (alarm.Param1 != 0)
        detail.AppendFormat(_T("%s(%s)"), LoadText(kTextSecondDuration),
                            FormatDuration(alarm.Param1));
    return detail;
}

// The second label is a template argument and not a parameter, so that each instance still fits
// DetailFormatter and both fuel types share one body.
template <int SecondLabel>
CString FuelDetail(const _tagAlarmInfo& alarm, long /*device*/) {
    return Formatted(_T("%s:%s, %s:%s"), LoadText(kTextFuelFirstAmount), FuelText(alarm.Param1),
                     LoadText(SecondLabel), FuelText(alarm.AlarmParam));
}

CString OneCountDetail(const _tagAlarmInfo& alarm, long /*device*/) {
    if (alarm.Param1 == 0)
        return {};
    return Formatted(_T("%s(%d%s)"), LoadText(kTextFirstCount), alarm.Param1,
                     LoadText(kTextCountUnit));
}

CString TwoCountsDetail(const _tagAlarmInfo& alarm, long device) {
    // OneCountDetail answers nothing for a zero count, so without this test the detail would begin
    // with a bare comma.
    if (alarm.Param1 == 0)
        return {};
    return Formatted(_T("%s,%s(%d)"), OneCountDetail(alarm, device), LoadText(kTextSecondCount),
                     alarm.Param2);
}

CString DiskDetail(const _tagAlarmInfo& alarm, long /*device*/) {
    // A kind that is not listed comes back empty, and its comma is then dropped with it. Disks
    // count from 0 in the record and from 1 on screen: AlarmParam 0 is shown as 1.
    const CString kind = StorageKindText(alarm.Param1);
    return Formatted(_T("%s %d %s%s %s(%d %s)"), LoadText(kTextDisk), alarm.AlarmParam + 1,
                     kind.IsEmpty() ? _T("") : _T(", "), kind, LoadText(kTextDiskValue),
                     alarm.Param2, LoadText(kTextDiskValueUnit));
}

CString SubKindDetail(const _tagAlarmInfo& alarm, long /*device*/) {
    return NameOfValue(kSubKindNames, alarm.AlarmParam).value_or(CString());
}

CString StorageSizesDetail(const _tagAlarmInfo& alarm, long /*device*/) {
    return Formatted(_T("%s%d,%s,%s(%dMB),%s(%dMB)"), LoadText(kTextDisk), alarm.AlarmParam + 1,
                     StorageKindText(alarm.Param1), LoadText(kTextStorageFirstSize), alarm.Param2,
                     LoadText(kTextStorageSecondSize), alarm.Param3);
}

CString SensorValuesDetail(const _tagAlarmInfo& alarm, long /*device*/) {
    // 13 gives the text of group 1 followed by 3. 25 has no listed group, so the whole number 25
    // is shown.
    const auto group = NameOfValue(kSensorGroups, alarm.Param4 / 10);
    const CString sensor = group ? Formatted(_T("%s%d"), *group, alarm.Param4 % 10)
                                 : Formatted(_T("%d"), alarm.Param4);
    // The three measured values count tenths: a Param3 of 124 is shown as 12.4 V.
    return Formatted(_T("%s(%.1f %s),%s(%.1f P),%s(%.1f V),%s(%s)"), LoadText(kTextTemperature),
                     alarm.Param1 / 10.0, LoadText(kTextTemperatureUnit),
                     LoadText(kTextSensorPressure), alarm.Param2 / 10.0,
                     LoadText(kTextSensorVoltage), alarm.Param3 / 10.0, LoadText(kTextSensor),
                     sensor);
}

/// When the name is followed by the word for a start or an end.
enum class Worded {
    Always,
    AtEnd,  ///< The start keeps the blank that would lead to its word.
    Never,
};

using DetailFormatter = CString (*)(const _tagAlarmInfo& alarm, long device);

// StartType must be a start type, since FindAlarmRow compares it with what StartTypeOf answers.
// Neither detail pointer may be null: the one that is picked gets called without a test.
struct DeviceRow {
    int StartType;
    int Name;
    Worded Wording;
    DetailFormatter StartDetail;
    DetailFormatter EndDetail;
};

// The search stops at the first row that fits, so a second row for the same start type would never
// be reached.
constexpr DeviceRow kDeviceRows[] = {
    {4, 31006, Worded::Always, ChannelsDetail, ChannelsDetail},
    {5, 31007, Worded::Always, ChannelsDetail, EmptyDetail},
    {9, 31011, Worded::AtEnd, TemperatureDetail, EmptyDetail},
    {10, 31012, Worded::Always, StorageKindDetail, StorageKindDetail},
    {12, 31014, Worded::Always, SubKindValueDetail, EmptyDetail},
    {14, 31023, Worded::Always, DurationsDetail, DurationsDetail},
    {15, 31024, Worded::Always, ChannelsDetail, ChannelsDetail},
    {46, 30046, Worded::Never, FuelDetail<31068>, FuelDetail<31068>},
    {47, 30047, Worded::Never, FuelDetail<31069>, FuelDetail<31069>},
    {153, 30049, Worded::AtEnd, TwoCountsDetail, OneCountDetail},
    {157, 31143, Worded::Always, DiskDetail, DiskDetail},
    {161, 31156, Worded::Never, SubKindDetail, EmptyDetail},
    {162, 31157, Worded::Always, StorageSizesDetail, StorageSizesDetail},
    {168, 31166, Worded::Always, SensorValuesDetail, SensorValuesDetail},
};

}  // namespace

CString FormatDuration(int seconds) {
    const int hours = seconds / 3600;
    // Minutes past the full hours: 3665 seconds are 61 minutes, which leaves 1, so the text is
    // 1:1:5. Zeros after the first part stay, as in 1:0:0 for 3600.
    const int minutes = seconds / 60 % 60;
    if (hours > 0)
        return Formatted(_T("%d:%d:%d"), hours, minutes, seconds % 60);
    if (minutes > 0)
        return Formatted(_T("%d:%d"), minutes, seconds % 60);
    return seconds > 0 ? Formatted(_T("%d"), seconds) : CString();
}

CString FormatChannelNames(int deviceId, int mask) {
    // The empty answer for a device that is not held rests on a channel count of 0 or less, with
    // which the loop makes no pass.
    const long device = COMMONMGRDEV_FindDvsDeviceByID(deviceId);
    const int channels = COMMONDEV_GetDevInt(device, DEVINT_CHN_COUNT);
    CString names;
    for (int channel = 0; channel < channels; ++channel) {
        if (!IsBitSet(mask, channel))
            continue;
        // The comma goes in front of a name once there is text before it, so none trails: mask 5
        // gives the names of channels 0 and 2 with one comma between them.
        if (!names.IsEmpty())
            names += _T(',');
        names += COMMONDEV_GetDevStr(device, DEVSTR_CHN_NAME, channel);
    }
    return names;
}

bool FormatDeviceAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out) {
    const DeviceRow* row = FindAlarmRow(kDeviceRows, alarm);
    if (row == nullptr)
        return false;

    // Has a meaning only now that a row is found: any type that differs from its start type counts
    // as an end.
    const bool ended = IsAlarmEnd(alarm);
    const CString name = LoadText(row->Name);
    // An AtEnd row falls through to the last branch when the alarm ends. Type 9 thus starts as the
    // name and a blank, and ends as the name, a blank and the end word.
    if (row->Wording == Worded::Never)
        out.SetText(name, ended);
    else if (row->Wording == Worded::AtEnd && !ended)
        out.SetText(name + _T(' '), ended);
    else
        out.SetWordedText(name, ended);
    out.SetDetail((ended ? row->EndDetail : row->StartDetail)(alarm, device));
    return true;
}

// The vehicle manager is searched by device id, so the handle is turned into its id first.
long VehicleOfDevice(long device) {
    return COMMONMGRVEHI_FindVechicleFromDevID(COMMONDEV_GetDevInt(device, DEVINT_DEV_ID));
}
