#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include <quillu/stand_in.h>
#include <vorndu/vorndu.h>

#include "support/address_answers.h"
#include "support/client.h"
#include "support/test.h"

namespace {

void OpenGeocoder() {
    test::StartClient();
    quillu::SetAddressFunction([](quillu::Position position) {
        const bool known = position == quillu::Position{113.5, -22.25};
        return known ? quillu::Place{u"1 Harbour Road", u"Port"} : quillu::Place();
    });
    ASSERT_EQ(COMMONADDRPARSE_Init(), 1);
}

TEST(AddressParse, FindsAddressesAndCities) {
    OpenGeocoder();
    CString text;
    EXPECT_EQ(COMMONADDRPARSE_GetGPSAddress(113500000, -22250000, text), 1);
    EXPECT_EQ(text, u"1 Harbour Road");
    EXPECT_EQ(COMMONADDRPARSE_GetGPSCity(113500000, -22250000, text), 1);
    EXPECT_EQ(COMMONADDRPARSE_GetGPSCity(1, 2, text), 0);
    EXPECT_EQ(text, u"Port");

    const auto keep = [](int result, const WCHAR* address, const WCHAR*, long, void* out) CALLBACK {
        static_cast<CString*>(out)->AppendFormat(u"; %d %s", result, address);
    };
    EXPECT_EQ(COMMONADDRPARSE_AddGPSAddressParse(keep, &text, 0, 113500000, -22250000), 1);
    EXPECT_EQ(COMMONADDRPARSE_AddGPSAddressParse(keep, &text, 0, 1, 2), 1);
    test::AwaitAddressAnswers();
    EXPECT_EQ(text, u"Port; 1 1 Harbour Road; 0 ");
}

constexpr long kFromThreads = 80000;
constexpr long kFromCallbacks = 20000;

void CALLBACK CountAnswer(int, const WCHAR*, const WCHAR*, long request, void* counts) {
    ++static_cast<int*>(counts)[request];
    if (request < kFromCallbacks)
        COMMONADDRPARSE_AddGPSAddressParse(CountAnswer, counts, kFromThreads + request, 1, 2);
}

TEST(AddressParse, EachOfManyRequestsFromThreadsAndCallbacksIsAnsweredOnce) {
    OpenGeocoder();
    std::vector<int> counts(kFromThreads + kFromCallbacks);
    std::vector<std::jthread> threads;
    constexpr long kThreads = 4;
    for (long first = 0; first < kThreads; ++first) {
        threads.emplace_back([&counts, first] {
            for (long request = first; request < kFromThreads; request += kThreads) {
                COMMONADDRPARSE_AddGPSAddressParse(CountAnswer, counts.data(), request, 1, 2);
                if (request % 10000 == 0)  // Has the pool trimmed while it is busy.
                    host::AdvanceClocks(std::chrono::minutes(5));
            }
        });
    }
    threads.clear();
    test::AwaitAddressAnswers();
    test::AwaitAddressAnswers();  // For those that the callbacks have made since.
    EXPECT_EQ(std::ranges::count(counts, 1), 100000);
}

/// Keeps one request pending for as long as requests are accepted.
void CALLBACK AskAgain(int, const WCHAR*, const WCHAR*, long, void* refusals) {
    if (COMMONADDRPARSE_AddGPSAddressParse(AskAgain, refusals, 0, 1, 2) == 0 && refusals != nullptr)
        ++*static_cast<int*>(refusals);
}

TEST(AddressParse, ClosingUnderLoadAnswersWhatWasAcceptedAndRefusesTheRest) {
    OpenGeocoder();
    int refusals = 0;
    for (int i = 0; i < 100; ++i)
        AskAgain(0, nullptr, nullptr, 0, &refusals);
    EXPECT_EQ(COMMONADDRPARSE_Free(), 1);
    EXPECT_EQ(refusals, 100);
}

TEST(AddressParse, AProcessExitsCleanlyWithRequestsPendingAndWorkersRunning) {
    const auto exitWhileBusy = [] {
        OpenGeocoder();
        for (char name = 1; name <= 100; ++name) {
            AskAgain(0, nullptr, nullptr, 0, nullptr);
            const _tagQXLineBaseInfo line{{name}, {}};
            COMMONLINEINFO_AddLineBase(&line);
        }
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileBusy(), testing::ExitedWithCode(0), "");
}

TEST(AddressParse, AProcessMayExitFromACallback) {
    const auto exitOnAnswer = [] {
        OpenGeocoder();
        const auto leave = [](int, const WCHAR*, const WCHAR*, long, void*)
                               CALLBACK { std::exit(0); };
        COMMONADDRPARSE_AddGPSAddressParse(leave, nullptr, 0, 1, 2);
        pause();
    };
    EXPECT_EXIT(exitOnAnswer(), testing::ExitedWithCode(0), "");
}

}  // namespace
