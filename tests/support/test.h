/// What every test file includes.
#pragma once

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/scratch_drive.h"

/// Lets a failed expectation show the text.
inline void PrintTo(const CString& text, std::ostream* out) {
    *out << '"' << test::Utf8(text) << '"';
}

inline std::ostream& operator<<(std::ostream& out, const CString& text) {
    return out << test::Utf8(text);
}

namespace host {

inline void PrintTo(const ListItem& item, std::ostream* out) {
    *out << '"' << item.Text << "\" with data " << item.Data;
}

}  // namespace host

namespace test {

/// Runs the work in a child process, whose expectations must hold, and which ends at once if the
/// work waits for something that never comes: a call that should never wait fails the test rather
/// than hang the suite.
template <class Work>
void ExpectNoWait(Work work) {
    constexpr unsigned kSecondsBeyondAnyWork = 60;
    const auto child = [&] {
        alarm(kSecondsBeyondAnyWork);
        work();
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

/// Runs the work in a child process, which is killed when a file reaches this size.
template <class Work>
void ExpectKilledWhileWriting(rlim_t size, Work work) {
    const auto child = [&] {
        const FullDisk disk(size);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        work();
    };
    EXPECT_EXIT(child(), testing::KilledBySignal(SIGKILL), "");
}

}  // namespace test
