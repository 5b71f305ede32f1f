// The action exports and their files, on a disk that works.

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>

#include "action_files.h"
#include "support/file_calls.h"

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The start type of each slot; 0 for none.
constexpr int kSlotTypes[] = {
    19,  20,  21,  22,  23,  24,  25,  26,  41,  42,  43,  44,  0,   0,   0,   0,
    2,   4,   6,   10,  11,  14,  15,  18,  9,   27,  28,  29,  30,  31,  32,  33,
    34,  46,  47,  3,   48,  49,  151, 153, 155, 157, 159, 162, 166, 216, 200, 201,
    202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 217, 218,
    219, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 17,  67,  311, 168,
};

// Numbers the 146 slots of a stored default record, then asks for the default action by each type
// from -1 to 399. The value that comes back tells which slot was read: type 2 stands at index 16
// of kSlotTypes, so it must answer 1016.
TEST(ActionSlots, EveryTypeReadsItsOwnSlotAndTheOthersLeaveTheActionAlone) {
    _tagAlarmDevAction stored{};
    for (int slot = 0; slot < 146; ++slot)
        stored.Slots[slot].SlotValue = 1000 + slot;
    WriteFile(ActionPath(_T("default_ex")), BytesOf(stored));
    StartAlarmPlugin();

    int typesWithSlots = 0;
    for (int type = -1; type < 400; ++type) {
        SCOPED_TRACE(type);
        _tagAlarmTypeInfo info{};
        const bool registered = PA_FindAlarmShield(type, &info) == 1;
        const _tagAlarmAction asked = Action(77, type, 5);
        _tagAlarmAction action = asked;
        EXPECT_EQ(PA_GetDefultAction(&action), registered ? 0 : 1);

        const int* slot = std::ranges::find(kSlotTypes, info.StartType);
        // A registered type may have no slot, as type 1 has none. The call then still answers 0,
        // but the bytes of the action must be just as they were asked.
        if (!registered || slot == std::end(kSlotTypes)) {
            EXPECT_EQ(BytesOf(action), BytesOf(asked));
            continue;
        }
        ++typesWithSlots;
        EXPECT_EQ(action.VehiID, 77);
        EXPECT_EQ(action.AlarmType, info.StartType);
        EXPECT_EQ(action.Slot.SlotValue, 1000 + (slot - kSlotTypes));
    }
    // Two types for each of the 76 nonzero entries of kSlotTypes, less three, make 149. A slot
    // added to the table changes this count too.
    EXPECT_EQ(typesWithSlots, 2 * 76 - 3);
}

TEST(DefaultAction, StartsAsTheFactoryRecord) {
    StartAlarmPlugin();
    const _tagAlarmAction action = DefaultAction(52);
    EXPECT_EQ(action.ArmEnable, 1);
    EXPECT_EQ(action.ArmBegin, 0);
    EXPECT_EQ(action.ArmEnd, 86399);
    EXPECT_THAT(ActionFiles(), IsEmpty());

    // Type 1 has no slot, so this stores the header and the factory's slots.
    _tagAlarmAction header = Action(9, 1, 60);
    header.ArmEnable = 2;
    header.ArmEnd = 120;
    ASSERT_EQ(SetDefaultAction(header), 0);

    // The expected file is built from plain offsets and not from the struct, so a change of the
    // stored layout fails here: a header of four ints, then slots of 92 bytes from offset 16. Slot
    // 1 begins at 108, so its numbers lie at 152, 156 and 160.
    std::string expected(kRecordSize, '\0');
    for (const auto& [offset, value] : {std::pair{0, 9}, {4, 2}, {8, 60}, {12, 120}})
        PutInt(expected, offset, value);
    for (int slot = 0; slot < 78; ++slot) {
        // Slots 45 and 75, which belong to types 216 and 310, and those from 78 on stay zero.
        // Slots 12 to 15 have no type and still carry the factory's numbers.
        if (slot == 45 || slot == 75)
            continue;
        for (const auto& [offset, value] : {std::pair{44, 3}, {48, 30}, {52, 30}})
            PutInt(expected, 16 + 92 * slot + offset, value);
    }
    EXPECT_TRUE(ReadFile(ActionPath(_T("default_ex"))) == expected);
}

// Fills the slot with 0xA5, so that a byte dropped or changed on its way through the file shows.
// It is set under type 61 and read under type 11, which share one slot.
TEST(DefaultAction, KeepsEveryByteOfASlotAcrossRuns) {
    StartAlarmPlugin();
    _tagAlarmAction action = Action(0, 61);
    std::memset(&action.Slot, 0xA5, sizeof(action.Slot));
    ASSERT_EQ(SetDefaultAction(action), 0);

    StartAlarmPlugin();
    EXPECT_EQ(BytesOf(DefaultAction(11).Slot), std::string(92, '\xA5'));
}

// A digest line holds the vehicle, a number from its header, then the slot values of types 2, 4
// and 200. Record puts one number in all four places, which shows where each number of a result
// came from.
TEST(DevActions, TheFirstRecordCarriesTheActionAndNewVehiclesStartFromTheDefault) {
    WriteFile(ActionPath(_T("default_ex")), Record(0, 1));
    WriteFile(ActionPath(_T("action_ex")), Record(7, 70) + Record(6, 60));
    StartAlarmPlugin();

    // Type 52 shares the slot of type 2, so both vehicles get 8 there and in the header. Of the
    // second record just the vehicle counts; its type 4 and its 9 are not used. Vehicle 5 is new
    // and has the default's 1 elsewhere.
    const _tagAlarmAction actions[] = {Action(6, 52, 8), Action(5, 4, 9)};
    EXPECT_EQ(PA_SetDevAction(2, actions), 0);
    EXPECT_THAT(Digest(_T("action_ex")),
                ElementsAre("5: 8 8 1 1", "6: 8 8 60 60", "7: 70 70 70 70"));

    _tagAlarmAction update = Action(5, 200, 3);
    EXPECT_EQ(PA_UpdateAction(&update), 0);
    EXPECT_EQ(Digest(_T("action_ex")).at(0), "5: 3 8 1 3");
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

// PA_SetDevAction answers 0 for an unregistered type and before there is a store, where the other
// calls answer 1. Its answer alone does not tell whether something was saved, so the test looks at
// the folder.
TEST(DevActions, RefusalsWriteNothingButACountOfZeroSaves) {
    _tagAlarmAction valid = Action(5, 2);
    EXPECT_EQ(SetDevAction(valid), 0) << "before there is a store";
    for (const auto call : {PA_GetDevAction, PA_GetDefultAction, PA_UpdateAction})
        EXPECT_EQ(call(&valid), 1);
    EXPECT_EQ(SetDefaultAction(valid), 1);
    EXPECT_EQ(PA_ReloadAlarmAction(), 1);

    StartAlarmPlugin();
    _tagAlarmAction unregistered = Action(5, 170);
    _tagAlarmAction noVehicle = Action(-1, 2);
    EXPECT_EQ(SetDevAction(unregistered), 0);
    EXPECT_EQ(SetDefaultAction(unregistered), 1);
    EXPECT_EQ(PA_UpdateAction(&unregistered), 1);
    EXPECT_EQ(PA_UpdateAction(&noVehicle), 1);
    EXPECT_THAT(ActionFiles(), IsEmpty());

    // A count of zero changes no vehicle but still saves. As the store has no vehicles, this
    // leaves a file without records, whereas the unregistered type above left no file.
    EXPECT_EQ(PA_SetDevAction(0, &valid), 0);
    EXPECT_THAT(ActionFiles(), ElementsAre("action_ex"));
    EXPECT_THAT(Digest(_T("action_ex")), IsEmpty());
}

// Vehicle 2 occurs twice and keeps the 20 of its first record. The 100 bytes of vehicle 3 are less
// than a record and are dropped, and a default one byte short gives way to the factory's, known by
// its end of 86399.
TEST(ActionFiles, OnlyWholeRecordsCountAndTheFirstOfAVehicle) {
    WriteFile(ActionPath(_T("action_ex")),
              Record(2, 20) + Record(1, 10) + Record(2, 21) + Record(3, 30).substr(0, 100));
    WriteFile(ActionPath(_T("default_ex")), Record(0, 5).substr(0, kRecordSize - 1));
    StartAlarmPlugin();

    EXPECT_EQ(DefaultAction(2).ArmEnd, 86399);
    const _tagAlarmAction any = Action(0, 2);
    ASSERT_EQ(PA_SetDevAction(0, &any), 0);
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 10 10 10 10", "2: 20 20 20 20"));
}

// A reload adds the vehicles that the store does not know and replaces the default, but keeps the
// vehicles it has: vehicle 1 stays at 12 10 12 although the new file says 11. Of two default
// records the first counts.
TEST(ActionFiles, ReloadAddsVehiclesAndReplacesTheDefaultUnderTheNewPrefix) {
    StartAlarmPlugin();
    ASSERT_EQ(SetDevAction(Action(1, 2, 10)), 0);
    ASSERT_EQ(SetDefaultAction(Action(0, 2, 4)), 0);
    WriteFile(ActionPath(_T("b_action_ex")), Record(1, 11) + Record(2, 22));
    WriteFile(ActionPath(_T("b_default_ex")), Record(0, 5) + Record(0, 6));

    PA_SetAlarmActionFilePath(ActionPath(_T("b_")));
    // Setting the prefix alone redirects nothing. Saves go to the old files until
    // PA_ReloadAlarmAction takes up the new prefix.
    ASSERT_EQ(SetDevAction(Action(1, 4, 12)), 0);
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 12 10 12 0")) << "still the old prefix";

    EXPECT_EQ(PA_ReloadAlarmAction(), 0);
    EXPECT_EQ(DefaultAction(2).Slot.SlotValue, 5);
    ASSERT_EQ(SetDevAction(Action(2, 2, 23)), 0);
    EXPECT_THAT(Digest(_T("b_action_ex")), ElementsAre("1: 12 10 12 0", "2: 23 23 22 22"));
}

// No prefix is set before PA_Initialize, so the bare file name lands in the root of C. Its 13448
// bytes are one record: 16 for the header and 146 slots of 92.
TEST(ActionFiles, LieInTheCurrentFolderWithoutAPrefix) {
    ASSERT_EQ(PA_Initialize(), 0);
    ASSERT_EQ(SetDevAction(Action(1, 2, 10)), 0);
    EXPECT_EQ(ReadFile(_T("C:\\action_ex")).size(), 13448u);
}

TEST(ActionFiles, AreSavedWhereThereIsNoProc) {
    StartAlarmPlugin();
    const NoProc minimalContainer;
    EXPECT_EQ(SetDevAction(Action(1, 2, 10)), 0);
    EXPECT_EQ(SetDefaultAction(Action(0, 2, 4)), 0);
    EXPECT_THAT(Digest(_T("action_ex")), ElementsAre("1: 10 10 0 0"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 4 4 0 0"));
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

// Processes in different PID namespaces can have the same id, so the id alone does not keep their
// sibling names apart. Parent and child are both given the id 1 here, and what follows it in the
// name has to differ.
TEST(ActionFiles, AreWrittenByAForkedChildUnderSiblingNamesOfItsOwnThoughItHasItsParentsId) {
    StartAlarmPlugin();
    const SharedProcessId firstProcesses(1);
    const auto save = [] {
        return SiblingWrittenBy([] { EXPECT_EQ(SetDevAction(Action(1, 2)), 0); });
    };
    // This save has to come before the fork: whatever it settled in memory for naming siblings is
    // copied into the child, which must not go on using it.
    EXPECT_THAT(save(), testing::StartsWith("action_ex.1-"));
    const std::string childs = AnswerOfChild(save);
    const std::string parents = save();
    EXPECT_THAT(childs, testing::StartsWith("action_ex.1-"));
    EXPECT_NE(childs, parents);
}

/// Whether the file is one writer's whole file, when each writer adds the next of its own vehicles
/// with each save: vehicles `first` on, by writer. A writer's file holds all of its own vehicles,
/// and those of others that it found at its start.
bool IsOneWritersFile(const std::string& bytes, const std::vector<int>& firsts) {
    // A length that is no multiple of the record size means a cut file. An empty string passes, as
    // the reader begins before a writer need have saved.
    if (bytes.size() % kRecordSize != 0)
        return false;
    // Holds the vehicle that is due next from each writer. With firsts 1000 and 2000, the records
    // 1000, 1001, 2000 lead to 1002 and 2001. A repeated or skipped vehicle is then not the one
    // due, and the file is refused.
    std::vector<int> next = firsts;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kRecordSize) {
        std::int32_t vehicle = 0;
        std::memcpy(&vehicle, bytes.data() + offset, sizeof vehicle);
        const auto writer = std::ranges::find(next, vehicle);
        if (writer == next.end())
            return false;
        ++*writer;
    }
    return true;
}

/// Reads "action_ex" over and over until the writers have ended, each of which must end with 0
/// saves that failed. Answers how often the file was not whole.
int ReadUntilTheyEnd(std::vector<pid_t> writers,
                     const std::function<bool(const std::string& bytes)>& isWhole) {
    // Reading and reaping alternate, and one turn reaps at most one writer, so the file is read at
    // least once for each. The pids must be children not yet waited for, since the loop ends when
    // each has been reaped here.
    int torn = 0;
    while (!writers.empty()) {
        torn += !isWhole(ReadFile(ActionPath(_T("action_ex"))));
        int status = 0;
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended <= 0)
            continue;
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed";
        std::erase(writers, ended);
    }
    return torn;
}

TEST(ActionFiles, AreOneWritersWholeFileWhenTwoProcessesSaveUnderOnePrefix) {
    constexpr int kSaves = 50;
    const std::vector<int> firsts = {1000, 2000};

    // Each writer ends with the number of its saves that failed.
    std::vector<pid_t> writers;
    for (const int first : firsts) {
        const pid_t writer = fork();
        if (writer == 0) {
            StartAlarmPlugin();
            int failed = 0;
            for (int save = 0; save < kSaves; ++save)
                failed += SetDevAction(Action(first + save, 2, save));
            // _Exit leaves out the exit handlers and the flushing of buffers that the child
            // inherited, which are the parent's to run.
            std::_Exit(failed);
        }
        writers.push_back(writer);
    }
    const int torn = ReadUntilTheyEnd(
        writers, [&](const std::string& bytes) { return IsOneWritersFile(bytes, firsts); });
    EXPECT_EQ(torn, 0) << "times that a reader found the file torn";
    EXPECT_THAT(ActionFiles(), ElementsAre("action_ex"));
    EXPECT_TRUE(IsOneWritersFile(ReadFile(ActionPath(_T("action_ex"))), firsts));
}

bool WriteTo(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    const bool written =
        file >= 0 && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (file >= 0)
        close(file);
    return written;
}

/// Runs the work as process 1 of a PID namespace of its own, as a sandboxed client runs, in a child
/// that ends with the work's exit status. Answers that child, or none where this machine gives no
/// namespace: that needs root, or user namespaces.
std::optional<pid_t> StartAsFirstProcessOfANamespace(const std::function<int()>& work) {
    int ready[2];
    if (pipe(ready) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        // Read before unshare, because a process in a user namespace without a map sees the
        // overflow ids instead of its own.
        const uid_t user = getuid();
        const gid_t group = getgid();
        bool isolated = unshare(CLONE_NEWPID) == 0;
        // An unprivileged process must write "deny" to setgroups before the kernel takes its
        // gid_map. For user 1000 the map reads "1000 1000 1": the id inside, the id outside and a
        // count of one.
        if (!isolated && unshare(CLONE_NEWUSER | CLONE_NEWPID) == 0) {
            // The same ids inside, so that files are made as before.
            isolated = WriteTo("/proc/self/setgroups", "deny") &&
                       WriteTo("/proc/self/uid_map",
                               std::to_string(user) + " " + std::to_string(user) + " 1") &&
                       WriteTo("/proc/self/gid_map",
                               std::to_string(group) + " " + std::to_string(group) + " 1");
        }
        const char answer = isolated ? 'y' : 'n';
        [[maybe_unused]] const ssize_t said = write(ready[1], &answer, 1);
        if (!isolated)
            std::_Exit(EXIT_FAILURE);
        // unshare puts the caller's later children into the new PID namespace, not the caller
        // itself. The first of them becomes process 1, hence this second fork; the outer child
        // stays behind to pass on its exit status.
        const pid_t first = fork();
        if (first == 0)
            std::_Exit(getpid() == 1 ? work() : EXIT_FAILURE);
        int status = 0;
        waitpid(first, &status, 0);
        std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE);
    }
    // The parent has to close its writing end, or the read below would wait forever if the child
    // died without an answer.
    close(ready[1]);
    char answer = 'n';
    const bool told = read(ready[0], &answer, 1) == 1;
    close(ready[0]);
    if (told && answer == 'y')
        return child;
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

/// Whether the file is whole records of one writer's file, when each writer saves its own few
/// vehicles, from `first` on, over and over: no record cut, none of another, and none twice.
bool IsWholeFileOfFewVehicles(const std::string& bytes, const std::vector<int>& firsts,
                              int vehicles) {
    // Unlike IsOneWritersFile, this refuses an empty file, because the test saves once before the
    // writers begin.
    if (bytes.empty() || bytes.size() % kRecordSize != 0)
        return false;
    std::set<int> seen;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kRecordSize) {
        std::int32_t vehicle = 0;
        std::memcpy(&vehicle, bytes.data() + offset, sizeof vehicle);
        // With three vehicles for each writer, 1002 and 2000 are known and 1003 is not. Both
        // ranges may occur in one file, as the writer from 2000 also loads the 1000 that was saved
        // first.
        const bool known = std::ranges::any_of(
            firsts, [&](int first) { return vehicle >= first && vehicle < first + vehicles; });
        if (!known || !seen.insert(vehicle).second)
            return false;
    }
    return true;
}

TEST(ActionFiles, AreOneWritersWholeFileWhenWritersWithTheSameProcessIdShareAPrefix) {
    constexpr int kSaves = 1000;
    constexpr int kVehicles = 3;
    const std::vector<int> firsts = {1000, 2000};
    StartAlarmPlugin();
    ASSERT_EQ(SetDevAction(Action(firsts.front(), 2)), 0);

    // Each writer ends with the number of its saves that failed. They begin together, once both
    // are ready, and do not wait for the disk, so that they meet as often as they can.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> writers;
    for (const int first : firsts) {
        const auto writer = StartAsFirstProcessOfANamespace([first, &go] {
            const FsyncCheck quick([](int) { return 0; }, false);
            StartAlarmPlugin();
            // Each writer gives up its copy of the writing end. While a copy stayed open, the read
            // below would go on waiting for a byte even after the parent was gone.
            close(go[1]);
            char signal = 0;
            if (read(go[0], &signal, 1) != 1)
                return kSaves;
            int failed = 0;
            for (int save = 0; save < kSaves; ++save)
                failed += SetDevAction(Action(first + save % kVehicles, 2, save));
            return failed;
        });
        if (!writer) {
            // A writer that has started waits for both signals.
            EXPECT_EQ(write(go[1], "12", 2), 2);
            for (const pid_t started : writers)
                waitpid(started, nullptr, 0);
            GTEST_SKIP() << "This machine gives a test neither root nor a user namespace, which a "
                            "PID namespace of its own needs.";
        }
        writers.push_back(*writer);
    }
    close(go[0]);
    const char signals[] = {'1', '2'};
    EXPECT_EQ(write(go[1], signals, sizeof signals), static_cast<ssize_t>(sizeof signals));
    close(go[1]);
    const int torn = ReadUntilTheyEnd(writers, [&](const std::string& bytes) {
        return IsWholeFileOfFewVehicles(bytes, firsts, kVehicles);
    });
    EXPECT_EQ(torn, 0) << "times that a reader found the file empty, cut or mixed";
    EXPECT_THAT(ActionFiles(), ElementsAre("action_ex"));
    EXPECT_TRUE(IsWholeFileOfFewVehicles(ReadFile(ActionPath(_T("action_ex"))), firsts, kVehicles));
}

/// A prefix in the action folder that makes "action_ex" a name of `bytes` bytes, of `fill` and
/// then "action_ex"; `fill` must have a length in bytes that divides that of the prefix.
CString LongPrefix(int bytes, std::u16string_view fill) {
    constexpr int kFileNameBytes = sizeof("action_ex") - 1;
    const int fillBytes =
        static_cast<int>(test::Utf8(CString(std::u16string(fill).c_str())).size());
    std::u16string name;
    // For 255 bytes the fill has 246 to cover, which is 82 characters of 3 bytes. For 253 it has
    // 244, which is 61 characters of 4.
    for (int length = 0; length + fillBytes <= bytes - kFileNameBytes; length += fillBytes)
        name += fill;
    return CString(kActionFolder) + name.c_str();
}

TEST(ActionFiles, AreSavedUnderEveryPrefixThatMakesTheirNamesFitAFolderEntry) {
    // The bytes of "action_ex"'s name, and what fills the prefix: the longest names that keep
    // themselves in their siblings' names, and the longest of all, cut at 1, 3 and 4-byte
    // characters.
    const std::pair<int, std::u16string_view> kCases[] = {
        {220, u"a"}, {221, u"a"}, {255, u"a"}, {255, u"\u4e2d"}, {253, u"\U0001F68C"},
    };
    StartAlarmPlugin();
    for (const auto& [bytes, fill] : kCases) {
        const CString prefix = LongPrefix(bytes, fill);
        SCOPED_TRACE(std::to_string(bytes) + " bytes of " +
                     test::Utf8(CString(std::u16string(fill).c_str())));
        PA_SetAlarmActionFilePath(prefix);
        ASSERT_EQ(PA_Initialize(), 0);
        // The first save makes the file and the second replaces it, so the long name is tried in
        // both situations.
        for (int save = 0; save < 2; ++save)
            EXPECT_EQ(SetDevAction(Action(1, 2, save)), 0);
        EXPECT_EQ(test::Utf8(prefix + _T("action_ex")).size() - test::Utf8(kActionFolder).size(),
                  static_cast<std::size_t>(bytes));
        EXPECT_EQ(ReadFile(prefix + _T("action_ex")).size(), std::size_t{kRecordSize});
    }
    const auto isSibling = [](const std::string& name) { return name.ends_with(".tmp"); };
    EXPECT_TRUE(std::ranges::none_of(ActionFiles(), isSibling));

    // One byte more, and the name cannot be given.
    PA_SetAlarmActionFilePath(LongPrefix(256, u"a"));
    ASSERT_EQ(PA_Initialize(), 0);
    EXPECT_EQ(SetDevAction(Action(1, 2, 7)), 1);
}

// A conversion must not depend on its marker. Once action_ex is written and the old file is
// deleted, nothing has to remember that it was converted.
TEST(Conversion, TakesAnOldFileWhoseMarkerWouldHaveANameTooLong) {
    // "action" then has 246 bytes, "action_ex" 249 and "action.converted" 256.
    const CString prefix = LongPrefix(249, u"a");
    MakeFolder(kActionFolder);
    WriteFile(prefix + _T("action"), OldRecord(1, 10));
    StartAlarmPlugin();
    PA_SetAlarmActionFilePath(prefix);
    ASSERT_EQ(PA_Initialize(), 0);
    EXPECT_EQ(ReadFile(prefix + _T("action_ex")).size(), std::size_t{kRecordSize});
    EXPECT_FALSE(PathFileExistsW(prefix + _T("action")));
}

TEST(Conversion, CarriesOverEachFieldOfASlotAndNothingElse) {
    const auto oldSlot = [](int channel, int flagOffset) {
        std::string slot(100, 'x');
        // One of the six flags is 0x100 and the others are 0. Its lowest byte is zero, so a
        // conversion that looked at that byte alone would take the flag for unset. The bytes left
        // at x show if something else is copied.
        for (const int offset : {4, 16, 56, 60, 64, 72})
            PutInt(slot, offset, offset == flagOffset ? 0x100 : 0);
        PutInt(slot, 0, 11);
        PutInt(slot, 8, channel);
        PutInt(slot, 52, 13);
        slot[12] = 12;
        slot.replace(68, 2, BytesOf(std::int16_t{14}));
        slot.replace(76, 2, BytesOf(std::int16_t{15}));
        return slot;
    };
    // The mask has bit (channel - 1) modulo 32: channel 3 gives bit 2, which is 0x4, channel 33
    // comes round to bit 0, and channel 0 gives bit 31. Each flag's offset has its own bit, from
    // 0x01 for offset 4 to 0x20 for offset 72.
    const struct {
        int Channel;
        std::uint32_t Mask;
        int FlagOffset;
        std::uint8_t Flags;
    } cases[] = {
        {1, 0x1, 4, 0x01},
        {3, 0x4, 16, 0x02},
        {0, 0x80000000, 56, 0x04},
        {33, 0x1, 60, 0x08},
        {INT32_MIN, 0x80000000, 64, 0x10},
        {32, 0x80000000, 72, 0x20},
    };
    std::string old = BytesOf(std::array{7, 1, 2, 3});
    _tagAlarmDevAction expected{7, 1, 2, 3, {}};
    // The old record has 48 slots, of which the first 46 are carried over. Its last two are
    // dropped, and the other 100 of the new record's 146 slots stay zero.
    for (int index = 0; index < 48; ++index) {
        const auto& [channel, mask, flagOffset, flags] = cases[index % std::size(cases)];
        old += oldSlot(channel, flagOffset);
        if (index < 46)
            expected.Slots[index] = {11, mask, 12, "", {}, 13, 14, {}, 15, {}, flags, {}};
    }
    WriteFile(ActionPath(_T("action")), old);
    WriteFile(ActionPath(_T("default")), old);
    StartAlarmPlugin();

    EXPECT_TRUE(ReadFile(ActionPath(_T("action_ex"))) == BytesOf(expected));
    EXPECT_TRUE(ReadFile(ActionPath(_T("default_ex"))) == BytesOf(expected));
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

TEST(Conversion, MergesWithTheFilesOfTheNewForm) {
    WriteFile(ActionPath(_T("action")), OldRecord(3, 30) + OldRecord(1, 10) + OldRecord(3, 31));
    WriteFile(ActionPath(_T("default")), OldRecord(0, 4));
    WriteFile(ActionPath(_T("action_ex")), Record(2, 22) + Record(3, 33));
    WriteFile(ActionPath(_T("default_ex")), Record(0, 5));
    StartAlarmPlugin();

    // The old form wins where it has a slot, by the first of its two records for vehicle 3. Type
    // 200 lies in slot 46, which the old form does not supply, so vehicle 3 keeps 33 there and
    // vehicle 1, which had no new record, has 0.
    EXPECT_THAT(Digest(_T("action_ex")),
                ElementsAre("1: 10 10 10 0", "2: 22 22 22 22", "3: 30 30 30 33"));
    EXPECT_THAT(Digest(_T("default_ex")), ElementsAre("0: 4 4 4 5"));

    // An old file that turns up later is converted by a reload, and it does go over a vehicle that
    // the store already has.
    WriteFile(ActionPath(_T("action")), OldRecord(2, 20));
    ASSERT_EQ(PA_ReloadAlarmAction(), 0);
    EXPECT_EQ(Digest(_T("action_ex")).at(1), "2: 20 20 20 22");
    EXPECT_THAT(ActionFiles(), UnorderedElementsAre("action_ex", "default_ex"));
}

}  // namespace
