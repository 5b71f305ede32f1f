#include "fleet/model/gps_source.h"

#include <vorndu/gps.h>

#include "foundation/bad_input.h"
#include "foundation/time_spans.h"

namespace {

/// How long the source may be without a position before another device takes over.
constexpr DWORD kFailoverMilliseconds = 20'000;

}  // namespace

CGpsSource::Verdict CGpsSource::Judge(const _GPSVehicleState& report) {
    const std::string_view idno = FieldText(report.DevIDNO);
    const bool hasFix = IsValidGPS(report.Gps) != 0;

    if (!m_idno) {
        m_idno = idno;
        if (!hasFix)
            CountSourceFailure();
        return Verdict::FirstReport;
    }
    if (idno == *m_idno) {
        if (!hasFix) {
            CountSourceFailure();
            return Verdict::SourceLacksFix;
        }
        ForgetFailures();
        return Verdict::SourceHasFix;
    }
    if (hasFix && MayBeReplaced()) {
        m_idno = idno;
        ForgetFailures();
        return Verdict::SourceChanged;
    }
    m_failed = m_failed || !hasFix;
    return Verdict::Refused;
}

void CGpsSource::CountSourceFailure() {
    if (!m_failed)
        m_sourceFailedAt = GetTickCount();
    m_failed = true;
}

void CGpsSource::ForgetFailures() {
    m_failed = false;
    m_sourceFailedAt.reset();
}

bool CGpsSource::MayBeReplaced() const {
    // A failure that another device began has no starting time, and so no waiting period.
    return m_failed &&
           (!m_sourceFailedAt || IsTickTimeOut(&*m_sourceFailedAt, kFailoverMilliseconds));
}
