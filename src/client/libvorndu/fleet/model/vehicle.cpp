// The vehicle's record and its IDNO, and its part in a fleet update.
#include "fleet/model/vehicle.h"

#include <algorithm>

#include "foundation/bad_input.h"

IMPLEMENT_DYNAMIC(CVehicleBase, CObject)

namespace {

/// Copies a text and clears the rest of the field. A text that fills it gets no terminator.
template <std::size_t Width>
void CopyField(char (&field)[Width], const char (&source)[Width]) {
    const std::string_view text = FieldText(source);
    std::fill(std::copy(text.begin(), text.end(), field), std::end(field), '\0');
}

/// Copies a table of names into another, from its entry `first` on.
template <std::size_t Size, std::size_t SourceSize, std::size_t Width>
void CopyNames(char (&names)[Size][Width], const char (&source)[SourceSize][Width],
               std::size_t first = 0) {
    for (const auto& name : source)
        CopyField(names[first++], name);
}

void UpdateNameTables(_tagGPSDevInfoLayout1& tables, const _tagGPSDEVDevInfo& update) {
    tables.IOCount = update.IOCount;
    tables.TemperatureCount = update.TemperatureCount;
    CopyNames(tables.ChnName, update.ChnName);
    CopyNames(tables.IOName, update.IOName);
    CopyNames(tables.IONameHigh, update.IONameHigh);
    CopyNames(tables.TemperatureName, update.TemperatureName);
    CopyField(tables.InfoText2, update.Tail.InfoText2);
    CopyField(tables.InfoText3, update.Tail.Last.InfoText3);
    CopyField(tables.InfoText4, update.InfoText4);
    CopyField(tables.InfoText5, update.InfoText5);
    CopyField(tables.InfoText6, update.InfoText6);
    CopyField(tables.InfoText7, update.Tail.InfoText7);
    CopyField(tables.InfoText8, update.Tail.InfoText8);
    CopyField(tables.InfoText8More, update.Tail.InfoText8More);
}

/// The two counts are not copied: their bytes belong to InfoText2 as well, and the text wins.
void UpdateNameTables(_tagGPSDevInfoLayout3& tables, const _tagGPSDEVDevInfo& update) {
    CopyNames(tables.ChnName, update.ChnName);
    CopyNames(tables.IOName, update.IOName);
    CopyNames(tables.IOName, update.IONameHigh, std::size(update.IOName));
    CopyNames(tables.TemperatureName, update.TemperatureName);
    CopyField(tables.InfoText2, update.Tail.InfoText2);
    CopyField(tables.InfoText3, update.Tail.Last.InfoText3);
}

void UpdateRecord(_tagGPSDevInfo& info, const _tagGPSDEVDevInfo& update) {
    CopyField(info.VehiNumber, update.VehiNumber);
    CopyField(info.NameMore, update.NameMore);
    CopyField(info.InfoText1, update.InfoText1);
    info.ChnCount = update.ChnCount;
    info.DevType = update.DevType;
    info.GroupID = update.GroupID;
    info.IconType = update.IconType;
    info.UpdateValueA = update.UpdateValueA;

    const auto& last = update.Tail.Last;
    info.UpdateValueB = last.UpdateValueB;
    info.FeeFlag = last.FeeFlag;
    info.FeeByte = last.FeeByte;
    info.FeeMonths = last.FeeMonths;
    info.FeeDays = last.FeeDays;
    info.FeeStartTime = last.FeeStartTime;

    if (update.DevType == DEV_TYPE_1)
        UpdateNameTables(info.Layout1, update);
    else if (update.DevType == DEV_TYPE_DVS)
        UpdateNameTables(info.Layout3, update);
}

}  // namespace

void CVehicleBase::RefreshFrom(const CVehicleBase& source) {
    const CAutoLock sourceLock(&source.m_lock);
    const CAutoLock lock(&m_lock);
    SetDevInfo(source.GetDeviceInfo());
    SetVehicleGPS(source.GetVehicleGPS());
    m_status.UpdateVehiRunning(source.GetVehiRunning(), /*onlyIfNewer=*/true);
    CopyVehicleDevList(source.m_devices);
}

ReportLines CVehicleBase::GetReportLines() const {
    return {reinterpret_cast<const std::byte*>(&m_lock),
            static_cast<const std::byte*>(m_devices.EndOfFirst())};
}

void CVehicleBase::SetDevInfo(const _tagGPSDevInfo* info) {
    if (info == nullptr)
        return;
    const CAutoLock lock(&m_lock);
    m_info = *info;
    m_status.CheckCostsStatus(&m_info);
}

void CVehicleBase::UpdateDevInfo(const _tagGPSDEVDevInfo* update) {
    if (update == nullptr)
        return;
    const CAutoLock lock(&m_lock);
    UpdateRecord(m_info, *update);
    m_status.CheckCostsStatus(&m_info);
}

std::string CVehicleBase::GetVehiNumber() const {
    const CAutoLock lock(&m_lock);
    return std::string(FieldText(m_info.VehiNumber));
}

void CVehicleBase::SetVehiFixGPS(int value1, int value2, int value3, int value4) {
    const CAutoLock lock(&m_lock);
    m_info.FixGps1 = static_cast<std::uint8_t>(value1);
    m_info.FixGps2 = static_cast<std::uint8_t>(value2);
    m_info.FixGps3 = value3;
    m_info.FixGps4 = value4;
}

int CVehicleBase::GetCostsStatus() const {
    const CAutoLock lock(&m_lock);
    return m_status.GetCostsStatus();
}

void CVehicleBase::GetConstsStatus(int& state, int& days) const {
    const CAutoLock lock(&m_lock);
    m_status.GetConstsStatus(state, days);
}

bool CVehicleBase::IsArrears() const {
    const CAutoLock lock(&m_lock);
    return m_status.IsArrears();
}

void CVehicleBase::SetVehiIDNO(std::string_view idno) {
    // By way of a copy, because the text may be the member itself.
    char field[sizeof(m_idno)] = {};
    CopyText(field, idno, CP_THREAD_ACP);
    const CAutoLock lock(&m_lock);
    CopyField(m_idno, field);
}

void CVehicleBase::CopyVehiIDNO(const CVehicleBase& source) {
    const CAutoLock sourceLock(&source.m_lock);
    const CAutoLock lock(&m_lock);
    CopyField(m_idno, source.m_idno);
}
