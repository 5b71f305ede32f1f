#include "settings/theme/global_font.h"

#include "foundation/bad_input.h"

namespace {

constexpr LONG kCharacterHeight = 11;

}  // namespace

CGlobalFont::CGlobalFont() {
    LOGFONTW description{};
    SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof description, &description, 0);
    description.lfCharSet = ANSI_CHARSET;
    description.lfHeight = -kCharacterHeight;
    CopyText(description.lfFaceName, _T("Tahoma"));
    m_font.reset(CreateFontIndirectW(&description));
}
