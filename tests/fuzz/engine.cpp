#include "fuzz/engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "support/fleet.h"
#include "support/scratch_drive.h"

namespace {

using namespace std::chrono;

constexpr sys_seconds Instant(int y, unsigned m, unsigned d, int hour, int minute, int second) {
    return sys_days(year(y) / m / d) + hours(hour) + minutes(minute) + seconds(second);
}

/// So that an input does the same on any day, and whatever ran before it.
void SetClocksToReportTime() {
    constexpr _tagGPSTime kTime = test::kReportTime;
    constexpr sys_seconds kWanted = Instant(kTime.Year(), kTime.Month(), kTime.Day(), kTime.Hour(),
                                            kTime.Minute(), kTime.Second());
    SYSTEMTIME now;
    GetLocalTime(&now);
    host::AdvanceClocks(
        kWanted - Instant(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond) -
        milliseconds(now.wMilliseconds));
}

}  // namespace

void fuzz::Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "Not so: %s\n", promise);
        std::abort();
    }
}

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    test::RequireScratchDrive();
    // A double-byte code page has the most to go wrong, and UTF-8 is reached in other ways.
    if (test::Launch() == 1) {
        test::Relaunch({"VORNDU_ACP=936"});
        std::exit(EXIT_SUCCESS);
    }
    host::StopClocks();
    host::SetDebugListener([](const WCHAR* /*text*/) {});
    fuzz::Start();
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetClocksToReportTime();
    host::SetThreadCodePage(CP_ACP);
    fuzz::Input in({data, size});
    fuzz::Run(in);
    return 0;
}

/// Random bytes already make a long run of sensible calls, so now and then they replace a mutation.
/// That takes a fuzzer deep within seconds, without a stored corpus.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
    constexpr std::size_t kShortInput = 64;
    std::minstd_rand random(seed);
    if (size >= kShortInput && random() % 4 != 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    size = 1 + random() % maxSize;
    std::generate_n(data, size, [&] { return static_cast<std::uint8_t>(random() >> 8); });
    return size;
}

/// Replaces the C library's. Waiting for a scratch drive would take most of the time.
[[gnu::visibility("default")]] int fsync(int /*descriptor*/) {
    return 0;
}

}  // extern "C"
