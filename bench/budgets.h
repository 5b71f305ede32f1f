/// Benchmarks with budgets. The program runs them all and prints each figure beside its budget.
///
///     const bench::TimeBudget kFormat("CString::Format", Format, 0.7);
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include <vornplatform/vornplatform.h>

namespace bench {

using Body = std::function<void(benchmark::State&)>;

/// The usual yardstick: the time of one snprintf("%0.2f %s").
inline constexpr char kUnit[] = "U";

/// Says that one iteration does this many items, so that the time is that of one.
void SetItemsPerIteration(benchmark::State& state, int items);

/// Gives the figure of a CountBudget.
void SetFigure(benchmark::State& state, double figure);

/// How often the process has called operator new, and how many bytes it holds on the heap.
std::size_t Allocations();
std::size_t HeapBytes();

/// Makes the folder, with this many empty files in it beside what it holds.
void FillFolder(const WCHAR* folder, int files);

/// Work that has no budget, and whose time others are measured in.
struct Yardstick {
    Yardstick(const std::string& name, Body body);
};

/// Work that may take `limit` times as long as a yardstick or as the work of another budget.
struct TimeBudget {
    TimeBudget(const std::string& name, Body body, double limit,
               const std::string& yardstick = kUnit);
};

/// A figure that is not a time, such as allocations or memory. The body runs one iteration.
struct CountBudget {
    CountBudget(const std::string& name, Body body, double limit, const std::string& unit);
};

}  // namespace bench
