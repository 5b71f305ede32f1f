#pragma once

#include <vorndu/app_info.h>

/// The generation of the server that the client is connected to.
class CSvrVersion {
public:
    void SetSvrVer(int version) { m_version = version; }
    bool IsSvrVer(int version) const { return m_version == version; }
    bool IsSvrVerV6() const { return !IsSvrVerV7(); }
    bool IsSvrVerV7() const { return IsSvrVer(SERVER_VERSION_V7); }

private:
    int m_version = 0;
};

extern CSvrVersion g_serverVersion;
