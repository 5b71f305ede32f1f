#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/allocation_calls.h"
#include "support/test.h"

namespace {

namespace fs = std::filesystem;

DWORD WINAPI WaitFor(void* event) {
    return WaitForSingleObject(event, INFINITE);
}

HANDLE CreateNew(const CString& path) {
    return CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::ptrdiff_t OpenDescriptors() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), {});
}

TEST(Handles, AreRefusedByTheCallsOfAnotherKind) {
    test::WriteFile(_T("C:\\d\\first"), "");
    test::WriteFile(_T("C:\\d\\second"), "");
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(_T("C:\\d\\*"), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE file = CreateNew(_T("C:\\d\\new"));
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const HANDLE thread = CreateThread(nullptr, 0, WaitFor, event, 0, nullptr);

    const auto expectRefused = [](BOOL result) {
        EXPECT_FALSE(result);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    };
    // A search is no event, no thread and no file, and, as on Windows, CloseHandle leaves it.
    expectRefused(SetEvent(search));
    expectRefused(ResetEvent(search));
    EXPECT_EQ(WaitForSingleObject(search, 0), WAIT_FAILED);
    expectRefused(CloseHandle(search));
    // Nor is anything else a search.
    for (const HANDLE other : {event, file, thread}) {
        SCOPED_TRACE(other);
        expectRefused(FindNextFileW(other, &found));
        expectRefused(FindClose(other));
    }
    // A thread's end is no event that a caller may set: a wait on it ends only with the thread.
    expectRefused(SetEvent(thread));
    expectRefused(ResetEvent(thread));
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);

    // Each is still what it was.
    EXPECT_TRUE(FindNextFileW(search, &found));
    EXPECT_TRUE(FindClose(search));
    expectRefused(FindClose(search));
    expectRefused(FindNextFileW(search, &found));
    EXPECT_TRUE(SetEvent(event));
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    CFile(file).Write("abc", 3);
    EXPECT_EQ(test::ReadFile(_T("C:\\d\\new")), "abc");
    for (const HANDLE open : {event, file, thread})
        EXPECT_TRUE(CloseHandle(open));
}

TEST(Handles, AClosedOneIsNotGivenOutAgainForManyOthers) {
    // Another thread has ended with most of the slots that it took in use, and given back the rest.
    std::thread([] {
        constexpr int kLeftOpen = 63;
        for (int event = 0; event < kLeftOpen; ++event)
            CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }).join();

    // This thread keeps a few handles open throughout.
    const HANDLE kept[] = {CreateEventW(nullptr, TRUE, FALSE, nullptr),
                           CreateEventW(nullptr, TRUE, FALSE, nullptr),
                           CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    const HANDLE closed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_TRUE(CloseHandle(closed));
    constexpr int kOthers = 100'000;
    for (int other = 0; other < kOthers; ++other) {
        const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        ASSERT_NE(event, closed) << other;
        ASSERT_TRUE(CloseHandle(event));
    }
    EXPECT_FALSE(SetEvent(closed));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    for (const HANDLE event : kept)
        EXPECT_TRUE(CloseHandle(event));
}

TEST(Handles, ThatThreadsCloseAreGivenBackAsTheyEnd) {
    // More threads than a 32-bit table has slots, each of which only closes a handle.
    constexpr int kThreads = 20'000;
    for (int thread = 0; thread < kThreads; ++thread) {
        const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        ASSERT_NE(event, nullptr) << thread;
        std::thread([event] { EXPECT_TRUE(CloseHandle(event)); }).join();
    }
}

struct ThreadsWithEvents {
    HANDLE AllHaveOne;  ///< Signalled when the last has made its event.
    std::atomic<int> Making;
    std::atomic<int> Refused{0};
};

DWORD WINAPI MakeAnEventAndKeepIt(void* threads) {
    auto& all = *static_cast<ThreadsWithEvents*>(threads);
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (event == nullptr)
        ++all.Refused;
    if (--all.Making == 0)
        SetEvent(all.AllHaveOne);
    WaitForSingleObject(all.AllHaveOne, INFINITE);
    CloseHandle(event);
    return 0;
}

TEST(Handles, AreThereForAsManyThreadsAsAProcessCanHave) {
    // More than a 32-bit process had handles for when each thread kept a chunk of slots.
    constexpr int kThreads = 600;
    ThreadsWithEvents threads{CreateEventW(nullptr, TRUE, FALSE, nullptr), kThreads};
    std::vector<HANDLE> started;
    for (int thread = 0; thread < kThreads; ++thread) {
        const HANDLE handle = CreateThread(nullptr, 0, MakeAnEventAndKeepIt, &threads, 0, nullptr);
        ASSERT_NE(handle, nullptr) << thread;
        started.push_back(handle);
    }
    for (const HANDLE thread : started) {
        EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
        CloseHandle(thread);
    }
    EXPECT_EQ(threads.Refused, 0);
    CloseHandle(threads.AllHaveOne);
}

/// The work's answer, in a child process of its own; -1 when it does not end within the time.
template <class Work>
int AnswerInAChild(Work work) {
    constexpr unsigned kSecondsBeyondAnyWork = 20;
    const pid_t child = fork();
    if (child == 0) {
        alarm(kSecondsBeyondAnyWork);
        std::_Exit(work());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

/// What a child of a fork does first: makes events and uses them.
int MakesAndUsesHandles() {
    for (const BOOL manualReset : {FALSE, TRUE}) {
        const HANDLE event = CreateEventW(nullptr, manualReset, FALSE, nullptr);
        if (event == nullptr || !SetEvent(event) ||
            WaitForSingleObject(event, 0) != WAIT_OBJECT_0 ||
            WaitForSingleObject(event, 0) != (manualReset ? WAIT_OBJECT_0 : WAIT_TIMEOUT) ||
            !CloseHandle(event))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

TEST(Handles, AChildForkedWhileTheFirstIsMadeMakesAndUsesItsOwn) {
    // Another thread is stopped at each allocation of the process's first handle in turn, in a
    // process of its own that has made none, and that process forks.
    constexpr int kNoMoreAllocations = 2;
    for (int allowed = 0;; ++allowed) {
        SCOPED_TRACE(allowed);
        const int answer = AnswerInAChild([allowed] {
            test::AllocationHold hold;
            std::thread maker([&hold, allowed] {
                hold.Arm(allowed);
                const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
                hold.Disarm();
                CloseHandle(event);
            });
            const bool isHeld = hold.WaitUntilHeld();
            const int childAnswer = isHeld ? AnswerInAChild(MakesAndUsesHandles) : EXIT_SUCCESS;
            hold.Release();
            maker.join();
            return isHeld ? childAnswer : kNoMoreAllocations;
        });
        if (answer == kNoMoreAllocations)
            break;
        ASSERT_EQ(answer, EXIT_SUCCESS);
    }
}

TEST(CreateFile, FailsAsWindowsDoesWhenMemoryRunsOutAndLeavesNothingBehind) {
    test::MakeFolder(_T("C:\\d"));
    // Where the allocations fall shifts with the length of the path.
    for (const CString& path :
         {CString(_T("C:\\d\\new")),
          CString(_T("C:\\d\\")) + CString(std::u16string(200, u'n').c_str())}) {
        SCOPED_TRACE(path);
        const std::ptrdiff_t descriptors = OpenDescriptors();
        for (int allowed = 0;; ++allowed) {
            SCOPED_TRACE(allowed);
            HANDLE created = INVALID_HANDLE_VALUE;
            bool hasFailed = false;
            {
                const test::FailingAllocations memory(allowed);
                SetLastError(ERROR_SUCCESS);
                created = CreateNew(path);
                hasFailed = memory.HasFailed();
            }
            if (created != INVALID_HANDLE_VALUE) {
                EXPECT_FALSE(hasFailed);
                EXPECT_TRUE(CloseHandle(created));
                EXPECT_TRUE(DeleteFileW(path)) << "no longer held";
                break;
            }
            ASSERT_TRUE(hasFailed);
            EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
            EXPECT_FALSE(PathFileExistsW(path));
            EXPECT_EQ(OpenDescriptors(), descriptors);
        }
    }
}

}  // namespace
