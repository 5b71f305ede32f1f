/// Where each setting is stored, and what it is when it is not.
#pragma once

#include <span>

#include <vorndu/ini_keys.h>
#include <vornplatform/vornplatform.h>

enum class IniFile { App, Config, Version, UiStyle, MapType, MapMarker, TreeInfo, Platform };
inline constexpr int kIniFileCount = static_cast<int>(IniFile::Platform) + 1;

enum IniFlag : unsigned {
    INI_FLAG_INT = 0x01,            ///< Can be read as an integer.
    INI_FLAG_CACHE = 0x02,          ///< Answered from memory once it is loaded.
    INI_FLAG_LOADED = 0x04,         ///< Has been read from its file, or is never to be.
    INI_FLAG_RANGE = 0x08,          ///< An integer outside Min and Max reads as the default number.
    INI_FLAG_LONG = 0x10,           ///< Its text may be ten times as long as the others'.
    INI_FLAG_READONLY = 0x20,       ///< Is never written, updated or saved.
    INI_FLAG_DIR = 0x40,            ///< Names a folder, which a read of its text creates.
    INI_FLAG_SECTION_INDEX = 0x80,  ///< The index goes into the section's name, not the key's.
};

struct IniKeyDefinition {
    IniKey Id;
    unsigned Flags;
    IniFile File;  ///< Where the key is stored; for a path key, the file whose path it answers.
    const WCHAR* Section = _T("");
    const WCHAR* Key = _T("");
    const WCHAR* DefaultText = _T("");
    int DefaultNumber = 0;  ///< Writing it removes the key from its file.
    int Min = 0;
    int Max = 0;

    /// It is not stored, and answers the path of its file.
    constexpr bool IsPath() const { return *Key == 0; }
    /// It has a value for each index, printed at the "%d" of a name. Only these are not cached.
    constexpr bool IsIndexed() const { return (Flags & INI_FLAG_CACHE) == 0; }
};

/// Every key, at the index of its id.
std::span<const IniKeyDefinition> KeyTable();
