// The vehicle's running state, and what follows from it.
#include <algorithm>

#include <vorndu/gps.h>
#include <vorndu/measurement_texts.h>

#include "fleet/model/vehicle.h"
#include "fleet/texts/status_walk.h"
#include "foundation/bad_input.h"
#include "foundation/debug_print.h"
#include "foundation/encodings.h"
#include "settings/user/server_version.h"

namespace {

// Bytes outside A to Z pass unchanged, so the locale plays no part and multi-byte text is not
// altered.
constexpr char AsciiLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// Texts of different length are unequal. The plain comparison first merely saves the
// letter-by-letter one when the case already agrees.
bool EqualInEitherCase(std::string_view a, std::string_view b) {
    return a == b || std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

bool IsOnline(const CDevBase& device) {
    return device.GetOnline() != 0;
}

bool HasFix(const CDevBase& device) {
    return IsValidGPS(device.GetVehiRunning()->Gps) != 0;
}

_tagGPSTime TimeOf(const CDevBase& device) {
    return device.GetVehiRunning()->Gps.Time;
}

// Strictly earlier: equal times give false, which is why ties fall to the first device in
// ChooseDevice.
bool IsEarlier(const CDevBase& a, const CDevBase& b) {
    return CompareGPSTimeEx(TimeOf(a), TimeOf(b)) < 0;
}

/// The device whose state is shown, or null for the vehicle's own.
const CDevBase* ChooseDevice(const CDevBase& first, const CDevBase& second) {
    // A fix outranks being online: an offline device with a fix is chosen over an online one
    // without.
    if (HasFix(first) != HasFix(second))
        return HasFix(first) ? &first : &second;
    // Alike in both respects, so the later report decides, and the first device wins a tie.
    if (IsOnline(first) == IsOnline(second))
        return IsEarlier(first, second) ? &second : &first;
    // One is online and the other is not, but neither has a fix, so the vehicle's own state is
    // shown.
    if (!HasFix(first))
        return nullptr;
    return IsOnline(first) ? &first : &second;
}

// Only the first year together with day 0 counts as no date; day 1 of the first year is a date.
bool HasDate(const _tagGPSTime& time) {
    return time.Year() != _tagGPSTime::kFirstYear || time.Day() != 0;
}

/// The debug line of a verdict, for the vehicle's name and the device's IDNO; null for none.
const WCHAR* DebugFormatOf(CGpsSource::Verdict verdict) {
    // Verdicts without a line of their own, Refused among them, give null, and IsEnableGPS then
    // prints nothing.
    switch (verdict) {
        case CGpsSource::Verdict::SourceHasFix:
            return _T("%s SUCCESS====== GPS DEVICE ID [%s]");
        case CGpsSource::Verdict::SourceChanged:
            return _T("%s SUCCESS======= GPS DEVICE ID [%s]");
        case CGpsSource::Verdict::SourceLacksFix:
            return _T("%s FAIL====== GPS DEVICE ID [%s]");
        default:
            return nullptr;
    }
}

}  // namespace

// False does not mean that nothing changed: the vehicle's own state takes the report before the
// device is looked up, so it is updated even if no device has that IDNO. Only a null state leaves
// everything as it was.
bool CVehicleBase::UpdateVehiRunning(const _GPSVehicleState* state, bool onlyIfNewer) {
    if (state == nullptr)
        return false;
    const std::string_view idno = FieldText(state->DevIDNO);

    const CAutoLock lock(&m_lock);
    m_status.UpdateVehiRunning(state, onlyIfNewer);
    // Letter case is ignored, so a report for "ab12" reaches the device listed as "AB12".
    CDevBase* const device = m_devices.FindFirst(
        [idno](const CDevBase& listed) { return EqualInEitherCase(listed.GetIDNOView(), idno); });
    if (device == nullptr)
        return false;
    device->UpdateVehiRunning(state, onlyIfNewer);
    return true;
}

// Only the first two devices are ever weighed; with fewer than two the vehicle's own state is
// returned. The lock covers the choice, not what the caller later reads through the pointer.
const _GPSVehicleState* CVehicleBase::GetVehiRunning() const {
    const CAutoLock lock(&m_lock);
    const CDevBase* chosen =
        m_devices.size() >= 2 ? ChooseDevice(*m_devices[0], *m_devices[1]) : nullptr;
    return chosen != nullptr ? chosen->GetVehiRunning() : m_status.GetVehiRunning();
}

// This flag belongs to the vehicle's own state, even when GetVehiRunning returns that of a device.
bool CVehicleBase::GetUpdateVehiRunning() const {
    const CAutoLock lock(&m_lock);
    return m_status.GetUpdateVehiRunning();
}

void CVehicleBase::SetUpdateVehiRunning(int value) {
    const CAutoLock lock(&m_lock);
    m_status.SetUpdateVehiRunning(value);
}

bool CVehicleBase::IsVehiRunningValid() const {
    const CAutoLock lock(&m_lock);
    return m_status.IsRunningValid();
}

// The choice differs from ChooseDevice: the fix plays no part here, so the time may come from
// another device than the state shown.
_tagGPSTime CVehicleBase::GetVehiTime() const {
    const CAutoLock lock(&m_lock);
    if (m_devices.size() >= 2) {
        const CDevBase& first = *m_devices[0];
        const CDevBase& second = *m_devices[1];
        if (IsOnline(first) != IsOnline(second))
            return TimeOf(IsOnline(first) ? first : second);
        // With both online or both offline, the second device's time counts only if it is later.
        // Otherwise the vehicle's own time is used, not that of the first device.
        if (IsEarlier(first, second))
            return TimeOf(second);
    }
    return m_status.GetVehiRunning()->Gps.Time;
}

CString CVehicleBase::GetVehiTimeText() const {
    const _tagGPSTime time = GetVehiTime();
    if (!HasDate(time))
        return {};
    return FormatGpsTimeEx(Vonvert2SystemTime(time));
}

bool CVehicleBase::IsVehiTimeValid() const {
    return HasDate(GetVehiTime());
}

// The held position is the last resort of GetGPSAddress. Null leaves the earlier one in place.
bool CVehicleBase::SetVehicleGPS(const _tagGPSVehicleGps* gps) {
    if (gps == nullptr)
        return false;
    Store(m_heldGps, *gps);
    return true;
}

bool CVehicleBase::IsEnableGPS(const _GPSVehicleState& state) {
    // With a V6 server the report is accepted without being put to m_gpsSource.
    if (g_serverVersion.IsSvrVerV6())
        return true;

    CAutoLock lock(&m_lock);
    const CGpsSource::Verdict verdict = m_gpsSource.Judge(state);
    // The verdict is a local value, so the lock need not be held while the debug line is formatted
    // and printed.
    lock.Unlock();

    if (const WCHAR* format = DebugFormatOf(verdict))
        DebugPrint(format, GetVehiName(), AnsiText(FieldText(state.DevIDNO)));
    // Only Refused turns a report down; SourceLacksFix is accepted although its debug line says
    // FAIL.
    return verdict != CGpsSource::Verdict::Refused;
}

bool CVehicleBase::IsDiskAlarm(CString& text) {
    const CAutoLock lock(&m_lock);
    // Without an online device or a last video device the result is false and the text stays as
    // the caller passed it.
    const CDevBase* device = GetOnline() ? GetLastVideoDev() : nullptr;
    return device != nullptr && FormatDiskAlarmStatus(device->GetVehiRunning()->Gps, *this, text);
}

bool CVehicleBase::GetLostInfo(_tagGPSTime& time, int& seconds) const {
    const CAutoLock lock(&m_lock);
    // The order matters: time and seconds are handed on only for a valid state of an offline
    // vehicle, and otherwise keep the caller's values. Validity is that of the vehicle's own
    // state, while the record tested may be a device's.
    return IsVehiRunningValid() && !GetOnline() &&
           IsReportOverdue(*GetVehiRunning(), time, seconds);
}

// Three sources in order: the vehicle's own position if it is valid, then the stored address, then
// the position left by SetVehicleGPS.
CString CVehicleBase::GetGPSAddress() const {
    const _tagGPSVehicleGps own = LoadOwnGps();
    if (IsValidLastGPS(own))
        return FormatGPSToStrEx(own);
    const CString address = GetStoredAddress();
    return address.IsEmpty() ? FormatGPSToStrEx(Load(m_heldGps)) : address;
}
