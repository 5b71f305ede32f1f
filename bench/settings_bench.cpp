/*
 * Times the read of a cached setting and the lookup of an alarm type in the two shield lists, and
 * checks that neither call allocates. The lists belong to the process, so the lookup benchmark
 * fills them before its loop and empties them after it.
 */
#include <numeric>

#include "budgets.h"
#include "support/client.h"

namespace {

void ReadCachedKey(benchmark::State& state) {
    test::StartClient();
    for (auto _ : state)
        benchmark::DoNotOptimize(COMMONINI_ReadIniInt(INI_KEY_DEVICE_LOST_HOURS));
}

/// With fifty types in each list, asked in turn for types that are in one of them or in neither.
void FindAlarmType(benchmark::State& state) {
    test::StartClient();
    int serverTypes[50];
    std::iota(std::begin(serverTypes), std::end(serverTypes), 1);
    COMMONSHIELD_SetListAlarmShield(serverTypes, 50);
    CString localTypes;
    for (int type = 200; type < 250; ++type)
        localTypes.AppendFormat(_T("%d,"), type);
    COMMONSHIELD_WriteAlarmShield(localTypes);

    int type = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(COMMONSHIELD_FindAlarmType(type));
        // 7 and 312 have no common factor, so all types from 0 to 311 come up before one repeats:
        // 0, 7, and so on to 308, then 3. Of these 312, 100 are in a list.
        type = (type + 7) % 312;
    }

    // The other benchmarks run in this process too.
    COMMONSHIELD_SetListAlarmShield(nullptr, 0);
    COMMONSHIELD_WriteAlarmShield(_T(""));
}

void CountAllocations(benchmark::State& state) {
    test::StartClient();
    // The first read may allocate to fill the cache, so it comes before the count.
    COMMONINI_ReadIniInt(INI_KEY_DEVICE_LOST_HOURS);
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        COMMONINI_ReadIniInt(INI_KEY_DEVICE_LOST_HOURS);
        COMMONSHIELD_FindAlarmType(ALARM_TYPE_OVERSPEED);
        bench::SetFigure(state, static_cast<double>(bench::Allocations() - before));
    }
}

const bench::TimeBudget kReadCachedKey("COMMONINI_ReadIniInt, cached", ReadCachedKey, 0.3);
const bench::TimeBudget kFindAlarmType("COMMONSHIELD_FindAlarmType", FindAlarmType, 0.3);
const bench::CountBudget kAllocations("COMMONINI_ReadIniInt and COMMONSHIELD_FindAlarmType",
                                      CountAllocations, 0, "allocations");

}  // namespace
