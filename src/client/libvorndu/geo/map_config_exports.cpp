#include <vorndu/map_config.h>

#include "geo/user_map_config.h"

void COMMONMAPCFG_SetUserMapConfig(int valid, const _tagUserMapConfig* config) {
    g_userMapConfig.SetUserMapConfig(valid, config);
}

int COMMONMAPCFG_IsLoadUserMapConfigFinish() {
    return g_userMapConfig.IsLoadUserMapConfigFinish();
}

_tagUserMapConfig COMMONMAPCFG_GetUserMapConfig() {
    return g_userMapConfig.GetUserMapConfig();
}

int COMMONMAPCFG_GetMapType() {
    return g_userMapConfig.GetUserMapConfig().MapType;
}

int COMMONMAPCFG_GetMapZoom() {
    return g_userMapConfig.GetUserMapConfig().Zoom;
}

CString COMMONMAPCFG_GetCentreLong() {
    return g_userMapConfig.GetCentreLong();
}

CString COMMONMAPCFG_GetCentreLat() {
    return g_userMapConfig.GetCentreLat();
}
