// The vehicle manager with large fleets, one device to a vehicle.
#include <algorithm>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "budgets.h"
#include "support/fleet.h"

namespace {

// Ten times apart, so that a cost per vehicle that grows with the fleet shows when the two are
// compared.
constexpr int kSmallFleet = 10'000;
constexpr int kLargeFleet = 100'000;
constexpr int kGroups = 100;

std::string DeviceIdno(int id) {
    // Nine digits for each id used here, as in 500000001, while the vehicles' own numbers have
    // eight, so the two never coincide.
    return std::to_string(500'000'000 + id);
}

/// The client's own objects, in no order. While they live, the manager may hold copies of them.
class Fleet {
public:
    explicit Fleet(int size) {
        for (int id = 1; id <= size; ++id) {
            const std::string idno = std::to_string(10'000'000 + id);
            auto record = test::VehicleRecord(id, "Vehicle " + std::to_string(id));
            // Gives 1 to 100, the ids of the groups made below: vehicle 99 goes to group 100 and
            // vehicle 100 to group 1.
            record.GroupID = 1 + id % kGroups;
            test::SetField(record.Layout1.InfoText2, "Driver's name");
            test::SetField(record.Layout1.InfoText8, "Haulage");
            auto device = test::DeviceRecord(id, DeviceIdno(id), idno);
            test::SetField(device.SimNo, "13900000000");
            test::SetField(device.ChnList, "1,2,3,4");
            m_vehicles.push_back(test::MakeVehicle(idno, record, {device}));
        }
        // The generator has its default seed, so the order is mixed but the same in each run.
        std::shuffle(m_vehicles.begin(), m_vehicles.end(), std::mt19937());
        for (int id = 1; id <= kGroups; ++id)
            m_groups.push_back(test::MakeGroup(id, 0, "Depot " + std::to_string(id)));
    }
    // Runs before the members are destroyed, so the manager is emptied while the client's objects
    // still exist.
    ~Fleet() { test::RegisterFleet({}); }

    void Register() const {
        test::RegisterFleet(test::HandlesOf(m_vehicles), test::HandlesOf(m_groups));
    }

private:
    std::vector<test::Owned> m_vehicles;
    std::vector<test::Owned> m_groups;
};

/// One report for each device, in random order.
std::vector<_GPSVehicleState> Reports(int size) {
    std::vector<_GPSVehicleState> reports;
    for (int id = 1; id <= size; ++id)
        reports.push_back(test::Report(DeviceIdno(id)));
    // Another seed than the fleet's, so that the reports do not follow the order in which the
    // vehicles were registered.
    std::shuffle(reports.begin(), reports.end(), std::mt19937(1));
    return reports;
}

// Takes the way of a real report: the device's number leads to the vehicle, which then gets the
// report. The final 0 is the argument that the example client labels onlyIfNewer, so the same
// reports can be pushed on every pass.
void Push(const std::vector<_GPSVehicleState>& reports) {
    for (const auto& report : reports)
        COMMONVEHICLE_UpdateVehiRunning(COMMONMGRVEHI_FindVehicleFromDev(report.DevIDNO), &report,
                                        0);
}

// The yardstick for a report: take a lock, find the device in an ordered map and store two copies
// of the report. The budgets allow the vehicle manager 1.25 times this.
template <int Size>
void PlainMap(benchmark::State& state) {
    const auto reports = Reports(Size);
    std::mutex mutex;
    std::map<std::string, std::pair<_GPSVehicleState, _GPSVehicleState>> states;
    // Creates the entry in advance, so that the timed find always succeeds and no node is
    // allocated in the loop.
    for (int id = 1; id <= Size; ++id)
        states[DeviceIdno(id)];
    for (auto _ : state) {
        for (const auto& report : reports) {
            const std::lock_guard lock(mutex);
            states.find(report.DevIDNO)->second = {report, report};
        }
        // Makes the compiler assume that the stored states are read, so that it cannot drop the
        // copies.
        benchmark::ClobberMemory();
    }
    bench::SetItemsPerIteration(state, Size);
}

template <int Size>
void PushReports(benchmark::State& state) {
    const Fleet fleet(Size);
    fleet.Register();
    const auto reports = Reports(Size);
    for (auto _ : state)
        Push(reports);
    bench::SetItemsPerIteration(state, Size);
}

void ReportAllocations(benchmark::State& state) {
    const Fleet fleet(kSmallFleet);
    fleet.Register();
    const auto reports = Reports(kSmallFleet);
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        Push(reports);
        // An average over the fleet. Even one allocation in the whole pass gives 0.0001, which
        // misses the budget of 0 although it prints as 0.00.
        bench::SetFigure(state, static_cast<double>(bench::Allocations() - before) / kSmallFleet);
    }
}

template <int Size>
void FirstUpdate(benchmark::State& state) {
    const Fleet fleet(Size);
    for (auto _ : state) {
        fleet.Register();
        state.PauseTiming();
        // Empties the manager outside the measured time, so that each timed update starts from
        // nothing.
        test::RegisterFleet({});
        state.ResumeTiming();
    }
    bench::SetItemsPerIteration(state, Size);
}

template <int Size>
void LaterUpdate(benchmark::State& state) {
    const Fleet fleet(Size);
    // The first registration is not timed; the loop then hands over the same fleet again.
    fleet.Register();
    for (auto _ : state)
        fleet.Register();
    bench::SetItemsPerIteration(state, Size);
}

/// For a text that few vehicles have, so that nearly all are looked through to the end.
template <int Size>
void Search(benchmark::State& state) {
    const Fleet fleet(Size);
    fleet.Register();
    for (auto _ : state) {
        benchmark::DoNotOptimize(test::HandedOut([](long** vehicles, int& count) {
            // One name in the small fleet has this number in it, and eleven in the large one: 9999
            // and 99990 to 99999.
            COMMONMGRVEHI_SearchDevice(_T("vehicle 9999"), vehicles, count);
        }));
    }
    bench::SetItemsPerIteration(state, Size);
}

template <int Size>
void Memory(benchmark::State& state) {
    const Fleet fleet(Size);
    for (auto _ : state) {
        // Taken after the client's own objects are made, so that only what registration adds is
        // counted. Growth of 46,080,000 bytes for 10,000 vehicles is 4.5 KiB for each.
        const std::size_t before = bench::HeapBytes();
        fleet.Register();
        bench::SetFigure(state, static_cast<double>(bench::HeapBytes() - before) / 1024 / Size);
    }
}

constexpr char kSmallMap[] = "locked map of 10,000";
constexpr char kLargeMap[] = "locked map of 100,000";
constexpr char kSmallFirst[] = "Fleet: first update of 10,000";
constexpr char kSmallLater[] = "Fleet: later update of 10,000";

const bench::Yardstick kYardsticks[] = {
    {kSmallMap, PlainMap<kSmallFleet>},
    {kLargeMap, PlainMap<kLargeFleet>},
};

// Rows without a yardstick are in U. The large updates are measured against the small ones, both
// as time per vehicle, so 2.5 limits how much dearer a vehicle may get in a fleet ten times the
// size.
const bench::TimeBudget kTimes[] = {
    {"Fleet: report among 10,000", PushReports<kSmallFleet>, 1.25, kSmallMap},
    {"Fleet: report among 100,000", PushReports<kLargeFleet>, 1.25, kLargeMap},
    {kSmallFirst, FirstUpdate<kSmallFleet>, 40},
    {kSmallLater, LaterUpdate<kSmallFleet>, 30},
    {"Fleet: first update of 100,000", FirstUpdate<kLargeFleet>, 2.5, kSmallFirst},
    {"Fleet: later update of 100,000", LaterUpdate<kLargeFleet>, 2.5, kSmallLater},
    {"Fleet: search of 10,000", Search<kSmallFleet>, 6},
    {"Fleet: search of 100,000", Search<kLargeFleet>, 6},
};

const bench::CountBudget kCounts[] = {
    {"Fleet: allocations of a report", ReportAllocations, 0, "allocations"},
    {"Fleet: memory of 10,000", Memory<kSmallFleet>, 4.5, "KiB a vehicle"},
    {"Fleet: memory of 100,000", Memory<kLargeFleet>, 4.5, "KiB a vehicle"},
};

}  // namespace
