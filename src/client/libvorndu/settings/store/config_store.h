#pragma once

#include <array>
#include <optional>

#include "foundation/locks.h"
#include "foundation/static_object.h"
#include "settings/store/key_table.h"

/// One registered setting.
struct CIniKeyItem {
    CIniKeyItem(const IniKeyDefinition& definition, const CString& text);

    /// Whether it has all of these flags.
    bool Has(unsigned flags) const { return (Flags & flags) == flags; }
    /// Also keeps Number and Touched up to date.
    void SetText(const CString& text);

    const IniKeyDefinition* Definition;
    unsigned Flags;
    CString Key;
    CString Text;
    int Number = 0;        ///< Text as an integer within the range, so that reads do not parse.
    bool Touched = false;  ///< Text was read from the file, written or updated.
};

/// The numbered settings; <vorndu/ini.h> says what each operation does. Any thread may use it.
class CConfigOstviewINI : public CStaticObject<CConfigOstviewINI> {
public:
    /// Sets the paths of the files, and restores a missing "config.ini" from its backup.
    /// The run folder ends in a backslash; the user folder does not. An empty user folder, for a
    /// user without an application-data folder, leaves "config.ini" without a path: its keys
    /// answer their defaults and cannot be written.
    void Init(const CString& userFolder, const CString& runFolder);

    /// Registers every key afresh and repairs the folder keys. `language` chooses the map captions.
    void Initialize(int language);

    /// Says where "TreeInfo.ini" is. The folder ends in a backslash; an empty one leaves the file
    /// without a path.
    void SetTreeInfoDir(const CString& folder);

    /// Whether the id is a plain key whose file was there but could not be read, so that what it
    /// answers is not known to be what is stored. None is before Initialize.
    bool IsUnread(int id);
    /// Whether the id is a plain key whose text is what is stored: it was read from its file,
    /// written or updated. None is before Initialize, nor one whose file could not be read.
    bool HoldsStoredText(int id);

    int ReadIniInt(int id);
    CString ReadIniStr(int id);
    int WriteIniInt(int id, int value);
    int WriteIniStr(int id, const CString& text);
    int UpdateIniInt(int id, int value);
    int UpdateIniStr(int id, const CString& text);
    CString ReadIniStrEx(int id, int index);
    int WriteIniStrEx(int id, int index, const CString& text);
    void SaveINIToFile(const WCHAR* path);

private:
    /// By id.
    using Items = std::array<std::optional<CIniKeyItem>, INI_KEY_COUNT>;

    static CIniKeyItem* Find(Items& items, int id);
    static CIniKeyItem* FindWritable(Items& items, int id);
    CString& PathOf(IniFile file) { return m_paths[static_cast<int>(file)]; }

    void RegisterKeys(int language);
    void RegisterKey(const IniKeyDefinition& key);
    void LoadIfDue(CIniKeyItem& item);
    /// Nothing when the file is there but could not be read.
    std::optional<CString> ReadText(const CIniKeyItem& item, const WCHAR* section,
                                    const WCHAR* key);
    void RepairFolderKey(IniKey id, const WCHAR* leaf);
    /// Makes the folder. When it cannot, makes a default one, puts it in `folder` and answers true.
    bool CheckFolderPath(CString& folder, const WCHAR* leaf) const;

    CMutexLock m_lock;
    CString m_userFolder;
    std::array<CString, kIniFileCount> m_paths;
    Items m_plainKeys;
    Items m_indexedKeys;
};

extern CConfigOstviewINI g_config;
