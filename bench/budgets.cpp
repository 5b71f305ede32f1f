/*
 * Registers benchmarks, gathers their figures and prints each median beside its budget. Yardstick
 * and budget objects at namespace scope do their work in their constructors, before main: they
 * register the body and, for a budget, add a row to a shared list. main then runs the benchmarks
 * through BudgetReporter, which prints only at the end, because a time has to be divided by the
 * median of its yardstick. The global operator new is replaced here as well, which is what lets a
 * benchmark count allocations.
 */
#include "budgets.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>

#include "support/scratch_drive.h"

namespace bench {
namespace {

constexpr char kItemsCounter[] = "items";
constexpr char kFigureCounter[] = "figure";
// An odd number, so that the element in the middle of the sorted figures is the true median.
constexpr int kRepetitions = 9;
constexpr double kSecondsPerRepetition = 0.1;

// Needs no constructor at run time: operator new may be called while objects of other source files
// are still being constructed.
constinit std::atomic<std::size_t> g_allocations{0};

struct Budget {
    std::string Name;
    double Limit;
    std::string Unit;  ///< For a time, the name of its yardstick.
    bool IsTime;
};

// Made at its first use, since the budgets in other source files may be constructed before any
// variable of this one.
std::vector<Budget>& Budgets() {
    static std::vector<Budget> budgets;
    return budgets;
}

void RegisterTimed(const std::string& name, Body body) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(body))
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions);
}

/// Prints the budgets with the median of each one's repetitions.
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean, which must
            // not count as figures. The function name leaves out suffixes for the minimum time and
            // the repetitions, so it equals the budget's name.
            if (run.run_type == Run::RT_Iteration)
                m_figures[run.run_name.function_name].push_back(FigureOf(run));
        }
    }

    void Finalize() override {
        if (m_figures.contains(kUnit))
            std::printf("U, one snprintf(\"%%0.2f %%s\"), is %.0f ns.\n\n", Median(kUnit));
        std::printf("%-68s %8s %7s\n", "work", "measured", "budget");
        for (const Budget& budget : Budgets()) {
            // A filter on the command line may have left out the work or its yardstick, and Median
            // needs a figure for both.
            if (!m_figures.contains(budget.Name) ||
                (budget.IsTime && !m_figures.contains(budget.Unit)))
                continue;
            // A median of 130 ns with a yardstick of 200 ns gives 0.65, which keeps a limit of
            // 0.7. A figure equal to its limit is not missed.
            const double figure = Median(budget.Name) / (budget.IsTime ? Median(budget.Unit) : 1);
            const bool isRatio = budget.IsTime && budget.Unit != kUnit;
            std::printf("%-68s %8.2f %7g %s%s%s\n", budget.Name.c_str(), figure, budget.Limit,
                        isRatio ? "x " : "", budget.Unit.c_str(),
                        figure > budget.Limit ? "  MISSED" : "");
        }
    }

private:
    /// The run's own figure, or else its nanoseconds for one item.
    static double FigureOf(const Run& run) {
        if (const auto figure = run.counters.find(kFigureCounter); figure != run.counters.end())
            return figure->second;
        // An iteration of 5,000,000 ns that does 100,000 items counts as 50 ns.
        const auto items = run.counters.find(kItemsCounter);
        return run.GetAdjustedRealTime() / (items != run.counters.end() ? items->second.value : 1);
    }

    double Median(const std::string& name) {
        std::vector<double>& figures = m_figures.at(name);
        std::sort(figures.begin(), figures.end());
        return figures[figures.size() / 2];
    }

    std::map<std::string, std::vector<double>> m_figures;
};

const Yardstick kSnprintf(kUnit, [](benchmark::State& state) {
    char text[64];
    double speed = 65.5;
    for (auto _ : state) {
        // Makes the compiler treat the speed as unknown, so that it cannot prepare the text in
        // advance.
        benchmark::DoNotOptimize(speed);
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%0.2f %s", speed, "km/h"));
    }
});

}  // namespace

void SetItemsPerIteration(benchmark::State& state, int items) {
    state.counters[kItemsCounter] = items;
}

void SetFigure(benchmark::State& state, double figure) {
    state.counters[kFigureCounter] = figure;
}

std::size_t Allocations() {
    return g_allocations;
}

std::size_t HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and are missing from the first number, so both are
    // added.
    return heap.uordblks + heap.hblkhd;
}

void FillFolder(const WCHAR* folder, int files) {
    test::MakeFolder(folder);
    CString prefix = folder;
    if (prefix.IsEmpty() || prefix.GetAt(prefix.GetLength() - 1) != _T('\\'))
        prefix += _T('\\');
    CString name;
    for (int file = 0; file < files; ++file) {
        name.Format(_T("%spicture%d.bmp"), prefix, file);
        // Files left by an earlier benchmark or run are kept, which saves writing thousands again.
        if (!PathFileExistsW(name))
            test::WriteFile(name, "");
    }
}

Yardstick::Yardstick(const std::string& name, Body body) {
    RegisterTimed(name, std::move(body));
}

TimeBudget::TimeBudget(const std::string& name, Body body, double limit,
                       const std::string& yardstick) {
    Budgets().push_back({name, limit, yardstick, true});
    RegisterTimed(name, std::move(body));
}

CountBudget::CountBudget(const std::string& name, Body body, double limit,
                         const std::string& unit) {
    Budgets().push_back({name, limit, unit, false});
    // One iteration without repetitions gives a single figure, which is then its own median.
    benchmark::RegisterBenchmark(name.c_str(), std::move(body))->Iterations(1);
}

}  // namespace bench

// The libraries' allocations come here too. The count is not locked, so that it costs the measured
// work next to nothing; the budgets that read it run on one thread.
[[gnu::visibility("default"), gnu::noinline]] void* operator new(std::size_t size) {
    auto& count = bench::g_allocations;
    count.store(count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

[[gnu::visibility("default"), gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::visibility("default"), gnu::noinline]] void operator delete(void* block,
                                                                   std::size_t /*size*/) noexcept {
    std::free(block);
}

int main(int argc, char** argv) {
    test::RequireScratchDrive();
    benchmark::Initialize(&argc, argv);
    bench::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
