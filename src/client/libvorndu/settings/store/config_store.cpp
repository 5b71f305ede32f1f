#include "settings/store/config_store.h"

#include "foundation/bad_input.h"
#include "foundation/folders.h"
#include "foundation/ini_access.h"

namespace {

/// The characters that a read takes, the terminator included.
constexpr int kTextLimit = MAX_PATH;
constexpr int kLongTextLimit = 10 * MAX_PATH;

CString DecimalText(int number) {
    return Formatted(_T("%d"), number);
}

bool StartsWithDrive(const CString& path) {
    return path.GetAt(1) == _T(':');
}

struct EntryName {
    CString Section;
    CString Key;
};

EntryName NameAtIndex(const CIniKeyItem& item, int index) {
    if (item.Has(INI_FLAG_SECTION_INDEX))
        return {Formatted(item.Definition->Section, index), item.Key};
    return {item.Definition->Section, Formatted(item.Key, index)};
}

}  // namespace

CIniKeyItem::CIniKeyItem(const IniKeyDefinition& definition, const CString& text)
    : Definition(&definition), Flags(definition.Flags), Key(definition.Key) {
    SetText(text);
    Touched = false;
}

void CIniKeyItem::SetText(const CString& text) {
    Text = text;
    Touched = true;
    Number = _wtoi(text);
    if (Has(INI_FLAG_RANGE) && (Number < Definition->Min || Number > Definition->Max))
        Number = Definition->DefaultNumber;
}

void CConfigOstviewINI::Init(const CString& userFolder, const CString& runFolder) {
    CAutoLock lock(&m_lock);
    m_userFolder = userFolder;
    PathOf(IniFile::App) = runFolder + _T("app.ini");
    PathOf(IniFile::Config) = PathInFolder(userFolder, _T("\\config.ini"));
    PathOf(IniFile::Version) = runFolder + _T("ver.ini");
    PathOf(IniFile::UiStyle) = runFolder + _T("UIStyle.ini");
    PathOf(IniFile::MapType) = runFolder + _T("MapType.ini");
    PathOf(IniFile::MapMarker) = runFolder + _T("MapMarker.ini");
    PathOf(IniFile::Platform) = runFolder + _T("Platform.ini");
    CopyFileIfMissing(runFolder + _T("config.ini.bak"), PathOf(IniFile::Config));
}

void CConfigOstviewINI::Initialize(int language) {
    CAutoLock lock(&m_lock);
    RegisterKeys(language);
    RepairFolderKey(INI_KEY_DOWNLOAD_FOLDER, _T("DOWNLOAD_FILE"));
    RepairFolderKey(INI_KEY_CAPTURE_FOLDER, _T("CAPTURE_IMAGE"));
}

void CConfigOstviewINI::SetTreeInfoDir(const CString& folder) {
    CAutoLock lock(&m_lock);
    PathOf(IniFile::TreeInfo) = PathInFolder(folder, _T("TreeInfo.ini"));
    RegisterKey(KeyTable()[INI_KEY_TREE_INFO_FILE]);
}

bool CConfigOstviewINI::IsUnread(int id) {
    CAutoLock lock(&m_lock);
    const CIniKeyItem* item = Find(m_plainKeys, id);
    return item != nullptr && !item->Touched;
}

bool CConfigOstviewINI::HoldsStoredText(int id) {
    CAutoLock lock(&m_lock);
    const CIniKeyItem* item = Find(m_plainKeys, id);
    return item != nullptr && item->Touched;
}

int CConfigOstviewINI::ReadIniInt(int id) {
    CAutoLock lock(&m_lock);
    CIniKeyItem* item = Find(m_plainKeys, id);
    if (item == nullptr || !item->Has(INI_FLAG_INT))
        return 0;
    LoadIfDue(*item);
    return item->Number;
}

CString CConfigOstviewINI::ReadIniStr(int id) {
    CAutoLock lock(&m_lock);
    CIniKeyItem* item = Find(m_plainKeys, id);
    if (item == nullptr)
        return {};
    LoadIfDue(*item);
    return item->Text;
}

int CConfigOstviewINI::WriteIniInt(int id, int value) {
    return WriteIniStr(id, DecimalText(value));
}

int CConfigOstviewINI::WriteIniStr(int id, const CString& text) {
    CAutoLock lock(&m_lock);
    CIniKeyItem* item = FindWritable(m_plainKeys, id);
    if (item == nullptr)
        return 0;

    const IniKeyDefinition& key = *item->Definition;
    const bool isDefault = text == DecimalText(key.DefaultNumber);
    const BOOL written = WritePrivateProfileStringW(
        key.Section, item->Key, isDefault ? nullptr : text.GetString(), PathOf(key.File));
    if (written)
        item->SetText(text);
    return written;
}

int CConfigOstviewINI::UpdateIniInt(int id, int value) {
    return UpdateIniStr(id, DecimalText(value));
}

int CConfigOstviewINI::UpdateIniStr(int id, const CString& text) {
    CAutoLock lock(&m_lock);
    CIniKeyItem* item = FindWritable(m_plainKeys, id);
    if (item == nullptr)
        return 0;
    item->SetText(text);
    return 1;
}

CString CConfigOstviewINI::ReadIniStrEx(int id, int index) {
    CAutoLock lock(&m_lock);
    const CIniKeyItem* item = Find(m_indexedKeys, id);
    if (item == nullptr)
        return ReadIniStr(id);
    const EntryName name = NameAtIndex(*item, index);
    return ReadText(*item, name.Section, name.Key).value_or(item->Text);
}

int CConfigOstviewINI::WriteIniStrEx(int id, int index, const CString& text) {
    CAutoLock lock(&m_lock);
    const CIniKeyItem* item = FindWritable(m_indexedKeys, id);
    if (item == nullptr)
        return WriteIniStr(id, text);
    const EntryName name = NameAtIndex(*item, index);
    return WritePrivateProfileStringW(name.Section, name.Key,
                                      text.IsEmpty() ? nullptr : text.GetString(),
                                      PathOf(item->Definition->File));
}

void CConfigOstviewINI::SaveINIToFile(const WCHAR* path) {
    CAutoLock lock(&m_lock);
    for (const std::optional<CIniKeyItem>& item : m_plainKeys) {
        // An untouched key holds only its default, which must not replace what the file has.
        if (!item || !item->Touched || item->Has(INI_FLAG_READONLY))
            continue;
        const IniKeyDefinition& key = *item->Definition;
        const bool isDefault = item->Text == DecimalText(key.DefaultNumber) ||
                               (key.DefaultNumber == 0 && item->Text.IsEmpty());
        WritePrivateProfileStringW(key.Section, item->Key,
                                   isDefault ? nullptr : item->Text.GetString(),
                                   path != nullptr ? path : PathOf(key.File).GetString());
    }
}

CIniKeyItem* CConfigOstviewINI::Find(Items& items, int id) {
    if (!IsIndexOf(items, id))
        return nullptr;
    std::optional<CIniKeyItem>& item = items[id];
    return item ? &*item : nullptr;
}

CIniKeyItem* CConfigOstviewINI::FindWritable(Items& items, int id) {
    CIniKeyItem* item = Find(items, id);
    return item != nullptr && !item->Has(INI_FLAG_READONLY) ? item : nullptr;
}

void CConfigOstviewINI::RegisterKeys(int language) {
    for (const IniKeyDefinition& key : KeyTable())
        RegisterKey(key);
    m_plainKeys[INI_KEY_TREE_INFO_FILE].reset();  // Only a login adds it.
    if (CIniKeyItem* caption = Find(m_indexedKeys, INI_KEY_MAP_CAPTION))
        caption->Key = Formatted(caption->Key, language);
}

void CConfigOstviewINI::RegisterKey(const IniKeyDefinition& key) {
    Items& items = key.IsIndexed() ? m_indexedKeys : m_plainKeys;
    items[key.Id].emplace(key, key.IsPath() ? PathOf(key.File).GetString() : key.DefaultText);
}

void CConfigOstviewINI::LoadIfDue(CIniKeyItem& item) {
    if (item.Has(INI_FLAG_CACHE | INI_FLAG_LOADED))
        return;
    // Until the file can be read, the key answers what it held before and stays due, so that no
    // save takes the default for the user's setting.
    if (const auto text = ReadText(item, item.Definition->Section, item.Key)) {
        item.SetText(*text);
        item.Flags |= INI_FLAG_LOADED;
    }
}

std::optional<CString> CConfigOstviewINI::ReadText(const CIniKeyItem& item, const WCHAR* section,
                                                   const WCHAR* key) {
    auto text = ReadStoredProfileText(section, key, item.Text, PathOf(item.Definition->File),
                                      item.Has(INI_FLAG_LONG) ? kLongTextLimit : kTextLimit);
    if (text && item.Has(INI_FLAG_DIR))
        CreateMultiDir(*text);
    return text;
}

void CConfigOstviewINI::RepairFolderKey(IniKey id, const WCHAR* leaf) {
    CString folder = ReadIniStr(id);
    // A folder that could not be read is not known to be missing.
    const CIniKeyItem* item = Find(m_plainKeys, id);
    if (item == nullptr || !item->Touched)
        return;
    if (CheckFolderPath(folder, leaf))
        WriteIniStr(id, folder);
}

bool CConfigOstviewINI::CheckFolderPath(CString& folder, const WCHAR* leaf) const {
    CreateMultiDir(folder);
    if (PathExists(folder))
        return false;

    const CString runFolder = GetModuleDir();
    const CString root = StartsWithDrive(runFolder) ? runFolder.Left(2) : m_userFolder;
    // None before Init, nor without a data folder: the folder would land in the root of the file
    // system.
    if (root.IsEmpty())
        return false;
    folder.Format(_T("%s\\GPS_DOWNLOAD\\%s\\"), root, leaf);
    CreateMultiDir(folder);
    return true;
}
