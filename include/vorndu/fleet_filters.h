/// The filters of the vehicle manager and the device manager. Each is a set of flags that names the
/// values which pass, so 0 passes nothing.
#pragma once

#include <vorndu/device_records.h>

enum OnlineFilter : int {
    FILTER_ONLINE = 0x1,
    FILTER_OFFLINE = 0x10,
    FILTER_ANY_ONLINE_STATE = FILTER_ONLINE | FILTER_OFFLINE,
};

/// A type outside DeviceType passes no filter.
enum DeviceTypeFilter : int {
    FILTER_TYPE_1 = 0x1,
    FILTER_TYPE_DVS = 0x10,
    FILTER_TYPE_2 = 0x100,
    FILTER_TYPE_4 = 0x1000,
    FILTER_ANY_TYPE = FILTER_TYPE_1 | FILTER_TYPE_DVS | FILTER_TYPE_2 | FILTER_TYPE_4,
};

/// The flags of the arrears filter are the values of FeeState.
enum ArrearsFilter : int {
    FILTER_NOT_IN_ARREARS = FEE_STATE_NORMAL | FEE_STATE_EXPIRING,
    FILTER_ANY_FEE_STATE = FEE_STATE_NORMAL | FEE_STATE_EXPIRING | FEE_STATE_OVERDUE,
};
