/// The user's map configuration from the server: where the map window starts. It takes no lock.
#pragma once

#include <cstddef>
#include <cstdint>

#include <vorndu/api.h>

struct _tagUserMapConfig {
    std::int32_t MapType;
    std::int32_t CentreLongitude;  ///< Millionths of a degree, east positive.
    std::int32_t CentreLatitude;   ///< Millionths of a degree, north positive.
    std::int32_t Zoom;
    std::int32_t Further[32];  ///< Stored and handed back unread.
};
static_assert(sizeof(_tagUserMapConfig) == 144);
static_assert(offsetof(_tagUserMapConfig, Zoom) == 12);

/// Marks the configuration as loaded, for good, with or without a record. The stored record stays
/// as it is when `valid` is 0 or `config` is null.
VORNDU_API void COMMONMAPCFG_SetUserMapConfig(int valid, const _tagUserMapConfig* config);
VORNDU_API int COMMONMAPCFG_IsLoadUserMapConfigFinish();

/// All zero until a record is stored.
VORNDU_API _tagUserMapConfig COMMONMAPCFG_GetUserMapConfig();
VORNDU_API int COMMONMAPCFG_GetMapType();
VORNDU_API int COMMONMAPCFG_GetMapZoom();

/// Degrees with six decimals; empty when the longitude is 0.
VORNDU_API CString COMMONMAPCFG_GetCentreLong();
/// Degrees with six decimals; empty when the longitude and the latitude are both 0.
VORNDU_API CString COMMONMAPCFG_GetCentreLat();
