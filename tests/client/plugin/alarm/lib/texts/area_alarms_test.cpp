#include <algorithm>
#include <atomic>
#include <climits>
#include <map>
#include <string>
#include <thread>

#include <vorndu/my_map.h>

#include "alarm_texts_fixture.h"
#include "allocated_bytes.h"
#include "support/client.h"
#include "support/fleet.h"

namespace test {
namespace {

TEST_F(AlarmTexts, AnAreaIsAMapObjectOrElseARegionOrElseANumber) {
    AddMapObject(5, 2, "Depot");
    AddMapObject(6, 4, "Route");
    AddMapObject(9, 7, "Odd");
    AddRegion(5, u"Hidden");
    AddRegion(7, u"North");
    AddRegion(8, std::u16string(128, u'r'));
    const auto area = [](int id) { return Show({.Type = 200, .Param2 = id}).Detail; };
    EXPECT_EQ(area(5), "<84152>(Depot),<84120>(<84125>)");
    EXPECT_EQ(area(6), "<84153>(Route),<84120>(<69110>)");
    EXPECT_EQ(area(9), "<84152>(Odd),<84120>()");
    EXPECT_EQ(area(7), "<84152>(North),<84120>(<84155>)");
    EXPECT_EQ(area(8), "<84152>(" + std::string(128, 'r') + "),<84120>(<84155>)");
    EXPECT_EQ(area(-9), "<84121>(-9),<84120>(<84123>)");
    EXPECT_EQ(Show({.Type = 308, .Param2 = 7}).Detail, "<84152>(North),<84120>(<84155>), <84139>");
}

TEST_F(AlarmTexts, EachAreaAlarmHasItsNameAndItsFormOfDetail) {
    AddMapObject(5, 2, "Depot");
    const std::string area = "<84152>(Depot),<84120>(<84125>)";
    const std::string speeds = ", <32101>(80km/h), <32100>(85km/h)";
    const std::string counts = "<84122>(2),<20001>(5)<64008>";
    const struct {
        int Type;
        int Param3;
        std::string Name;
        std::string Detail;
    } cases[] = {
        {200, 0, "<84100>", area},
        {211, 0, "<84111>", area + ",<84130>(<84131>)"},
        {211, 5, "<84111>", area},
        {212, 1, "<84112>", area + ",<84130>(<84132>)"},
        {213, 0, "<84113>", counts},
        {213, 1, "<84133>", counts},
        {213, 9, "", counts},
        {300, 80, "<31148>", area + speeds},
        {301, 80, "<31149>", area + speeds},
        {302, 0, "<31150>", area + ", <84130>(<84131>)"},
        {302, 7, "<31150>", ""},
        {303, 1, "<31151>", area + ", <84130>(<84132>)"},
        {304, 0, "<31152>", kKept},
        {305, 0, "<31153>", kKept},
        {306, 0, "<31154>", kKept},
        {307, 0, "<31155>", kKept},
        {308, 0, "<31164>", "<84152>(Depot),<84120>(<84156>), <84139>"},
        {308, 1, "<31164>", "<84152>(Depot),<84120>(<84156>), <84140>"},
        {308, 2, "<31164>", ""},
        {309, 80, "<31162>", area + speeds},
        {310, 80, "<31163>", area + speeds},
        {311, 80, "<31165>", "<32102>(<32105>)" + speeds},
    };
    for (const auto& [type, param3, name, detail] : cases) {
        const Alarm alarm{
            .Type = type, .Param1 = 2, .Param2 = 5, .Param3 = param3, .SpeedFuel = 0x4000 | 857};
        ExpectStartAndEnd(alarm, type + 50, name, detail);
    }
}

TEST_F(AlarmTexts, AnAreaDeletedWhileTheAlarmIsFormattedIsWholeOrNotFound) {
    // The other thread adds the line before each alarm and deletes it while the alarm is being
    // formatted, a little later each time, so that the deletion falls at each step of the
    // formatting. It adds the line again only for the next alarm.
    constexpr int kAlarms = 2000;
    constexpr int kDelays = 100;
    constexpr int kDelayStep = 100;
    std::atomic<int> added = 0;
    std::atomic<int> formatted = 0;
    const auto waitFor = [](const std::atomic<int>& count, int value, const auto& stopped) {
        while (count.load() != value && !stopped())
            std::this_thread::yield();
    };
    const std::jthread map([&](const std::stop_token& stop) {
        const auto stopped = [&stop] { return stop.stop_requested(); };
        for (int alarm = 0; !stopped(); ++alarm) {
            waitFor(formatted, alarm, stopped);
            AddMapObject(5, 4, "Route");
            ++added;
            for (int delay = alarm % kDelays * kDelayStep; delay > 0; --delay)
                (void)added.load();
            COMMONMYMAP_DelMapMarkerEx(5);
        }
    });
    const std::string whole = "<84153>(Route),<84120>(<69110>)";
    const std::string notFound = "<84121>(5),<84120>(<84123>)";
    for (int alarm = 0; alarm < kAlarms; ++alarm, ++formatted) {
        waitFor(added, alarm + 1, [] { return false; });
        ASSERT_THAT(Show({.Type = 200, .Param2 = 5}).Detail, testing::AnyOf(whole, notFound));
    }
}

TEST_F(AlarmTexts, AnAreaReloadedWhileTheAlarmIsFormattedIsWholeOrTheRegionOfItsId) {
    // The other thread reloads the marker as a client does: it deletes it, works a while and adds
    // it again. The deletion falls a little later each time, so that it comes at each of the
    // questions that the formatting asks the store, and the marker stays away from no time at all
    // to about as long as an alarm takes. While it is away, the store names the region of that key
    // for its id and gives no kind. A reload waits for a whole alarm after the last one, so that no
    // alarm sees the marker go twice: the alarm under way at an addition may have begun before it.
    constexpr int kAlarmsBetweenReloads = 2;
    constexpr int kDelays = 30;
    constexpr int kDelayStep = 3;
    constexpr int kAbsences[] = {0,  1,  2,  3,  4,  5,  6,  8,  10, 12,
                                 15, 19, 24, 30, 38, 48, 60, 76, 96};
    constexpr int kReloads = 12000;
    AddMapObject(5, 2, "Depot");
    AddRegion(5, u"Hidden");
    // The thread's work is the store's own, so that it takes as long as the formatting's questions
    // in every build. It takes no lock, so that it does not fall in step with them.
    _tagGPSMapMarker record{};
    SetField(record.Name, "Depot");
    const auto work = [&record](int steps) {
        for (int step = 0; step < steps; ++step)
            (void)COMMONMYMAP_GetMarkerName(record);
    };
    std::atomic<int> formatted = 0;
    std::atomic<int> reloaded = 0;
    const std::jthread map([&](const std::stop_token& stop) {
        for (int reload = 0; !stop.stop_requested(); ++reload, ++reloaded) {
            const int before = formatted.load();
            while (formatted.load() < before + kAlarmsBetweenReloads && !stop.stop_requested())
                std::this_thread::yield();
            work(reload % kDelays * kDelayStep);
            COMMONMYMAP_DelMapMarkerEx(5);
            work(kAbsences[reload / kDelays % std::size(kAbsences)]);
            AddMapObject(5, 2, "Depot");
        }
    });
    const std::string whole = "<84152>(Depot),<84120>(<84125>)";
    const std::string region = "<84152>(Hidden),<84120>(<84155>)";
    // On a busy machine the other thread may not run for a while, so the alarms go on until it has
    // reloaded the marker at each step, and each one lets it run.
    while (reloaded.load() < kReloads) {
        ASSERT_THAT(Show({.Type = 200, .Param2 = 5}).Detail, testing::AnyOf(whole, region));
        ++formatted;
        std::this_thread::yield();
    }
}

TEST_F(AlarmTexts, AnAreaReplacedWhileTheAlarmIsFormattedIsOneObjectAlmostAlways) {
    // The other thread replaces the object, as fast as it can, by a line, a marker and a point in
    // turn, so that the replacements fall at every step of the formatting, and often more than one
    // in one alarm. No user or server replaces an object so fast; one alarm in a hundred may join
    // two objects then.
    constexpr int kAlarms = 5000;
    constexpr int kMostAlarms = 100 * kAlarms;
    constexpr int kAlarmsForOneMixed = 100;
    struct Object {
        int Type;
        const char* Name;
        std::string Detail;
    };
    const Object objects[] = {
        {4, "Route", "<84153>(Route),<84120>(<69110>)"},
        {2, "Depot", "<84152>(Depot),<84120>(<84125>)"},
        {1, "Stop", "<84152>(Stop),<84120>(<69109>)"},
    };
    AddMapObject(5, objects[0].Type, objects[0].Name);
    std::atomic<int> replaced = 0;
    const std::jthread map([&](const std::stop_token& stop) {
        for (int next = 1; !stop.stop_requested(); next = (next + 1) % 3, ++replaced)
            AddMapObject(5, objects[next].Type, objects[next].Name);
    });
    while (replaced.load() == 0)
        std::this_thread::yield();
    // Not found when the object changed at each of several readings.
    const std::string notFound = "<84121>(5),<84120>(<84123>)";
    // On a busy machine the other thread may not run for a while, so the alarms go on until both a
    // line and a point have been seen, as they would be in a few alarms on an idle one.
    const auto hasSeenBothSides = [&](const std::map<std::string, int>& seen) {
        return seen.contains(objects[0].Detail) && seen.contains(objects[2].Detail);
    };
    std::map<std::string, int> seen;
    int alarms = 0;
    for (; alarms < kAlarms || (!hasSeenBothSides(seen) && alarms < kMostAlarms); ++alarms)
        ++seen[Show({.Type = 200, .Param2 = 5}).Detail];
    int mixed = 0;
    for (const auto& entry : seen) {
        const std::string& detail = entry.first;
        const bool isOneObject = std::ranges::any_of(
            objects, [&](const Object& object) { return detail == object.Detail; });
        if (!isOneObject && detail != notFound)
            mixed += entry.second;
    }
    EXPECT_LE(mixed * kAlarmsForOneMixed, alarms) << mixed << " of " << alarms << " mixed";
    EXPECT_TRUE(hasSeenBothSides(seen));
}

TEST_F(AlarmTexts, AnAreaTextAllocatesNoMoreInALargeMap) {
    // A marker, a line and a point, each among the others of its type and of the other types.
    const auto addObjects = [](int first, int last) {
        constexpr int kTypes[] = {2, 4, 1};
        for (int id = first; id <= last; ++id)
            AddMapObject(id, kTypes[id % 3], "Object " + std::to_string(id));
    };
    const auto formatAreas = [] {
        for (const int id : {51, 52, 53})
            (void)Show({.Type = 200, .Param2 = id});
    };
    addObjects(1, 100);
    formatAreas();  // So that the texts that the language gives are in its cache.
    const std::size_t amongFew = BytesAllocatedBy(formatAreas);
    addObjects(101, 50'000);
    const std::size_t amongMany = BytesAllocatedBy(formatAreas);
    EXPECT_LT(amongMany, 2 * amongFew) << amongFew << " bytes among 100 objects";
}

TEST_F(AlarmTexts, AnAreaIsALineByItsTypeWhereItsKindIsSharedByAnotherType) {
    // The map store's language names type 2 alone, so that a line's kind, empty, is that of the
    // other types as well.
    WriteFile(kLanguageFile, "[STRING]\n84125=Area\n");
    AddMapObject(5, 4, "Route");
    AddMapObject(6, 7, "Odd");
    AddMapObject(7, 1, "Stop");
    AddMapObject(8, 2, "Depot");
    const auto area = [](int id) { return Show({.Type = 200, .Param2 = id}).Detail; };
    EXPECT_EQ(area(5), "<84153>(Route),<84120>()");
    EXPECT_EQ(area(6), "<84152>(Odd),<84120>()");
    EXPECT_EQ(area(7), "<84152>(Stop),<84120>()");
    EXPECT_EQ(area(8), "<84152>(Depot),<84120>(Area)");
}

TEST_F(AlarmTexts, ARoadKindWithoutATextIsEmpty) {
    EXPECT_EQ(Show({.Type = 311, .Param1 = INT_MAX}).Detail,
              "<32102>(), <32101>(0km/h), <32100>(0km/h)");
}

}  // namespace
}  // namespace test
