/*
 * Times the profile functions on INI files. Reads from a file of 5,000 keys are measured in stats
 * of that same file, a budget that leaves no room for parsing it on every call. Writes in a
 * crowded folder are measured against the same write in a folder that gets no other files.
 */
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "budgets.h"
#include "support/scratch_drive.h"

namespace {

constexpr char kStat[] = "one stat";
constexpr char kWriteAlone[] = "WritePrivateProfileStringW, alone in its folder";

/// A language file of 5,000 texts.
const WCHAR* LargeFile() {
    // Written once, by the first benchmark that asks. Writing it again would make it a freshly
    // changed file once more.
    static const WCHAR* const path = [] {
        const WCHAR* const file = _T("C:\\Client\\Language\\large.ini");
        std::string lines = "[STRING]\r\n";
        for (int id = 60000; id < 65000; ++id)
            lines += std::to_string(id) + "=Hard disk error\r\n";
        test::WriteFile(file, lines);
        // A file that has only just changed is read again on every call.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return file;
    }();
    return path;
}

bench::Body ReadKey(const WCHAR* key) {
    return [key](benchmark::State& state) {
        const WCHAR* const file = LargeFile();
        WCHAR text[MAX_PATH];
        const auto read = [&] {
            return GetPrivateProfileStringW(_T("STRING"), key, _T(""), text, MAX_PATH, file);
        };
        // Leaves the first reading of the file out of the measured time.
        read();
        for (auto _ : state)
            benchmark::DoNotOptimize(read());
    };
}

const bench::Yardstick kStatOfFile(kStat, [](benchmark::State& state) {
    const std::filesystem::path file = host::HostPath(LargeFile());
    struct stat status;
    for (auto _ : state)
        benchmark::DoNotOptimize(stat(file.c_str(), &status));
});

/// Writes a key over and over, in a folder that holds `others` other files as well.
bench::Body WriteKey(const WCHAR* folder, int others) {
    return [folder, others](benchmark::State& state) {
        bench::FillFolder(folder, others);
        const CString file = CString(folder) + _T("\\config.ini");
        bool flip = false;
        for (auto _ : state) {
            // The value differs from the last one each time, so that no write can be skipped as
            // changing nothing.
            flip = !flip;
            WritePrivateProfileStringW(_T("CONFIG"), _T("Key"), flip ? _T("1") : _T("2"), file);
        }
    };
}

const bench::Yardstick kWriteInEmptyFolder(kWriteAlone, WriteKey(_T("C:\\Empty"), 0));
const bench::TimeBudget kWriteAmongOthers("WritePrivateProfileStringW, among 10,000 other files",
                                          WriteKey(_T("C:\\Crowded"), 10'000), 2, kWriteAlone);

const bench::TimeBudget kPresent("GetPrivateProfileStringW, 5,000 keys, key present",
                                 ReadKey(_T("63024")), 2, kStat);
// The file's keys run from 60000 to 64999, so 84105 is not among them and the read falls back to
// the empty default.
const bench::TimeBudget kMissing("GetPrivateProfileStringW, 5,000 keys, key missing",
                                 ReadKey(_T("84105")), 2, kStat);

}  // namespace
