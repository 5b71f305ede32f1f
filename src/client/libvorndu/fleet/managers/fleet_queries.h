/// The filters and counts that the two managers share. A unit is a device or a vehicle.
#pragma once

#include <vorndu/fleet_filters.h>
#include <vornplatform/vornplatform.h>

/// The flag that lets a device type pass; 0 when none does.
constexpr int FilterFlagOfType(int type) {
    switch (type) {
        case DEV_TYPE_1:
            return FILTER_TYPE_1;
        case DEV_TYPE_2:
            return FILTER_TYPE_2;
        case DEV_TYPE_DVS:
            return FILTER_TYPE_DVS;
        case DEV_TYPE_4:
            return FILTER_TYPE_4;
        default:
            return 0;
    }
}

/// A null unit passes no filter.
template <class Unit>
bool IsMatchOnline(const Unit* unit, int flags) {
    return unit != nullptr && (flags & (unit->GetOnline() ? FILTER_ONLINE : FILTER_OFFLINE)) != 0;
}

template <class Unit>
bool IsMatchDevType(const Unit* unit, int flags) {
    return unit != nullptr && (flags & FilterFlagOfType(unit->GetDevType())) != 0;
}

template <class Unit>
bool IsMatchDevArrears(const Unit* unit, int flags) {
    return unit != nullptr && (flags & unit->GetCostsStatus()) != 0;
}

/// The three filters together; see <vorndu/fleet_filters.h>.
struct FleetFilter {
    int Online;
    int Type;
    int Arrears;
};

template <class Unit>
bool IsMatchDev(const Unit* unit, const FleetFilter& filter) {
    return IsMatchOnline(unit, filter.Online) && IsMatchDevType(unit, filter.Type) &&
           IsMatchDevArrears(unit, filter.Arrears);
}

/// Whether the unit has a disk alarm to show. One that the user has shielded has no text.
template <class Unit>
bool ShowsDiskAlarm(Unit& unit) {
    CString text;
    return unit.IsDiskAlarm(text) && !text.IsEmpty();
}

struct FleetCounts {
    int Total = 0;
    int Online = 0;
    int Lost = 0;
    int DiskAlarm = 0;

    template <class Unit>
    void Add(Unit& unit) {
        ++Total;
        Online += unit.GetOnline() ? 1 : 0;
        Lost += unit.IsLost() ? 1 : 0;
        DiskAlarm += ShowsDiskAlarm(unit) ? 1 : 0;
    }

    void CopyTo(int& total, int& online, int& lost, int& diskAlarm) const {
        total = Total;
        online = Online;
        lost = Lost;
        diskAlarm = DiskAlarm;
    }
};
