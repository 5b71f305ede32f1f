#pragma once

#include "foundation/folders.h"
#include "foundation/static_object.h"

/// The theme folders that are the same for every UI style. Both end in a backslash.
class CPathManager : public CStaticObject<CPathManager> {
public:
    const CString& GetCommonThemePath() const { return m_commonFolder; }
    const CString& GetLogoThemePath() const { return m_logoFolder; }

private:
    CString m_commonFolder = CString(GetModuleDir()) + _T("Theme\\Common\\");
    CString m_logoFolder = CString(GetModuleDir()) + _T("Theme\\Logo\\");
};

extern CPathManager g_themePaths;
