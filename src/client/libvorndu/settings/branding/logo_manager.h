#pragma once

#include <vorndu/logo.h>

#include "foundation/static_object.h"

/// Chooses the logo picture; <vorndu/logo.h> says what each operation does.
class CMgrLogo : public CStaticObject<CMgrLogo> {
public:
    /// Makes the logo folder in the user folder, which has no trailing backslash. An empty user
    /// folder leaves the logo folder and the paths in it empty.
    void Init(const CString& userFolder);

    CString GetLogoFilePath();
    LogoLevel GetLevel() const { return m_level; }

    const CString& GetLogoFloderPath() const { return m_folder; }
    const CString& GetDefineLogoPath() const { return m_userLogo; }
    const CString& GetTmpLogoFile() const { return m_downloadFile; }
    CString GetLocalLogoPath() const;
    CString GetSvrLogoURL() const;

    int GetLogoShowRect() const;
    void SetLogoShowRect(int position) const;

private:
    CString m_userLogo;
    CString m_folder;
    CString m_downloadFile;
    bool m_hasNoFolder = false;  ///< Set up in a user folder that could not be found.
    LogoLevel m_level = LOGO_LEVEL_NONE;
};

extern CMgrLogo g_logo;
