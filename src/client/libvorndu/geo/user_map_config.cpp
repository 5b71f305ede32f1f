#include "geo/user_map_config.h"

#include <vorndu/gps.h>

void CUserMapConfig::SetUserMapConfig(int valid, const _tagUserMapConfig* config) {
    if (valid != 0 && config != nullptr)
        m_config = *config;
    m_isLoaded = true;
}

CString CUserMapConfig::GetCentreLong() const {
    return m_config.CentreLongitude != 0 ? GetLang(m_config.CentreLongitude) : CString();
}

CString CUserMapConfig::GetCentreLat() const {
    const bool hasCentre = m_config.CentreLongitude != 0 || m_config.CentreLatitude != 0;
    return hasCentre ? GetLat(m_config.CentreLatitude) : CString();
}
