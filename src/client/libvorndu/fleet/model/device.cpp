#include "fleet/model/device.h"

#include <algorithm>
#include <bit>
#include <span>

#include <vorndu/device.h>
#include <vorndu/ini_keys.h>

#include "foundation/bits.h"
#include "settings/client/feature_bits.h"
#include "settings/store/config_store.h"
#include "settings/user/server_version.h"

namespace {

/// Factory types of protocol 6.
constexpr int kFactoryTypesOfGroup6[] = {6, 21, 23, 26, 27};
constexpr int kSupportedVideoFactoryTypes[] = {6, 20, 21, 23, 24, 26};

bool IsAmong(int factoryType, std::span<const int> types) {
    return std::find(types.begin(), types.end(), factoryType) != types.end();
}

}  // namespace

IMPLEMENT_DYNAMIC(CDevBase, CObject)

void CDevBase::SetDevRelationInfo(const _tagGPSVehiDevRelation* relation) {
    if (relation == nullptr)
        return;
    m_relation = *relation;
    BuildChnMaps();
}

void CDevBase::BuildChnMaps() {
    m_channels.Assign(m_relation.ChnList);
    m_inputs.Assign(m_relation.IOInList);
    m_outputs.Assign(m_relation.IOOutList);
}

void CDevBase::SetVehiFixGPS(int value1, int value2, int value3, int value4) {
    m_relation.FixGps1 = static_cast<std::uint8_t>(value1);
    m_relation.FixGps2 = static_cast<std::uint8_t>(value2);
    m_relation.FixGps3 = value3;
    m_relation.FixGps4 = value4;
}

bool CDevBase::IsDevType2Protocol2() const {
    return g_versions.IsVersionBit11() ||
           (GetDevType() == DEV_TYPE_2 && GetProtocol() == DEV_PROTOCOL_2);
}

bool CDevBase::IsDevType1Like() const {
    return (IsDevType1() || GetDevType() == DEV_TYPE_2) && !IsDevType2Protocol2();
}

bool CDevBase::IsProtocolSupport() const {
    return IsProtocol1() || (IsProtocol6() && IsSupportVideo() &&
                             IsAmong(GetFactoryType(), kSupportedVideoFactoryTypes));
}

bool CDevBase::IsFactoryTypeGroup6() const {
    return IsProtocol6() && IsAmong(GetFactoryType(), kFactoryTypesOfGroup6);
}

bool CDevBase::IsSupport(DeviceCapability capability) const {
    if (!g_serverVersion.IsSvrVerV7()) {
        switch (capability) {
            case DEV_CAPABILITY_VIDEO:
            case DEV_CAPABILITY_BIT5:
            case DEV_CAPABILITY_BIT6:
            case DEV_CAPABILITY_BIT8:
                return true;
            case DEV_CAPABILITY_BIT7:
                return IsBitSet(m_relation.Capability, DEV_CAPABILITY_VIDEO);
            default:
                break;
        }
    }
    return IsBitSet(m_relation.Capability, capability);
}

bool CDevBase::IsEnableOpenVedio(int& reason) const {
    if (!IsSupportVideo()) {
        reason = VIDEO_REFUSED_UNSUPPORTED;
        return false;
    }
    if (m_flowStatus != 0 && g_config.ReadIniInt(INI_KEY_3G_NETWORK_JUDGE) != 0) {
        reason = VIDEO_REFUSED_FLOW;
        return false;
    }
    return true;
}

bool CDevBase::IsLost() const {
    _tagGPSTime time{};
    int seconds = 0;
    return GetLostInfo(time, seconds);
}

bool CDevBase::GetLostInfo(_tagGPSTime& time, int& seconds) const {
    return GetOnline() == 0 && IsVehiRunningValid() &&
           IsReportOverdue(*GetVehiRunning(), time, seconds);
}

void CDevBase::SetIPPort(int address, int port) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, 4>>(address);
    m_ipText.Format(_T("%d.%d.%d.%d"), bytes[0], bytes[1], bytes[2], bytes[3]);
    m_port = port;
}

void CDevBase::SetPTZStatus(int command, int bit) {
    switch (command) {
        case PTZ_SET_IN_MASK0:
            m_ptzMasks[0] |= BitMask(bit);
            break;
        case PTZ_CLEAR_IN_MASK0:
            m_ptzMasks[0] &= ~BitMask(bit);
            break;
        case PTZ_SET_IN_MASK1:
            m_ptzMasks[1] |= BitMask(bit);
            break;
        case PTZ_CLEAR_IN_MASK1:
            m_ptzMasks[1] &= ~BitMask(bit);
            break;
        default:
            break;
    }
}

bool CDevBase::GetPTZStatus(int mask, int bit) const {
    return IsIndexOf(m_ptzMasks, mask) && IsBitSet(m_ptzMasks[mask], bit);
}
