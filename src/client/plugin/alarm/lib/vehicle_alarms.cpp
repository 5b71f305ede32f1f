// Which alarms a vehicle supports, and how an incoming one is to be handled.

#include <optional>
#include <string>
#include <utility>

#include <vorndu/vorndu.h>

#include "arm_plugin.h"
#include "foundation/bad_input.h"
#include "foundation/language.h"
#include "input_alarms.h"
#include "texts/device_alarms.h"
#include "texts/text_ids.h"

namespace {

constexpr int kFeatureBitType18Handling = 0;
// While this bit is on, BuildVehicleAlarms adds nothing. ClassOfAnyVehicle then gives one class to
// every type it has not placed earlier, unless bit 0 is on too, which is asked first.
constexpr int kFeatureBitNoSupportedAlarms = 13;

constexpr int kTextType2 = 31004;

/// What a vehicle, its server and the settings must be like for a row to count.
enum Condition : unsigned {
    kAlways = 0,
    kProtocol8 = 1 << 0,
    kOtherProtocol = 1 << 1,
    kNoType3Device = 1 << 2,
    // Carries the bit of kNoType3Device as well (8 | 4 = 12), so a row that asks for it needs
    // both.
    kType1Device = 1 << 3 | kNoType3Device,
    kProtocol6Device = 1 << 4,
    kViewModeSet = 1 << 5,
    kFenceAlarmsOn = 1 << 6,
    kV7Server = 1 << 7,
};

/// Consecutive start types, whose names are texts with consecutive ids.
struct AlarmRow {
    unsigned Conditions;
    int FirstType;
    int LastType;
    int FirstText;
    int KindNumber = 0;  ///< When not 0, it follows the name in parentheses.
};

constexpr unsigned kViewModeAlarms = kType1Device | kViewModeSet;
constexpr unsigned kV7Alarms = kType1Device | kV7Server | kProtocol6Device;

// Type 2 may stand in two rows because their protocol conditions exclude each other. If two rows
// with the same type could both count, MarkSupported would keep the name from the earlier one.
constexpr AlarmRow kAlarmRows[] = {
    {kOtherProtocol, 2, 2, kTextType2},
    {kProtocol8, 2, 2, kTextType2, 1},
    {kProtocol8, 48, 48, kTextType2, 5},
    {kAlways, 3, 4, 31005},
    {kAlways, 10, 10, 31012},
    {kAlways, 15, 15, 31024},
    {kNoType3Device, 18, 18, 31025},
    {kNoType3Device | kFenceAlarmsOn, 27, 28, 31027},
    {kType1Device, 6, 6, 31008},
    {kType1Device, 9, 9, 31011},
    {kType1Device, 11, 11, 31013},
    {kType1Device, 14, 14, 31023},
    {kType1Device, 155, 155, 31142},
    {kType1Device, 157, 157, 31143},
    {kType1Device, 159, 159, 31144},
    {kType1Device, 162, 162, 31157},
    {kType1Device, 166, 166, 31159},
    {kType1Device, 168, 168, 31166},
    {kType1Device | kFenceAlarmsOn, 29, 34, 31029},
    {kViewModeAlarms, 46, 47, 31068},
    {kViewModeAlarms, 49, 49, 31072},
    {kViewModeAlarms, 151, 151, 30048},
    {kViewModeAlarms, 153, 153, 30049},
    {kViewModeAlarms | kProtocol6Device, 216, 216, 30051},
    {kV7Alarms, 17, 17, 31025},
    {kV7Alarms, 67, 67, 31025},
    {kV7Alarms, 200, 215, 84100},
    {kV7Alarms, 217, 219, 84117},
    {kV7Alarms, 300, 307, 31148},
    {kV7Alarms, 308, 308, 31164},
    {kV7Alarms, 309, 310, 31162},
    {kV7Alarms, 311, 311, 31165},
};

unsigned ConditionsOf(long vehicle) {
    const auto ask = [vehicle](int selector) { return COMMONVEHICLE_GetDevInt(vehicle, selector); };
    unsigned met = ask(VEHIINT_PROTOCOL) == DEV_PROTOCOL_8 ? kProtocol8 : kOtherProtocol;
    // Such a vehicle keeps its protocol bit alone, so only the kAlways rows and those that ask for
    // nothing but a protocol count for it.
    if (ask(VEHIINT_HAS_DEV_TYPE3) != 0)
        return met;

    met |= kNoType3Device;
    // These three facts are asked only here because each row that needs one of them also needs
    // kType1Device. A row without it would miss them on other vehicles.
    if (ask(VEHIINT_HAS_DEV_TYPE1) != 0) {
        met |= kType1Device;
        if (COMMONINI_ReadIniInt(INI_KEY_LAYOUT_VIEW_MODE) != 0)
            met |= kViewModeSet;
        if (COMMONSVRVER_IsSvrVerV7() != 0)
            met |= kV7Server;
        if (ask(VEHIINT_HAS_PROTOCOL6) != 0)
            met |= kProtocol6Device;
    }
    if (COMMONINI_ReadIniInt(INI_KEY_DISABLE_FENCE_ALARM) == 0)
        met |= kFenceAlarmsOn;
    return met;
}

CString NameOf(const AlarmRow& row, int type) {
    // For type 30 in the row that starts at 29 with text 31029, this loads 31029 + 30 - 29 =
    // 31030.
    CString name = LoadText(row.FirstText + type - row.FirstType);
    if (row.KindNumber != 0)
        name.AppendFormat(_T("(%d)%s"), row.KindNumber, LoadText(kTextCountUnit));
    return name;
}

bool HasIOInputAlarms(long device) {
    return COMMONDEV_GetDevInt(device, DEVINT_TYPE1) != 0 ||
           COMMONDEV_GetDevInt(device, DEVINT_TYPE1_LIKE) != 0 ||
           COMMONDEV_GetDevInt(device, DEVINT_TYPE3) != 0;
}

/// The classes that hold whatever the vehicle supports.
std::optional<AlarmHandleClass> ClassOfAnyVehicle(int type) {
    if (type == ALARM_TYPE_17 || type == ALARM_TYPE_67)
        return ALARM_HANDLE_TYPE_17_OR_67;
    if (type == ALARM_TYPE_127)
        return ALARM_HANDLE_TYPE_127;
    if (type == ALARM_TYPE_129)
        return ALARM_HANDLE_TYPE_129;

    // Bit 0 hides bit 13: with it on, types other than 18 go on to the shield check. With bit 0
    // off and bit 13 on, the shield is never asked.
    if (COMMONVERSION_IsVersions(kFeatureBitType18Handling) != 0) {
        if (StartTypeOf(type) == ALARM_TYPE_18)
            return ALARM_HANDLE_TYPE_18;
    } else if (COMMONVERSION_IsVersions(kFeatureBitNoSupportedAlarms) != 0) {
        return ALARM_HANDLE_FEATURE_BIT_13;
    }

    if (COMMONSHIELD_FindAlarmType(type) != 0)
        return ALARM_HANDLE_NONE;
    return std::nullopt;
}

}  // namespace

void CArmPlugin::ResetSupported() {
    m_supportedTypes.reset();
}

// Clears the names but only adds to the supported types, so ResetSupported must come first, or the
// types of the vehicle before would still count.
void CArmPlugin::BuildVehicleAlarms(long vehicle, Names names) {
    m_mapDevTypeName.clear();
    if (COMMONVERSION_IsVersions(kFeatureBitNoSupportedAlarms) != 0)
        return;

    const unsigned met = ConditionsOf(vehicle);
    for (const AlarmRow& row : kAlarmRows) {
        // Every bit of the row must be met. A vehicle with only 12 of the 44 in kViewModeAlarms is
        // passed over.
        if ((met & row.Conditions) != row.Conditions)
            continue;
        for (int type = row.FirstType; type <= row.LastType; ++type)
            MarkSupported(type, names == Names::With ? NameOf(row, type) : CString());
    }

    const long mainDevice = COMMONVEHICLE_GetDevInfo(vehicle, VEHIDEV_MAIN);
    if (mainDevice != 0 && HasIOInputAlarms(mainDevice))
        AddIOInputAlarms(mainDevice, names);
}

void CArmPlugin::AddIOInputAlarms(long device, Names names) {
    const long vehicle = VehicleOfDevice(device);
    if (vehicle == 0)
        return;

    const int count = CountWithin(kIOInputTypes, COMMONDEV_GetDevInt(device, DEVINT_IOIN_COUNT));
    for (int input = 0; input < count; ++input) {
        // An input without a name is still supported, but EnumLinkInfo does not list it.
        const CString name = names == Names::With
                                 ? COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_IO_NAME, input)
                                 : CString();
        MarkSupported(kIOInputTypes[input], name);
    }
}

void CArmPlugin::MarkSupported(int type, const CString& name) {
    const auto registered = m_mapTypeInfo.find(type);
    // A row in the table is not enough: a type that is not registered is left out, with its name.
    if (registered == m_mapTypeInfo.end())
        return;

    m_supportedTypes.set(type);
    // The end type is supported along with its start but gets no name here, so it adds no entry of
    // its own to the link list.
    if (const int endType = registered->second->EndType; endType != ALARM_TYPE_NONE)
        m_supportedTypes.set(endType);
    if (!name.IsEmpty())
        m_mapDevTypeName.emplace(type, name);
}

// Rebuilds the member state for this vehicle on each call, whatever was there before. An unknown
// vehicle leaves the set empty before CheckType is asked.
bool CArmPlugin::VehicleSupports(int vehicleID, int type) {
    ResetSupported();
    if (const long vehicle = COMMONMGRVEHI_FindDvsDeviceByID(vehicleID))
        BuildVehicleAlarms(vehicle, Names::Without);
    return CheckType(type, true);
}

PluginResult CArmPlugin::EnumLinkInfo(int vehicleID, void* user, AlarmLinkInfoCallback callback) {
    const long vehicle = COMMONMGRVEHI_FindDvsDeviceByID(vehicleID);
    if (vehicle == 0)
        return kRefused;

    ResetSupported();
    BuildVehicleAlarms(vehicle, Names::With);
    // Taken out first, because a callback may build the list of another vehicle.
    const std::map<int, CString> names = std::exchange(m_mapDevTypeName, {});
    // The map gives the types in ascending order. Each info lives for one round only, so a
    // callback that needs it later must copy it.
    for (const auto& [type, name] : names) {
        _tagAlarmLinkInfo info{};
        CopyText(info.Name, ViewOf(name));
        info.AlarmType = type;
        info.Alarm.AlarmType = static_cast<std::int16_t>(type);
        callback(user, &info);
    }
    return kDone;
}

// The first match wins: an unknown device, then the classes that hold for any vehicle, then what
// the vehicle supports. Types 130 and 162 therefore get their own classes only where the vehicle
// does not support them, and 130 falls to ALARM_HANDLE_OTHER when its setting is 0.
AlarmHandleClass CArmPlugin::GetAlarmHandle(const _tagAlarmDevInfo& alarm) {
    const std::string idno(FieldText(alarm.DevIDNO));
    const long device = COMMONMGRDEV_FindDvsDeviceByIDNO(idno.c_str());
    if (device == 0)
        return ALARM_HANDLE_NONE;

    const int type = alarm.Alarm.AlarmType;
    if (const std::optional<AlarmHandleClass> handling = ClassOfAnyVehicle(type))
        return *handling;

    const long vehicle = COMMONMGRVEHI_FindVehicleFromDev(COMMONDEV_GetIDNOForChar(device));
    if (VehicleSupports(COMMONVEHICLE_GetDevInt(vehicle, VEHIINT_VEHI_ID), type))
        return ALARM_HANDLE_SUPPORTED;
    if (type == ALARM_TYPE_130 && COMMONINI_ReadIniInt(INI_KEY_AUTO_SHOW_PICTURE) != 0)
        return ALARM_HANDLE_TYPE_130;
    return type == ALARM_TYPE_162 ? ALARM_HANDLE_TYPE_162 : ALARM_HANDLE_OTHER;
}
