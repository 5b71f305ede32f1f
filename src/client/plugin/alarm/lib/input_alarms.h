#pragma once

#include <vorndu/alarm_types.h>

/// The start type of each IO input, by its index. Further inputs have none.
inline constexpr int kIOInputTypes[] = {
    ALARM_TYPE_IO_1, ALARM_TYPE_IO_2,  ALARM_TYPE_IO_3,  ALARM_TYPE_IO_4,
    ALARM_TYPE_IO_5, ALARM_TYPE_IO_6,  ALARM_TYPE_IO_7,  ALARM_TYPE_IO_8,
    ALARM_TYPE_IO_9, ALARM_TYPE_IO_10, ALARM_TYPE_IO_11, ALARM_TYPE_IO_12,
};
