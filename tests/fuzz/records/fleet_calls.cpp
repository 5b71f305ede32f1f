/*
 * Lists the exports that work on devices, vehicles, groups and their managers, for the run to pick
 * from. An export whose arguments can be drawn freely stands in a table as it is. The wrappers
 * above the tables serve those that need more: a handle that belongs to the vehicle, open filters,
 * a buffer to check, or a wait for an answer. Several wrappers first ask the library what it holds
 * and hand that back, so that a call meets objects that exist.
 */
#include <algorithm>

#include "fuzz/engine.h"
#include "fuzz/records/tables.h"
#include "support/address_answers.h"
#include "support/fleet.h"

namespace fuzz {
namespace {

/// Beyond the last selector of devices and of vehicles.
constexpr int kSelectorLimit = 72;

/// The answers come on another thread. Waiting for them keeps a run repeatable.
template <auto Request, class... Handle>
void AskForAddresses(Handle... handle) {
    // The handle pack is one long for a device or a vehicle, and empty for the manager's request,
    // which takes no handle.
    Request(handle...);
    test::AwaitAddressAnswers();
}

// One table entry covers the selectors 0 to 71 with the same index, so the input need not spend a
// choice on each of them.
void ReadDeviceSelectors(long device, int index) {
    for (int selector = 0; selector < kSelectorLimit; ++selector) {
        COMMONDEV_GetDevInt(device, selector);
        COMMONDEV_GetDevStr(device, selector, index);
    }
}

// With VEHISTR_NAME_AND_DEVICE the last argument is a device handle and not an index. A drawn
// number would not be a valid handle, so the index is first turned into the handle of one of this
// vehicle's devices. The other selectors get the index unchanged.
void ReadVehicleText(long vehicle, int selector, int index) {
    const bool takesHandle = selector == VEHISTR_NAME_AND_DEVICE;
    COMMONVEHICLE_GetDevStr(
        vehicle, selector,
        takesHandle ? COMMONVEHICLE_GetDevInfo(vehicle, VEHIDEV_BY_INDEX, index) : index);
}

// Texts go through ReadVehicleText, because the loop also passes the selector that needs a device
// handle.
void ReadVehicleSelectors(long vehicle, int index) {
    for (int selector = 0; selector < kSelectorLimit; ++selector) {
        COMMONVEHICLE_GetDevInt(vehicle, selector);
        COMMONVEHICLE_GetDevInfo(vehicle, selector, index);
        ReadVehicleText(vehicle, selector, index);
    }
}

/// Which device the vehicle trusts for its position shows only over several reports.
void ReportOverTime(long vehicle, Input& in) {
    // Up to 7 reports, each 0 to 29 seconds after the one before. The clock moves before the
    // vehicle is asked, so the question already sees the time that has passed, and only a report
    // that the vehicle accepts is stored.
    for (int count = in.Below(8); count > 0; --count) {
        const auto report = Any<_GPSVehicleState>(in);
        host::AdvanceClocks(std::chrono::seconds(in.Below(30)));
        if (COMMONVEHICLE_IsEnableGPS(vehicle, report) != 0)
            COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, 1);
    }
}

// The result is a vector of its own, so RelistDevices can still use it after the vehicle's list
// has changed.
std::vector<long> DevicesOf(long vehicle) {
    return test::HandedOut(
        [&](long** devices, int& count) { COMMONVEHICLE_GetDevList(vehicle, devices, count); });
}

/// Lists some of the vehicle's devices again, with gaps and repeats.
void RelistDevices(long vehicle, Input& in) {
    // The old list must be read before the update, as the devices that drop out could not be found
    // through the vehicle afterwards.
    const std::vector<long> before = DevicesOf(vehicle);
    std::vector<long> after(in.Below(4));
    for (long& device : after)
        device = COMMONVEHICLE_GetDevInfo(vehicle, VEHIDEV_BY_INDEX, in.Below(4));
    COMMONVEHICLE_SetUpDateDeviceList(vehicle, after.data(), static_cast<int>(after.size()));
    // Whatever the new list leaves out is deleted, and what it still names must stay. If the old
    // list is {5, 9} and the new one {9, 9, 0}, only 5 is deleted.
    for (const long device : before) {
        if (std::count(after.begin(), after.end(), device) == 0)
            COMMONFACTORYDEV_DeleteObject(device);
    }
}

template <auto Export>
void WithOwnDevice(long vehicle, int index) {
    // The second handle is looked up in the same vehicle, so removing finds a device that is
    // there, and adding is tried with one that the vehicle already has.
    Export(vehicle, COMMONVEHICLE_GetDevInfo(vehicle, VEHIDEV_BY_INDEX, index));
}

/// Updates both managers with a part of what they hold themselves.
void RegisterHeldObjects(int online, int type) {
    // Both managers' exports take the same parameters, so one helper serves both. The fee filter
    // stays open while the online state and the type are drawn, which decides how many objects
    // come back. Groups are not filtered.
    const auto held = [&](auto getAll) {
        return test::HandedOut([&](long** handles, int& count) {
            getAll(handles, count, online, type, FILTER_ANY_FEE_STATE);
        });
    };
    test::RegisterFleet(held(COMMONMGRVEHI_GetAllDevMap), test::HandedOut(COMMONMGRVEHI_GetGroup));
    // Devices are asked for only after the vehicles and groups have been registered, so the list
    // shows the state which that update left.
    std::vector<long> devices = held(COMMONMGRDEV_GetAllDevMap);
    COMMONMGRDEV_UpdateDevInfo(devices.data(), static_cast<int>(devices.size()));
}

// Leaves the group as the only condition. The same exports also stand in the table unwrapped,
// where drawn filters may exclude every vehicle.
template <auto Export>
void WithOpenFilters(int groupId, long** vehicles, int& count) {
    Export(groupId, vehicles, count, FILTER_ANY_ONLINE_STATE, FILTER_ANY_TYPE,
           FILTER_ANY_FEE_STATE);
}

/// Texts that are mostly empty, since a vehicle must match all five.
void SearchByFiveTexts(Input& in, long** vehicles, int& count) {
    // With one text in four drawn, all five stay empty in about 24 of 100 calls, and exactly one
    // is drawn in about 40.
    CString texts[5];
    for (CString& text : texts)
        text = in.OneIn(4) ? in.WideText() : CString();
    COMMONMGRVEHI_SearchDevice(texts[0], texts[1], texts[2], texts[3], texts[4], vehicles, count);
}

// The buffer is filled with 'x', so a zero found in it afterwards can only have been written by
// the export. Group 0 is exempt, as there is no name to write for it.
void ReadGroupNameBytes(long group) {
    std::vector<char> name(GROUP_NAME_CAPACITY, 'x');
    COMMONGROUP_GetUTFGroupName(group, name.data());
    Require(group == 0 || std::count(name.begin(), name.end(), 0) > 0, "a group's name ends");
}

}  // namespace

// Where an export has several overloads, Overload names the parameter types, since the bare name
// would not say which one is meant. The IsMatch exports of the device manager are listed here
// because they are called with a device's handle.
const Calls kDeviceCalls = {
    ReadDeviceSelectors,
    AskForAddresses<COMMONDEV_ParseCurGPS, long>,
    Overload<long, int>(COMMONDEV_GetDevStr),
    Overload<long, int, int>(COMMONDEV_GetDevStr),
    COMMONDEV_GetConstsStatus,
    COMMONDEV_GetDevIDNOForChar,
    COMMONDEV_GetDevInt,
    COMMONDEV_GetDevRelationInfo,
    COMMONDEV_GetDevVehicleHandle,
    COMMONDEV_GetIDNOForChar,
    COMMONDEV_GetLostInfo,
    COMMONDEV_GetPTZStatus,
    COMMONDEV_GetRealChn,
    COMMONDEV_GetSimForChar,
    COMMONDEV_GetVehiInitialStatus,
    COMMONDEV_GetVehiRunning,
    COMMONDEV_GetVehicleForChar,
    COMMONDEV_IsDiskAlarm,
    COMMONDEV_IsEnableOpenVedio,
    COMMONDEV_IsExistMoudleChn,
    COMMONDEV_IsExistMoudleIOIn,
    COMMONDEV_IsExistMoudleIOOut,
    COMMONDEV_IsParseAddressGpsSame,
    COMMONDEV_SetAlarm,
    COMMONDEV_SetDevRelationInfo,
    COMMONDEV_SetDevVehicleHandle,
    COMMONDEV_SetDiskType,
    COMMONDEV_SetFactoryType,
    COMMONDEV_SetFlowStatus,
    COMMONDEV_SetGPSAddress,
    COMMONDEV_SetGPSCity,
    COMMONDEV_SetIPPort,
    COMMONDEV_SetOnline,
    COMMONDEV_SetPTZStatus,
    COMMONDEV_SetParseAddressGps,
    COMMONDEV_SetParseAddressState,
    COMMONDEV_SetParseAddressSuc,
    COMMONDEV_SetProtocol,
    COMMONDEV_SetUpdateVehiRunning,
    COMMONDEV_SetVehiFixGPS,
    COMMONDEV_UpdateDevInfo,
    COMMONDEV_UpdateVehiRunning,
    COMMONMGRDEV_IsMatchDev,
    COMMONMGRDEV_IsMatchDevArrears,
    COMMONMGRDEV_IsMatchDevType,
    COMMONMGRDEV_IsMatchOnline,
};

// AddDevice, DelDevice and GetOtherInTwoDev appear only inside WithOwnDevice, since they take a
// device handle as well. COMMONVEHICLE_GetDevStr with three parameters is reached only through
// ReadVehicleText, for the same reason. A new export that takes a second handle needs a wrapper
// too.
const Calls kVehicleCalls = {
    ReadVehicleSelectors,
    ReadVehicleText,
    RelistDevices,
    ReportOverTime,
    AskForAddresses<COMMONVEHICLE_ParseCurGPS, long>,
    WithOwnDevice<COMMONVEHICLE_AddDevice>,
    WithOwnDevice<COMMONVEHICLE_DelDevice>,
    WithOwnDevice<COMMONVEHICLE_GetOtherInTwoDev>,
    Overload<long, int>(COMMONVEHICLE_GetDevInfo),
    Overload<long, int, int>(COMMONVEHICLE_GetDevInfo),
    Overload<long, int>(COMMONVEHICLE_GetDevStr),
    COMMONMGRVEHI_IsMatchDev,
    COMMONMGRVEHI_IsMatchDevArrears,
    COMMONMGRVEHI_IsMatchDevType,
    COMMONMGRVEHI_IsMatchOnline,
    COMMONVEHICLE_ClearDevice,
    COMMONVEHICLE_GetConstsStatus,
    COMMONVEHICLE_GetDevInt,
    COMMONVEHICLE_GetDevList,
    COMMONVEHICLE_GetDevTTS,
    COMMONVEHICLE_GetDevice,
    COMMONVEHICLE_GetDeviceInfo,
    COMMONVEHICLE_GetGPSVehicleStateExData,
    COMMONVEHICLE_GetLostInfo,
    COMMONVEHICLE_GetMainDevIDNO,
    COMMONVEHICLE_GetVehiIDNO,
    COMMONVEHICLE_GetVehiInitialStatus,
    COMMONVEHICLE_GetVehiRunning,
    COMMONVEHICLE_GetVehiTime,
    COMMONVEHICLE_GetVehicleIDNOForChar,
    COMMONVEHICLE_IsDiskAlarm,
    COMMONVEHICLE_IsEnableGPS,
    COMMONVEHICLE_IsEnableOpenVedio,
    COMMONVEHICLE_IsExistMoudleChn,
    COMMONVEHICLE_IsExistMoudleIOIn,
    COMMONVEHICLE_IsExistMoudleIOOut,
    COMMONVEHICLE_IsParseAddressGpsSame,
    COMMONVEHICLE_SetAlarm,
    COMMONVEHICLE_SetDevInfo,
    COMMONVEHICLE_SetDriverID,
    COMMONVEHICLE_SetDriverNameEx,
    COMMONVEHICLE_SetEleDeclaration,
    COMMONVEHICLE_SetGPSAddress,
    COMMONVEHICLE_SetGPSCity,
    COMMONVEHICLE_SetGPSVehicleStateExData,
    COMMONVEHICLE_SetGroup,
    COMMONVEHICLE_SetIOStatusAlarm,
    COMMONVEHICLE_SetLicense,
    COMMONVEHICLE_SetOnline,
    COMMONVEHICLE_SetOrgName,
    COMMONVEHICLE_SetParseAddressGps,
    COMMONVEHICLE_SetParseAddressState,
    COMMONVEHICLE_SetParseAddressSuc,
    COMMONVEHICLE_SetProtocol,
    COMMONVEHICLE_SetUpdateVehiRunning,
    COMMONVEHICLE_SetVehiFixGPS,
    COMMONVEHICLE_SetVehiIDNO,
    COMMONVEHICLE_SetVehiState,
    COMMONVEHICLE_SetVehicleGPS,
    COMMONVEHICLE_UpdateDevInfo,
    COMMONVEHICLE_UpdateVehiRunning,
};

// COMMONGROUP_GetUTFGroupName is called through ReadGroupNameBytes, which gives it a buffer of
// GROUP_NAME_CAPACITY bytes.
const Calls kGroupCalls = {
    ReadGroupNameBytes,
    COMMONGROUP_GetGroupInfo,
    COMMONGROUP_GetGroupName,
    COMMONGROUP_SetGroupInfo,
};

// The run passes handle 0 to these entries. COMMONMGRVEHI_SearchDevice occurs in two forms, with
// one text through Overload and with five through SearchByFiveTexts.
const Calls kManagerCalls = {
    RegisterHeldObjects,
    SearchByFiveTexts,
    AskForAddresses<COMMONMGRDEV_OffLineDevAddreeParse>,
    WithOpenFilters<COMMONMGRVEHI_GetGroupAllDev>,
    WithOpenFilters<COMMONMGRVEHI_GetGroupDev>,
    Overload<const char*>(COMMONMGRDEV_FindDvsDeviceByIDNO),
    Overload<const CString&>(COMMONMGRDEV_FindDvsDeviceByIDNO),
    Overload<const CString&, long**, int&>(COMMONMGRVEHI_SearchDevice),
    COMMONMGRDEV_FindDvsDeviceByID,
    COMMONMGRDEV_FreeDevInfo,
    COMMONMGRDEV_GetAllDev,
    COMMONMGRDEV_GetAllDevMap,
    COMMONMGRDEV_GetAllDeviceStatus,
    COMMONMGRDEV_GetDeviceNum,
    COMMONMGRDEV_GetDisAlarmNum,
    COMMONMGRDEV_GetLostDeviceNum,
    COMMONMGRDEV_GetOnlineDeviceNum,
    COMMONMGRDEV_GetStaticsInfo,
    COMMONMGRVEHI_CheckGroupID,
    COMMONMGRVEHI_FindCompanyGroupByID,
    COMMONMGRVEHI_FindDevByName,
    COMMONMGRVEHI_FindDevByNameAndPlate,
    COMMONMGRVEHI_FindDevByVehicleID,
    COMMONMGRVEHI_FindDevByVehicleIDNO,
    COMMONMGRVEHI_FindDvsDeviceByID,
    COMMONMGRVEHI_FindDvsDeviceByIDNO,
    COMMONMGRVEHI_FindDvsGroupByID,
    COMMONMGRVEHI_FindVechicleFromDevID,
    COMMONMGRVEHI_FindVehicleFromDev,
    COMMONMGRVEHI_GetAllDev,
    COMMONMGRVEHI_GetAllDevMap,
    COMMONMGRVEHI_GetDeviceNum,
    COMMONMGRVEHI_GetDisAlarmNum,
    COMMONMGRVEHI_GetGroup,
    COMMONMGRVEHI_GetGroupAllDev,
    COMMONMGRVEHI_GetGroupDev,
    COMMONMGRVEHI_GetLostDeviceNum,
    COMMONMGRVEHI_GetOnlineDeviceNum,
    COMMONMGRVEHI_GetStaticsInfo,
};

}  // namespace fuzz
