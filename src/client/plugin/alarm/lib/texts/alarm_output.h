#pragma once

#include <span>

#include <vornalarm/vornalarm.h>

/// The client's text record and detail buffer. What a formatter does not set stays as it came.
class CAlarmOutput {
public:
    /// A null detail buffer, or a length below 1, takes no detail.
    CAlarmOutput(_tagAlarmText& text, WCHAR* detail, int detailLen);

    /// Sets the text, cut to its field, and the end flag.
    void SetText(const CString& text, bool ended);

    /// The same with the usual text: the name, a blank, and the word for a start or an end.
    void SetWordedText(const CString& name, bool ended);

    void SetEndFlag(bool ended) { m_text.EndFlag = ended ? 1 : 0; }

    /// Fills the whole buffer: the detail, then zeros. Clients rely on getting every character that
    /// they have room for, so a detail that fills the buffer has no terminator.
    void SetDetail(const CString& detail);

private:
    _tagAlarmText& m_text;
    std::span<WCHAR> m_detail;
};

/// The word that tells a start from an end.
CString StartOrEndWord(bool ended);
