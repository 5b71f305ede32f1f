#pragma once

#include <vornplatform/vornplatform.h>

#include "foundation/static_object.h"

/// Reads the system's name; <vorndu/system_name.h> says what each operation does.
class CConfigSystemName : public CStaticObject<CConfigSystemName> {
public:
    /// Gives the user a copy of "logo.ini" when there is none. The run folder ends in a backslash;
    /// the user folder does not. An empty user folder leaves the user without a copy.
    void Init(const CString& userFolder, const CString& runFolder);

    CString GetLogoText() const;
    bool IsUpdateLogoText() const;
    int GetLogoShowRect() const;
    void SetLogoShowRect(int position) const;
    CString GetDefineLogoText() const;
    const CString& GetConfigPath() const { return m_userCopy; }
    CString GetSvrConfigURL() const;

private:
    CString GetCopyInUse() const;

    CString m_userCopy;
};

extern CConfigSystemName g_systemName;
