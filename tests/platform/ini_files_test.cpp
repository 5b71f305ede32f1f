/*
 * Checks how the Win32 private profile calls read, change, list and delete entries in INI files,
 * down to the exact bytes left on disk. A test typically seeds one fixed file with raw bytes,
 * calls the API through thin wrappers, then compares the value returned or the whole file. The
 * later tests turn to last errors, failed writes, changes made behind the API's back and two
 * threads writing at once. Some tests need the settings folder to be absent when they start, so
 * nothing may carry over from one test to the next.
 */
#include <filesystem>
#include <thread>

#include "support/test.h"

namespace {

using namespace std::string_literals;
using test::ReadFile;
using test::WriteFile;

constexpr WCHAR kFile[] = _T("C:\\Settings\\test.ini");

// The default ends in two blanks, yet tests expect plain "default": trailing blanks of a default
// are cut. The length of the result is the count that the call returns, so a wrong count shows up
// as a wrong string.
CString Read(const WCHAR* section, const WCHAR* key, int capacity = MAX_PATH) {
    CString text;
    text.ReleaseBuffer(static_cast<int>(GetPrivateProfileStringW(
        section, key, _T("default  "), text.GetBuffer(capacity), capacity, kFile)));
    return text;
}

BOOL Write(const WCHAR* section, const WCHAR* key, const WCHAR* value) {
    return WritePrivateProfileStringW(section, key, value, kFile);
}

// Puts the little-endian byte order mark before the text's units as they lie in memory, two bytes
// each, so it needs a little-endian host.
std::string Utf16File(std::u16string_view text) {
    return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), 2 * text.size());
}

TEST(IniFiles, ReadWhatInstallationsHold) {
    WriteFile(kFile,
              "Early=before any section\n"
              "  [ Main ] trailing words\r\n"
              "\t Spaced Key \t=  two  words \r\n"
              "  ;Hidden=1\n"
              "Later=a;b=c\n"
              "no equals sign\n"
              "Double=\"\" kept \"\"\n"
              "Single=' kept '\n"
              "Mixed=\"kept'\n"
              "Lone=\"\n"
              "Empty=\n"
              "Twice=first\r"
              "TWICE=second\n"
              "[main]\nSecond=section\n"
              "[Unclosed\nLast=no line end\x1A");
    // Names match without regard to case or outer blanks. One pair of equal quotes is taken off a
    // value, so "" kept "" keeps its inner pair, while mixed or lone quotes stay. Of repeated keys
    // or sections the first counts, which is why Second is not found. A lone carriage return ends
    // a line, a header needs no closing bracket, and the final 0x1A is not part of the value.
    const struct {
        const WCHAR *Section, *Key, *Value;
    } cases[] = {
        {_T("MAIN"), _T(" spaced key "), _T("two  words")},
        {_T("Main"), _T("Later"), _T("a;b=c")},
        {_T("Main"), _T("Double"), _T("\" kept \"")},
        {_T("Main"), _T("Single"), _T(" kept ")},
        {_T("Main"), _T("Mixed"), _T("\"kept'")},
        {_T("Main"), _T("Lone"), _T("\"")},
        {_T("Main"), _T("Empty"), _T("")},
        {_T("Main"), _T("TWICE"), _T("first")},
        {_T("Unclosed"), _T("Last"), _T("no line end")},
        {_T(""), _T("Early"), _T("default")},
        {_T("Main"), _T(";Hidden"), _T("default")},
        {_T("Main"), _T("no equals sign"), _T("default")},
        {_T("Main"), _T("Second"), _T("default")},
    };
    for (const auto& [section, key, value] : cases)
        EXPECT_EQ(Read(section, key), CString(value)) << CString(key);
}

TEST(IniFiles, KeepTheirEncoding) {
    // The first launch only starts the test again with the setting; the cases below run in the
    // later launch.
    if (test::Launch() == 1)
        return test::Relaunch({"VORNDU_ACP=936"});

    // In GBK the second byte of the section's name is ']'.
    const std::pair<std::string, std::string> files[] = {
        {"[\x81\x5D]\nA=\xD6\xD0\n", "[\x81\x5D]\nA=\xD6\xD0\nB=\xCE\xC4\n"},
        {"\xEF\xBB\xBF[乚]\r\nA=中", "\xEF\xBB\xBF[乚]\r\nA=中\r\nB=文\r\n"},
        {Utf16File(u"[乚]\r\nA=中\r\n"), Utf16File(u"[乚]\r\nA=中\r\nB=文\r\n")},
        {Utf16File(u"[乚]\nA=中") + "x", Utf16File(u"[乚]\nA=中\nB=文\n") + "x"},
    };
    // The thread's code page differs from the one set at launch, and the first file must still be
    // read and written as GBK.
    host::SetThreadCodePage(1252);
    for (const auto& [before, after] : files) {
        WriteFile(kFile, before);
        EXPECT_EQ(Read(_T("乚"), _T("A")), _T("中"));
        EXPECT_TRUE(Write(_T("乚"), _T("B"), _T("文")));
        // An added line takes the file's own encoding and line end, and a last line without an end
        // gets one first. In the last case the odd byte, which is half a UTF-16 unit, stays at the
        // very end.
        EXPECT_EQ(ReadFile(kFile), after);
    }
}

TEST(IniFiles, CutAValueToTheBufferAtAWholeCharacter) {
    WriteFile(kFile, "[S]\nLong=" + std::string(1 << 20, 'x') + "\nPair=a🚚\n");
    // A capacity counts the terminating null, so 4 leaves room for three characters.
    EXPECT_EQ(Read(_T("S"), _T("Long"), 4), _T("xxx"));
    // The truck takes two UTF-16 units. Room for two units would hold "a" and half of it, so the
    // half is dropped; a capacity of 4 fits all three and the null.
    EXPECT_EQ(Read(_T("S"), _T("Pair"), 3), _T("a"));
    EXPECT_EQ(Read(_T("S"), _T("Pair"), 4), _T("a🚚"));
    EXPECT_EQ(Read(_T("S"), _T("Pair"), 0), _T(""));
}

TEST(IniFiles, ReadIntegersThatWrap) {
    // Results are taken modulo 2^32: 4294967297 is 2^32 + 1 and gives 1, and -2147483647 gives the
    // same bits as 2147483649. Text without leading digits gives 0, but an empty value gives the
    // default, 77.
    const std::pair<std::string, UINT> cases[] = {
        {"12 km", 12},
        {"+5", 5},
        {"2147483649", 0x80000001},
        {"-2147483647", 0x80000001},
        {"4294967297", 1},
        {"x1", 0},
        {"\"8\"", 8},
        {"", 77},
    };
    for (const auto& [text, number] : cases) {
        WriteFile(kFile, "[S]\nK=" + text);
        EXPECT_EQ(GetPrivateProfileIntW(_T("S"), _T("K"), 77, kFile), number) << text;
    }
}

TEST(IniFiles, ChangeOneLineAndKeepTheOthers) {
    WriteFile(kFile, "; \xFF\0\n[A]\n  One = 1\r\nTwo=2\n\n; about B\n[B]\n[C]\nOne=1"s);
    // Only what follows the equals sign is replaced: the indent, the key's spelling, the blank
    // before the sign and the line's own \r\n stay.
    EXPECT_TRUE(Write(_T("a"), _T("ONE"), _T("uno")));
    // An empty value writes a key with nothing after the sign, whereas a null one deletes the key.
    // The new line goes after the section's last key, before the blank line and the comment that
    // precede [B].
    EXPECT_TRUE(Write(_T("A"), _T("Three"), _T("")));
    EXPECT_TRUE(Write(_T("A"), _T("Two"), nullptr));
    // Deleting a key that is not there succeeds and changes nothing.
    EXPECT_TRUE(Write(_T("A"), _T("None"), nullptr));
    EXPECT_TRUE(Write(_T("B"), _T("One"), _T("b")));
    // A missing section is added at the end, after the unfinished last line has been given its
    // line end.
    EXPECT_TRUE(Write(_T("D"), _T("One"), _T("d")));
    EXPECT_EQ(ReadFile(kFile),
              "; \xFF\0\n[A]\n  One =uno\r\nThree=\n\n; about B\n[B]\nOne=b\n[C]\nOne=1\n"
              "[D]\nOne=d\n"s);
}

TEST(IniFiles, AreCreatedButTheirFoldersAreNot) {
    EXPECT_FALSE(Write(_T("S"), _T("K"), _T("v")));
    EXPECT_EQ(Read(_T("S"), _T("K")), _T("default"));

    test::MakeFolder(_T("C:\\Settings"));
    EXPECT_TRUE(Write(_T("S"), _T("K"), _T("v")));
    // A new file has no line ends to follow, so it gets \r\n.
    EXPECT_EQ(ReadFile(kFile), "[S]\r\nK=v\r\n");
    EXPECT_FALSE(WritePrivateProfileStringW(_T("S"), _T("K"), _T("v"), _T("C:\\Settings")));
    // This folder is not made here, so it must exist before the test starts.
    EXPECT_TRUE(WritePrivateProfileStringW(_T("S"), _T("K"), _T("v"), _T("C:\\AppData\\a.ini")));
}

TEST(IniFiles, CreateNothingToDeleteFrom) {
    for (const bool hasFolder : {false, true}) {
        if (hasFolder)
            test::MakeFolder(_T("C:\\Settings"));
        // Only a missing folder makes it fail, as a write there does.
        EXPECT_EQ(Write(_T("S"), _T("K"), nullptr), hasFolder);
        EXPECT_EQ(Write(_T("S"), nullptr, nullptr), hasFolder);
        EXPECT_FALSE(PathFileExistsW(kFile)) << hasFolder;
    }
    EXPECT_FALSE(WritePrivateProfileStringW(_T("S"), _T("K"), nullptr, _T("")));
}

TEST(IniFiles, DeleteAWholeSection) {
    WriteFile(kFile, "top=1\n[A]\nOne=1\n; about A\n\n [ b ]\nOne=b\n[a]\nTwo=2\n[C]\nOne=c");
    EXPECT_TRUE(Write(_T("Missing"), nullptr, nullptr));
    // A null key deletes the section whatever the value is. Both [A] and [a] go, each with its
    // comments and blank lines up to the next header.
    EXPECT_TRUE(Write(_T("a"), nullptr, _T("ignored")));
    EXPECT_EQ(ReadFile(kFile), "top=1\n [ b ]\nOne=b\n[C]\nOne=c");
    EXPECT_TRUE(Write(_T("C"), nullptr, nullptr));
    EXPECT_EQ(ReadFile(kFile), "top=1\n [ b ]\nOne=b\n");
    EXPECT_EQ(Read(_T("A"), _T("One")), _T("default"));

    // A key without a section is refused, as is a section name holding a bracket; neither call
    // touches the file.
    EXPECT_FALSE(WritePrivateProfileStringW(nullptr, _T("K"), _T("v"), kFile));
    EXPECT_FALSE(Write(_T("A]"), nullptr, nullptr));
    // Every write is on disk at once: there is no cache to flush.
    EXPECT_TRUE(WritePrivateProfileStringW(nullptr, nullptr, nullptr, kFile));
    EXPECT_EQ(ReadFile(kFile), "top=1\n [ b ]\nOne=b\n");
}

TEST(IniFiles, ListTheirSectionsAndKeys) {
    const auto list = [](const WCHAR* section, DWORD capacity) {
        // The filler shows which units the call left untouched.
        std::u16string buffer(capacity + 1, u'#');
        const DWORD count =
            GetPrivateProfileStringW(section, nullptr, _T("none "), buffer.data(), capacity, kFile);
        return std::pair(count, buffer.substr(0, capacity));
    };
    using Listed = std::pair<DWORD, std::u16string>;

    // With no file, a list of sections is empty and ends in two nulls, while a list of keys falls
    // back to the default, cut to "none" and ended by one null.
    EXPECT_EQ(list(nullptr, 8), Listed(0, u"\0\0######"s));
    EXPECT_EQ(list(_T("A"), 8), Listed(4, u"none\0###"s));

    // Nameless ones are left out: a list ends at its first empty name.
    WriteFile(kFile,
              "x=before\n[A]\n b = 1\n;c=2\n=nameless\nB=again\nd🚚=3\n\n[Empty]\n[ ]\ng=6\n[a]\n"
              "e=4\n[C]\nf=5\n");
    // The count leaves out the list's final null. All three sections need 11 units and count 10;
    // with 10 units C no longer fits, and the count is the capacity less two. At 6 the key list
    // would end in half a truck, which becomes a null, though the count stays 4. Repeated names
    // are listed once, and only the first [a] gives its keys.
    const std::tuple<const WCHAR*, DWORD, Listed> cases[] = {
        {nullptr, 20, {10, u"A\0Empty\0C\0\0#########"s}},
        {nullptr, 11, {10, u"A\0Empty\0C\0\0"s}},
        {nullptr, 10, {8, u"A\0Empty\0\0\0"s}},
        {nullptr, 6, {4, u"A\0Em\0\0"s}},
        {nullptr, 2, {0, u"\0\0"s}},
        {nullptr, 1, {0, std::u16string(1, 0)}},
        {nullptr, 0, {0, u""}},
        {_T("a"), 9, {6, u"b\0d🚚\0\0##"s}},
        {_T("a"), 7, {6, u"b\0d🚚\0\0"s}},
        {_T("a"), 6, {4, u"b\0d\0\0\0"s}},
        {_T("Empty"), 9, {4, u"none\0####"s}},
        {_T("Missing"), 3, {2, u"no\0"s}},
    };
    for (const auto& [section, capacity, listed] : cases)
        EXPECT_EQ(list(section, capacity), listed) << capacity;
}

TEST(IniFiles, TellAFileThatCannotBeReadFromAMissingKey) {
    // What a read answers, and the last error that it leaves.
    const auto read = [](const WCHAR* key, const WCHAR* path) {
        // Cleared before each call, so that an error seen afterwards comes from that call; both
        // calls must leave the same one.
        SetLastError(ERROR_SUCCESS);
        WCHAR text[MAX_PATH];
        GetPrivateProfileStringW(_T("S"), key, _T("default"), text, MAX_PATH, path);
        const DWORD error = GetLastError();
        SetLastError(ERROR_SUCCESS);
        const UINT number = GetPrivateProfileIntW(_T("S"), key, 7, path);
        EXPECT_EQ(GetLastError(), error);
        return std::tuple(CString(text), number, error);
    };
    using Answer = std::tuple<CString, UINT, DWORD>;

    WriteFile(kFile, "[S]\nK=5\n");
    const std::tuple<const WCHAR*, const WCHAR*, Answer> cases[] = {
        {_T("K"), kFile, {_T("5"), 5, ERROR_SUCCESS}},
        {_T("Other"), kFile, {_T("default"), 7, ERROR_FILE_NOT_FOUND}},
        {_T("K"), _T("C:\\Settings\\missing.ini"), {_T("default"), 7, ERROR_FILE_NOT_FOUND}},
        {_T("K"), _T("C:\\Missing\\test.ini"), {_T("default"), 7, ERROR_PATH_NOT_FOUND}},
        {_T("K"), _T("C:\\Settings"), {_T("default"), 7, ERROR_ACCESS_DENIED}},
    };
    for (const auto& [key, path, answer] : cases)
        EXPECT_EQ(read(key, path), answer) << CString(path);

    WriteFile(kFile, "[S]\nK=6\n");  // So that the read must open the file again.
    Answer answer;
    {
        // Held only for the one read. The read after it must succeed, so the failure may not be
        // remembered as the file's contents.
        const test::NoFreeDescriptors none;
        answer = read(_T("K"), kFile);
    }
    EXPECT_EQ(answer, Answer(_T("default"), 7, ERROR_TOO_MANY_OPEN_FILES));
    EXPECT_EQ(read(_T("K"), kFile), Answer(_T("6"), 6, ERROR_SUCCESS));
}

TEST(IniFiles, StayAsTheyWereWhenAWriteIsRefusedOrFails) {
    WriteFile(kFile, "[S]\nK=v\n");
    // A line break in the value would start a section [T] on reading back, and a key that begins
    // with a bracket would read as a header.
    EXPECT_FALSE(Write(_T("S"), _T("K"), _T("v\n[T]")));
    EXPECT_FALSE(Write(_T("S"), _T("K\r"), _T("w")));
    EXPECT_FALSE(Write(_T("S\n"), _T("K"), _T("w")));
    EXPECT_FALSE(Write(_T("S"), _T("[K"), _T("w")));
    {
        const test::FullDisk disk(10);
        EXPECT_FALSE(Write(_T("S"), _T("K"), _T("too long for the disk")));
    }
    // The failed write must leave the old bytes whole, not a shortened file.
    EXPECT_EQ(ReadFile(kFile), "[S]\nK=v\n");
    EXPECT_EQ(Read(_T("S"), _T("K")), _T("v"));
}

TEST(IniFiles, ShowAnotherProgramsChangeAtOnce) {
    WriteFile(kFile, "[S]\nK=0");
    const std::filesystem::path file = host::HostPath(kFile);
    const auto stamp = std::filesystem::last_write_time(file);
    for (UINT round = 0; round < 200; ++round) {
        WriteFile(kFile, "[S]\nK=" + std::to_string(round % 10));
        // Each round writes the same number of bytes and puts the old time back, so neither size
        // nor modification time tells that the digit changed.
        std::filesystem::last_write_time(file, stamp);
        ASSERT_EQ(GetPrivateProfileIntW(_T("S"), _T("K"), -1, kFile), round % 10);
    }
    std::filesystem::remove(file);
    EXPECT_EQ(Read(_T("S"), _T("K")), _T("default"));
}

TEST(IniFiles, ShowAChangeToAFileThatHadBeenAtRest) {
    WriteFile(kFile, "[S]\nK=1");
    const std::filesystem::path file = host::HostPath(kFile);
    const auto stamp = std::filesystem::last_write_time(file);
    // Only then does the cache trust the file's status. No host can move the clock that stamps
    // files.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Two reads in a row, each giving "1", so that the second can be answered from the cache.
    EXPECT_EQ(Read(_T("S"), _T("K")) + Read(_T("S"), _T("K")), _T("11"));

    WriteFile(kFile, "[S]\nK=2");
    // Size and modification time are again as they were when the cache was filled, and the new
    // value must still show.
    std::filesystem::last_write_time(file, stamp);
    EXPECT_EQ(Read(_T("S"), _T("K")), _T("2"));
}

TEST(IniFiles, LoseNoKeyThatTwoThreadsWrite) {
    constexpr int kKeys = 20;
    test::MakeFolder(_T("C:\\Settings"));
    // The action is a plain function pointer, so the lambdas passed to it cannot capture anything.
    const auto forEachKey = [](const WCHAR* prefix, void (*action)(const CString&)) {
        for (int number = 0; number < kKeys; ++number) {
            CString key;
            key.Format(_T("%s%d"), prefix, number);
            action(key);
        }
    };
    const auto write = [](const CString& key) { EXPECT_TRUE(Write(_T("S"), key, key)); };
    const auto check = [](const CString& key) { EXPECT_EQ(Read(_T("S"), key), key); };

    // Both threads add 20 keys to the same section of one file. If a write read the file before
    // the other's change and stored it after, the other's key would be lost.
    std::thread other([&] { forEachKey(_T("a"), write); });
    forEachKey(_T("b"), write);
    // The other thread may still be writing, so these reads must find this thread's keys in the
    // middle of its changes. The other's keys are checked only after the join.
    forEachKey(_T("b"), check);
    other.join();
    forEachKey(_T("a"), check);
}

}  // namespace
