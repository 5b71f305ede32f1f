#include "fleet/texts/tip_markup.h"

#include "foundation/language.h"

namespace {

/// What stands between a label and its value, and after the value.
struct PieceForm {
    WideView LabelEnd;
    WideView ValueEnd;
};

constexpr WideView kLabelStart = _T("<span class =\"b\">");
constexpr WideView kBreak = _T("<br/>");
constexpr PieceForm kLine = {_T(":</span>"), kBreak};
constexpr PieceForm kBareLine = {_T("</span>"), kBreak};
constexpr PieceForm kItem = {kLine.LabelEnd, _T("&nbsp&nbsp&nbsp&nbsp&nbsp")};

/// Enough for most tooltips, so that the text is not moved as it grows.
constexpr int kUsualLength = 1024;

void AppendMarkup(CString& markup, WideView more) {
    markup.Append(more.data(), static_cast<int>(more.size()));
}

WideView EntityOf(WCHAR character) {
    switch (character) {
        case _T('&'):
            return _T("&amp;");
        case _T('<'):
            return _T("&lt;");
        case _T('>'):
            return _T("&gt;");
        default:
            return {};
    }
}

void AppendEscaped(CString& markup, WideView text) {
    std::size_t copied = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const WideView entity = EntityOf(text[index]);
        if (!entity.empty()) {
            AppendMarkup(markup, text.substr(copied, index - copied));
            AppendMarkup(markup, entity);
            copied = index + 1;
        }
    }
    AppendMarkup(markup, text.substr(copied));
}

void AppendPiece(CString& markup, const PieceForm& form, const CString& label, const CString& value,
                 void (*appendValue)(CString&, WideView) = AppendEscaped) {
    AppendMarkup(markup, kLabelStart);
    markup += label;
    AppendMarkup(markup, form.LabelEnd);
    appendValue(markup, ViewOf(value));
    AppendMarkup(markup, form.ValueEnd);
}

}  // namespace

CString EscapeMarkup(const CString& text) {
    CString markup;
    AppendEscaped(markup, ViewOf(text));
    return markup;
}

CString InsertTipBreak(const CString& list) {
    constexpr std::size_t kShortestFirstLine = 26;
    WideView rest = ViewOf(list);
    CString markup;
    const std::size_t comma = rest.find(_T(','), kShortestFirstLine);
    if (comma != WideView::npos) {
        AppendEscaped(markup, rest.substr(0, comma + 1));
        AppendMarkup(markup, kBreak);
        rest.remove_prefix(comma + 1);
    }
    AppendEscaped(markup, rest);
    return markup;
}

void FormatProStatus(CString& markup, const CString& label, const CString& value) {
    // Built apart, since a caller may pass the mark-up itself as the label or the value.
    CString line;
    AppendPiece(line, kLine, label, value, AppendMarkup);
    markup += line;
}

TipMarkup::TipMarkup() {
    m_markup.Preallocate(kUsualLength);
}

void TipMarkup::AddLine(int labelTextId, const CString& value) {
    AppendPiece(m_markup, kLine, LoadText(labelTextId), value);
}

void TipMarkup::AddLine(const CString& label, const CString& value) {
    AppendPiece(m_markup, kLine, EscapeMarkup(label), value);
}

void TipMarkup::AddItem(int labelTextId, const CString& value) {
    AppendPiece(m_markup, kItem, LoadText(labelTextId), value);
}

void TipMarkup::AddItem(const CString& label, const CString& value) {
    AppendPiece(m_markup, kItem, EscapeMarkup(label), value);
}

void TipMarkup::EndLine() {
    AppendMarkup(m_markup, kBreak);
}

void TipMarkup::AddBareLine(int labelTextId, const CString& value) {
    AppendPiece(m_markup, kBareLine, LoadText(labelTextId), value);
}

void TipMarkup::AddMarkupLine(const CString& label, const CString& value) {
    AppendPiece(m_markup, kLine, label, value, AppendMarkup);
}
