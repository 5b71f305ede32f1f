#include "geo/line_plugin.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>

#include "geo/line_manager.h"
#include "support/test.h"
#include "test_plugin.h"

namespace {

constexpr const WCHAR* kLinePlugin = _T("C:\\Client\\line.so");
constexpr const WCHAR* kForeignPlugin = _T("C:\\Client\\foreign.so");

/// A manager and a loader, built and destroyed in the library's order.
struct Lines {
    Lines() : Manager(&Plugin), Plugin(Manager) {
        std::filesystem::copy_file(LINE_PLUGIN_FILE, host::HostPath(kLinePlugin));
        std::filesystem::copy_file(FOREIGN_PLUGIN_FILE, host::HostPath(kForeignPlugin));
    }

    const CLineInfo& Add(char name) {
        const _tagQXLineBaseInfo info{{name}, {}};
        EXPECT_EQ(Manager.AddLineBase(&info), 1);
        return *Manager.GetLine(info.FirstName, "");
    }

    CMgrLineInfo Manager;
    CPluginHttpEntity Plugin;
};

TEST(LinePlugin, RecordsFromThePluginsThreadAreKeptWholeAndInOrder) {
    Lines lines;
    ASSERT_EQ(lines.Plugin.Load(kLinePlugin), 1);
    const CLineInfo& line = lines.Add('A');
    while (line.GetRecords().empty())  // Reads while they arrive.
        std::this_thread::yield();
    lines.Manager.WaitForWorkers();

    const auto records = line.GetRecords();
    ASSERT_EQ(std::ssize(records), kRecordsPerLine);
    for (int n = 0; n < kRecordsPerLine; ++n)
        ASSERT_EQ(std::ranges::count(records[n].Bytes, n), 1312) << n;
}

TEST(LinePlugin, ALibraryWithoutInitializeIsTurnedAway) {
    Lines lines;
    ASSERT_EQ(lines.Plugin.Load(kLinePlugin), 1);
    EXPECT_EQ(lines.Plugin.Load(kForeignPlugin), 0);
    EXPECT_EQ(GetModuleHandleW(kForeignPlugin), nullptr);
    EXPECT_EQ(GetModuleHandleW(kLinePlugin), nullptr);

    int handle = 0;
    EXPECT_EQ(lines.Plugin.OpenLineInfo(&handle), 1);
    EXPECT_EQ(handle, 0);
    const CLineInfo& line = lines.Add('A');
    lines.Manager.WaitForWorkers();
    EXPECT_TRUE(line.GetRecords().empty());
}

TEST(LinePlugin, TheWorkersEndBeforeTheLibraryIsUnloaded) {
    std::optional<Lines> lines(std::in_place);
    ASSERT_EQ(lines->Plugin.Load(kLinePlugin), 1);
    std::vector<const CLineInfo*> added;
    for (char name = 'A'; name <= 'H'; ++name)
        added.push_back(&lines->Add(name));
    lines->Plugin.Unload();
    for (const CLineInfo* line : added)
        EXPECT_EQ(std::ssize(line->GetRecords()), kRecordsPerLine);

    // At destruction too: a worker that was left in the library would crash.
    ASSERT_EQ(lines->Plugin.Load(kLinePlugin), 1);
    ASSERT_NE(GetModuleHandleW(kLinePlugin), nullptr);
    for (char name = 'a'; name <= 'h'; ++name)
        lines->Add(name);
    lines.reset();
    EXPECT_EQ(GetModuleHandleW(kLinePlugin), nullptr);
}

}  // namespace
