/*
 * Writes an alarm's text, end flag and detail into memory that the caller owns; every way to set a
 * text also sets the flag, so the two cannot disagree.
 */
#include "texts/alarm_output.h"

#include <algorithm>

#include "foundation/bad_input.h"
#include "foundation/language.h"

namespace {

enum TextId {
    kTextStart = 31019,
    kTextEnd = 31020,
};

}  // namespace

CAlarmOutput::CAlarmOutput(_tagAlarmText& text, WCHAR* detail, int detailLen)
    : m_text(text), m_detail(ArrayOrEmpty(detail, detailLen)) {}

void CAlarmOutput::SetText(const CString& text, bool ended) {
    CopyText(m_text.Text, ViewOf(text));
    SetEndFlag(ended);
}

void CAlarmOutput::SetWordedText(const CString& name, bool ended) {
    SetText(Formatted(_T("%s %s"), name, StartOrEndWord(ended)), ended);
}

void CAlarmOutput::SetDetail(const CString& detail) {
    // The copy relies on this cut to stay within the buffer; the fill then wipes what an earlier
    // detail left.
    const WideView fitting = CutText(ViewOf(detail), m_detail.size());
    const auto rest = std::copy(fitting.begin(), fitting.end(), m_detail.begin());
    std::fill(rest, m_detail.end(), WCHAR{});
}

CString StartOrEndWord(bool ended) {
    return LoadText(ended ? kTextEnd : kTextStart);
}
