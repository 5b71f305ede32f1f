/// The mark-up that tooltips are made of.
#pragma once

#include <utility>

#include "foundation/wide_text.h"

/// The text with `&`, `<` and `>` written as entities.
CString EscapeMarkup(const CString& text);

/// A status list as mark-up, broken once if it is long: after the first comma beyond its first 26
/// characters, counted before they are escaped.
CString InsertTipBreak(const CString& list);

/// Appends a whole line. Both texts are mark-up.
void FormatProStatus(CString& markup, const CString& label, const CString& value);

/// A tooltip in the making. A label that is given by its text id comes from the client's own
/// language file and stands as it is; all other text is escaped, since servers and devices write
/// it.
class TipMarkup {
public:
    TipMarkup();

    /// "label:value" and the end of the line.
    void AddLine(int labelTextId, const CString& value);
    void AddLine(const CString& label, const CString& value);

    /// "label:value" and a gap. What comes next shares the line; EndLine ends it early.
    void AddItem(int labelTextId, const CString& value);
    void AddItem(const CString& label, const CString& value);
    void EndLine();

    /// A line whose label brings its own colon.
    void AddBareLine(int labelTextId, const CString& value);

    /// A line whose label and value are mark-up already.
    void AddMarkupLine(const CString& label, const CString& value);

    CString Finish() && { return std::move(m_markup); }

private:
    CString m_markup;
};
