#include "fleet/texts/status_walk.h"

#include <vorndu/ini_keys.h>

#include "fleet/texts/alarm_bits.h"
#include "fleet/texts/disk_texts.h"
#include "fleet/texts/sample_pieces.h"
#include "fleet/texts/status_lists.h"
#include "fleet/texts/vehicle_pieces.h"
#include "settings/client/feature_bits.h"
#include "settings/store/config_store.h"
#include "settings/user/server_version.h"

namespace {

enum class WalkMode {
    AlarmOnly,  ///< Skips what is never an alarm, and ends at the first alarm.
    Full,
    FullWithTemperature,
};

/// What the device last reported, or the fallback for a null device.
const _tagGPSVehicleGps& SampleOf(const CDevBase* device, const _tagGPSVehicleGps& fallback) {
    return device != nullptr ? device->GetVehiRunning()->Gps : fallback;
}

class StatusWalk {
public:
    StatusWalk(CDevBase& device, const StatusTexts& texts, WalkMode mode)
        : m_device(device), m_vehicle(FindVehicleOf(device)), m_texts(texts), m_mode(mode) {}

    void Run(const _tagGPSVehicleGps& gps) {
        if (HasFullStatus(m_device) && !g_versions.IsVersionBit11())
            WalkDevices(gps);
        else if (m_device.IsDevType2Protocol2())  // Every device, with feature bit 11.
            AddSimpleLayout(gps);
    }

private:
    bool IsFull() const { return m_mode != WalkMode::AlarmOnly; }
    bool IsOver() const { return !IsFull() && !m_texts.Alarm.IsEmpty(); }

    /// Chooses whose sample each part describes, and which part comes first.
    void WalkDevices(const _tagGPSVehicleGps& gps) {
        const bool hasSeveral = m_vehicle != nullptr && m_vehicle->GetDevCount() > 1;
        const _tagGPSVehicleGps& videoGps =
            hasSeveral ? SampleOf(m_vehicle->GetLastVideoDev(), gps) : gps;
        if (hasSeveral && !m_vehicle->IsDevVideoSame()) {
            AddVideoPart(videoGps);
            if (!IsOver())
                AddPositioningPart(SampleOf(m_vehicle->GetLastNoVideoDev(), gps));
        } else {
            AddPositioningPart(gps);
            if (!IsOver())
                AddVideoPart(videoGps);
        }
    }

    /// Each return keeps an alarm-only walk from the rest, and so from storing the flow status
    /// after a speed alarm.
    void AddPositioningPart(const _tagGPSVehicleGps& gps) {
        if (m_device.IsDevType1())
            AddMotion(gps);
        if (IsOver())
            return;

        if (IsFull())
            AddFlagTexts(gps, m_texts.Normal);
        AddFlow(gps);
        if (IsOver())
            return;

        if (m_mode == WalkMode::FullWithTemperature && m_device.IsDevType1() &&
            m_vehicle != nullptr)
            AddTemperatureTexts(gps, *m_vehicle, m_texts.Normal);
        if (!g_versions.IsVersionBit0())
            AddFeeText(m_vehicle, m_texts.Alarm);
        if (IsOver())
            return;

        if (IsFull() && ShowsSwitches())
            AddSwitchTexts(gps, m_texts.Normal);
        AddFenceTexts(gps.Status2, m_texts.Alarm);
        if (!IsOver() && g_serverVersion.IsSvrVerV7())
            AddAlarmBitTexts(gps, m_vehicle, m_texts.Normal, m_texts.Alarm, !IsFull());
    }

    void AddVideoPart(const _tagGPSVehicleGps& gps) {
        if (!m_device.IsSupportVideo())
            return;
        AddDiskTexts(gps, m_device.GetDiskType(), m_texts.Normal, m_texts.Alarm);
        if (!IsFull())
            return;

        AddStringStatus(m_texts.Normal, ModeText(gps), kSpacedComma);
        if (m_vehicle != nullptr) {
            AddIOTexts(gps, *m_vehicle, m_texts.Extra);
            AddChannelTexts(gps, *m_vehicle, m_texts.Extra);
        }
    }

    /// The same in every mode.
    void AddSimpleLayout(const _tagGPSVehicleGps& gps) {
        AddValidityText(gps, m_texts.Normal);
        AddFlow(gps);
        AddFeeText(m_vehicle, m_texts.Alarm);
        AddStringStatus(m_texts.Normal, SecondModeText(gps), kBareComma);
        AddFenceTexts(gps.Status2, m_texts.Alarm);
    }

    void AddMotion(const _tagGPSVehicleGps& gps) {
        if (IsFull()) {
            AddAccText(gps, m_texts.Normal);
            AddValidityText(gps, m_texts.Normal);
        }
        AddSpeedTexts(gps, m_texts.Normal, m_texts.Alarm);
    }

    void AddFlow(const _tagGPSVehicleGps& gps) {
        if (g_config.ReadIniInt(INI_KEY_3G_NETWORK_JUDGE) != 0)
            m_device.SetFlowStatus(AddFlowTexts(gps, m_texts.Alarm));
    }

    bool ShowsSwitches() const {
        return g_serverVersion.IsSvrVerV7() && m_device.IsProtocol6() &&
               g_config.ReadIniInt(INI_KEY_MAP_TIP_ADDEND_INFO) != 0;
    }

    CDevBase& m_device;
    CVehicleBase* const m_vehicle;
    const StatusTexts m_texts;
    const WalkMode m_mode;
};

}  // namespace

void FormatStatus2String(const _tagGPSVehicleGps& gps, CDevBase& device, const StatusTexts& texts,
                         bool withTemperature) {
    const WalkMode mode = withTemperature ? WalkMode::FullWithTemperature : WalkMode::Full;
    StatusWalk(device, texts, mode).Run(gps);
}

bool IsAlarmStatus(const _tagGPSVehicleGps& gps, CDevBase* device) {
    if (device == nullptr)
        return false;
    CString normal;
    CString alarm;
    CString extra;
    StatusWalk(*device, {normal, alarm, extra}, WalkMode::AlarmOnly).Run(gps);
    return !alarm.IsEmpty();
}

bool FormatDiskAlarmStatus(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle, CString& alarm) {
    const CDevBase* device = vehicle.GetLastVideoDev();
    CString normal;
    return device != nullptr && AddDiskTexts(gps, device->GetDiskType(), normal, alarm);
}
