#pragma once

#include <optional>
#include <string>

#include <vorndu/gps_records.h>
#include <vornplatform/vornplatform.h>

/// Which of a vehicle's devices is trusted for its position. It takes no lock; its owner does.
class CGpsSource {
public:
    enum class Verdict {
        FirstReport,     ///< Its device has become the source.
        SourceHasFix,    ///< From the source, with a valid position.
        SourceLacksFix,  ///< From the source, without one.
        SourceChanged,   ///< From another device, which has now taken over.
        Refused,         ///< From another device.
    };

    Verdict Judge(const _GPSVehicleState& report);

private:
    void CountSourceFailure();
    void ForgetFailures();
    bool MayBeReplaced() const;

    std::optional<std::string> m_idno;
    /// Whether a report without a position has come, from any device, since the source's last good
    /// one.
    bool m_failed = false;
    /// The tick count at that report, if it was the source's own.
    std::optional<DWORD> m_sourceFailedAt;
};
