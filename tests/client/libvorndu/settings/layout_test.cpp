/*
 * Checks which layout windows are shown, given the function flags, the user's privileges and the
 * feature bits of COMMONVERSION, all of which the library keeps between calls. The fixture turns
 * everything on, and ChangedWindows reports how the shown windows differ from that start, so the
 * tables below list just the windows that one flag, privilege or bit affects. The layout type is
 * adjusted when COMMONLAYOUT_SetClientFunction runs, so a test of the type calls it again after
 * changing what it depends on.
 */
#include <algorithm>
#include <map>
#include <set>

#include "support/client.h"
#include "support/test.h"

namespace {

using Windows = std::set<int>;

std::vector<int> FlagsOff() {
    _tagClientFunction* functions = nullptr;
    COMMONLAYOUT_GetClientFunction(&functions);
    std::vector<int> off;
    for (int flag = 0; flag < 28; ++flag) {
        if (functions->Flags[flag] == 0)
            off.push_back(flag);
    }
    return off;
}

/// Every function is on and every privilege granted, which shows all windows but 16 and 18.
class Layout : public testing::Test {
protected:
    Layout() {
        test::StartClient();
        COMMONPRIVILEGE_SetUserPrivilege(_tagUserPrivilege{});
        SetFlagsOff({});
    }

    static void SetFlagsOff(const std::vector<int>& off) {
        _tagClientFunction functions;
        std::ranges::fill(functions.Flags, 1);
        for (const int flag : off)
            functions.Flags[flag] = 0;
        COMMONLAYOUT_SetClientFunction(&functions);
    }

    static void Shield(std::vector<int> ids) {
        COMMONPRIVILEGE_SetShieldPrivilege(ids.data(), static_cast<int>(ids.size()));
    }

    /// Those that are not as the fixture leaves them.
    static Windows ChangedWindows() {
        Windows changed;
        // Starts below 1 and ends above 29 to include numbers that are no window and must stay
        // hidden.
        for (int type = -1; type <= 30; ++type) {
            const bool atFirst = type >= 1 && type <= 29 && type != 16 && type != 18;
            // The answer is an int and is compared with 0 or 1, so a 2 counts as a change as well.
            // AWindowWithoutAPrivilegeAnswersItsFlag depends on that.
            if (COMMONLAYOUT_IsShowLayoutWnd(type) != atFirst)
                changed.insert(type);
        }
        return changed;
    }
};

TEST(LayoutAtLoad, IsFixed) {
    // This test does without the fixture, which would replace the values that loading leaves. Both
    // calls must accept null and change nothing.
    COMMONLAYOUT_SetClientFunction(nullptr);
    COMMONLAYOUT_GetClientFunction(nullptr);
    EXPECT_EQ(COMMONLAYOUT_GetCurLayoutType(), 3);
    EXPECT_EQ(COMMONLAYOUT_GetCurLayoutSubType(), -1);
    EXPECT_THAT(FlagsOff(), testing::ElementsAre(11, 12));
}

TEST_F(Layout, EachFlagHidesItsWindows) {
    // Flags not listed, such as 12, hide nothing: looking them up in the map yields an empty set.
    std::map<int, Windows> hidden = {{0, {19}},   {1, {20}}, {2, {21}}, {3, {22}}, {4, {3}},
                                     {5, {1, 5}}, {6, {10}}, {7, {11}}, {8, {13}}, {9, {14}},
                                     {10, {15}},  {11, {4}}, {13, {9}}};
    for (int flag = 0; flag < 28; ++flag) {
        SetFlagsOff({flag});
        EXPECT_EQ(ChangedWindows(), hidden[flag]) << flag;
    }

    // None of these flags hides window 12 alone, but all three together do. Likewise window 8 goes
    // once windows 9 to 15 are gone.
    SetFlagsOff({8, 9, 10});
    EXPECT_EQ(ChangedWindows(), (Windows{12, 13, 14, 15}));
    SetFlagsOff({6, 7, 8, 9, 10, 13});
    EXPECT_EQ(ChangedWindows(), (Windows{8, 9, 10, 11, 12, 13, 14, 15}));
    // Feature bit 5 brings windows 8 and 9 back although the flags are still off.
    COMMONVERSION_SetVersionValue(1 << 5);
    EXPECT_EQ(ChangedWindows(), (Windows{10, 11, 12, 13, 14, 15}));
}

TEST_F(Layout, EachPrivilegeHidesItsWindows) {
    std::map<int, Windows> hidden = {{500, {9}},      {502, {11}}, {503, {25}}, {504, {26}},
                                     {505, {27}},     {506, {28}}, {507, {29}}, {613, {1}},
                                     {621, {2}},      {624, {14}}, {626, {10}}, {631, {3}},
                                     {623, {13, 15}}, {641, {6}},  {662, {24}}};
    for (int id = 500; id < 670; ++id) {
        // A new list replaces the one before, so a single id is refused in each round.
        Shield({id});
        EXPECT_EQ(ChangedWindows(), hidden[id]) << id;
    }

    Shield({});
    // This record refuses what the default one of the fixture grants. Windows 9, 11 and 25 to 29
    // stay, although shielding their ids hides them.
    COMMONPRIVILEGE_SetUserPrivilege(_tagUserPrivilege{1, ""});
    EXPECT_EQ(ChangedWindows(), (Windows{1, 2, 3, 6, 10, 12, 13, 14, 15, 24}));
}

TEST_F(Layout, EachFeatureBitChangesItsWindows) {
    // A change can go either way: bit 11 hides windows 2 and 6 but shows 16, which is hidden at
    // first.
    std::map<int, Windows> changed = {{3, {1, 3, 9, 10, 12, 13, 14}},
                                      {11, {2, 6, 16}},
                                      {16, {24}},
                                      {17, {8, 12, 20, 21, 22}},
                                      {18, {6}}};
    for (int bit = 0; bit < 32; ++bit) {
        COMMONVERSION_SetVersionValue(1 << bit);
        EXPECT_EQ(ChangedWindows(), changed[bit]) << bit;
    }
    // Bit 3 hides window 9 even when bit 5, which can bring it back, is set too.
    COMMONVERSION_SetVersionValue(1 << 3 | 1 << 5);
    EXPECT_EQ(COMMONLAYOUT_IsShowLayoutWnd(9), 0);
}

TEST_F(Layout, AWindowWithoutAPrivilegeAnswersItsFlag) {
    _tagClientFunction functions;
    // A flag of 2 is on but differs from 1, which reveals the windows that pass their flag on
    // instead of answering 1.
    std::ranges::fill(functions.Flags, 2);
    COMMONLAYOUT_SetClientFunction(&functions);
    EXPECT_EQ(ChangedWindows(), (Windows{4, 5, 19, 20, 21, 22}));
    EXPECT_EQ(COMMONLAYOUT_IsShowLayoutWnd(4), 2);
}

TEST_F(Layout, FourWindowsToggle) {
    // The first round hides windows 7, 8 and 23 and shows 18, and the second undoes it. The other
    // types ignore the call. The stored setting goes to 0 and back to 1 along with them.
    for (const Windows& expected : {Windows{7, 8, 18, 23}, Windows{}}) {
        for (int type = 0; type <= 30; ++type)
            COMMONLAYOUT_SetLayoutWnd(type);
        EXPECT_EQ(ChangedWindows(), expected);
        EXPECT_EQ(COMMONINI_ReadIniInt(INI_KEY_SHOW_PANE_NAV), expected.empty());
    }
}

TEST_F(Layout, TheTypeAvoidsHiddenWindows) {
    // The layout types that come of the stored ones 0, 1, 2, 3 and 7.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {{{}, {0, 1, 2, 3, 7}},
                                                                   {{613}, {0, 0, 0, 0, 7}},
                                                                   {{621}, {1, 1, 1, 1, 7}},
                                                                   {{613, 621}, {1, 0, 0, 0, 7}}};
    // Refusing 613 hides window 1 and refusing 621 hides window 2. Without window 1 the types 0 to
    // 3 all become 0, without window 2 they become 1. With both gone, a stored 0 gives 1 and the
    // others give 0. Type 7 is left alone.
    for (const auto& [refused, expected] : cases) {
        Shield(refused);
        std::vector<int> types;
        for (const int stored : {0, 1, 2, 3, 7}) {
            COMMONINI_UpdateIniInt(INI_KEY_LAYOUT, stored);
            // Changes no flag, but the stored type is not taken up until the flags are set.
            SetFlagsOff({});
            types.push_back(COMMONLAYOUT_GetCurLayoutType());
        }
        EXPECT_EQ(types, expected);
    }

    // A type set directly is kept until the flags are next set. Feature bit 11 hides window 2, so
    // the type then becomes 1, while the sub-type 6 remains.
    COMMONLAYOUT_SetCurLayoutType(5, 6);
    EXPECT_EQ(COMMONLAYOUT_GetCurLayoutType(), 5);
    COMMONVERSION_SetVersionValue(1 << 11);
    SetFlagsOff({});
    EXPECT_EQ(COMMONLAYOUT_GetCurLayoutType(), 1);
    EXPECT_EQ(COMMONLAYOUT_GetCurLayoutSubType(), 6);
    // All flags were passed as on; bit 11 has switched these off as they were set.
    EXPECT_THAT(FlagsOff(), testing::ElementsAre(6, 7, 8, 9, 10, 13));
}

}  // namespace
