#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include <vorndu/device_records.h>

#include "fleet/model/address_holder.h"
#include "fleet/model/device_status.h"
#include "fleet/model/module_numbers.h"
#include "fleet/model/report_lines.h"
#include "foundation/bad_input.h"

/// One terminal of a vehicle. All that it holds comes from the client; see <vorndu/device.h> for
/// what the operations mean. It takes no lock but for its address.
class CDevBase : public CObject, public CAddressHolder {
    DECLARE_DYNAMIC(CDevBase)

public:
    // The relation record.

    void SetDevRelationInfo(const _tagGPSVehiDevRelation* relation);
    _tagGPSVehiDevRelation* GetDevRelationInfo() { return &m_relation; }
    const _tagGPSVehiDevRelation* GetDevRelationInfo() const { return &m_relation; }

    int GetDevID() const { return m_relation.DevID; }
    /// The IDNO within its field. The ...ForChar pointers are for clients: they need not be
    /// terminated.
    std::string_view GetIDNOView() const { return FieldText(m_relation.DevIDNO); }
    char* GetIDNOForChar() { return m_relation.DevIDNO; }
    char* GetDevIDNOForChar() { return GetIDNOForChar(); }
    char* GetSimForChar() { return m_relation.SimNo; }
    char* GetVehicleForChar() { return m_relation.VehiIDNO; }

    int GetRelationValue() const { return m_relation.RelationValue; }
    bool IsMainDev() const { return m_relation.MainDev != 0; }
    int GetOnline() const { return m_relation.Online; }
    void SetOnline(int online) { m_relation.Online = online; }
    void SetVehiFixGPS(int value1, int value2, int value3, int value4);

    /// The four bytes are read as signed.
    int GetProtocol() const { return static_cast<std::int8_t>(m_relation.Protocol); }
    int GetFactoryType() const { return static_cast<std::int8_t>(m_relation.FactoryType); }
    int GetDiskType() const { return static_cast<std::int8_t>(m_relation.DiskType); }
    int GetAuxByte() const { return static_cast<std::int8_t>(m_relation.AuxByte); }
    void SetProtocol(int protocol) { m_relation.Protocol = static_cast<std::uint8_t>(protocol); }
    void SetFactoryType(char type) { m_relation.FactoryType = static_cast<std::uint8_t>(type); }
    void SetDiskType(char type) { m_relation.DiskType = static_cast<std::uint8_t>(type); }

    // Channels, inputs and outputs.

    int GetChnCount() const { return m_channels.GetCount(); }
    int GetIOInCount() const { return m_inputs.GetCount(); }
    int GetIOInCount2() const { return GetIOInCount(); }
    bool IsExistMoudleChn(unsigned number) const { return m_channels.Contains(number); }
    bool IsExistMoudleIOIn(unsigned number) const { return m_inputs.Contains(number); }
    bool IsExistMoudleIOOut(unsigned number) const { return m_outputs.Contains(number); }
    int GetRealChn(int channel) const { return IsExistMoudleChn(channel) ? channel : -1; }

    // Type, protocol and maker.

    int GetDevType() const { return m_relation.DevType; }
    bool IsDevType1() const { return GetDevType() == DEV_TYPE_1; }
    bool IsDevType3() const { return GetDevType() == DEV_TYPE_DVS; }
    bool IsDevType4() const { return GetDevType() == DEV_TYPE_4; }
    bool IsDevType2Protocol2() const;
    bool IsDevType1Like() const;

    bool IsProtocol1() const { return GetProtocol() == DEV_PROTOCOL_1; }
    bool IsProtocol6() const { return GetProtocol() == DEV_PROTOCOL_6; }
    bool IsProtocolSupport() const;

    /// The numbered factory types are those of protocol 1.
    bool IsFactoryType(int type) const { return IsProtocol1() && GetFactoryType() == type; }
    bool IsFactoryType1() const { return IsFactoryType(1); }
    bool IsFactoryType2() const { return IsFactoryType(2); }
    bool IsFactoryType3() const { return IsFactoryType(3); }
    bool IsFactoryType4() const { return IsFactoryType(4); }
    bool IsFactoryType5() const { return IsFactoryType(5); }
    bool IsFactoryType6() const { return IsFactoryType(6); }
    bool IsFactoryType7() const { return IsFactoryType(7); }
    bool IsFactoryType8() const { return IsFactoryType(8); }
    bool IsFactoryType9() const { return IsFactoryType(9); }
    bool IsFactoryType10() const { return IsFactoryType(10); }
    bool IsFactoryType11() const { return IsFactoryType(11); }
    bool IsFactoryType12() const { return IsFactoryType(12); }
    bool IsFactoryType13() const { return IsFactoryType(13); }
    bool IsFactoryType14() const { return IsFactoryType(14); }
    bool IsFactoryType16() const { return IsFactoryType(16); }
    bool IsFactoryType17() const { return IsFactoryType(17); }
    bool IsFactoryType18() const { return IsFactoryType(18); }
    bool IsFactoryType20() const { return IsFactoryType(20); }
    bool IsFactoryType21() const { return IsFactoryType(21); }
    bool IsFactoryType22() const { return IsFactoryType(22); }
    bool IsFactoryType24() const { return IsFactoryType(24); }
    bool IsFactoryTypeGroup6() const;

    // Capabilities.

    /// Allows for what the server's generation sends.
    bool IsSupport(DeviceCapability capability) const;
    bool IsSupportVideo() const { return IsSupport(DEV_CAPABILITY_VIDEO); }
    bool IsSupportBit1() const { return IsSupport(DEV_CAPABILITY_BIT1); }
    bool IsSupportBit2() const { return IsSupport(DEV_CAPABILITY_BIT2); }
    bool IsSupportTTS() const { return IsSupport(DEV_CAPABILITY_TTS); }
    bool IsSupportBit4() const { return IsSupport(DEV_CAPABILITY_BIT4); }
    bool IsSupportBit5() const { return IsSupport(DEV_CAPABILITY_BIT5); }
    bool IsSupportBit6() const { return IsSupport(DEV_CAPABILITY_BIT6); }
    bool IsSupportBit7() const { return IsSupport(DEV_CAPABILITY_BIT7); }
    bool IsSupportBit8() const { return IsSupport(DEV_CAPABILITY_BIT8); }
    bool IsSupportBit9() const { return IsSupport(DEV_CAPABILITY_BIT9); }
    bool IsSupportBit10() const { return IsSupport(DEV_CAPABILITY_BIT10); }
    bool IsEnableOpenVedio(int& reason) const;

    // Texts. Indexes count from 0.

    CString GetIDNO() const;
    CString GetSim() const;
    CString GetExtRemark() const;

    /// These three ask the vehicle manager, so no lock of a vehicle may be held.
    CString GetVehiName() const;
    CString GetChnName(int index) const;
    CString GetIOName(int index) const;

    /// What the kinds read from their part of the record.
    virtual CString GetDevIOName(int index) const = 0;
    virtual CString GetDevChnName(int index) const = 0;
    virtual CString GetExtName1() const { return {}; }
    virtual CString GetExtName2() const { return {}; }
    virtual CString GetExtName3() const { return {}; }
    virtual CString GetExtName4() const { return {}; }
    virtual CString GetExtName5() const { return {}; }
    virtual CString GetExtName6() const = 0;
    virtual CString GetExtName7() const = 0;

    /// The values of the tooltip's third layout.
    CString GetTipStateText() const;
    CString GetTipText1() const;
    CString GetTipText2() const;
    CString GetTipText3() const;
    CString GetTipText4() const { return {}; }
    CString GetTipKindText() const;

    // The running state.

    bool UpdateVehiRunning(const _GPSVehicleState* state, bool onlyIfNewer) {
        return m_status.UpdateVehiRunning(state, onlyIfNewer);
    }
    /// Never null.
    const _GPSVehicleState* GetVehiRunning() const { return m_status.GetVehiRunning(); }
    const _GPSVehicleState* GetVehiInitialStatus() const { return GetVehiRunning(); }
    bool GetUpdateVehiRunning() const { return m_status.GetUpdateVehiRunning(); }
    void SetUpdateVehiRunning(int value) { m_status.SetUpdateVehiRunning(value); }
    bool IsVehiRunningValid() const { return m_status.IsRunningValid(); }
    /// What a report reads and writes of the device: the state, and the IDNO to match.
    ReportLines GetReportLines() const {
        return {reinterpret_cast<const std::byte*>(&m_status),
                reinterpret_cast<const std::byte*>(std::end(m_relation.DevIDNO))};
    }

    bool IsLost() const;
    bool GetLostInfo(_tagGPSTime& time, int& seconds) const;
    bool IsDiskAlarm(CString& /*text*/) const { return false; }

    int GetCostsStatus() const { return m_status.GetCostsStatus(); }
    void GetConstsStatus(int& state, int& days) const { m_status.GetConstsStatus(state, days); }
    bool IsArrears() const { return m_status.IsArrears(); }

    // The street address; the rest is in CAddressHolder.

    virtual CString GetGPSAddress() const;
    CString GetGPSCity() const { return GetCityAt(GetVehiRunning()->Gps); }
    void ParseCurGPS() { SendAddressRequest(MakeCurGPSRequest()); }
    /// The first half of ParseCurGPS, for a caller whose lock keeps the device alive.
    AddressRequest MakeCurGPSRequest() {
        return MakeAddressRequest(GetDevID(), GetVehiRunning()->Gps);
    }

    // What the client keeps here.

    void SetIPPort(int address, int port);
    CString GetIPText() const { return m_ipText; }
    int GetPort() const { return m_port; }
    void SetAlarm(int alarm) { m_alarm = alarm; }
    int GetAlarm() const { return m_alarm; }
    void SetFlowStatus(int status) { m_flowStatus = status; }
    int GetFlowStatus() const { return m_flowStatus; }
    void SetDevVehicleHandle(long vehicle) { m_vehicleHandle = vehicle; }
    long GetDevVehicleHandle() const { return m_vehicleHandle; }
    void SetPTZStatus(int command, int bit);
    bool GetPTZStatus(int mask, int bit) const;

    // All of the above by number; see <vorndu/device_selectors.h>.

    CString GetDevStr(int selector, int index) const;
    int GetDevInt(int selector) const;

protected:
    CDevBase() = default;

private:
    void BuildChnMaps();

    // A report reads the IDNO at the start of the record and writes the state, so they lie
    // together; GetReportLines says where, and ReportLines why they are not aligned to a line.
    CDevStatus m_status;
    _tagGPSVehiDevRelation m_relation{};
    CModuleNumbers m_channels;
    CModuleNumbers m_inputs;
    CModuleNumbers m_outputs;
    CString m_ipText;
    int m_port = 0;
    int m_alarm = 0;
    int m_flowStatus = 0;
    std::array<std::uint32_t, 2> m_ptzMasks{};
    long m_vehicleHandle = 0;
};

/// A device IDNO that a caller names by a pointer. That is often a report's field, which has no
/// terminator when it is full, so no more is read than an IDNO can hold.
inline std::string_view DeviceIdnoAt(const char* idno) {
    return FieldText(idno, sizeof(_tagGPSVehiDevRelation::DevIDNO));
}
