#pragma once

#include <vornplatform/vornplatform.h>

#include "foundation/static_object.h"

/// The client's folders, and the start-up driver that lays them out and hands them to the other
/// managers. It takes no lock.
class CMgrConfig : public CStaticObject<CMgrConfig> {
public:
    /// Data, User and MarkerPictures have no trailing backslash; the others have one. Those after
    /// User are empty before a login.
    struct Folders {
        CString Run;
        CString Data;
        CString User;
        CString Preview;
        CString AlarmActions;
        CString AlarmSounds;
        CString DeviceUserInfo;
        CString VideoPollGroups;
        CString MarkerPictures;
        CString TreeInfo;
    };

    /// Creates nothing on disk.
    CMgrConfig();

    void Initialize(int phase);
    const Folders& GetFolders() const { return m_folders; }

    /// Answers 1 when the folder is there already, 0 when it has been made, else an error code.
    static int CheckVexaConfigPath(const CString& folder);

private:
    void StartClient();
    void StartUser();

    Folders m_folders;
};

extern CMgrConfig g_clientFolders;
