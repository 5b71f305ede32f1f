// The vehicle's texts: those of its record, and those that are put together for display.
#include <vorndu/ini_keys.h>

#include "fleet/model/stored_names.h"
#include "fleet/model/vehicle.h"
#include "fleet/texts/status_walk.h"
#include "foundation/bad_input.h"
#include "foundation/language.h"
#include "settings/client/feature_bits.h"
#include "settings/store/config_store.h"
#include "settings/user/app_info.h"
#include "settings/user/server_version.h"

namespace {

enum TextId {
    kTextChannel = 10004,
    kTextAlarm = 19993,
    kTextOffline = 19994,
    kTextOnline = 20012,
    kTextSensor = 39600,
};

/// By the category byte. The first also stands for a category that is not known.
constexpr int kCategoryTexts[] = {10089, 10090, 10091, 10092, 10093};

// The brackets are written even for an empty detail: "A" with "B" gives "A(B)", "A" with nothing
// gives "A()".
CString WithDetail(const CString& text, const CString& detail) {
    return Formatted(_T("%s(%s)"), text, detail);
}

}  // namespace

// GetChnName uses this to choose between two name tables, and GetInfoText8 to leave its text
// empty, so a change to the condition moves both.
bool CVehicleBase::HasLayout3Texts() const {
    return g_appInfo.IsUTF8() && g_serverVersion.IsSvrVerV6() && GetDevType() == DEV_TYPE_DVS;
}

// The field is passed by reference and read after the lock is taken, so callers should pass the
// field of the record itself and not a copy made earlier.
CString CVehicleBase::LoadInfoText(const char (&field)[16]) const {
    const CAutoLock lock(&m_lock);
    return ServerText(FieldText(field));
}

CString CVehicleBase::GetVehiName() const {
    const CAutoLock lock(&m_lock);
    // A V7 server has the name in VehiName; for other servers it is read from VehiNumber.
    const auto& base = g_serverVersion.IsSvrVerV7() ? m_info.VehiName : m_info.VehiNumber;
    if (g_appInfo.IsUTF8())
        return ServerText(ContinuedText(base, m_info.NameMore));

    // Both views point into the record, so the text has to be built before the lock goes at the
    // end of the method.
    const std::string_view name = FieldText(base);
    const std::string_view longName = FieldText(m_info.NameMore);
    // Sizes count bytes, not characters. The long name wins only if it is strictly longer: 12
    // bytes against 8 replaces the name, 8 against 8 keeps it.
    return ServerText(longName.size() > name.size() ? longName : name);
}

CString CVehicleBase::GetChnName(int index) const {
    const CAutoLock lock(&m_lock);
    if (index >= m_info.ChnCount)
        return {};
    // The count above is shared by both layouts; only the table of names differs.
    const std::string_view stored = HasLayout3Texts() ? StoredName(m_info.Layout3.ChnName, index)
                                                      : StoredName(m_info.Layout1.ChnName, index);
    return NameOrNumbered(stored, kTextChannel, index);
}

// These names come from Layout1 under any layout, unlike the channel names. The table is stored in
// two parts, and StoredName gets both with the one index.
CString CVehicleBase::GetIOName(int index) const {
    const CAutoLock lock(&m_lock);
    const auto& tables = m_info.Layout1;
    return IONameOrNumbered(StoredName(tables.IOName, tables.IONameHigh, index), index);
}

CString CVehicleBase::GetTemperatureName(int index) const {
    const CAutoLock lock(&m_lock);
    const auto& tables = m_info.Layout1;
    // The count sits beside the names in Layout1. With a count of 4, indexes 0 to 3 go on and 4
    // gives an empty text.
    if (index >= tables.TemperatureCount)
        return {};
    return NameOrNumbered(StoredName(tables.TemperatureName, index), kTextSensor, index);
}

// With UTF-8 this reads NameMore, the field that GetVehiName also joins to the name; InfoText1 is
// then not read at all.
CString CVehicleBase::GetInfoText1() const {
    const CAutoLock lock(&m_lock);
    return ServerText(g_appInfo.IsUTF8() ? FieldText(m_info.NameMore)
                                         : FieldText(m_info.InfoText1));
}

CString CVehicleBase::GetInfoText8() const {
    const CAutoLock lock(&m_lock);
    const auto& tables = m_info.Layout1;
    if (!g_appInfo.IsUTF8())
        return ServerText(FieldText(tables.InfoText8));
    // UTF-8 is already settled here, so this comes down to a V6 server and a DVS device.
    if (HasLayout3Texts())
        return {};
    return ServerText(ContinuedText(tables.InfoText8, tables.InfoText8More));
}

// The caller chooses the text for "online", which lets GetOnlineTextEx put the alarm text in its
// place. A vehicle without devices counts as offline, since no online device is found.
CString CVehicleBase::DescribeOnlineState(int onlineTextId) const {
    const CAutoLock lock(&m_lock);
    const CDevBase* online = FirstDevice(&CDevBase::GetOnline);
    const CDevBase* offline = FirstDevice(std::not_fn(&CDevBase::GetOnline));
    if (online == nullptr)
        return LoadText(kTextOffline);
    // Device numbers are shown only for a pair in which one is online and one is not. With three
    // devices, one of them offline, the plain online text is returned.
    if (offline == nullptr || m_devices.size() != 2)
        return LoadText(onlineTextId);
    // The online device comes first whatever its place in the list: "Online(A),Offline(B)".
    return WithDetail(LoadText(onlineTextId), online->GetIDNO()) + _T(',') +
           WithDetail(LoadText(kTextOffline), offline->GetIDNO());
}

CString CVehicleBase::GetOnlineText() const {
    return DescribeOnlineState(kTextOnline);
}

CString CVehicleBase::GetOnlineTextEx() const {
    // Not under the lock: the alarm test looks for the device's vehicle.
    const bool alarm = GetOnline() && IsAlarmStatus(Load(GetVehiRunning()->Gps), GetMainDev());
    // The devices are looked at afresh here, so a vehicle that has gone offline since the alarm
    // test still gets the offline text.
    return DescribeOnlineState(alarm ? kTextAlarm : kTextOnline);
}

CString CVehicleBase::GetComposeText1() const {
    // Kept in a local so that the range test and the array index use the same value. Category 3
    // gives text 10092; 5 is past the end and gives 10089.
    const int category = Load(m_info.Layout1.Category);
    return LoadText(kCategoryTexts[IsIndexOf(kCategoryTexts, category) ? category : 0]);
}

CString CVehicleBase::GetComposeText2() const {
    if (g_config.ReadIniInt(INI_KEY_SHOW_PLATE) < 1)
        return GetVehiName();
    // What goes in the brackets is the category text.
    return WithDetail(GetVehiName(), GetComposeText1());
}

// The numbers are joined without a separator: devices "12" and "34" give "1234", or "Name(1234)"
// if version bit 3 is not set. GetVehiName takes m_lock again while it is held here, so the lock
// must let the same thread enter twice.
CString CVehicleBase::GetComposeText3() const {
    const CAutoLock lock(&m_lock);
    CString idnos;
    for (const auto& device : m_devices)
        idnos += device->GetIDNO();
    return g_versions.IsVersionBit3() ? idnos : WithDetail(GetVehiName(), idnos);
}

// A null device stands for the main one; if there is no main device either, the text is empty and
// not a name with empty brackets.
CString CVehicleBase::GetComposeText4(const CDevBase* device) const {
    const CAutoLock lock(&m_lock);
    if (device == nullptr)
        device = GetMainDev();
    return device != nullptr ? WithDetail(GetVehiName(), device->GetIDNO()) : CString();
}
