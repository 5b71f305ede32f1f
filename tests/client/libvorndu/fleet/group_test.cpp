/*
 * Checks the group and factory exports of the client library through plain numeric handles. A raw
 * record goes in through one call, and its name is read back in two ways, as a wide string and as
 * UTF-8 bytes, under different server encodings and feature values. The factory test creates
 * objects through three exports and hands each kind to each of the three delete exports.
 */
#include <string>

#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

TEST(Group, TheNameGoesOnOnlyInUtf8AndAfter31Bytes) {
    test::StartClient();
    host::SetThreadCodePage(1252);
    // The two bytes of é and 29 letters make exactly 31 bytes, so the "!" that two rows add is the
    // 32nd byte.
    const std::string start = "\xC3\xA9" + std::string(29, 'a');
    const std::string more(48, 'b');
    const CString as(start.c_str() + 2);

    const struct {
        bool Utf8;
        int Features;
        std::string Stored;
        CString Name;
        std::string Bytes;
    } cases[] = {
        {true, 0, start + "!", _T("é") + as + CString(more.c_str()), start + more},
        {true, 0, start.substr(0, 30), _T("é") + as.Left(28), start.substr(0, 30)},
        {true, 1 << 15, start, _T("Ã©") + as, start},
        {false, 0, start + "!", _T("Ã©") + as + _T("!"), start},
    };
    const test::Owned group(COMMONFACTORYGROUP_CreateObject());
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // With a UTF-8 server and no feature bit, the 48 letters take the place of the "!".
        // Feature bit 15 or a server without UTF-8 keeps the parts apart and reads the wide name
        // by code page 1252, where é turns into Ã©.
        test::SetServerUtf8(row.Utf8);
        COMMONVERSION_SetVersionValue(row.Features);
        _tagGPSDEVGroup record{};
        test::SetField(record.GroupName, row.Stored);
        test::SetField(record.GroupNameMore, more);
        record.ParentID = 'p';
        record.GroupType = 't';
        COMMONGROUP_SetGroupInfo(group, &record);

        EXPECT_EQ(COMMONGROUP_GetGroupName(group), row.Name);
        char bytes[80];
        COMMONGROUP_GetUTFGroupName(group, bytes);
        EXPECT_EQ(bytes, row.Bytes);
    }
}

TEST(Group, NullHandlesAndPointersChangeNothing) {
    const test::Owned group = test::MakeGroup(7, 0);
    COMMONGROUP_SetGroupInfo(group, nullptr);
    COMMONGROUP_GetUTFGroupName(group, nullptr);
    EXPECT_EQ(COMMONGROUP_GetGroupInfo(group)->GroupID, 7);

    char bytes[80] = "kept";
    COMMONGROUP_GetUTFGroupName(0, bytes);
    EXPECT_STREQ(bytes, "kept");
    EXPECT_EQ(COMMONGROUP_GetGroupInfo(0), nullptr);
    EXPECT_EQ(COMMONGROUP_GetGroupName(0), _T(""));
}

// AddressSanitizer finds what is left over or deleted as the wrong class.
TEST(Factories, EachDeleteExportTakesEveryKindOfObject) {
    for (const auto remove : {COMMONFACTORYDEV_DeleteObject, COMMONFACTORYVEHI_DeleteObject,
                              COMMONFACTORYGROUP_DeleteObject}) {
        const std::pair<long, const char*> objects[] = {
            {COMMONFACTORYDEV_CreateObject(3), "CDevDvs"},
            {COMMONFACTORYDEV_CreateObject(4), "CDevMDVR"},
            {COMMONFACTORYDEV_CreateObject(-1), "CDevMDVR"},
            {COMMONFACTORYVEHI_CreateObject(3), "CVehicleBase"},
            {COMMONFACTORYGROUP_CreateObject(), "CDevGroup"},
        };
        for (const auto& [handle, className] : objects) {
            EXPECT_STREQ(reinterpret_cast<CObject*>(handle)->GetRuntimeClass()->m_lpszClassName,
                         className);
            remove(handle);
        }
        // Each delete export must also accept a zero handle.
        remove(0);
    }
}

}  // namespace
