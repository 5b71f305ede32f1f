#pragma once

#include "foundation/static_object.h"
#include "settings/theme/gdi_helpers.h"

/// Owns the font of the panes' titles.
class CGlobalFont : public CStaticObject<CGlobalFont> {
public:
    CGlobalFont();

    /// Null when it could not be created.
    HFONT GetFont() const { return m_font.get(); }

private:
    GdiObject<HFONT> m_font;
};

extern CGlobalFont g_titleFont;
