#include "settings/client/layout_manager.h"

#include <algorithm>

#include "settings/client/feature_bits.h"
#include "settings/store/config_store.h"
#include "settings/user/privilege_manager.h"

namespace {

/// The main layouts, by the windows that they need.
enum LayoutType {
    kLayoutWithoutWindow1 = 0,
    kLayoutWithoutWindow2 = 1,
    kLayoutOfBothWindows = 2,
    kStartLayout = 3,  ///< Needs both windows too.
};

/// The window types that the table below does not settle alone.
enum WindowType {
    kWindow1 = 1,
    kWindow2 = 2,
    kToggledWindow7 = 7,
    kNavigationPane = 8,
    kWindowForcedByBit5 = 9,
    kInnerGroupWindow = 12,
    kWindowOfBit11 = 16,
    kToggledWindow18 = 18,
    kToggledWindow23 = 23,
};

constexpr int kNavigationPaneMembers[] = {9, 10, 11, 12};
constexpr int kInnerGroupMembers[] = {13, 14, 15, 16};

constexpr int kFlagsOffAtStart[] = {11, 12};
constexpr int kFlagsClearedByBit11[] = {6, 7, 8, 9, 10, 13};

constexpr int kNone = -1;

/// What a window needs in order to be shown.
struct WindowRule {
    int Type;
    int HidingBits[2];  ///< These main feature bits are clear.
    int Flag;           ///< This client function flag is on.
    int Privilege;      ///< The user has this privilege.
    int Unshielded;     ///< This privilege is not shielded, whether or not the user has it.
};

// clang-format off
constexpr WindowRule kWindowRules[] = {
    // type  hiding bits     flag   privilege  unshielded
    {1,      {3, kNone},     5,     613,       kNone},
    {2,      {11, kNone},    kNone, 621,       kNone},
    {3,      {3, kNone},     4,     631,       kNone},
    {4,      {kNone, kNone}, 11,    kNone,     kNone},
    {5,      {kNone, kNone}, 5,     kNone,     kNone},
    {6,      {11, 18},       kNone, 641,       kNone},
    {7,      {kNone, kNone}, kNone, kNone,     kNone},
    {8,      {17, kNone},    kNone, kNone,     kNone},
    {9,      {3, kNone},     13,    kNone,     500},
    {10,     {3, kNone},     6,     626,       kNone},
    {11,     {kNone, kNone}, 7,     kNone,     502},
    {12,     {3, 17},        kNone, kNone,     kNone},
    {13,     {3, kNone},     8,     623,       kNone},
    {14,     {3, kNone},     9,     624,       kNone},
    {15,     {kNone, kNone}, 10,    623,       kNone},
    {16,     {kNone, kNone}, kNone, kNone,     kNone},
    {17,     {kNone, kNone}, kNone, kNone,     kNone},
    {18,     {kNone, kNone}, kNone, kNone,     kNone},
    {19,     {kNone, kNone}, 0,     kNone,     kNone},
    {20,     {17, kNone},    1,     kNone,     kNone},
    {21,     {17, kNone},    2,     kNone,     kNone},
    {22,     {17, kNone},    3,     kNone,     kNone},
    {23,     {kNone, kNone}, kNone, kNone,     kNone},
    {24,     {16, kNone},    kNone, 662,       kNone},
    {25,     {kNone, kNone}, kNone, kNone,     503},
    {26,     {kNone, kNone}, kNone, kNone,     504},
    {27,     {kNone, kNone}, kNone, kNone,     505},
    {28,     {kNone, kNone}, kNone, kNone,     506},
    {29,     {kNone, kNone}, kNone, kNone,     507},
};
// clang-format on

bool IsHiddenByFeatureBits(const WindowRule& rule) {
    return std::ranges::any_of(rule.HidingBits,
                               [](int bit) { return bit != kNone && g_versions.IsVersions(bit); });
}

/// The flag's own value when no privilege bears on the window, else 1 or 0.
int AnswerOfFlagAndPrivileges(const WindowRule& rule, const _tagClientFunction& functions) {
    const int flag = rule.Flag != kNone ? functions.Flags[rule.Flag] : 1;
    if (rule.Privilege != kNone)
        return flag != 0 && g_privileges.IsPrivilege(rule.Privilege);
    if (rule.Unshielded != kNone)
        return flag != 0 && !g_privileges.IsShieldPrivilege(rule.Unshielded);
    return flag;
}

}  // namespace

CLayoutMgr::CLayoutMgr() : m_type(kStartLayout) {
    std::ranges::fill(m_functions.Flags, 1);
    ClearFlags(kFlagsOffAtStart);
}

void CLayoutMgr::SetClientFunction(const _tagClientFunction& functions) {
    m_functions = functions;
    UpdateLayoutType();
}

void CLayoutMgr::SetCurLayoutType(int type, int subType) {
    m_type = type;
    m_subType = subType;
}

int CLayoutMgr::IsShowLayoutWnd(int windowType) const {
    const WindowRule* rule = std::ranges::find(kWindowRules, windowType, &WindowRule::Type);
    if (rule == std::end(kWindowRules) || IsHiddenByFeatureBits(*rule))
        return 0;

    switch (windowType) {
        case kToggledWindow7:
            return m_window7Shown;
        case kToggledWindow18:
            return m_window18Shown;
        case kToggledWindow23:
            return m_window23Shown;
        case kNavigationPane:
            return IsAnyShown(kNavigationPaneMembers) &&
                   g_config.ReadIniInt(INI_KEY_SHOW_PANE_NAV) != 0;
        case kInnerGroupWindow:
            return IsAnyShown(kInnerGroupMembers);
        case kWindowOfBit11:
            return g_versions.IsVersionBit11();
        case kWindowForcedByBit5:
            return g_versions.IsVersionBit5() ? 1 : AnswerOfFlagAndPrivileges(*rule, m_functions);
        default:
            return AnswerOfFlagAndPrivileges(*rule, m_functions);
    }
}

void CLayoutMgr::SetLayoutWnd(int windowType) {
    switch (windowType) {
        case kToggledWindow7:
            m_window7Shown = !m_window7Shown;
            break;
        case kToggledWindow18:
            m_window18Shown = !m_window18Shown;
            break;
        case kToggledWindow23:
            m_window23Shown = !m_window23Shown;
            break;
        case kNavigationPane:
            g_config.WriteIniInt(INI_KEY_SHOW_PANE_NAV, IsShowLayoutWnd(kNavigationPane) ? 0 : 1);
            break;
        default:
            break;
    }
}

void CLayoutMgr::UpdateLayoutType() {
    m_type = g_config.ReadIniInt(INI_KEY_LAYOUT);
    const bool needsBoth = m_type == kLayoutOfBothWindows || m_type == kStartLayout;
    if ((needsBoth || m_type == kLayoutWithoutWindow2) && !IsShowLayoutWnd(kWindow1))
        m_type = kLayoutWithoutWindow1;
    else if ((needsBoth || m_type == kLayoutWithoutWindow1) && !IsShowLayoutWnd(kWindow2))
        m_type = kLayoutWithoutWindow2;

    if (g_versions.IsVersionBit11()) {
        m_type = kLayoutWithoutWindow2;
        ClearFlags(kFlagsClearedByBit11);
    }
}

bool CLayoutMgr::IsAnyShown(std::span<const int> windowTypes) const {
    return std::ranges::any_of(windowTypes,
                               [this](int type) { return IsShowLayoutWnd(type) != 0; });
}

void CLayoutMgr::ClearFlags(std::span<const int> flags) {
    for (const int flag : flags)
        m_functions.Flags[flag] = 0;
}
