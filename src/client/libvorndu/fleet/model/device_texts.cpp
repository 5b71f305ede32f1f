// The texts of CDevBase that do not depend on its kind.

#include <algorithm>
#include <climits>

#include <vorndu/gps.h>

#include "fleet/managers/vehicle_manager.h"
#include "fleet/model/device.h"
#include "foundation/language.h"
#include "settings/user/app_info.h"
#include "settings/user/server_version.h"

namespace {

enum TipTextId : int {
    kTextTipKind2 = 20060,
    kTextTipKind1 = 20061,
    kTextTipState1 = 20062,
    kTextTipState2 = 20063,
};

/// Holds for UTF-8 only. Every other field has fewer bytes than its limit has characters.
constexpr std::size_t kLongestTipText2 = 32;

CString TextOfOneOrTwo(int value, TipTextId one, TipTextId two) {
    if (value != 1 && value != 2)
        return {};
    return LoadText(value == 1 ? one : two);
}

/// Before V7, the servers gave a vehicle the IDNO of its device.
const CVehicleBase* FindVehicle(const _tagGPSVehiDevRelation& relation) {
    return g_vehicleManager.FindDvsDeviceByIDNO(
        FieldText(g_serverVersion.IsSvrVerV7() ? relation.VehiIDNO : relation.DevIDNO));
}

/// A vehicle numbers the channels of all its devices in one row, the main device's first, and
/// likewise their inputs.
int IndexInVehicle(const CVehicleBase& vehicle, const CDevBase& device, int index,
                   int (CDevBase::*count)() const) {
    const CDevBase* main = device.IsMainDev() ? nullptr : vehicle.GetMainDev();
    const int shift = main != nullptr ? (main->*count)() : 0;
    return std::min(index, INT_MAX - shift) + shift;
}

}  // namespace

CString CDevBase::GetIDNO() const {
    return AnsiText(GetIDNOView());
}

CString CDevBase::GetSim() const {
    return ServerText(FieldText(m_relation.SimNo));
}

CString CDevBase::GetExtRemark() const {
    return ServerText(FieldText(m_relation.Remark));
}

CString CDevBase::GetVehiName() const {
    const CVehicleBase* vehicle = FindVehicle(m_relation);
    return vehicle != nullptr ? vehicle->GetVehiName() : CString();
}

CString CDevBase::GetChnName(int index) const {
    const CVehicleBase* vehicle = FindVehicle(m_relation);
    if (vehicle == nullptr)
        return {};
    return vehicle->GetChnName(IndexInVehicle(*vehicle, *this, index, &CDevBase::GetChnCount));
}

CString CDevBase::GetIOName(int index) const {
    // Unlike the other two, whatever the server's generation.
    const CVehicleBase* vehicle =
        g_vehicleManager.FindDvsDeviceByIDNO(FieldText(m_relation.VehiIDNO));
    if (vehicle == nullptr)
        return {};
    return vehicle->GetIOName(IndexInVehicle(*vehicle, *this, index, &CDevBase::GetIOInCount));
}

CString CDevBase::GetGPSAddress() const {
    const _tagGPSVehicleGps& gps = GetVehiRunning()->Gps;
    const CString address = GetStoredAddress();
    // The text of a last known position is "no position".
    return address.IsEmpty() || IsValidLastGPS(gps) ? FormatGPSToStr(gps) : address;
}

CString CDevBase::GetTipStateText() const {
    return TextOfOneOrTwo(m_relation.Tip.TipState, kTextTipState1, kTextTipState2);
}

CString CDevBase::GetTipKindText() const {
    return TextOfOneOrTwo(m_relation.Tip.TipKind, kTextTipKind1, kTextTipKind2);
}

CString CDevBase::GetTipText1() const {
    return ServerText(FieldText(m_relation.Tip.TipText1));
}

CString CDevBase::GetTipText2() const {
    const CString text = ServerText(FieldText(m_relation.Tip.TipText2));
    return g_appInfo.IsUTF8() ? ToCString(CutText(ViewOf(text), kLongestTipText2)) : text;
}

CString CDevBase::GetTipText3() const {
    return ServerText(FieldText(m_relation.Tip.TipText3));
}
