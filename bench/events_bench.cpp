#include <barrier>
#include <thread>
#include <vector>

#include "budgets.h"

namespace {

/// A set and a wait on an auto-reset event, as a worker and its owner hand work on.
constexpr int kHandovers = 100'000;

void SetAndWait(HANDLE event) {
    for (int handover = 0; handover < kHandovers; ++handover) {
        SetEvent(event);
        benchmark::DoNotOptimize(WaitForSingleObject(event, 0));
    }
}

/// Each thread on an event of its own, all at once: the time is that of one handover on one
/// thread. The figure needs as many cores as threads.
template <int Threads>
void SetAndWaitOnThreads(benchmark::State& state) {
    std::barrier<> start(Threads + 1);
    std::barrier<> end(Threads + 1);
    bool stop = false;
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < Threads; ++worker) {
        workers.emplace_back([&] {
            const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
            for (;;) {
                start.arrive_and_wait();
                if (stop)
                    break;
                SetAndWait(event);
                end.arrive_and_wait();
            }
            CloseHandle(event);
        });
    }
    for (auto _ : state) {
        start.arrive_and_wait();
        end.arrive_and_wait();
    }
    stop = true;
    start.arrive_and_wait();
    bench::SetItemsPerIteration(state, kHandovers);
}

constexpr char kOneThread[] = "SetEvent and WaitForSingleObject, one thread";

const bench::TimeBudget kOneThreadTime(kOneThread, SetAndWaitOnThreads<1>, 0.6);
// Calls on different events share no lock.
const bench::TimeBudget kEightThreadsTime("SetEvent and WaitForSingleObject, each of eight threads",
                                          SetAndWaitOnThreads<8>, 1.2, kOneThread);

}  // namespace
