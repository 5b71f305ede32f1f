/// The units in which both libraries show speeds and distances.
#pragma once

#include <vornplatform/vornplatform.h>

struct DisplayUnit {
    double Kilometres;  ///< In one unit of distance.
    const WCHAR* SpeedWord;
    const WCHAR* DistanceWord;
};

/// By the value of the speed-unit setting.
inline constexpr DisplayUnit kDisplayUnits[] = {
    {1, _T("km/h"), _T("km")},
    {1.6093, _T("mp/h"), _T("mp")},
    {1.852, _T("kn"), _T("n mile")},
};
