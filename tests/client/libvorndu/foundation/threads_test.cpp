#include <thread>

#include "foundation/locks.h"
#include "foundation/thread_base.h"
#include "support/test.h"

namespace {

TEST(AutoLock, LeavesTheLockOnceAfterAnEarlyRelease) {
    CMutexLock lock;
    int guarded = 0;
    const auto count = [&] {
        for (int round = 0; round < 20000; ++round) {
            const CAutoLock outer(&lock);
            CAutoLock(&lock).Unlock();
            ++guarded;
        }
    };
    std::thread other(count);
    count();
    other.join();
    EXPECT_EQ(guarded, 40000);
}

struct Worker : CThreadBase {
    DWORD Run() override { return ++Runs; }
    DWORD Runs = 0;
};

TEST(ThreadBase, RunsItsOwnBodyOrTheGivenFunctionOnce) {
    Worker own;
    EXPECT_EQ(own.Start(nullptr, nullptr), 1);
    own.Wait();
    EXPECT_EQ(own.Start(nullptr, nullptr), 0);
    EXPECT_EQ(own.Runs, 1U);

    Worker given;
    DWORD calls = 0;
    EXPECT_EQ(given.Start([](void* data) WINAPI { return ++*static_cast<DWORD*>(data); }, &calls),
              1);
    given.Wait();
    EXPECT_EQ(calls, 1U);
    EXPECT_EQ(given.Runs, 0U);
}

}  // namespace
