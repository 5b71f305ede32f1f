#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/test.h"

namespace {

namespace fs = std::filesystem;

/// What stands for a failure to give the folder.
CString Failure(DWORD error, const WCHAR* path) {
    CString text;
    text.Format(_T("no folder, error %u, text \"%s\""), error, path);
    return text;
}

/// The application-data folder, or the failure.
CString AppDataFolder() {
    WCHAR path[MAX_PATH] = _T("unchanged");
    if (SHGetSpecialFolderPathW(nullptr, path, CSIDL_APPDATA, FALSE))
        return path;
    return Failure(GetLastError(), path);
}

/// Sets the variable, or unsets it for null.
void SetVariable(const char* name, const char* value) {
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

struct Environment {
    const char* ConfigHome;  ///< XDG_CONFIG_HOME
    const char* Home;        ///< HOME
};

void Use(const Environment& environment) {
    SetVariable("XDG_CONFIG_HOME", environment.ConfigHome);
    SetVariable("HOME", environment.Home);
}

std::string Describe(const Environment& environment) {
    const auto value = [](const char* text) { return text != nullptr ? text : "(unset)"; };
    return std::string("XDG_CONFIG_HOME=") + value(environment.ConfigHome) +
           " HOME=" + value(environment.Home);
}

TEST(AppData, ComesFromTheFirstAbsoluteFolderOfTheEnvironmentElseFromThePasswordDatabase) {
    const std::optional<fs::path> home = test::HomeInPasswordDatabase(getuid());
    if (!home)
        GTEST_SKIP() << "the user who runs the tests has no entry in the password database";
    const CString fromDatabase = test::OffTheDrive(*home / ".config");

    const std::pair<Environment, CString> cases[] = {
        {{"/nonexistent/ann/settings", "/nonexistent/bob"}, _T("\\nonexistent\\ann\\settings")},
        {{"settings", "/nonexistent/bob"}, _T("\\nonexistent\\bob\\.config")},
        {{nullptr, nullptr}, fromDatabase},
        {{"", ""}, fromDatabase},
        {{"settings", "bob"}, fromDatabase},
    };
    for (const auto& [environment, expected] : cases) {
        Use(environment);
        EXPECT_EQ(AppDataFolder(), expected) << Describe(environment);
    }
}

/// How the child that looks for the folder as a stranger ends.
enum StrangerEnd : int {
    STRANGER_FINDS_NONE = 0,           ///< As it should.
    STRANGER_GETS_ANOTHER_ANSWER = 1,  ///< A folder or another error; the child says which.
    STRANGER_CANNOT_BE_HAD = 2,        ///< Neither root nor a user namespace.
};

bool WriteWholeFile(const char* file, const std::string& text) {
    const int descriptor = open(file, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written =
        write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(descriptor);
    return written;
}

/// Makes the process run as a user whom the password database does not know: as root by taking
/// an unused id, otherwise in a user namespace of its own, where an unused id stands for the user.
bool BecomeStranger() {
    // Ids that containers and user namespaces commonly map.
    constexpr uid_t kFirstCandidate = 40000;
    constexpr uid_t kCandidates = 1000;
    std::optional<uid_t> unused;
    for (uid_t id = kFirstCandidate; !unused && id < kFirstCandidate + kCandidates; ++id) {
        if (!test::HomeInPasswordDatabase(id))
            unused = id;
    }
    if (!unused)
        return false;
    if (geteuid() == 0 && setuid(*unused) == 0)
        return getuid() == *unused;

    const uid_t outside = geteuid();
    return unshare(CLONE_NEWUSER) == 0 &&
           WriteWholeFile("/proc/self/uid_map",
                          std::to_string(*unused) + " " + std::to_string(outside) + " 1\n") &&
           getuid() == *unused && !test::HomeInPasswordDatabase(getuid());
}

StrangerEnd LookAsStranger() {
    if (!BecomeStranger())
        return STRANGER_CANNOT_BE_HAD;
    // Nothing here gives an absolute folder.
    constexpr Environment kWithoutAHome[] = {{nullptr, nullptr}, {"", ""}, {"settings", "bob"}};
    const CString notFound = Failure(ERROR_PATH_NOT_FOUND, _T(""));
    for (const Environment& environment : kWithoutAHome) {
        Use(environment);
        if (const CString answer = AppDataFolder(); answer != notFound) {
            std::fprintf(stderr, "%s with %s\n", test::Utf8(answer).c_str(),
                         Describe(environment).c_str());
            return STRANGER_GETS_ANOTHER_ANSWER;
        }
    }
    return STRANGER_FINDS_NONE;
}

TEST(AppData, IsNotFoundForAUserWhomThePasswordDatabaseDoesNotKnow) {
    // A child of its own, since the user cannot be had back. It neither runs a program nor waits.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        std::_Exit(LookAsStranger());

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    if (WEXITSTATUS(status) == STRANGER_CANNOT_BE_HAD)
        GTEST_SKIP() << "running as a user without an entry in the password database needs root or "
                        "user namespaces, and this machine allows neither";
    EXPECT_EQ(WEXITSTATUS(status), STRANGER_FINDS_NONE);
}

}  // namespace
