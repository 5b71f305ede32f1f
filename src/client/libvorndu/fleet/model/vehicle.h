#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <vorndu/device_images.h>
#include <vorndu/gps_records.h>
#include <vorndu/vehicle_records.h>

#include "fleet/model/address_holder.h"
#include "fleet/model/device.h"
#include "fleet/model/device_status.h"
#include "fleet/model/gps_source.h"
#include "fleet/model/handles.h"
#include "fleet/model/owned_devices.h"
#include "fleet/model/report_lines.h"
#include "foundation/bad_input.h"
#include "foundation/locks.h"

/// One vehicle, which owns its devices. See <vorndu/vehicle.h> and <vorndu/vehicle_selectors.h> for
/// what the operations mean.
///
/// One lock guards its members and its use of its devices, but not what a caller does with a
/// pointer that it was given. The vehicle manager's locks come before that lock, so nothing that
/// may look for a vehicle is called under it.
class CVehicleBase final : public CObject, public CAddressHolder {
    DECLARE_DYNAMIC(CVehicleBase)

public:
    using DeviceList = std::vector<CDevBase*>;

    /// What a fleet update does to a vehicle: it takes the source's record, held sample, running
    /// state if that is newer, and clones of its devices. The source may be the vehicle itself.
    void RefreshFrom(const CVehicleBase& source);

    /// What a report to the vehicle's first device reads and writes of the vehicle itself.
    ReportLines GetReportLines() const;

    // The record and the IDNO.

    _tagGPSDevInfo* GetDeviceInfo() { return &m_info; }
    const _tagGPSDevInfo* GetDeviceInfo() const { return &m_info; }
    void SetDevInfo(const _tagGPSDevInfo* info);
    void UpdateDevInfo(const _tagGPSDEVDevInfo* update);

    int GetVehiID() const { return Load(m_info.VehiID); }
    int GetChnCount() const { return Load(m_info.ChnCount); }
    bool HasChannel() const { return GetChnCount() > 0; }
    int GetIOCount() const { return Load(m_info.Layout1.IOCount); }
    int GetTemperatureCount() const { return Load(m_info.Layout1.TemperatureCount); }
    int GetDevType() const { return Load(m_info.DevType); }
    int GetVehiParam() const { return Load(m_info.VehiParam); }
    int GetIconType() const { return Load(m_info.IconType); }
    int GetGroup() const { return Load(m_info.GroupID); }
    std::string GetVehiNumber() const;
    void SetGroup(int groupId) { Store(m_info.GroupID, groupId); }
    void SetProtocol(int protocol) { Store(m_info.Protocol, static_cast<std::uint8_t>(protocol)); }
    void SetVehiFixGPS(int value1, int value2, int value3, int value4);

    int GetCostsStatus() const;
    void GetConstsStatus(int& state, int& days) const;
    bool IsArrears() const;

    /// The field's width. The client's setter keeps one byte of it for a terminator, but the
    /// client may fill all of it through the field's pointer.
    static constexpr std::size_t kIdnoWidth = 128;

    /// Keeps at most kIdnoWidth - 1 bytes, and a terminator.
    void SetVehiIDNO(std::string_view idno);
    /// Takes the other vehicle's field byte for byte, so that the two IDNOs are equal.
    void CopyVehiIDNO(const CVehicleBase& source);
    char* GetVehicleIDNOForChar() { return m_idno; }
    std::string_view GetIDNOView() const { return FieldText(m_idno); }

    // The list of devices.

    void AddDevice(const CDevBase* device);
    void DelDevice(const CDevBase* device);
    void ClearDevice();
    /// Takes over the given devices, and gives up the others without deleting them.
    void SetUpDateDeviceList(std::span<CDevBase* const> devices);

    int GetDevCount() const;
    DeviceList GetDevList() const;
    DeviceList GetDevTTS() const;

    /// `visit` runs under the vehicle's lock.
    template <class Visit>
    void ForEachDevice(Visit visit) const {
        const CAutoLock lock(&m_lock);
        for (const auto& device : m_devices)
            visit(*device);
    }

    // Finding a device. Null when none fits.

    CDevBase* GetMainDev() const;
    CDevBase* GetDevice(std::string_view idno) const;
    CDevBase* GetDevByID(int id) const;
    /// Counted from 1.
    CDevBase* GetDevByIndex(int position) const;
    /// `index` counts from 0, a device's module channels from 1.
    CDevBase* GetDevByChn(int index) const;
    CDevBase* GetDevByIOIn(int number) const;
    CDevBase* GetDevByIOOut(int number) const;
    CDevBase* GetOtherInTwoDev(const CDevBase* device) const;
    CDevBase* GetDevPreferNoVideo() const;
    CDevBase* GetLastVideoDev() const;
    CDevBase* GetLastNoVideoDev() const;
    CDevBase* GetProtocol6Dev() const { return FirstDevice(&CDevBase::IsProtocol6); }
    CDevBase* GetNonProtocol6Dev() const;
    CDevBase* GetSupportDev0() const { return FirstDevice(&CDevBase::IsSupportVideo); }
    CDevBase* GetSupportDev1() const { return FirstDevice(&CDevBase::IsSupportBit5); }
    CDevBase* GetSupportDev2() const { return FirstDevice(&CDevBase::IsSupportBit6); }
    CDevBase* GetSupportDev3() const { return FirstDevice(&CDevBase::IsSupportBit8); }
    CDevBase* GetSupportDev4() const { return FirstDevice(&CDevBase::IsSupportTTS); }
    CDevBase* GetSupportDev5() const { return FirstDevice(&CDevBase::IsSupportBit1); }
    CDevBase* GetSupportDev6() const { return FirstDevice(&CDevBase::IsSupportBit2); }
    CDevBase* GetSupportDev7() const { return FirstDevice(&CDevBase::IsSupportBit4); }
    CDevBase* GetSupportDev8() const { return FirstDevice(&CDevBase::IsSupportBit7); }

    // What holds for some device.

    bool GetOnline() const { return AnyDevice(&CDevBase::GetOnline); }
    bool IsLost() const { return AnyDevice(&CDevBase::IsLost); }
    bool IsSupportVideo() const { return AnyDevice(&CDevBase::IsSupportVideo); }
    bool IsSupportBit4() const { return AnyDevice(&CDevBase::IsSupportBit4); }
    bool IsSupportBit6() const { return AnyDevice(&CDevBase::IsSupportBit6); }
    bool IsSupportBit8() const { return AnyDevice(&CDevBase::IsSupportBit8); }
    bool IsSupportBit9() const { return AnyDevice(&CDevBase::IsSupportBit9); }
    bool IsSupportBit10() const { return AnyDevice(&CDevBase::IsSupportBit10); }
    bool IsSupportTTS() const { return AnyDevice(&CDevBase::IsSupportTTS); }
    bool HasDevType1() const { return AnyDevice(&CDevBase::IsDevType1); }
    bool HasDevType3() const { return AnyDevice(&CDevBase::IsDevType3); }
    bool HasDevType4() const { return AnyDevice(&CDevBase::IsDevType4); }
    bool HasDevType2Protocol2() const { return AnyDevice(&CDevBase::IsDevType2Protocol2); }
    bool HasDevType1Like() const { return AnyDevice(&CDevBase::IsDevType1Like); }
    bool HasProtocol6Dev() const { return AnyDevice(&CDevBase::IsProtocol6); }
    bool IsDevVideoSame() const;
    bool IsEnableOpenVedio(int& reason) const;

    // What the main device answers; 0, null or an empty text without one.

    void SetOnline(int online) { OnMainDev(&CDevBase::SetOnline, online); }
    int GetMainDevID() const { return OnMainDev(&CDevBase::GetDevID); }
    char* GetMainDevIDNO() const { return OnMainDev(&CDevBase::GetDevIDNOForChar); }
    CString GetDevIDNO() const { return OnMainDev(&CDevBase::GetIDNO); }
    CString GetSim() const { return OnMainDev(&CDevBase::GetSim); }
    int GetProtocol() const { return OnMainDev(&CDevBase::GetProtocol); }
    int GetFactoryType() const { return OnMainDev(&CDevBase::GetFactoryType); }
    bool IsFactoryType1() const { return OnMainDev(&CDevBase::IsFactoryType1); }
    bool IsFactoryType2() const { return OnMainDev(&CDevBase::IsFactoryType2); }
    bool IsFactoryType3() const { return OnMainDev(&CDevBase::IsFactoryType3); }
    bool IsFactoryType4() const { return OnMainDev(&CDevBase::IsFactoryType4); }
    bool IsFactoryType5() const { return OnMainDev(&CDevBase::IsFactoryType5); }
    bool IsFactoryType6() const { return OnMainDev(&CDevBase::IsFactoryType6); }
    bool IsFactoryType7() const { return OnMainDev(&CDevBase::IsFactoryType7); }
    bool IsFactoryType8() const { return OnMainDev(&CDevBase::IsFactoryType8); }
    bool IsFactoryType9() const { return OnMainDev(&CDevBase::IsFactoryType9); }
    bool IsFactoryType10() const { return OnMainDev(&CDevBase::IsFactoryType10); }
    bool IsFactoryType11() const { return OnMainDev(&CDevBase::IsFactoryType11); }
    bool IsFactoryType12() const { return OnMainDev(&CDevBase::IsFactoryType12); }
    bool IsFactoryType13() const { return OnMainDev(&CDevBase::IsFactoryType13); }
    bool IsFactoryType14() const { return OnMainDev(&CDevBase::IsFactoryType14); }
    bool IsFactoryTypeGroup6() const { return OnMainDev(&CDevBase::IsFactoryTypeGroup6); }
    bool IsSupportBit1() const { return OnMainDev(&CDevBase::IsSupportBit1); }
    bool IsSupportBit2() const { return OnMainDev(&CDevBase::IsSupportBit2); }
    bool IsSupportBit7() const { return OnMainDev(&CDevBase::IsSupportBit7); }
    bool IsExistMoudleChn(unsigned n) const { return OnMainDev(&CDevBase::IsExistMoudleChn, n); }
    bool IsExistMoudleIOIn(unsigned n) const { return OnMainDev(&CDevBase::IsExistMoudleIOIn, n); }
    bool IsExistMoudleIOOut(unsigned n) const {
        return OnMainDev(&CDevBase::IsExistMoudleIOOut, n);
    }

    // Texts. Indexes count from 0.

    CString GetVehiName() const;
    CString GetChnName(int index) const;
    CString GetIOName(int index) const;
    CString GetTemperatureName(int index) const;
    CString GetInfoText1() const;
    CString GetInfoText2() const { return LoadInfoText(m_info.Layout1.InfoText2); }
    CString GetInfoText3() const { return LoadInfoText(m_info.Layout1.InfoText3); }
    CString GetInfoText4() const { return LoadInfoText(m_info.Layout1.InfoText4); }
    CString GetInfoText5() const { return LoadInfoText(m_info.Layout1.InfoText5); }
    CString GetInfoText6() const { return LoadInfoText(m_info.Layout1.InfoText6); }
    CString GetInfoText7() const { return LoadInfoText(m_info.Layout1.InfoText7); }
    CString GetInfoText8() const;
    CString GetOnlineText() const;
    CString GetOnlineTextEx() const;

    /// The category.
    CString GetComposeText1() const;
    /// The name, with the category if the user wants it.
    CString GetComposeText2() const;
    /// The name with the IDNOs of all devices.
    CString GetComposeText3() const;
    /// The name with the IDNO of one device; null stands for the main device.
    CString GetComposeText4(const CDevBase* device) const;

    // The running state.

    bool UpdateVehiRunning(const _GPSVehicleState* state, bool onlyIfNewer);
    /// Never null.
    const _GPSVehicleState* GetVehiRunning() const;
    const _GPSVehicleState* GetVehiInitialStatus() const { return m_status.GetVehiRunning(); }
    bool GetUpdateVehiRunning() const;
    void SetUpdateVehiRunning(int value);
    bool IsVehiRunningValid() const;

    _tagGPSTime GetVehiTime() const;
    CString GetVehiTimeText() const;
    bool IsVehiTimeValid() const;

    bool SetVehicleGPS(const _tagGPSVehicleGps* gps);
    const _tagGPSVehicleGps* GetVehicleGPS() const { return &m_heldGps; }

    bool IsEnableGPS(const _GPSVehicleState& state);
    bool IsDiskAlarm(CString& text);
    bool GetLostInfo(_tagGPSTime& time, int& seconds) const;

    // The street address; the rest is in CAddressHolder.

    CString GetGPSAddress() const;
    CString GetGPSCity() const { return GetCityAt(LoadOwnGps()); }
    bool IsParseAddressNoFail() const { return IsParseAddressOk(); }
    void ParseCurGPS() { SendAddressRequest(MakeAddressRequest(GetVehiID(), LoadOwnGps())); }

    // What the client, the icons and the alarm plug-in keep here.

    int GetAlarm() const { return Load(m_alarm); }
    void SetAlarm(int alarm) { Store(m_alarm, alarm); }
    int GetVehiState() const { return Load(m_displayState); }
    void SetVehiState(int state) { Store(m_displayState, state); }
    int GetIOStatusAlarm() const { return Load(m_ioStatusAlarm); }
    void SetIOStatusAlarm(int alarm) { Store(m_ioStatusAlarm, alarm); }
    CString GetEleDeclaration() const { return Load(m_eleDeclaration); }
    void SetEleDeclaration(const CString& text) { Store(m_eleDeclaration, text); }
    CString GetDriverName() const { return Load(m_driverName); }
    void SetDriverNameEx(const CString& name) { Store(m_driverName, name); }
    CString GetDriverID() const { return Load(m_driverId); }
    void SetDriverID(const CString& id) { Store(m_driverId, id); }
    CString GetLicense() const { return Load(m_license); }
    void SetLicense(const CString& license) { Store(m_license, license); }
    CString GetOrgName() const { return Load(m_orgName); }
    void SetOrgName(const CString& name) { Store(m_orgName, name); }
    _tagGPSVehicleStateExDataAlarm GetGPSVehicleStateExData() const { return Load(m_exData); }
    void SetGPSVehicleStateExData(const _tagGPSVehicleStateExDataAlarm& data) {
        Store(m_exData, data);
    }

    // All of the above by number; see <vorndu/vehicle_selectors.h>.

    int GetDevInt(int selector) const;
    CString GetDevStr(int selector, long n) const;
    CDevBase* GetDevInfo(int selector, int n) const;

private:
    template <class Value>
    Value Load(const Value& member) const {
        const CAutoLock lock(&m_lock);
        return member;
    }

    template <class Value>
    void Store(Value& member, const Value& value) {
        const CAutoLock lock(&m_lock);
        member = value;
    }

    template <class Test>
    CDevBase* FirstDevice(Test test) const {
        const CAutoLock lock(&m_lock);
        return m_devices.FindFirst(
            [&](const CDevBase& device) { return std::invoke(test, device); });
    }

    template <class Test>
    CDevBase* LastDevice(Test test) const;

    template <class Test>
    bool AnyDevice(Test test) const {
        return FirstDevice(test) != nullptr;
    }

    template <class Operation, class... Arguments>
    auto OnMainDev(Operation operation, Arguments... arguments) const
        -> std::invoke_result_t<Operation, CDevBase&, Arguments...> {
        const CAutoLock lock(&m_lock);
        return CallOn<CDevBase>(ToHandle(GetMainDev()), operation, arguments...);
    }

    void CopyVehicleDevList(const COwnedDevices& devices);
    _tagGPSVehicleGps LoadOwnGps() const { return Load(GetVehiInitialStatus()->Gps); }
    CString LoadInfoText(const char (&field)[16]) const;
    bool HasLayout3Texts() const;
    CString DescribeOnlineState(int onlineTextId) const;

    // A report reads and writes the lock, the state and the first device's address, so they lie
    // together in this order; GetReportLines says where, and ReportLines why they are not aligned
    // to a line.
    mutable CMutexLock m_lock;
    CDevStatus m_status;
    COwnedDevices m_devices;
    _tagGPSDevInfo m_info{};
    char m_idno[kIdnoWidth] = {};
    CGpsSource m_gpsSource;
    _tagGPSVehicleGps m_heldGps{};
    int m_alarm = 0;
    int m_displayState = DEVSTATE_ONLINE;
    int m_ioStatusAlarm = 0;
    CString m_eleDeclaration;
    CString m_driverName;
    CString m_driverId;
    CString m_license;
    CString m_orgName;
    _tagGPSVehicleStateExDataAlarm m_exData{};
};

/// A vehicle IDNO that a caller names by a pointer. That may be a vehicle's own field, which has no
/// terminator when it is full, so no more is read than the field holds.
inline std::string_view VehicleIdnoAt(const char* idno) {
    return FieldText(idno, CVehicleBase::kIdnoWidth);
}
