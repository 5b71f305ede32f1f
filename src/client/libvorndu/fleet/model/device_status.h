#pragma once

#include <vorndu/device_records.h>
#include <vorndu/gps_records.h>

struct _tagGPSDevInfo;

/// The latest running state of a device or a vehicle, and the state of a vehicle's service fee.
/// It takes no lock; its owner does.
class CDevStatus {
public:
    /// Answers whether the state was stored. `onlyIfNewer` holds only once a valid position has
    /// been stored, since a device that has had no fix may have had a wrong clock too.
    bool UpdateVehiRunning(const _GPSVehicleState* state, bool onlyIfNewer);

    /// Never null, and the same for the holder's life. All zero before the first update.
    const _GPSVehicleState* GetVehiRunning() const { return &m_state; }

    /// Whether the stored sample is all zero but for its time.
    bool IsGpsEmpty() const;
    /// Whether the stored sample is not empty and has a year and a month.
    bool IsRunningValid() const;

    /// Whether a state was stored since SetUpdateVehiRunning, which ignores its value.
    bool GetUpdateVehiRunning() const { return m_updated; }
    void SetUpdateVehiRunning(int /*value*/) { m_updated = false; }

    /// Works out the fee state as of now. Without a fee period the days left stay as they were.
    void CheckCostsStatus(const _tagGPSDevInfo* info);
    void GetConstsStatus(int& state, int& daysLeft) const;
    int GetCostsStatus() const { return m_feeState; }
    bool IsArrears() const { return m_feeState == FEE_STATE_OVERDUE; }

private:
    FeeState m_feeState = FEE_STATE_NORMAL;
    int m_daysLeft = 0;
    bool m_updated = true;
    bool m_firstUpdate = true;
    _GPSVehicleState m_state{};
};

/// The lost test of an offline device or vehicle: whether its last report is older than the
/// DevLostTime setting allows. Only then do the outputs get the report's time and its age.
bool IsReportOverdue(const _GPSVehicleState& report, _tagGPSTime& time, int& seconds);
