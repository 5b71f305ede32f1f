#pragma once

#include <string_view>

#include <vorndu/app_info.h>

#include "foundation/encodings.h"

/// The login values, and the application information that the server has sent.
class CMgrAppInfo {
public:
    struct Login {
        CString DirectoryServer;
        unsigned short Port = 0;
        CString Company;
        CString User;
        CString Password;
    };

    void SetLoginInfo(const Login& login) { m_login = login; }
    const Login& GetLoginInfo() const { return m_login; }

    void SetAppInfo(const _tagGPSAppInfo& info) { m_info = info; }
    const _tagGPSAppInfo& GetAppInfo() const { return m_info; }

    /// Whether the servers' 8-bit texts are UTF-8.
    bool IsUTF8() const { return m_info.IsUTF8 != 0; }
    /// The code page of the servers' 8-bit texts.
    UINT GetServerCodePage() const { return IsUTF8() ? CP_UTF8 : CP_THREAD_ACP; }

    /// The address of the platform's web server, ending in a slash.
    CString GetWebUrl() const;
    /// The address of a file that the web server holds for the installed clients.
    CString GetInstallFileUrl(const WCHAR* name) const;

private:
    Login m_login;
    _tagGPSAppInfo m_info{};
};

extern CMgrAppInfo g_appInfo;

/// An 8-bit text from a server, as wide text: `ServerText(FieldText(record.Name))`.
inline CString ServerText(std::string_view text) {
    return DecodeText(text, g_appInfo.GetServerCodePage());
}
