#pragma once

#include <array>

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
    void LoadColorSet(bool isBlue);
    void ApplyFeatureColors();
    void SetSliderColors(const COLORREF (&colors)[3]);

    std::array<COLORREF, kLastId - kFirstId + 1> m_colors{};
    CString m_folder;
    int m_nSizeVideoInterval = 0;
};

extern CUIManager g_colorScheme;
