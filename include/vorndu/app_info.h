/// What the client learns when it logs in. It is kept in memory only. Set it on one thread, before
/// others read it.
#pragma once

#include <cstddef>
#include <cstdint>

#include <vorndu/api.h>

/// The application information, as the server sends it.
struct _tagGPSAppInfo {
    std::uint8_t Reserved1[4];
    std::int32_t WebPort;
    char WebHost[288];  ///< Always in the thread's ANSI code page. Empty: the directory server.
    /// Not 0: the 8-bit texts of the servers' records are UTF-8. 0: they are in the calling
    /// thread's ANSI code page.
    std::uint8_t IsUTF8;
    std::uint8_t Reserved2[27];
};
static_assert(sizeof(_tagGPSAppInfo) == 324);
static_assert(offsetof(_tagGPSAppInfo, WebPort) == 4);
static_assert(offsetof(_tagGPSAppInfo, WebHost) == 8);
static_assert(offsetof(_tagGPSAppInfo, IsUTF8) == 296);

/// A null text is stored as an empty one. The password is never written to a file or a log.
VORNDU_API void COMMONAPP_SetLoginInfo(const WCHAR* directoryServer, unsigned short port,
                                       const WCHAR* company, const WCHAR* user,
                                       const WCHAR* password);
VORNDU_API CString COMMONAPP_GetDirSvrIP();
VORNDU_API unsigned short COMMONAPP_GetDirSvrPort();
VORNDU_API CString COMMONAPP_GetLoginCmp();
VORNDU_API CString COMMONAPP_GetLoginUsr();
VORNDU_API CString COMMONAPP_GetLoginPwd();

/// The record is copied whole, in and out. It is all zero until it is set.
VORNDU_API void COMMONAPP_SetAppInfo(const _tagGPSAppInfo& info);
VORNDU_API _tagGPSAppInfo COMMONAPP_GetAppInfo();
VORNDU_API int COMMONAPP_GetWebPort();

/// "http://<web host>:<web port>/", cut to 259 characters. `out` holds MAX_PATH characters.
VORNDU_API CString COMMONAPP_GetWebUrl();
VORNDU_API void COMMONAPP_GetWebUrl(WCHAR* out);

/// Has no effect: `out` is left as it is.
VORNDU_API void COMMONAPP_GetUpgradeUrl(WCHAR* out);

/// The version of the newer generation of servers. Every other number counts as V6.
inline constexpr int SERVER_VERSION_V7 = 2;

/// The version is 0 until it is set. The tests answer 1 or 0.
VORNDU_API void COMMONSVRVER_SetSvrVer(int version);
VORNDU_API int COMMONSVRVER_IsSvrVer(int version);
VORNDU_API int COMMONSVRVER_IsSvrVerV6();
VORNDU_API int COMMONSVRVER_IsSvrVerV7();
