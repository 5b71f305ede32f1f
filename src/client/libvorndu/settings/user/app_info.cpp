#include "settings/user/app_info.h"

#include "foundation/bad_input.h"

CString CMgrAppInfo::GetWebUrl() const {
    const CString host = AnsiText(FieldText(m_info.WebHost));
    const CString url = Formatted(_T("http://%s:%d/"),
                                  host.IsEmpty() ? m_login.DirectoryServer : host, m_info.WebPort);
    return ToCString(CutText(ViewOf(url), MAX_PATH - 1));
}

CString CMgrAppInfo::GetInstallFileUrl(const WCHAR* name) const {
    return GetWebUrl() + _T("product/vexa9/install/") + name;
}
