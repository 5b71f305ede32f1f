/*
 * Checks the text helpers for recorded files, markers, folders and device records, and the helpers
 * that fill combo boxes and edit controls. Expected strings carry text numbers in angle brackets,
 * while names such as "Door" come from the vehicle that the fixture registers. Tests therefore
 * change the fixture's records first and call Register afterwards. The two conversion tests depend
 * on the code page of the whole process and do their checks in a second launch.
 */
#include <array>
#include <climits>
#include <cstring>
#include <string>

#include "texts_fixture.h"

namespace {

using FileTexts = TextsTest;
using test::SetField;

TEST_F(FileTexts, NamesByNumber) {
    // Closes each result with a bar, so a number without a name shows as an empty place and both
    // ends of a range can be checked in one string.
    const auto names = [](CString (*nameOf)(int), int first, int last) {
        CString all;
        for (int number = first; number <= last; ++number)
            all += nameOf(number) + _T('|');
        return test::Utf8(all);
    };
    EXPECT_EQ(names(GetFileType, -1, 2), "|<27001>|<27002>||");
    EXPECT_EQ(names(GetRecTypeStr, 0, 2), "<27001>|<27002>|<27001>|");
    EXPECT_EQ(names(GetNetWorkStatus, -1, 4),
              "unknow net type|<84505>|<84507>|<27113>|<84506>|unknow net type|");
    EXPECT_EQ(names(GetMarkerTypeName, 0, 13),
              "|<69419>|<69420>|<69421>|<69422>|<69423>|<69424>|<69425>|<69426>|<69427>|<69434>|"
              "<69435>|<69428>||");
    EXPECT_EQ(GetMarkerTypeName(INT_MIN), _T(""));
    EXPECT_EQ(names(GetRunDir, 0, 2), "<31092>|<31093>|<31093>|");
    EXPECT_EQ(names(GetAutoStation, 0, 2), "<31094>|<31095>|<31095>|");
    EXPECT_EQ(IDIRErrorString(1), _T("<10525><10526>"));
    // 1572864 is 1.5 times 1024 * 1024.
    EXPECT_EQ(GetFileSize(1572864), _T("1.500MB"));
}

TEST_F(FileTexts, AnAlarmFileIsNamedByItsCauses) {
    SetField(m_info.Layout1.IOName[0], "Door");
    Register();
    EXPECT_EQ(
        GetFileTypeEx(0, 1, -1, 1),
        _T("<31004>; <31013>; <31026>; <31005>; <31011>; <31024>; <31142>; <84119>; <31072>"));
    // Bits 9 to 16 stand for inputs 1 to 8. Bit 9 takes the name "Door", bit 16 has no name and
    // becomes "IO_ 8", and bit 17 adds nothing.
    EXPECT_EQ(GetFileTypeEx(m_vehicle, 1, Bits({1, 9, 16, 17}), 4), _T("<31013>; Door; IO_ 8"));
    // Without a vehicle the input cannot be named, which leaves the plain alarm text.
    EXPECT_EQ(GetFileTypeEx(0, 1, Bits({9}), 1), _T("<27002>"));
    EXPECT_EQ(GetFileTypeEx(0, 1, 3, 2), _T("<31005>"));
    EXPECT_EQ(GetFileTypeEx(0, 0, 3, 1), _T("<27001>"));
    EXPECT_EQ(GetFileTypeEx(0, 2, 3, 1), _T(""));
}

TEST_F(FileTexts, KeysComeApartAgain) {
    using Values = std::array<unsigned long, 4>;
    const auto split = [](const CString& text, const WCHAR* separators, int count) {
        // The nines show which slots the split did not write.
        Values values = {9, 9, 9, 9};
        SplitStringToInt(text, separators, values.data(), count);
        return values;
    };
    EXPECT_EQ(split(GetVRKey(3, 12, 7), _T("-"), 4), (Values{3, 12, 7, 9}));
    // An empty part takes no slot, a part that is no number gives 0, and the count of 3 stops
    // before the last 1.
    EXPECT_EQ(split(_T("5,,6;x;1"), _T(",;"), 3), (Values{5, 6, 0, 9}));
    EXPECT_EQ(split(_T("5"), _T(","), -1), (Values{9, 9, 9, 9}));
    // Only 1023 characters are read: 1021 commas and "12". So 123 arrives as 12 and the 4 is lost.
    EXPECT_EQ(split(CString((std::string(1021, ',') + "123,4").c_str()), _T(","), 4),
              (Values{12, 9, 9, 9}));
    SplitStringToInt(nullptr, nullptr, nullptr, 1);
}

TEST_F(FileTexts, AFileNameIsNeverAPath) {
    EXPECT_EQ(GetFileName(_T("D:\\rec\\CH1:12.mp4")), _T("CH1-12.mp4"));
    EXPECT_EQ(GetFileName(_T("a/b/c.avi")), _T("c.avi"));
    EXPECT_EQ(GetFileName(_T("plain.dat")), _T("plain.dat"));
    // The cut is made at the last backslash, or at the last slash where there is no backslash.
    // Slashes and colons left after it become dashes, so "../../x.dll" cannot climb out of a
    // folder.
    EXPECT_EQ(GetFileName(_T("rec\\../../x.dll")), _T("..-..-x.dll"));
}

TEST_F(FileTexts, TheDownloadFolderIsCreatedInsideItsBase) {
    SetField(m_info.VehiName, "..\\Bus");
    Register();
    const auto folderFor = [](std::string_view idno) {
        _tagGPSFile file = {{}, 2024, 5, 7, {}, {}};
        SetField(file.DevIDNO, idno);
        const CString folder = GetDownFilePath(_T("C:\\Down\\"), &file);
        EXPECT_TRUE(std::filesystem::is_directory(host::HostPath(folder))) << folder;
        return test::Utf8(folder);
    };
    EXPECT_EQ(folderFor("D1"), "C:\\Down\\.._Bus(D1)\\2024-05-07\\");
    // An unknown device has no vehicle name, so its own number fills both places. Separators turn
    // into underscores, which keeps "../x" a single folder name.
    EXPECT_EQ(folderFor("../x"), "C:\\Down\\.._x(.._x)\\2024-05-07\\");
    const std::string full(32, '7');
    EXPECT_EQ(folderFor(full), "C:\\Down\\" + full + "(" + full + ")\\2024-05-07\\");
    EXPECT_EQ(GetDownFilePath(_T("C:\\Down\\"), nullptr), _T(""));
}

TEST_F(FileTexts, AnyDeviceOfAVehicleGivesItsMainDeviceAndChannel) {
    m_info.ChnCount = 2;
    SetField(m_info.Layout1.ChnName[1], "Rear");
    const auto second = test::DeviceRecord(12, "Dé", "V1");
    Register(&second);
    // In code page 1252 é is one byte, in the record it is two, so the lookup must not depend on
    // the thread's code page.
    host::SetThreadCodePage(1252);
    CString device = _T("d"), channel = _T("c");
    EXPECT_EQ(GetDevAndChnName(_T("D3"), 1, device, channel), 0);
    EXPECT_EQ(GetDevAndChnName(nullptr, 1, device, channel), 0);
    // A failed lookup leaves both strings as they were.
    EXPECT_EQ(device + channel, _T("dc"));
    EXPECT_EQ(GetDevAndChnName(_T("Dé"), 1, device, channel), 1);
    EXPECT_EQ(device + _T('/') + channel, _T("D1/Rear"));
}

TEST_F(FileTexts, ColoursAndDistances) {
    // The digits are red, green, blue, while the number keeps red in its lowest byte: FF8000
    // becomes 0x0080FF, which is 33023.
    EXPECT_EQ(FormatColorString2Int(_T("FF8000")), 33023);
    // A bad digit spoils only its own pair: "zz" gives 0, "1g" gives 1 and "aB" gives AB.
    EXPECT_EQ(FormatColorString2Int(_T("zz1gaB")), 0xAB0100);
    EXPECT_EQ(FormatColorString2Int(_T("FF800")), 0);
    EXPECT_EQ(FormatColorString2Int(_T("#FF8000")), 0);

    EXPECT_EQ(IsValidDistance(590, 10), 1);
    EXPECT_EQ(IsValidDistance(600, -10), 0);
    EXPECT_EQ(IsValidDistance(600, 0), 1);
}

TEST(DevInfoConversion, ConvertsTheFieldsOfTheDevicesTypeAndNothingElse) {
    // The first launch only starts the program again with this code page; the checks below run in
    // the second.
    if (test::Launch() == 1)
        return test::Relaunch({"VORNDU_ACP=1252"});

    const auto every16 = [](int first, int last) {
        std::vector<int> offsets;
        for (int offset = first; offset <= last; offset += 16)
            offsets.push_back(offset);
        return offsets;
    };
    // One list of text offsets per device type, found by type - 1. Type 4 has none beyond the four
    // offsets that the types share.
    const std::vector<int> tables[] = {
        every16(236, 780), {233, 252, 268, 332}, every16(232, 760), {}};
    for (int type = 1; type <= 4; ++type) {
        std::vector<int> offsets = tables[type - 1];
        offsets.insert(offsets.end(), {4, 36, 68, 106});
        // What follows a text's terminator may be another field, and must stay.
        std::string before(sizeof(_tagGPSDevInfo), '#');
        // The type sits at byte 84, lowest byte first, and decides which offsets are converted.
        before.replace(84, 4, {static_cast<char>(type), 0, 0, 0});
        std::string after = before;
        for (const int offset : offsets) {
            // With its terminator, é takes three bytes in UTF-8 and two in code page 1252. The
            // third byte is zero in both images, and the '#' after it shows if a conversion clears
            // the rest of a field.
            before.replace(offset, 3, "é", 3);
            after.replace(offset, 3, "\xE9\0", 3);
        }

        _tagGPSDevInfo info;
        std::memcpy(&info, before.data(), sizeof info);
        // Source and destination are the same record, so the conversion must also work in place.
        ChangeDevInfoFromUTF8ToAsic(&info, &info);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(&info), sizeof info), after) << type;
    }
}

TEST(DevInfoConversion, JoinsTheNumberAndCutsAtAWholeCharacter) {
    if (test::Launch() == 1)
        return test::Relaunch({"VORNDU_ACP=936"});

    std::string number, expected;
    for (int count = 0; count < 20; ++count) {
        number += "京";
        // The 20 characters take 60 bytes in UTF-8, and the split after 31 falls inside the
        // eleventh, so the parts must be joined before converting. In code page 936 each takes 2
        // bytes: 15 fill 30, and a sixteenth would leave no room for the terminator.
        expected += count < 15 ? "\xBE\xA9" : "";
    }
    _tagGPSDevInfo source{}, destination{};
    SetField(source.VehiNumber, number.substr(0, 31));
    SetField(source.NameMore, number.substr(31));
    ChangeDevInfoFromUTF8ToAsic(&destination, &source);
    EXPECT_EQ(destination.VehiNumber, expected);
    ChangeDevInfoFromUTF8ToAsic(nullptr, &source);
    ChangeDevInfoFromUTF8ToAsic(&destination, nullptr);
}

using Controls = TextsTest;

TEST_F(Controls, ComboBoxItemsKeepTheirData) {
    CComboBox box;
    host::CreateControl(box);
    InsertCComboBoxData(box, _T("old"), 3);
    // The marker types go in ahead of "old", which stays in the box as the item at index 11.
    FullComboBoxMarkerType(box);
    InsertCComboBoxData(box, -1, _T("last"), -7);
    // An index past the end inserts nothing, while -1 above appends.
    InsertCComboBoxData(box, 99, _T("nowhere"), 1);

    std::vector<host::ListItem> expected;
    for (int type = 2; type <= 12; ++type)
        expected.push_back({GetMarkerTypeName(type), type});
    expected.insert(expected.end(), {{_T("old"), 3}, {_T("last"), -7}});
    EXPECT_EQ(host::ListItems(box), expected);

    EXPECT_EQ(SearchCmbData(box, -7, 0), 12);
    EXPECT_EQ(SearchCmbData(box, 1, 1), -1);
    EXPECT_EQ(host::SelectedItem(box), -1);
    // Both type 3 and "old" carry the number 3, and the first match wins. A last argument of 1
    // also selects the item found.
    EXPECT_EQ(SearchCmbData(box, 3, 1), 1);
    EXPECT_EQ(host::SelectedItem(box), 1);
}

TEST_F(Controls, TextIsAppendedWhateverIsSelected) {
    CEdit edit;
    host::CreateControl(edit);
    EditCtrlAddText(&edit, _T("one"));
    // With "on" selected, merely replacing the selection would give "twoe", so the caret has to
    // move to the end first.
    SendMessageW(edit.m_hWnd, EM_SETSEL, 0, 2);
    EditCtrlAddText(&edit, _T("two"));
    EditCtrlAddText(nullptr, _T("three"));
    EXPECT_EQ(host::EditText(edit), _T("onetwo"));
}

}  // namespace
