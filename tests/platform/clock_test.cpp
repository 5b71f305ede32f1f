/*
 * Holds the host's clocks still and moves them by hand, then converts dates between SYSTEMTIME,
 * variant times and FILETIME, including dates that must be refused.
 */
#include <cmath>
#include <cstring>

#include "support/test.h"

namespace {

using namespace std::chrono_literals;

TEST(Clocks, StandStillUntilTheHostMovesThem) {
    host::StopClocks();
    const DWORD start = GetTickCount();
    SYSTEMTIME before{};
    GetLocalTime(&before);

    // Two whole days: the weekday moves by 2 and the milliseconds stay. The unsigned difference of
    // ticks holds even if the counter wraps.
    host::AdvanceClocks(48h);
    SYSTEMTIME after{};
    GetLocalTime(&after);
    EXPECT_EQ(GetTickCount() - start, 48U * 3600 * 1000);
    EXPECT_EQ(after.wDayOfWeek, (before.wDayOfWeek + 2) % 7);
    EXPECT_EQ(after.wMilliseconds, before.wMilliseconds);
}

TEST(Times, ConvertToVariantTimesAndBack) {
    // Days count from 30 December 1899 and the fraction is the time of day even below zero, so
    // -1.25 is 06:00 on the 29th.
    const std::pair<SYSTEMTIME, double> cases[] = {
        {{1899, 12, 6, 30, 0, 0, 0, 0}, 0},
        {{1899, 12, 5, 29, 6, 0, 0, 0}, -1.25},
        {{2024, 2, 4, 29, 23, 59, 59, 0}, 45351 + 86399 / 86400.0},
    };
    for (auto [time, expected] : cases) {
        double variant = NAN;
        SYSTEMTIME back{};
        EXPECT_TRUE(SystemTimeToVariantTime(&time, &variant));
        EXPECT_DOUBLE_EQ(variant, expected);
        EXPECT_TRUE(VariantTimeToSystemTime(variant, &back));
        EXPECT_EQ(std::memcmp(&back, &time, sizeof(time)), 0) << expected;
    }
}

TEST(Times, ThatDoNotExistAreRefused) {
    // Month 257 would pass as January if it were cut to a byte.
    SYSTEMTIME times[] = {{},
                          {2023, 2, 0, 29, 0, 0, 0, 0},
                          {2024, 257, 0, 1, 0, 0, 0, 0},
                          {2024, 1, 0, 1, 24, 0, 0, 0}};
    for (SYSTEMTIME& time : times) {
        FILETIME fileTime{};
        double variant = 0;
        EXPECT_FALSE(SystemTimeToFileTime(&time, &fileTime));
        EXPECT_FALSE(SystemTimeToVariantTime(&time, &variant));
    }
    for (const double variant : {3e6, -1e18, std::nan("")})
        EXPECT_FALSE(VariantTimeToSystemTime(variant, &times[0]));
}

}  // namespace
