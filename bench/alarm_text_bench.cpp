#include <iterator>
#include <string>

#include "budgets.h"
#include "support/alarm_plugin.h"
#include "support/client.h"
#include "support/fleet.h"

namespace {

constexpr int kDeviceId = 11;

/// Starts both libraries with one vehicle, whose device reports the alarms.
void StartWithOneVehicle() {
    test::StartClient();
    test::StartAlarmPlugin();
    test::RegisterFleet({});
    test::RegisterVehicle("V1", test::VehicleRecord(1),
                          {test::DeviceRecord(kDeviceId, "D11", "V1")});
}

/// Formats the alarm over and over, once it has been seen to get a detail.
void FormatOverAndOver(benchmark::State& state, const _tagAlarmInfo& alarm) {
    _tagAlarmText text{};
    WCHAR detail[MAX_PATH] = {};
    const auto format = [&] {
        return PA_FormatAlarmString(&alarm, kDeviceId, &text, detail, MAX_PATH);
    };
    format();
    if (detail[0] == 0)
        state.SkipWithError("the alarm got no detail");

    for (auto _ : state)
        benchmark::DoNotOptimize(format());
}

void FormatSpeedAlarm(benchmark::State& state) {
    StartWithOneVehicle();
    _tagAlarmInfo alarm = test::AlarmOfType(ALARM_TYPE_OVERSPEED);
    alarm.Param1 = 12345;
    FormatOverAndOver(state, alarm);
}

const bench::TimeBudget kFormat("PA_FormatAlarmString, speed alarm with its detail",
                                FormatSpeedAlarm, 8);

/// The user's map, of markers, lines and points in turn. The alarm's object is one in the middle.
class UserMap {
public:
    explicit UserMap(int size) : m_size(size) {
        _tagGPSMapMarker object{};
        for (int id = 1; id <= size; ++id) {
            object.ID = id;
            object.Type = kTypes[id % std::size(kTypes)];
            test::SetField(object.Name, "Object " + std::to_string(id));
            COMMONMYMAP_AddMapMarker(object);
        }
    }
    ~UserMap() {
        for (int id = 1; id <= m_size; ++id)
            COMMONMYMAP_DelMapMarkerEx(id);
    }

    /// An object of this type near the middle of the map.
    int IdOfType(int type) const {
        int id = m_size / 2;
        while (kTypes[id % std::size(kTypes)] != type)
            ++id;
        return id;
    }

private:
    static constexpr int kTypes[] = {MAP_MARKER_TYPE_2, MAP_MARKER_LINE, MAP_MARKER_POINT};
    int m_size;
};

template <int MapSize, int ObjectType>
void FormatAreaAlarm(benchmark::State& state) {
    StartWithOneVehicle();
    const UserMap map(MapSize);
    _tagAlarmInfo alarm = test::AlarmOfType(ALARM_TYPE_200);
    alarm.Param2 = map.IdOfType(ObjectType);
    FormatOverAndOver(state, alarm);
}

constexpr int kSmallMap = 100;
constexpr int kLargeMap = 50'000;
constexpr char kMarkerAlone[] = "PA_FormatAlarmString, area alarm, marker among 100";
constexpr char kLineAlone[] = "PA_FormatAlarmString, area alarm, line among 100";
constexpr char kPointAlone[] = "PA_FormatAlarmString, area alarm, point among 100";

const bench::Yardstick kAreaYardsticks[] = {
    {kMarkerAlone, FormatAreaAlarm<kSmallMap, MAP_MARKER_TYPE_2>},
    {kLineAlone, FormatAreaAlarm<kSmallMap, MAP_MARKER_LINE>},
    {kPointAlone, FormatAreaAlarm<kSmallMap, MAP_MARKER_POINT>},
};

// A text reads its own object in the store, so that a large map costs it little more than a small
// one.
const bench::TimeBudget kAreaTimes[] = {
    {"PA_FormatAlarmString, area alarm, marker among 50,000",
     FormatAreaAlarm<kLargeMap, MAP_MARKER_TYPE_2>, 3, kMarkerAlone},
    {"PA_FormatAlarmString, area alarm, line among 50,000",
     FormatAreaAlarm<kLargeMap, MAP_MARKER_LINE>, 3, kLineAlone},
    {"PA_FormatAlarmString, area alarm, point among 50,000",
     FormatAreaAlarm<kLargeMap, MAP_MARKER_POINT>, 3, kPointAlone},
};

}  // namespace
