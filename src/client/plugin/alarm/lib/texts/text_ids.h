/// The ids of the texts that more than one family of alarms shows.
#pragma once

enum SharedAlarmTextId {
    kTextCountUnit = 64008,
};
