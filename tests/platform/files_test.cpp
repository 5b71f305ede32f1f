/*
 * Runs the Windows file, folder, profile and module calls against real files in the host folder
 * that stands for drive C, and looks at the results both through those calls and through
 * std::filesystem. Helpers translate paths with host::HostPath and list what a folder holds, so
 * that tests can also see leftovers. Objects from the test support change the surroundings for as
 * long as they live: a full disk, emulated locks, a missing /proc. A replacement of open() lets
 * one test act in the middle of a call. Work that might block or needs fewer privileges runs
 * through test::ExpectNoWait.
 */
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/file_calls.h"
#include "support/test.h"

namespace {

/// Called after each open that succeeds, with its path.
std::function<void(std::string_view path)> g_afterOpen;

}  // namespace

/// Takes the place of the C library's, so that a test can act between a file's opening and what
/// follows it.
extern "C" __attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // The mode is an optional argument, which callers pass when the file may be created; fetching
    // one that was not passed is undefined.
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    // Goes through openat, since a call of open would come straight back here.
    const int descriptor = openat(AT_FDCWD, path, flags, mode);
    if (descriptor >= 0 && g_afterOpen)
        g_afterOpen(path);
    return descriptor;
}

namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// The variable has to be set: a path cannot be made from a null pointer.
fs::path Drive() {
    return std::getenv("VORNDU_DRIVE_C");
}

// The empty braces make the end iterator, so this is the count of entries, without "." and "..".
std::ptrdiff_t EntriesIn(const WCHAR* folder) {
    return std::distance(fs::directory_iterator(host::HostPath(folder)), {});
}

fs::perms PermissionsOf(const WCHAR* path) {
    return fs::status(host::HostPath(path)).permissions();
}

// The order is whatever the file system gives, so callers compare the names without regard to
// order.
std::vector<std::string> NamesIn(const WCHAR* folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(host::HostPath(folder)))
        names.push_back(entry.path().filename());
    return names;
}

/// What FindFirstFileW and FindNextFileW find, to the end.
std::vector<std::string> FoundNames(const WCHAR* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // The first find has already filled in an entry, so it is recorded before the next one is
    // asked for.
    do {
        names.push_back(test::Utf8(found.cFileName));
    } while (FindNextFileW(search, &found));
    // Looked at before FindClose, which may set an error of its own. It tells the end of the
    // search from a failure half way.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(search));
    return names;
}

CString AppData() {
    WCHAR path[MAX_PATH];
    EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, path, CSIDL_APPDATA, FALSE));
    return path;
}

/// SetFileInformationByHandle with FileRenameInfo.
BOOL RenameThrough(HANDLE file, std::u16string_view target, BOOLEAN replace) {
    // The structure ends in a name of variable length, so room for the target is added behind it.
    // FileNameLength counts bytes, not characters: the 10 characters of C:\d\again give 20.
    std::vector<std::byte> info(sizeof(FILE_RENAME_INFO) + target.size() * sizeof(WCHAR));
    auto* const rename = reinterpret_cast<FILE_RENAME_INFO*>(info.data());
    rename->ReplaceIfExists = replace;
    rename->FileNameLength = static_cast<DWORD>(target.size() * sizeof(WCHAR));
    std::memcpy(rename->FileName, target.data(), rename->FileNameLength);
    return SetFileInformationByHandle(file, FileRenameInfo, rename,
                                      static_cast<DWORD>(info.size()));
}

// Built from the returned length, so that a failure, which returns 0, gives an empty string and
// the uninitialised buffer is not read.
CString FileNameOf(HMODULE module) {
    WCHAR path[MAX_PATH];
    return {path, static_cast<int>(GetModuleFileNameW(module, path, MAX_PATH))};
}

/// Runs the work in a child process in which the permissions of files bind the user who runs the
/// tests as they bind any owner: root gives up what lets it pass them.
template <class Work>
void AsPlainOwner(Work work) {
    test::ExpectNoWait([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 of the interface has 64 capability bits in two words of 32, hence an array and
        // not one structure.
        __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(syscall(SYS_capget, &header, capabilities), 0);
        constexpr unsigned kBitsPerWord = 32;
        // The quotient picks the word and the remainder the bit: CAP_DAC_OVERRIDE, number 1, is
        // bit 1 of word 0. Clearing the effective set is enough, as that is what the kernel
        // consults. A failed assertion leaves the lambda before the work runs.
        for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            capabilities[capability / kBitsPerWord].effective &= ~(1U << capability % kBitsPerWord);
        ASSERT_EQ(syscall(SYS_capset, &header, capabilities), 0);
        work();
    });
}

TEST(Paths, FindAFileHoweverItIsSpelled) {
    WriteFile(_T("C:\\Client\\Язык\\English.ini"), "");
    // Beyond case and slashes, the spellings cover a doubled separator, ".", a ".." that leaves a
    // folder which does not exist, ".." above the root, and a path without a drive, which starts
    // at the root of C.
    for (const WCHAR* spelling :
         {_T("C:\\Client\\Язык\\English.ini"), _T("c:/client/язык/ENGLISH.INI"),
          _T("C:\\Client\\\\Язык\\.\\English.ini"), _T("C:\\none\\..\\Client\\Язык\\English.ini"),
          _T("C:\\..\\..\\Client\\Язык\\English.ini"), _T("client\\Язык\\english.ini")}) {
        // Compares the files themselves and not the text of the paths.
        EXPECT_TRUE(fs::equivalent(host::HostPath(spelling), Drive() / "Client/Язык/English.ini"))
            << CString(spelling);
    }
    // The part that exists takes its real spelling, Client, and the rest stays as the caller wrote
    // it, which is what a new file will be called.
    EXPECT_EQ(host::HostPath(_T("C:\\CLIENT\\New\\File")), Drive() / "Client/New/File");
    EXPECT_TRUE(PathFileExistsW(_T("C:\\client\\")));
}

TEST(Paths, PreferTheNameAsWritten) {
    // Two folders that differ only in case can exist on the host, so an exact match has to win
    // over one that ignores case.
    fs::create_directory(Drive() / "logo");
    fs::create_directory(Drive() / "LOGO");
    EXPECT_EQ(host::HostPath(_T("C:\\logo")), Drive() / "logo");
    EXPECT_EQ(host::HostPath(_T("C:\\LOGO")), Drive() / "LOGO");
}

TEST(Paths, LeadNowhereOnAnotherDriveOrAShare) {
    const WCHAR* const paths[] = {_T("D:\\Client"), _T("\\\\tmp\\share"), _T(""), nullptr};
    // A path that leads nowhere becomes an empty host path, and creating a folder there reports a
    // missing path. Null and the empty string count among these.
    for (const WCHAR* path : paths) {
        EXPECT_EQ(host::HostPath(path), "");
        EXPECT_FALSE(PathFileExistsW(path));
        EXPECT_FALSE(CreateDirectoryW(path, nullptr));
        EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    }
}

TEST(Folders, AreMadeOneLevelAtATime) {
    EXPECT_FALSE(CreateDirectoryW(_T("C:\\a\\b"), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    // Clears the error left by the failure above, so that the later check shows that the two
    // successful calls set none.
    SetLastError(ERROR_SUCCESS);
    EXPECT_TRUE(CreateDirectoryW(_T("C:\\a"), nullptr));
    // The parent is found in another case, and the backslash at the end is ignored.
    EXPECT_TRUE(CreateDirectoryW(_T("C:\\A\\b\\"), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);

    // On the host "B" would be a new name; it has to be refused because "b" is there.
    EXPECT_FALSE(CreateDirectoryW(_T("C:\\a\\B"), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
}

TEST(AppData, IsMadeByTheFirstWriteBeneathItForItsOwnerOnly) {
    // Asking for the folder's path does not make the folder.
    EXPECT_EQ(AppData(), _T("C:\\AppData"));
    EXPECT_FALSE(PathFileExistsW(_T("C:\\AppData")));

    // The parent is missing, yet this succeeds, unlike C:\a\b in the test above: the
    // application-data folder is made on the way, with access for the owner alone.
    EXPECT_TRUE(CreateDirectoryW(_T("C:\\AppData\\Product"), nullptr));
    EXPECT_EQ(PermissionsOf(_T("C:\\AppData")), fs::perms::owner_all);
    EXPECT_EQ(PermissionsOf(_T("C:\\AppData\\Product")), fs::perms::owner_all);
}

TEST(AppData, FallsBackOnTheHomeFolderWhichMayLieOffTheDrive) {
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/nonexistent/ann", 1);
    // A folder outside the drive is written with backslashes and without a drive letter, and
    // HostPath turns that form back into the host's path.
    EXPECT_EQ(AppData(), _T("\\nonexistent\\ann\\.config"));
    EXPECT_EQ(host::HostPath(AppData()), "/nonexistent/ann/.config");
}

TEST(CopyFile, ReplacesTheTargetWhollyOrNotAtAll) {
    // More than the 1000 bytes that the full disk below takes, so that the copy fails after part
    // of it has been written.
    const std::string bytes(5000, 'n');
    WriteFile(_T("C:\\d\\new"), bytes);
    WriteFile(_T("C:\\d\\old"), "old");

    EXPECT_FALSE(CopyFileW(_T("C:\\d\\none"), _T("C:\\d\\old"), FALSE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(CopyFileW(_T("C:\\d\\new"), _T("C:\\d\\OLD"), TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    {
        // The braces end the shortage before the old content is read. The error of the copy has to
        // outlast them, as it is checked afterwards.
        const test::FullDisk disk(1000);
        EXPECT_FALSE(CopyFileW(_T("C:\\d\\new"), _T("C:\\d\\old"), FALSE));
    }
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    EXPECT_EQ(ReadFile(_T("C:\\d\\old")), "old");

    EXPECT_TRUE(CopyFileW(_T("C:\\d\\new"), _T("C:\\d\\OLD"), FALSE));
    EXPECT_EQ(ReadFile(_T("C:\\d\\old")), bytes);
    // Only the two files: neither the failed copy nor the good one left a temporary file behind.
    EXPECT_EQ(EntriesIn(_T("C:\\d")), 2);
}

TEST(CopyFile, KeepsTheTargetsPermissionsAndALinkToIt) {
    WriteFile(_T("C:\\new"), "new");
    WriteFile(_T("C:\\real"), "old");
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(Drive() / "real", permissions);
    // The link is relative. Had the copy replaced the link by a file, C:\real would still read
    // "old".
    fs::create_symlink("real", Drive() / "link");

    EXPECT_TRUE(CopyFileW(_T("C:\\new"), _T("C:\\link"), FALSE));
    EXPECT_EQ(ReadFile(_T("C:\\real")), "new");
    EXPECT_EQ(PermissionsOf(_T("C:\\real")), permissions);
}

TEST(MoveFile, ReplacesOnlyWhenAsked) {
    WriteFile(_T("C:\\d\\a"), "a");
    WriteFile(_T("C:\\d\\b"), "b");
    // "B" names the existing "b", so without the flag the move is refused, although the host would
    // take it for a free name.
    EXPECT_FALSE(MoveFileExW(_T("C:\\d\\a"), _T("C:\\d\\B"), 0));
    EXPECT_EQ(ReadFile(_T("C:\\d\\b")), "b");

    EXPECT_TRUE(MoveFileExW(_T("C:\\d\\a"), _T("C:\\d\\B"),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ(ReadFile(_T("C:\\d\\b")), "a");
    EXPECT_FALSE(DeleteFileW(_T("C:\\d\\a")));
    EXPECT_TRUE(DeleteFileW(_T("C:\\d\\B")));
    EXPECT_EQ(EntriesIn(_T("C:\\d")), 0);
}

TEST(CFile, ReadsBackWhatItWrote) {
    // Longer than the 5 bytes written below, so that a file which modeCreate did not empty would
    // show in the length.
    WriteFile(_T("C:\\records"), "something longer");
    CFile file;
    // C:\Client is a folder, which does not open as a file.
    EXPECT_FALSE(file.Open(_T("C:\\Client"), CFile::modeRead));
    EXPECT_FALSE(file.Open(_T("C:\\none"), CFile::modeWrite));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    ASSERT_TRUE(file.Open(_T("C:\\records"), CFile::modeCreate | CFile::modeWrite));
    file.Write("abcde", 5);
    file.Flush();
    file.Close();

    ASSERT_TRUE(file.Open(_T("C:\\Records"), CFile::modeRead | CFile::shareDenyNone));
    EXPECT_EQ(file.GetLength(), 5U);
    char bytes[4] = {};
    EXPECT_EQ(file.Read(bytes, 3), 3U);
    // Two bytes are left of five. They overwrite the start of "abc" in the same buffer and leave
    // the "c", which gives "dec".
    EXPECT_EQ(file.Read(bytes, 3), 2U);
    EXPECT_STREQ(bytes, "dec");
}

TEST(CFile, ThrowsWhenAWriteFailsPartWay) {
    CFile file;
    ASSERT_TRUE(file.Open(_T("C:\\records"), CFile::modeCreate | CFile::modeWrite));
    bool threw = false;
    try {
        // Room for 3 of the 5 bytes, so the write begins and then stops short.
        const test::FullDisk disk(3);
        file.Write("abcde", 5);
    } catch (CFileException* exception) {
        threw = true;
        // The exception is thrown as a pointer, and whoever catches it has to delete it.
        exception->Delete();
    }
    EXPECT_TRUE(threw);
}

/// Whether inotify has told, since the watch began, that the file was opened to be written.
bool WasOpenedToWrite(int watcher) {
    // The events are read in place through a cast, so the bytes need the alignment of the
    // structure.
    alignas(inotify_event) char events[4096];
    bool written = false;
    // Ends when the queue is empty, which needs a watcher that does not block: read then returns
    // -1 instead of waiting. What has been read is gone from the queue.
    for (ssize_t length = 0; (length = read(watcher, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            written = written || (event->mask & (IN_CLOSE_WRITE | IN_MODIFY)) != 0;
            // Records vary in length: a name of event->len bytes may follow the fixed part.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return written;
}

TEST(CFile, AFileOpenedToReadRefusesEveryWrite) {
    const WCHAR* const path = _T("C:\\d\\records");
    for (const bool emulated : {false, true}) {
        SCOPED_TRACE(emulated ? "emulated locks" : "the system's own locks");
        WriteFile(path, "original");
        // Made after the file was written, so that this write is not among the events.
        const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watcher, 0);
        ASSERT_GE(inotify_add_watch(watcher, host::HostPath(path).c_str(),
                                    IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_MODIFY),
                  0);
        // Optional, so that the emulation exists in the second round only and ends with it.
        std::optional<test::EmulatedLocks> locks;
        if (emulated)
            locks.emplace();
        for (const UINT flags : {UINT{CFile::modeRead}, CFile::modeRead | CFile::shareDenyNone}) {
            SCOPED_TRACE(flags);
            // Closes at the end of its round, so that its closing event is in the queue before the
            // watcher is asked.
            CFile reader;
            ASSERT_TRUE(reader.Open(path, flags));
            bool threw = false;
            try {
                reader.Write("XX", 2);
            } catch (CFileException* exception) {
                threw = true;
                exception->Delete();
            }
            EXPECT_TRUE(threw);
        }
        // Where holds are emulated, an exclusive reader keeps its file with a descriptor that
        // could write, and never does; elsewhere a reader has none.
        if (!emulated) {
            EXPECT_FALSE(WasOpenedToWrite(watcher));
        }
        close(watcher);
        EXPECT_EQ(ReadFile(path), "original");
    }
}

TEST(CFile, AnExclusiveReaderTakesTheBestHoldThatItsFileAllows) {
    const WCHAR* const path = _T("C:\\d\\records");
    WriteFile(path, "abc");
    // Where holds are emulated with byte-range locks, an exclusive one needs the file open for
    // writing. A reader that may write the file keeps everyone out; one that may only read it is
    // held shared, which keeps out only those that would have the file to themselves.
    const test::EmulatedLocks emulated;
    const auto expectRead = [](CFile& reader) {
        char bytes[4] = {};
        EXPECT_EQ(reader.Read(bytes, 3), 3U);
        EXPECT_STREQ(bytes, "abc");
    };
    {
        CFile reader;
        ASSERT_TRUE(reader.Open(path, CFile::modeRead));
        expectRead(reader);
        // Even those that would share are refused, since the first reader did not ask to share.
        for (const UINT flags :
             {CFile::modeWrite | CFile::shareDenyNone, CFile::modeRead | CFile::shareDenyNone}) {
            EXPECT_FALSE(CFile().Open(path, flags)) << flags;
            EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION) << flags;
        }
        EXPECT_FALSE(DeleteFileW(path));
        EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    }
    EXPECT_EQ(ReadFile(path), "abc") << "nothing is written";

    // Follows the block above, so the first reader has let go. Without the right to write, the
    // next reader can get only a shared hold, and a second reader that shares then gets in beside
    // it.
    fs::permissions(host::HostPath(path), fs::perms::owner_read);
    AsPlainOwner([&] {
        CFile reader;
        ASSERT_TRUE(reader.Open(path, CFile::modeRead));
        expectRead(reader);
        EXPECT_TRUE(CFile().Open(path, CFile::modeRead | CFile::shareDenyNone));
    });
}

TEST(CFile, OpensAFileWithTheAccessThatItAllows) {
    const WCHAR* const writeOnly = _T("C:\\d\\write-only");
    const WCHAR* const closed = _T("C:\\d\\closed");
    for (const bool emulated : {false, true}) {
        SCOPED_TRACE(emulated ? "emulated locks" : "the system's own locks");
        WriteFile(writeOnly, "old");
        WriteFile(closed, "mine");
        fs::permissions(host::HostPath(writeOnly), fs::perms::owner_write);
        fs::permissions(host::HostPath(closed), fs::perms::none);
        AsPlainOwner([&] {
            // An empty result shows that the file cannot be read, so that the capabilities are
            // really gone. Otherwise what follows would succeed without proving anything.
            ASSERT_EQ(ReadFile(writeOnly), "") << "permissions bind";
            std::optional<test::EmulatedLocks> locks;
            if (emulated)
                locks.emplace();
            CFile writer;
            // The open must ask for no more than writing: a descriptor that could also read would
            // be refused by this file's permissions.
            ASSERT_TRUE(writer.Open(writeOnly,
                                    CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone));
            writer.Write("new", 3);
            writer.Close();
            // The user's own file, in the user's own folder.
            EXPECT_TRUE(DeleteFileW(closed));
        });
        EXPECT_EQ(ReadFile(writeOnly), "new");
        EXPECT_FALSE(PathFileExistsW(closed));
    }
}

TEST(SpecialFiles, AreRefusedAtOnceAsThereButUnreadable) {
    for (const test::SpecialFile kind : test::kSpecialFiles) {
        const CString special = kind == test::SpecialFile::Pipe ? _T("C:\\pipe") : _T("C:\\zero");
        SCOPED_TRACE(special);
        // Opening a pipe to read normally waits for a writer, and a copy of an endless device
        // would not finish, so a call that does not refuse at once is noticed here.
        test::ExpectNoWait([&] {
            test::MakeSpecialFile(special, kind);
            CFile file;
            EXPECT_FALSE(file.Open(special, CFile::modeRead | CFile::shareDenyNone));
            EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
            EXPECT_FALSE(CopyFileW(special, _T("C:\\copy"), FALSE));
            EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
            // The refusal comes before a target is made.
            EXPECT_FALSE(PathFileExistsW(_T("C:\\copy")));
            EXPECT_EQ(LoadImageW(nullptr, special, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
            EXPECT_EQ(LoadLibraryExW(special, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH), nullptr);
        });
    }
}

TEST(DeleteFile, LeavesAFileThatACFileHasOpen) {
    const WCHAR* const path = _T("C:\\d\\held");
    WriteFile(path, "held");
    {
        CFile reader;
        ASSERT_TRUE(reader.Open(path, CFile::modeRead | CFile::shareDenyNone));
        // Sharing covers reading and writing, not deletion: a reader that denies nothing to others
        // still keeps the file in place.
        EXPECT_FALSE(DeleteFileW(path));
        EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        EXPECT_TRUE(CFile().Open(path, CFile::modeRead | CFile::shareDenyNone));

        // Without shareDenyNone a file is one CFile's alone, so this one neither opens nor empties
        // it.
        CFile writer;
        EXPECT_FALSE(writer.Open(path, CFile::modeCreate | CFile::modeWrite));
        EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        // The refusal has to come before modeCreate empties the file, or a failed open would
        // destroy its content.
        EXPECT_EQ(ReadFile(path), "held");
    }
    {
        // Without a descriptor to spare, whether another holds it cannot be told.
        CFile reader;
        ASSERT_TRUE(reader.Open(path, CFile::modeRead | CFile::shareDenyNone));
        const test::NoFreeDescriptors none;
        EXPECT_FALSE(DeleteFileW(path));
    }
    EXPECT_TRUE(DeleteFileW(path));
    EXPECT_THAT(NamesIn(_T("C:\\d")), IsEmpty());
}

TEST(DeleteFile, TakesNoHoldOnASiblingThatBecameItsFileOnceOpened) {
    const WCHAR* const sibling = _T("C:\\d\\settings.ini.1-00000001-1.tmp");
    WriteFile(_T("C:\\d\\settings.ini"), "old");
    WriteFile(sibling, "new");
    CFile writer;
    ASSERT_TRUE(writer.Open(sibling, CFile::modeWrite));
    // As a cleaner of leftovers opens a writer's sibling just before the writer renames it over the
    // file and lets go of it.
    g_afterOpen = [&](std::string_view path) {
        // Other files may be opened during the call; only the opening of the sibling is the moment
        // wanted.
        if (!path.ends_with("/settings.ini.1-00000001-1.tmp"))
            return;
        g_afterOpen = nullptr;
        fs::rename(host::HostPath(sibling), host::HostPath(_T("C:\\d\\settings.ini")));
        writer.Close();
    };
    int fileHolds = 0;
    // Counts exclusive locks on a descriptor whose file is called settings.ini by then. Returning
    // 0 reports no error, so the locks go ahead.
    const test::LockCheck holds([&](int descriptor, int operation) {
        if ((operation & LOCK_EX) != 0 && test::NameOpenAs(descriptor) == "settings.ini")
            ++fileHolds;
        return 0;
    });
    // The call opens the sibling, and the hook turns that open file into settings.ini. The
    // deletion has to see that the name no longer leads to what it opened, and give up without
    // locking.
    EXPECT_FALSE(DeleteFileW(sibling));
    // The hook refers to locals of this test, so it must not outlive them if it was not reached.
    g_afterOpen = nullptr;
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(fileHolds, 0) << "a reader of the file would have met the hold";
    EXPECT_EQ(ReadFile(_T("C:\\d\\settings.ini")), "new");
}

TEST(FindFile, FindsTheNamesThatMatchWithoutRegardToCase) {
    for (const WCHAR* name : {_T("a.tmp"), _T("B.TMP"), _T("a.tmp.x"), _T("ab"), _T("*a*b")})
        WriteFile(CString(_T("C:\\f\\")) + name, "12345");
    test::MakeFolder(_T("C:\\f\\sub.tmp"));

    // A file really called *a*b is found by the patterns like the others, its stars being plain
    // characters of the name. "a?" wants exactly one more character, and "*.tmp" must reach the
    // end, which leaves out a.tmp.x.
    const std::pair<const WCHAR*, std::vector<std::string>> kCases[] = {
        {_T("C:\\f\\*.tmp"), {"a.tmp", "B.TMP", "sub.tmp"}},
        {_T("c:/F/A.TMP"), {"a.tmp"}},
        {_T("f\\a?"), {"ab"}},
        {_T("C:\\f\\*"), {"a.tmp", "B.TMP", "a.tmp.x", "ab", "*a*b", "sub.tmp"}},
        {_T("C:\\f\\*b*"), {"B.TMP", "ab", "*a*b", "sub.tmp"}},
        {_T("C:\\f\\*a*b"), {"ab", "*a*b"}},
    };
    for (const auto& [pattern, names] : kCases)
        EXPECT_THAT(FoundNames(pattern), UnorderedElementsAreArray(names)) << CString(pattern);

    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(_T("C:\\f\\a?"), &found);
    EXPECT_EQ(found.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(found.nFileSizeLow, 5U);
    FindClose(search);
    FindClose(FindFirstFileW(_T("C:\\f\\sub*"), &found));
    EXPECT_EQ(found.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);

    // A folder without a match and a folder that is missing give different errors.
    EXPECT_EQ(FindFirstFileW(_T("C:\\f\\*.ini"), &found), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(FindFirstFileW(_T("C:\\none\\*"), &found), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(ReplaceFile, RemovesTheSiblingsThatCrashedWritersLeftButNotThoseHeld) {
    const WCHAR* const path = _T("C:\\d\\settings.ini");
    if (test::Launch() == 1) {
        WriteFile(path, "[a]\nk=1\n");
        // 5000 characters, far beyond the 1000 bytes after which the child is killed, so it dies
        // with its sibling half written and not yet renamed.
        const std::u16string large(5000, u'v');
        test::ExpectKilledWhileWriting(
            1000, [&] { WritePrivateProfileStringW(_T("a"), _T("k"), large.c_str(), path); });
        ASSERT_EQ(NamesIn(_T("C:\\d")).size(), 2U) << "the killed writer's sibling";

        // Only the names that writers give siblings now: the others are the user's, also those
        // that writers without a token gave theirs.
        for (const WCHAR* name :
             {_T("settings.ini.2-0000cafe-2.tmp"), _T("settings.ini.3-00000a9f-4.tmp"),
              _T("settings.ini.3-0a9f-4.tmp"), _T("settings.ini.x-1.tmp"),
              _T("settings.ini.1--2.tmp"), _T("settings.ini.2024-06-30.tmp"),
              _T("settings.ini.cafe-f00d.tmp"), _T("other.ini.3-00000003-3.tmp"),
              _T("settings.ini.2024-06.tmp"), _T("settings.ini.20240630-1.tmp"),
              _T("settings.ini.1-2.tmp")})
            WriteFile(CString(_T("C:\\d\\")) + name, "left");
        // Holds one name of the right form, as a writer still at work would, so that the save has
        // to leave it.
        CFile writer;
        ASSERT_TRUE(writer.Open(_T("C:\\d\\settings.ini.2-0000cafe-2.tmp"), CFile::modeWrite));

        // Of the names left above, this removes the killed writer's and
        // settings.ini.3-00000a9f-4.tmp: a number, eight hexadecimal digits and a number, held by
        // nobody. A token of four digits, as in 3-0a9f-4, does not fit the form.
        EXPECT_TRUE(WritePrivateProfileStringW(_T("a"), _T("k"), _T("2"), path));
        const auto kept = {"settings.ini",
                           "settings.ini.2-0000cafe-2.tmp",
                           "settings.ini.3-0a9f-4.tmp",
                           "settings.ini.x-1.tmp",
                           "settings.ini.1--2.tmp",
                           "settings.ini.2024-06-30.tmp",
                           "settings.ini.cafe-f00d.tmp",
                           "other.ini.3-00000003-3.tmp",
                           "settings.ini.2024-06.tmp",
                           "settings.ini.20240630-1.tmp",
                           "settings.ini.1-2.tmp"};
        EXPECT_THAT(NamesIn(_T("C:\\d")), UnorderedElementsAreArray(kept));
        EXPECT_EQ(ReadFile(path), "[a]\nk=2\n");

        // Once a process: a later save does not look through the folder again.
        writer.Close();
        // The sibling 2-0000cafe-2 is free now but stays, because this process has already cleaned
        // up for this file.
        EXPECT_TRUE(WritePrivateProfileStringW(_T("a"), _T("k"), _T("3"), path));
        EXPECT_THAT(NamesIn(_T("C:\\d")), UnorderedElementsAreArray(kept));
        return test::Relaunch();
    }
    // The second launch is a new process, so its first save cleans again and takes the sibling
    // that was held before.
    EXPECT_TRUE(WritePrivateProfileStringW(_T("a"), _T("k"), _T("4"), path));
    EXPECT_THAT(NamesIn(_T("C:\\d")),
                UnorderedElementsAre("settings.ini", "settings.ini.3-0a9f-4.tmp",
                                     "settings.ini.x-1.tmp", "settings.ini.1--2.tmp",
                                     "settings.ini.2024-06-30.tmp", "settings.ini.cafe-f00d.tmp",
                                     "other.ini.3-00000003-3.tmp", "settings.ini.2024-06.tmp",
                                     "settings.ini.20240630-1.tmp", "settings.ini.1-2.tmp"));
}

TEST(ReplaceFile, HoldsItsSiblingWhereLocksAreEmulated) {
    const WCHAR* const path = _T("C:\\d\\settings.ini");
    WriteFile(path, "[a]\nk=1\n");
    WriteFile(_T("C:\\d\\settings.ini.7-00000007-7.tmp"), "a live writer's");
    const test::EmulatedLocks emulated;
    CFile writer;
    ASSERT_TRUE(writer.Open(_T("C:\\d\\settings.ini.7-00000007-7.tmp"), CFile::modeWrite));

    // A cleaner that comes while the sibling is written finds it held.
    std::vector<std::string> written;
    // Runs when the sibling is about to be synced, which is after its content is written and
    // before it takes the file's name. Returning 0 lets the save go on.
    const test::FsyncCheck check([&](int descriptor) {
        const std::string name = test::NameOpenAs(descriptor);
        written.push_back(name);
        EXPECT_FALSE(DeleteFileW(CString(_T("C:\\d\\")) + CString(name.c_str())));
        EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        return 0;
    });
    EXPECT_TRUE(WritePrivateProfileStringW(_T("a"), _T("k"), _T("2"), path));
    // The check above ran once; without this the test would also pass if it had not run at all.
    EXPECT_EQ(written.size(), 1U);
    EXPECT_EQ(ReadFile(path), "[a]\nk=2\n");
    EXPECT_THAT(NamesIn(_T("C:\\d")),
                UnorderedElementsAre("settings.ini", "settings.ini.7-00000007-7.tmp"));

    writer.Close();
    EXPECT_TRUE(DeleteFileW(_T("C:\\d\\settings.ini.7-00000007-7.tmp")));
}

TEST(ReplaceFile, LeavesOnlyYoungSiblingsWhereTheLockServiceDoesNotAnswer) {
    test::MakeFolder(_T("C:\\d"));
    for (const WCHAR* name :
         {_T("a.ini.7-00000007-7.tmp"), _T("b.ini.8-00000008-8.tmp"), _T("mine")})
        WriteFile(CString(_T("C:\\d\\")) + name, "left");
    // Every request for a lock fails with ENOLCK, which says nothing about whether someone holds
    // the file. An ordinary file is deleted all the same.
    const test::LockCheck unanswered([](int /*descriptor*/, int /*operation*/) { return ENOLCK; });
    EXPECT_TRUE(DeleteFileW(_T("C:\\d\\mine")));

    // Whether its writer is still at work cannot be told while it is young.
    EXPECT_TRUE(WritePrivateProfileStringW(_T("a"), _T("k"), _T("1"), _T("C:\\d\\a.ini")));
    EXPECT_THAT(NamesIn(_T("C:\\d")),
                UnorderedElementsAre("a.ini", "a.ini.7-00000007-7.tmp", "b.ini.8-00000008-8.tmp"));
    // Moves the host's clock and not the files' times, so the siblings are now an hour old. Saving
    // b.ini removes its own sibling, while that of a.ini stays, as a save looks only for those of
    // its own file.
    host::AdvanceClocks(std::chrono::hours(1));
    EXPECT_TRUE(WritePrivateProfileStringW(_T("a"), _T("k"), _T("1"), _T("C:\\d\\b.ini")));
    EXPECT_THAT(NamesIn(_T("C:\\d")),
                UnorderedElementsAre("a.ini", "a.ini.7-00000007-7.tmp", "b.ini"));
}

TEST(ReplaceFile, GivesAForkedChildSiblingNamesOfItsOwnThoughItHasItsParentsProcessId) {
    const WCHAR* const path = _T("C:\\d\\settings.ini");
    WriteFile(path, "[a]\nk=1\n");
    // Processes in separate containers can each have the id 1, so the id alone does not tell two
    // writers apart.
    const test::SharedProcessId firstProcesses(1);
    const auto save = [path] {
        return test::SiblingWrittenBy([path] { EXPECT_TRUE(CopyFileW(path, path, FALSE)); });
    };
    // Saves once before the fork, so that whatever the parent keeps for its names is already set
    // when the child inherits it. The child must not go on using it.
    EXPECT_THAT(save(), testing::StartsWith("settings.ini.1-"));
    const std::string childs = test::AnswerOfChild(save);
    const std::string parents = save();
    EXPECT_THAT(childs, testing::StartsWith("settings.ini.1-"));
    EXPECT_NE(childs, parents);
}

TEST(ReplaceFile, SavesEveryNameThatTheFileSystemTakes) {
    test::MakeFolder(_T("C:\\d"));
    // Both fit the limit of 255 bytes for a name, but not with a suffix added: .1-00000001-1.tmp
    // has 17 bytes, which makes 267 and 261. The sibling's name therefore cannot simply be the
    // file's name and a suffix.
    const CString kLongNames[] = {
        CString(std::u16string(250, u'a').c_str()),
        CString(std::u16string(80, u'\u4e2d').c_str()) + _T(".ini"),  // 244 bytes
    };
    for (const CString& name : kLongNames) {
        const CString path = _T("C:\\d\\") + name;
        SCOPED_TRACE(name);
        // The first save makes the file and the second replaces it.
        for (const WCHAR* value : {_T("1"), _T("2")})
            EXPECT_TRUE(WritePrivateProfileStringW(_T("a"), _T("k"), value, path));
        EXPECT_EQ(ReadFile(path), "[a]\r\nk=2\r\n");
        EXPECT_TRUE(CopyFileW(path, path, FALSE));
        EXPECT_EQ(ReadFile(path), "[a]\r\nk=2\r\n");
    }
    EXPECT_EQ(EntriesIn(_T("C:\\d")), 2);

    // One character over the limit for the file's own name, which is an error to report and not
    // one to shorten away.
    const CString tooLong = CString(_T("C:\\d\\")) + std::u16string(256, u'a').c_str();
    EXPECT_FALSE(WritePrivateProfileStringW(_T("a"), _T("k"), _T("1"), tooLong));
    EXPECT_EQ(GetLastError(), ERROR_FILENAME_EXCED_RANGE);
    EXPECT_FALSE(CopyFileW(CString(_T("C:\\d\\")) + kLongNames[0], tooLong, FALSE));
    EXPECT_EQ(GetLastError(), ERROR_FILENAME_EXCED_RANGE);
}

TEST(CreateFile, MakesANewFileThatIsHeldUntilItsCFileCloses) {
    const WCHAR* const path = _T("C:\\d\\new");
    test::MakeFolder(_T("C:\\d"));
    // Sharing for reading lets the reader below in. FILE_SHARE_DELETE does not let DeleteFileW
    // take the file while it is open.
    const HANDLE created = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                       nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(created, INVALID_HANDLE_VALUE);
    // The CFile takes the handle over; the test goes on using the same handle for renaming.
    CFile file(created);
    file.Write("abc", 3);
    EXPECT_TRUE(CFile().Open(path, CFile::modeRead | CFile::shareDenyNone)) << "shared";
    EXPECT_FALSE(DeleteFileW(path));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);

    // Another writer of the same name neither creates nor empties it.
    EXPECT_EQ(CreateFileW(_T("C:\\D\\new"), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_FALSE(CFile().Open(path, CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(ReadFile(path), "abc");

    // Renamed through its handle, over a file that has the new name, and still held. The handle
    // keeps the name, so that no /proc is needed, which a minimal container may lack.
    const test::NoProc minimalContainer;
    WriteFile(_T("C:\\d\\renamed"), "old");
    EXPECT_FALSE(RenameThrough(created, u"C:\\d\\renamed", FALSE));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(RenameThrough(created, u"C:\\d\\renamed", TRUE));
    EXPECT_EQ(ReadFile(_T("C:\\d\\renamed")), "abc");
    EXPECT_FALSE(PathFileExistsW(path));
    EXPECT_FALSE(DeleteFileW(_T("C:\\d\\renamed"))) << "still open";

    // Once another program has moved it, its old name leads nowhere, and the rename fails.
    EXPECT_TRUE(RenameThrough(created, u"C:\\d\\again", FALSE)) << "from its new name";
    fs::rename(Drive() / "d" / "again", Drive() / "d" / "moved");
    EXPECT_FALSE(RenameThrough(created, u"C:\\d\\renamed", TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(ReadFile(_T("C:\\d\\moved")), "abc");
    // Nor is a link that has taken its old name renamed in its stead.
    fs::create_symlink(Drive() / "d" / "moved", Drive() / "d" / "again");
    EXPECT_FALSE(RenameThrough(created, u"C:\\d\\renamed", TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(PathFileExistsW(_T("C:\\d\\renamed")));
    EXPECT_TRUE(fs::is_symlink(Drive() / "d" / "again"));
    // Deletes the link and not the file that it leads to, which is still open and is deleted
    // below.
    EXPECT_TRUE(DeleteFileW(_T("C:\\d\\again")));
    // Closes the file, after which nothing holds it.
    file.Abort();
    EXPECT_TRUE(DeleteFileW(_T("C:\\d\\moved")));
    EXPECT_EQ(CreateFileW(_T("C:\\none\\new"), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(CloseHandle, ClosesAFilesHandleAndRefusesOneThatIsNotOpen) {
    const WCHAR* const path = _T("C:\\d\\new");
    test::MakeFolder(_T("C:\\d"));
    const HANDLE created =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(created, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(CloseHandle(created));
    EXPECT_TRUE(DeleteFileW(path)) << "no longer held";

    // A CFile that took a handle over closes it, so that the handle is no longer open.
    const HANDLE takenOver =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(takenOver, INVALID_HANDLE_VALUE);
    // The temporary CFile becomes the handle's owner and closes it, so the test must not close it
    // again.
    CFile(takenOver).Close();
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    EXPECT_TRUE(CloseHandle(event));

    // The descriptors of the closed files are another's now, which a stale handle leaves alone;
    // nor are the handles those of what is made next.
    CFile other;
    // Opened before the stale handles are tried, since the system gives out the lowest free
    // descriptor again. If a stale handle still led to its old number, closing it would close this
    // file.
    ASSERT_TRUE(other.Open(_T("C:\\d\\other"), CFile::modeCreate | CFile::modeWrite));
    const HANDLE nextEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE nextFile = CreateFileW(_T("C:\\d\\next"), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    const HANDLE kNotOpen[] = {
        nullptr,
        INVALID_HANDLE_VALUE,
        reinterpret_cast<HANDLE>(std::intptr_t{0x1235}),
        created,
        takenOver,
        event,
    };
    for (const HANDLE handle : kNotOpen) {
        SCOPED_TRACE(handle);
        // Resets the error, so that the one checked next comes from this call and not from the
        // round before.
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(CloseHandle(handle));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        // Nor does any other call follow it.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(WaitForSingleObject(handle, 0), WAIT_FAILED);
        EXPECT_FALSE(SetEvent(handle));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
    EXPECT_FALSE(RenameThrough(takenOver, u"C:\\d\\renamed", TRUE));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // The write shows that none of the refused calls closed this file's descriptor.
    other.Write("abc", 3);
    other.Close();
    EXPECT_EQ(ReadFile(_T("C:\\d\\other")), "abc");
    EXPECT_TRUE(CloseHandle(nextEvent));
    EXPECT_TRUE(CloseHandle(nextFile));
}

TEST(Modules, TheExecutableIsOnDriveC) {
    const CString path = FileNameOf(nullptr);
    // Cuts off the file's name, so the test does not depend on what the executable is called.
    EXPECT_EQ(path.Left(path.ReverseFind(_T('\\'))), _T("C:\\Client"));
    EXPECT_EQ(FileNameOf(GetModuleHandleW(nullptr)), path);
    EXPECT_EQ(GetModuleHandleW(path), GetModuleHandleW(nullptr));

    WCHAR cut[5];
    // Room for four characters and the terminator. A path that is cut returns the size of the
    // buffer, 5, and not the 4 characters copied.
    EXPECT_EQ(GetModuleFileNameW(nullptr, cut, 5), 5U);
    EXPECT_EQ(CString(cut), _T("C:\\C"));
}

TEST(Modules, ALibraryIsLoadedByItsPathAndGoneWhenFreed) {
    // Asks for a library that is already loaded and loads nothing itself.
    const HMODULE platform = GetModuleHandleW(_T("libvornplatform.so"));
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(GetModuleHandleW(FileNameOf(platform)), platform);

    fs::copy_file(SAMPLE_LIBRARY, Drive() / "Client/Sample.so");
    // The full path differs from the file in case, and the bare name is looked for beside the
    // executable. Each round loads and frees, so the second starts without the library.
    for (const WCHAR* path : {_T("c:\\client\\SAMPLE.so"), _T("sample.so")}) {
        const HMODULE library = LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(FileNameOf(library), _T("C:\\Client\\Sample.so"));
        EXPECT_EQ(reinterpret_cast<int (*)(int)>(GetProcAddress(library, "Twice"))(21), 42);
        EXPECT_EQ(GetProcAddress(library, "Thrice"), nullptr);

        EXPECT_TRUE(FreeLibrary(library));
        // The load above held the only reference, so freeing it once takes the library out, and
        // its old handle gives no name.
        EXPECT_EQ(GetModuleHandleW(path), nullptr);
        EXPECT_EQ(FileNameOf(library), _T(""));
    }
    for (const WCHAR* path : {_T("C:\\none.so"), _T("D:\\Sample.so"), _T("")})
        EXPECT_EQ(LoadLibraryExW(path, nullptr, 0), nullptr);
}

}  // namespace
