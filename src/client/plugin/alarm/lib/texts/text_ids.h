/// The ids of the texts that more than one file of the plug-in shows.
#pragma once

enum SharedAlarmTextId {
    kTextCountUnit = 64008,
};
