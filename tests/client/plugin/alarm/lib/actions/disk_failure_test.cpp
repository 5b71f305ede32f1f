// No record is lost when the disk is full, a file cannot be read or deleted, or the process dies.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "action_files.h"
#include "support/file_calls.h"

namespace {

bool g_oldFilesAreUndeletable = false;
bool g_markersAreUnwritable = false;
/// Called before each rename, with its two paths.
std::function<void(std::string_view from, std::string_view to)> g_beforeRename;

}  // namespace

/// Takes the place of the C library's, because no permission keeps root from deleting a file.
extern "C" __attribute__((visibility("default"))) int unlink(const char* path) noexcept {
    // Default visibility lets this definition be found before the C library's, also by code in
    // shared libraries. The flag concerns paths whose last part is exactly "action" or "default",
    // so "action_ex" and "b_action" can still be deleted.
    const std::string_view name = path;
    if (g_oldFilesAreUndeletable && (name.ends_with("/action") || name.ends_with("/default"))) {
        errno = EACCES;
        return -1;
    }
    // unlinkat without flags does the same work. Calling unlink here would enter this function
    // again.
    return unlinkat(AT_FDCWD, path, 0);
}

/// Likewise, for the rename that puts a marker in place.
extern "C" __attribute__((visibility("default"))) int rename(const char* from,
                                                             const char* to) noexcept {
    if (g_markersAreUnwritable && std::string_view(to).ends_with(".converted")) {
        errno = EACCES;
        return -1;
    }
    if (g_beforeRename)
        g_beforeRename(from, to);
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::IsSupersetOf;
using testing::Le;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// Half of 13448 is 6724 bytes, so even a file of a single record cannot be completed.
constexpr int kLessThanARecord = kRecordSize / 2;

/// A link to itself is there, does not open, and would give way to a rename.
void MakeUnreadable(const WCHAR* name) {
    const std::filesystem::path file = host::HostPath(ActionPath(name));
    // The target is the link's own file name, looked up in its own folder, so an open goes round
    // in circles and fails. The folder has to exist already.
    std::filesystem::create_symlink(file.filename(), file);
}

bool IsUnreadable(const WCHAR* name) {
    // is_symlink does not follow the link. Had a save renamed its sibling over the name, a regular
    // file would be there and this would be false.
    return std::filesystem::is_symlink(host::HostPath(ActionPath(name)));
}

void MakeReadable(const WCHAR* name, const std::string& bytes) {
    std::filesystem::remove(host::HostPath(ActionPath(name)));
    WriteFile(ActionPath(name), bytes);
}

/// Takes the action folder away for a while, as the loss of its drive would.
template <class Work>
void WithoutTheFolder(Work work) {
    const std::filesystem::path folder = host::HostPath(kActionFolder).parent_path();
    // Lies beside the folder, so both renames stay on one file system. The work must not leave
    // files in a new folder of the old name, or moving the old one back would throw.
    const std::filesystem::path away = folder.parent_path() / "away";
    std::filesystem::rename(folder, away);
    work();
    std::filesystem::rename(away, folder);
}

void WriteNewFiles() {
    WriteFile(ActionPath(_T("action_ex")), Record(1, 11) + Record(2, 22));
    WriteFile(ActionPath(_T("default_ex")), Record(0, 5));
}

void ExpectNewFilesUnchanged() {
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 11 11 11 11", "2: 22 22 22 22"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 5 5 5 5"));
}

void WriteOldFiles() {
    WriteFile(ActionPath(_T("action")), OldRecord(1, 10));
    WriteFile(ActionPath(_T("default")), OldRecord(0, 4));
}

// A failed save changes neither file and leaves no sibling. The edit stays in the store, a reload
// under the same prefix does not undo it, and the next save that succeeds writes it.
TEST(FullDisk, ASaveFailsWholeAndTheNextOneWritesItsChange) {
    WriteNewFiles();
    StartAlarmPlugin();
    {
        const FullDisk disk(kLessThanARecord);
        _tagAlarmAction update = Action(2, 4, 8);
        EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 1);
        EXPECT_EQ(PA_UpdateAction(&update), 1);
        EXPECT_EQ(SetDefaultAction(Action(0, 2, 9)), 1);
    }
    ExpectNewFilesUnchanged();
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));

    ASSERT_EQ(PA_ReloadAlarmAction(), 0);
    EXPECT_EQ(DefaultAction(2).Slot.SlotValue, 9);
    // This call also writes the three edits that failed. Vehicle 1 has 6 from now, 7 from its
    // failed save and 11 from the file. The default's 9 goes out as well, although the call is for
    // a vehicle.
    EXPECT_EQ(SetDevAction(Action(1, 200, 6)), 0);
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 6 7 11 6", "2: 8 22 8 22"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 9 9 5 5"));
}

TEST(FullDisk, TheOldFilesStayUntilALaterSaveSucceeds) {
    // Started before the old files exist, so that their conversion is first tried on the full
    // disk.
    StartAlarmPlugin();
    WriteOldFiles();
    {
        const FullDisk disk(kLessThanARecord);
        EXPECT_EQ(PA_Initialize(), 0);
        EXPECT_EQ(DefaultAction(2).Slot.SlotValue, 4);
        EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 1);
        EXPECT_EQ(PA_ReloadAlarmAction(), 0) << "which must not convert over the edit";
    }
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action", "default"));

    EXPECT_EQ(SetDefaultAction(Action(0, 4, 8)), 0);
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 7 7 10 0"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 8 4 8 0"));
}

// The store has read vehicle 1 from an old file that is then replaced by one with vehicle 2.
// Deleting that name after the save would lose vehicle 2, so the file stays and the next start
// converts it.
TEST(FullDisk, AnOldFileThatChangesWhileItWaitsIsNotDeletedUnconverted) {
    StartAlarmPlugin();
    WriteOldFiles();
    {
        const FullDisk disk(kLessThanARecord);
        PA_Initialize();
    }
    WriteFile(ActionPath(_T("action")), OldRecord(2, 20));
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 0);

    StartAlarmPlugin();
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 7 7 10 0", "2: 20 20 20 0"));
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

// Unsaved edits belong to the prefix they were made under. After a reload under another prefix,
// neither the 7 nor the 9 may reach its files, though a later save would otherwise take waiting
// edits along.
TEST(FullDisk, AnUnsavedChangeDoesNotOverwriteTheFilesOfAnotherPrefix) {
    WriteFile(ActionPath(_T("b_action_ex")), Record(1, 11));
    WriteFile(ActionPath(_T("b_default_ex")), Record(0, 5));
    StartAlarmPlugin();
    {
        const FullDisk disk(kLessThanARecord);
        EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 1);
        EXPECT_EQ(SetDefaultAction(Action(0, 2, 9)), 1);
    }
    PA_SetAlarmActionFilePath(ActionPath(_T("b_")));
    PA_ReloadAlarmAction();

    EXPECT_EQ(SetDefaultAction(Action(0, 4, 8)), 0);
    EXPECT_THAT(Digest(_T("b_action_ex")), ElementsAre("1: 11 11 11 11"));
    EXPECT_THAT(Digest(_T("b_default_ex")), ElementsAre("0: 8 5 8 5"));
}

// With the folder away, the load cannot learn what the files hold. The save after its return has
// to read them before it replaces them; writing just the vehicle 1 that was edited would lose
// vehicle 2.
TEST(AbsentFolder, HasItsFilesReadBeforeTheyAreReplaced) {
    StartAlarmPlugin();
    WriteNewFiles();
    WithoutTheFolder([] {
        PA_Initialize();
        EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 1);
    });

    EXPECT_EQ(SetDefaultAction(Action(0, 4, 8)), 0);
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 7 7 11 11", "2: 22 22 22 22"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 8 5 8 5"));
}

TEST(AbsentFolder, DoesNotMakeAReloadForgetAWaitingOldFile) {
    StartAlarmPlugin();
    WriteOldFiles();
    {
        const FullDisk disk(kLessThanARecord);
        PA_Initialize();
    }
    // The old files cannot be seen during this reload, which must not be taken to mean that they
    // are gone.
    WithoutTheFolder(PA_ReloadAlarmAction);
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 0);

    // Had the save forgotten the old file and left it unmarked, this start would convert it again
    // and put the 10 back over the 7.
    StartAlarmPlugin();
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 7 7 10 0"));
}

TEST(Crash, InASaveLeavesTheFilesAsTheyWere) {
    WriteNewFiles();
    StartAlarmPlugin();
    // 13449 bytes end one byte into the second of the two records, and the default is cut in the
    // middle of its only one. Both cuts fall in a sibling, so the files under their own names stay
    // whole.
    ExpectKilledWhileWriting(kRecordSize + 1, [] { SetDevAction(Action(1, 2, 7)); });
    ExpectKilledWhileWriting(kLessThanARecord, [] { SetDefaultAction(Action(0, 2, 7)); });
    ExpectNewFilesUnchanged();

    EXPECT_EQ(SetDevAction(Action(1, 2, 8)), 0);
    EXPECT_EQ(SetDefaultAction(Action(0, 2, 8)), 0);
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

TEST(Crash, LeavesSiblingsThatTheFirstSaveOfAProcessDeletesUnlessTheyAreOpen) {
    // Launch tells the runs of this test apart. The first run plants the files and ends in
    // Relaunch; the rest of the body belongs to the process that follows.
    if (Launch() == 1) {
        WriteNewFiles();
        StartAlarmPlugin();
        // Only the names that writers give siblings now: the others are the user's, also those
        // that writers without a token gave theirs.
        for (const WCHAR* name :
             {_T("action_ex.1-00000001-1.tmp"), _T("ACTION_EX.2-0000000A-2.TMP"),
              _T("default_ex.3-00000003-3.tmp"), _T("action_ex.6-0a9f-6.tmp"),
              _T("action_ex.4-4.tmp.x"), _T("action_ex.4-x.tmp"), _T("action_ex.2024-06-30.tmp"),
              _T("action_ex.cafe-f00d.tmp"), _T("action_ex.2024-06.tmp"),
              _T("action_ex.20240630-1.tmp"), _T("action_ex.1-2.tmp"),
              _T("action_ex.5-00000005-5.tmp")})
            WriteFile(ActionPath(name), Record(1, 99));
        CFile writer;
        ASSERT_TRUE(writer.Open(ActionPath(_T("action_ex.5-00000005-5.tmp")), CFile::modeWrite));

        // Three of the twelve planted files go: those numbered 1, 2 and 3, whose token has eight
        // hexadecimal digits. The case of the letters does not matter. A token such as 0a9f is too
        // short, and the sibling numbered 5 fits but is open.
        EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 0);
        EXPECT_EQ(SetDefaultAction(Action(0, 2, 8)), 0);
        const auto kept = {"action_ex",
                           "default_ex",
                           "action_ex.6-0a9f-6.tmp",
                           "action_ex.4-4.tmp.x",
                           "action_ex.4-x.tmp",
                           "action_ex.2024-06-30.tmp",
                           "action_ex.cafe-f00d.tmp",
                           "action_ex.2024-06.tmp",
                           "action_ex.20240630-1.tmp",
                           "action_ex.1-2.tmp",
                           "action_ex.5-00000005-5.tmp"};
        EXPECT_THAT(ActionFiles(), UnorderedElementsAreArray(kept));

        // Once a process: a later save does not look through the folder again.
        writer.Close();
        EXPECT_EQ(SetDevAction(Action(1, 2, 9)), 0);
        EXPECT_THAT(ActionFiles(), UnorderedElementsAreArray(kept));
        return Relaunch();
    }
    StartAlarmPlugin();
    EXPECT_EQ(SetDevAction(Action(1, 4, 10)), 0);
    EXPECT_THAT(ActionFiles(),
                UnorderedElementsAre(
                    "action_ex", "default_ex", "action_ex.6-0a9f-6.tmp", "action_ex.4-4.tmp.x",
                    "action_ex.4-x.tmp", "action_ex.2024-06-30.tmp", "action_ex.cafe-f00d.tmp",
                    "action_ex.2024-06.tmp", "action_ex.20240630-1.tmp", "action_ex.1-2.tmp"));
    // Vehicle 1 has 10 from this save, 9 from the last save of the run before and 11 from the
    // first file. The 99 of the planted siblings does not appear.
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 10 9 10 11", "2: 22 22 22 22"));
}

TEST(SameName, IsNeitherEmptiedByAnotherWriterNorDeletedBeforeItsRenaming) {
    WriteNewFiles();
    StartAlarmPlugin();
    int renames = 0;
    // The hook runs when the sibling is complete but does not yet have its final name, the moment
    // at which another process could spoil it. Renames to other names are passed over and not
    // counted.
    g_beforeRename = [&](std::string_view from, std::string_view to) {
        if (!to.ends_with("/action_ex"))
            return;
        ++renames;
        const std::string name(from.substr(from.rfind('/') + 1));
        const CString sibling = ActionPath(CString(name.c_str()));
        // As a cleaner of leftovers would.
        EXPECT_FALSE(DeleteFileW(sibling));
        EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        // As a writer would that chose the same name, in another PID namespace.
        EXPECT_FALSE(CFile().Open(sibling, CFile::modeCreate | CFile::modeWrite));
        EXPECT_EQ(CreateFileW(sibling, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr),
                  INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
        // Both records are still there, so the attempts above emptied nothing. modeCreate would
        // have cut the sibling to nothing had its open gone through.
        EXPECT_EQ(ReadFile(sibling).size(), 2U * kRecordSize);
        // The writer's own hold keeps no reader away from the file that it becomes.
        EXPECT_TRUE(CFile().Open(sibling, CFile::modeRead | CFile::shareDenyNone));
    };
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 0);
    // The hook refers to the local renames, so it must be gone before the test returns.
    g_beforeRename = nullptr;
    EXPECT_EQ(renames, 1);
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 7 7 11 11", "2: 22 22 22 22"));
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

/// After SetDevAction(Action(1, 2, 7)) and SetDefaultAction(Action(0, 2, 8)) on the new files.
void ExpectEditsSavedBeside(const char* sibling) {
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex", sibling));
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 7 7 11 11", "2: 22 22 22 22"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 8 8 5 5"));
}

TEST(EmulatedLocks, LeaveALiveWritersSiblingAndHoldTheirOwn) {
    WriteNewFiles();
    StartAlarmPlugin();
    WriteFile(ActionPath(_T("action_ex.7-00000007-7.tmp")), Record(1, 99));
    // Made before the writer and destroyed after it, so the writer's hold is taken and released
    // under the emulation.
    const EmulatedLocks emulated;
    CFile writer;
    ASSERT_TRUE(writer.Open(ActionPath(_T("action_ex.7-00000007-7.tmp")), CFile::modeWrite));

    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 0);
    EXPECT_EQ(PA_ReloadAlarmAction(), 0);
    EXPECT_EQ(SetDefaultAction(Action(0, 2, 8)), 0);
    ExpectEditsSavedBeside("action_ex.7-00000007-7.tmp");
}

// Where locks give no answer, the age of a sibling decides. The first save of the vehicles meets a
// young one and leaves it. An hour later the first save of the default deletes the other.
TEST(UnansweredLocks, LeaveTheCleanerOnlyYoungSiblings) {
    WriteNewFiles();
    StartAlarmPlugin();
    WriteFile(ActionPath(_T("action_ex.7-00000007-7.tmp")), Record(1, 99));
    WriteFile(ActionPath(_T("default_ex.8-00000008-8.tmp")), Record(0, 99));
    const LockCheck unanswered([](int /*descriptor*/, int /*operation*/) { return ENOLCK; });

    // Whether its writer is still at work cannot be told while it is young.
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 0);
    // The save above has already looked for leftovers of action_ex, so the hour makes a difference
    // to the sibling of default_ex alone.
    host::AdvanceClocks(std::chrono::hours(1));
    EXPECT_EQ(SetDefaultAction(Action(0, 2, 8)), 0);
    ExpectEditsSavedBeside("action_ex.7-00000007-7.tmp");
}

TEST(HeldFile, IsWaitedForAWhileByALoad) {
    WriteNewFiles();
    StartAlarmPlugin();
    // As a cleaner's hold may land on a sibling that has just become the file.
    CFile cleaner;
    ASSERT_TRUE(cleaner.Open(ActionPath(_T("action_ex")), CFile::modeRead));
    int tries = 0;
    {
        const LockCheck lettingGo([&](int descriptor, int operation) {
            // Lets go of the file just before the second try for a shared lock on action_ex, so
            // the first try is refused and the second succeeds. Answering 0 lets the real lock
            // call go ahead.
            if ((operation & LOCK_SH) != 0 && NameOpenAs(descriptor) == "action_ex" && ++tries == 2)
                cleaner.Close();
            return 0;
        });
        EXPECT_EQ(PA_Initialize(), 0);
    }
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 0);
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 7 7 11 11", "2: 22 22 22 22"));

    // A hold that lasts fails the load in the end.
    ASSERT_TRUE(cleaner.Open(ActionPath(_T("default_ex")), CFile::modeRead));
    // PA_Initialize answers 0 even if a file could not be loaded. The slot then has the factory's
    // 0 instead of the file's 5.
    EXPECT_EQ(PA_Initialize(), 0);
    EXPECT_EQ(DefaultAction(2).Slot.SlotValue, 0) << "the factory's";
}

TEST(HeldFile, ThatStaysHeldIsGivenUpAfterAFewLooksByEachCall) {
    WriteNewFiles();
    StartAlarmPlugin();
    std::map<std::string, int> looks;
    const LockCheck counting([&](int descriptor, int operation) {
        if ((operation & LOCK_SH) != 0)
            ++looks[NameOpenAs(descriptor)];
        return 0;
    });
    struct Call {
        const char* Name;
        std::function<int()> Make;
        int Answer[2];  ///< With "action_ex" held, and with both held: a save that fails says so.
    };
    // The save of a vehicle fails in both rounds, because action_ex is held in both. The default
    // can be saved in the first, where its own file is free. The two loads answer 0 either way.
    const Call kCalls[] = {
        {"PA_Initialize", PA_Initialize, {0, 0}},
        {"PA_ReloadAlarmAction", PA_ReloadAlarmAction, {0, 0}},
        {"PA_SetDevAction", [] { return SetDevAction(Action(1, 2, 7)); }, {1, 1}},
        {"PA_SetDefultAction", [] { return SetDefaultAction(Action(0, 2, 8)); }, {0, 1}},
    };
    // Enough to see past a cleaner's moment, and far fewer than would stall the caller.
    constexpr int kFewLooks = 10;
    const auto expectFewLooks = [&](int bothHeld) {
        for (const Call& call : kCalls) {
            SCOPED_TRACE(testing::Message() << call.Name << (bothHeld ? ", both held" : ""));
            // Cleared before each call, so the limit applies to one call and not to the four
            // together.
            looks.clear();
            EXPECT_EQ(call.Make(), call.Answer[bothHeld]);
            EXPECT_THAT(looks["action_ex"], AllOf(Gt(0), Le(kFewLooks)));
            EXPECT_THAT(looks["default_ex"], Le(kFewLooks));
        }
    };
    // As another program may hold them for as long as it likes.
    CFile devHolder;
    ASSERT_TRUE(devHolder.Open(ActionPath(_T("action_ex")), CFile::modeRead));
    expectFewLooks(0);
    CFile defaultHolder;
    ASSERT_TRUE(defaultHolder.Open(ActionPath(_T("default_ex")), CFile::modeRead));
    expectFewLooks(1);
    devHolder.Close();
    defaultHolder.Close();

    // A held file is not replaced; the default was saved while only the other was held.
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 11 11 11 11", "2: 22 22 22 22"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 8 8 5 5"));
}

TEST(FailedFlush, FailsTheSaveAtOnceAndLeavesNoSibling) {
    WriteNewFiles();
    StartAlarmPlugin();
    const FsyncCheck failing([](int /*descriptor*/) { return EIO; });
    // What an earlier call of the client's may have left, which must not be taken for this save's.
    SetLastError(ERROR_SHARING_VIOLATION);
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 1);
    // A second flush would mean that the save had tried again, which can help against a sibling's
    // name that is taken but not against a disk that fails. EIO must end it after one.
    EXPECT_EQ(failing.Calls(), 1);
    {
        // Nor where whether another holds the sibling cannot be told.
        const LockCheck unanswered([](int /*descriptor*/, int /*operation*/) { return ENOLCK; });
        EXPECT_EQ(SetDefaultAction(Action(0, 2, 8)), 1);
    }
    ExpectNewFilesUnchanged();
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

TEST(Crash, InAConversionLetsTheNextRunFinishIt) {
    StartAlarmPlugin();
    WriteNewFiles();
    WriteOldFiles();
    // The merged file has two records, so the process dies one byte into the second. The old files
    // must still be there then, for the next start to convert.
    ExpectKilledWhileWriting(kRecordSize + 1, PA_Initialize);
    ExpectNewFilesUnchanged();

    StartAlarmPlugin();
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 10 10 10 11", "2: 22 22 22 22"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 4 4 4 5"));
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

TEST(UnreadableFile, IsNotReplacedAndLaterSuppliesWhatWasNotEdited) {
    MakeFolder(kActionFolder);
    MakeUnreadable(_T("action_ex"));
    MakeUnreadable(_T("default_ex"));
    WriteFile(ActionPath(_T("action")), OldRecord(2, 20));
    StartAlarmPlugin();

    // The link would give way to a rename, so nothing but the save's own refusal keeps a file that
    // could not be read from being replaced.
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 1);
    EXPECT_EQ(SetDefaultAction(Action(0, 4, 8)), 1);
    EXPECT_TRUE(IsUnreadable(_T("action_ex")));
    EXPECT_TRUE(IsUnreadable(_T("default_ex")));
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action", "action_ex", "default_ex"));

    MakeReadable(_T("action_ex"), Record(1, 11) + Record(2, 22) + Record(3, 33));
    MakeReadable(_T("default_ex"), Record(0, 5));
    EXPECT_EQ(SetDevAction(Action(1, 4, 9)), 0);
    // Three sources meet here. Vehicle 1 has 9 from this save, 7 from the failed one and 11 from
    // the file. Vehicle 2 has the old file's 20, with 22 for type 200, which the old form lacks.
    // Vehicle 3 comes from the file alone.
    EXPECT_THAT(Digest(_T("action_ex")),
                ElementsAre("1: 9 7 9 11", "2: 20 20 20 22", "3: 33 33 33 33"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 8 5 8 5"));
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

TEST(UnreadableFile, ThatIsNoRegularFileIsRefusedAtOnceAndStays) {
    const WCHAR* const kNames[] = {_T("action_ex"), _T("default_ex"), _T("action"), _T("default")};
    for (const SpecialFile kind : kSpecialFiles) {
        SCOPED_TRACE(kind == SpecialFile::Pipe ? "a pipe" : "a link to a device");
        // Opening a pipe for reading normally waits until there is a writer, and here none comes.
        // The files have to be recognised as special before a load can get stuck on them.
        ExpectNoWait([&] {
            for (const WCHAR* name : kNames)
                MakeSpecialFile(ActionPath(name), kind);
            MakeSpecialFile(_T("C:\\Client\\language\\special"), kind);
            StartAlarmPlugin();
            EXPECT_EQ(PA_SetLangPath(_T("special")), 0);
            EXPECT_EQ(PA_Initialize(), 0);

            _tagAlarmTypeInfo info{};
            EXPECT_EQ(PA_FindAlarmShield(2, &info), 1);
            EXPECT_EQ(CString(info.Name), _T("<31004>")) << "from the language before";
            EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 1);
            EXPECT_EQ(SetDefaultAction(Action(0, 2, 7)), 1);
            for (const WCHAR* name : kNames) {
                // symlink_status does not follow links, so a link to a device is seen as a link. A
                // regular file would mean that a save had put its own in place.
                const auto type = std::filesystem::symlink_status(host::HostPath(ActionPath(name)));
                EXPECT_NE(type.type(), std::filesystem::file_type::regular) << CString(name);
            }
        });
    }
}

TEST(UnreadableFile, OfTheOlderFormStays) {
    // One byte less than an old record, so there is nothing whole to convert. Deleting the file
    // would throw away content that was not taken over.
    WriteFile(ActionPath(_T("default")), OldRecord(0, 4).substr(1));
    MakeUnreadable(_T("action"));
    StartAlarmPlugin();

    // An unreadable file of the older form does not hold up a save, whereas an unreadable
    // action_ex does.
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 0);
    EXPECT_EQ(SetDefaultAction(Action(0, 2, 7)), 0);
    EXPECT_THAT(ActionFiles(), IsSupersetOf({"action", "default"}));
}

TEST(UndeletableOldFile, DoesNotUndoLaterEditsUnlessItsContentIsNew) {
    g_oldFilesAreUndeletable = true;
    WriteOldFiles();
    StartAlarmPlugin();
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 0);
    EXPECT_EQ(SetDefaultAction(Action(0, 2, 8)), 0);
    ASSERT_THAT(ActionFiles(), IsSupersetOf({"action", "default"}));

    // Neither a reload nor a new start may convert the old files again, or their 10 and 4 would
    // return over the 7 and the 8.
    PA_ReloadAlarmAction();
    StartAlarmPlugin();
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 7 7 10 0"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 8 8 4 0"));

    // The default has new content and is converted again, so 3 replaces the edit. The content of
    // action is the same as before, so that file is deleted without being converted. No marker is
    // left either.
    g_oldFilesAreUndeletable = false;
    WriteFile(ActionPath(_T("default")), OldRecord(0, 3));
    StartAlarmPlugin();
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 7 7 10 0"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 3 3 3 0"));
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

TEST(UndeletableOldFile, WaitsWhileItsMarkerCannotBeRead) {
    WriteNewFiles();
    WriteOldFiles();
    // An unreadable marker leaves open whether the old file was converted before. Converting it
    // could undo edits and deleting it could lose records, so the old files stay and the new ones
    // are not touched.
    MakeUnreadable(_T("action.converted"));
    MakeUnreadable(_T("default.converted"));
    StartAlarmPlugin();

    ExpectNewFilesUnchanged();
    EXPECT_THAT(ActionFiles(), IsSupersetOf({"action", "default"}));
}

TEST(UndeletableOldFile, MakesASaveFailWhileItCannotBeMarkedEither) {
    g_oldFilesAreUndeletable = true;
    g_markersAreUnwritable = true;
    WriteOldFiles();
    StartAlarmPlugin();
    // With neither a deletion nor a marker, the next start would convert the old file again and
    // undo this edit, so the save must not answer 0.
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 1);

    g_oldFilesAreUndeletable = false;
    g_markersAreUnwritable = false;
    // The edit answered with 1 is still in the store, and its 7 for type 2 goes out together with
    // this 8.
    EXPECT_EQ(SetDevAction(Action(1, 4, 8)), 0);
    StartAlarmPlugin();
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 8 7 8 0"));
}

}  // namespace
