#pragma once

#include <array>
#include <bitset>

#include <vorndu/ui_colors.h>

#include "foundation/static_object.h"

/// The colour scheme; <vorndu/ui_colors.h> says what each operation does. It takes no lock.
class CUIManager : public CStaticObject<CUIManager> {
public:
    void Initialize(const WCHAR* folder);

    COLORREF GetUIColor(int id) const;
    void SetUIColor(int id, COLORREF color);
    void SavaUIColorToFile(const WCHAR* file) const;

    int GetVideoInterval() const { return m_nSizeVideoInterval; }

    void InitUICombx(CComboBox& box) const;

private:
    static constexpr int kFirstId = UI_COLOR_TREE_CTRL_BK;
    static constexpr int kLastId = UI_COLOR_OVER_TEXT;

    static bool IsColorId(int id) { return id >= kFirstId && id <= kLastId; }

    CString ColorFile() const { return m_folder + _T("color_config.ini"); }
    /// When it is not known which set is the user's, a colour that the file lacks is not known
    /// either.
    void LoadColorSet(bool isBlue, bool isKnownSet);
    void ApplyFeatureColors();
    void SetSliderColors(const COLORREF (&colors)[3]);

    static constexpr int kColorCount = kLastId - kFirstId + 1;

    std::array<COLORREF, kColorCount> m_colors{};
    /// Those whose file was there but could not be read when they were loaded, and which the
    /// client has not set since. They hold their defaults, and are not saved.
    std::bitset<kColorCount> m_unread;
    CString m_folder;
    int m_nSizeVideoInterval = 0;
};

extern CUIManager g_colorScheme;
