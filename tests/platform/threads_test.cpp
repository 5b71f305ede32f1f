#include "support/test.h"

namespace {

DWORD WINAPI WaitFor(void* event) {
    return WaitForSingleObject(event, INFINITE);
}

TEST(Events, StaySignalledOnlyWhenResetByHand) {
    for (const BOOL manualReset : {FALSE, TRUE}) {
        const HANDLE event = CreateEventW(nullptr, manualReset, FALSE, nullptr);
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
        SetEvent(event);
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
        EXPECT_EQ(WaitForSingleObject(event, 0), manualReset ? WAIT_OBJECT_0 : WAIT_TIMEOUT);
        CloseHandle(event);
    }
}

TEST(Threads, AreSignalledWhenTheyEnd) {
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE thread = CreateThread(nullptr, 0, WaitFor, event, 0, nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    SetEvent(event);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    CloseHandle(thread);
    CloseHandle(event);
}

}  // namespace
