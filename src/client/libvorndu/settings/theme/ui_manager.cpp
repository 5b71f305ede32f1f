#include "settings/theme/ui_manager.h"

#include <algorithm>

#include "foundation/folders.h"
#include "foundation/ini_access.h"
#include "foundation/split_string.h"
#include "settings/client/feature_bits.h"
#include "settings/client/language_manager.h"
#include "settings/store/config_store.h"
#include "settings/theme/color_table.h"

namespace {

constexpr WCHAR kColorSection[] = _T("COLOR");
constexpr int kBlueStyle = 2;
constexpr int kDefaultVideoInterval = 8;
// Colours and style names are read up to 259 characters, one more than most texts of INI files.
constexpr int kTextLimit = MAX_PATH;

// What the feature bits force, whatever the file says.
constexpr COLORREF kSliderOfBit18AndSubBit0[] = {0x8A8A8A, 0xFFFFFF, 0x2A75E1};
constexpr COLORREF kSliderOfBit18[] = {0xCD914F, 0xFFFFFF, 0xBB7528};
constexpr COLORREF kSliderOfBit12[] = {0xD15A6F, 0x6B5C59, 0x00FAFF};
constexpr COLORREF kRecordSearchOfBit12 = 0xF0F0F0;

CString ColorText(COLORREF color) {
    return Formatted(_T("%d,%d,%d"), GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF ParseColor(const CString& text) {
    std::vector<WideString> components;
    SplitStringW(text, _T(','), components);
    components.resize(3);
    return RGB(_wtoi(components[0].c_str()), _wtoi(components[1].c_str()),
               _wtoi(components[2].c_str()));
}

/// The id that a short id stands for; any other id is itself.
int FullId(int id) {
    for (const ColorDefinition& color : kColorTable) {
        if (std::count(std::begin(color.ShortIds), std::end(color.ShortIds), id) > 0)
            return color.Id;
    }
    return id;
}

}  // namespace

void CUIManager::Initialize(const WCHAR* folder) {
    if (folder == nullptr)
        return;
    m_folder = folder;
    m_nSizeVideoInterval =
        ReadProfileInt(_T("SIZE"), _T("m_nSizeVideoInterval"), kDefaultVideoInterval, ColorFile());
    const bool isBlue = g_config.ReadIniInt(INI_KEY_UI_STYLE) == kBlueStyle;
    // Before the store has its keys the grey set is the one to take, and no key counts as unread.
    LoadColorSet(isBlue, !g_config.IsUnread(INI_KEY_UI_STYLE));
    ApplyFeatureColors();
}

COLORREF CUIManager::GetUIColor(int id) const {
    const int fullId = IsColorId(id) ? id : FullId(id);
    return IsColorId(fullId) ? m_colors[fullId - kFirstId] : 0;
}

void CUIManager::SetUIColor(int id, COLORREF color) {
    if (!IsColorId(id))
        return;
    m_colors[id - kFirstId] = color;
    m_unread.reset(id - kFirstId);
}

void CUIManager::SavaUIColorToFile(const WCHAR* file) const {
    if (file == nullptr)
        return;
    for (const ColorDefinition& color : kColorTable) {
        // Its default would take the place of the user's colour.
        if (m_unread[color.Id - kFirstId])
            continue;
        WritePrivateProfileStringW(kColorSection, color.Key, ColorText(GetUIColor(color.Id)), file);
    }
}

void CUIManager::InitUICombx(CComboBox& box) const {
    const CString file = CString(GetModuleDir()) + _T("UIStyle.ini");
    const CString nameKey =
        Formatted(_T("NAME%lld"), std::int64_t{g_languages.GetCurrentLangType()} + 1);
    const int count = ReadProfileCount(_T("CONFIG"), _T("UI_COUNT"), 1, file);
    for (int style = 0; style < count; ++style) {
        const CString section = Formatted(_T("STYLE%d"), style + 1);
        const CString name = ReadProfileText(section, nameKey, _T(""), file, kTextLimit);
        const LRESULT index =
            SendMessageW(box.m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
        SendMessageW(box.m_hWnd, CB_SETITEMDATA, index, index + 1);
    }
}

void CUIManager::LoadColorSet(bool isBlue, bool isKnownSet) {
    const CString file = ColorFile();
    for (const ColorDefinition& color : kColorTable) {
        if (const auto& fallback = isBlue ? color.BlueDefault : color.GreyDefault) {
            SetLastError(ERROR_SUCCESS);
            const CString text =
                ReadProfileText(kColorSection, color.Key, ColorText(*fallback), file, kTextLimit);
            const bool isDefault = GetLastError() != ERROR_SUCCESS;
            SetUIColor(color.Id, ParseColor(text));
            m_unread[color.Id - kFirstId] = ProfileReadFailed() || (isDefault && !isKnownSet);
        }
    }
}

void CUIManager::ApplyFeatureColors() {
    if (g_versions.IsVersionBit18() && g_versions.IsSubVersionBit0()) {
        SetSliderColors(kSliderOfBit18AndSubBit0);
    } else if (g_versions.IsVersionBit18()) {
        SetSliderColors(kSliderOfBit18);
    } else if (g_versions.IsVersionBit12()) {
        SetSliderColors(kSliderOfBit12);
        SetUIColor(UI_COLOR_REC_SEARCH, kRecordSearchOfBit12);
    }
}

void CUIManager::SetSliderColors(const COLORREF (&colors)[3]) {
    SetUIColor(UI_COLOR_PLAYBACK_SILDER_CTRL_0, colors[0]);
    SetUIColor(UI_COLOR_PLAYBACK_SILDER_CTRL_1, colors[1]);
    SetUIColor(UI_COLOR_PLAYBACK_SILDER_CTRL_2, colors[2]);
}
