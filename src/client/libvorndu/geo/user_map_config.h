#pragma once

#include <vorndu/map_config.h>

#include "foundation/static_object.h"

/// The user's map configuration, and whether the server has answered with one yet.
class CUserMapConfig : public CStaticObject<CUserMapConfig> {
public:
    void SetUserMapConfig(int valid, const _tagUserMapConfig* config);
    int IsLoadUserMapConfigFinish() const { return m_isLoaded; }

    const _tagUserMapConfig& GetUserMapConfig() const { return m_config; }
    CString GetCentreLong() const;
    CString GetCentreLat() const;

private:
    _tagUserMapConfig m_config{};
    bool m_isLoaded = false;
};

extern CUserMapConfig g_userMapConfig;
