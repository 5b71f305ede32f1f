/*
 * Runs two scenes over INI files. One writes a single file of odd lines and works on it with the
 * Windows profile functions; the other fills in the files of an installation, logs in, starts the
 * libraries and calls their exports. Both let AnyIniFile expand an outline and WriteDamaged store
 * the result. The libraries keep state between calls and inputs, so StartUp uninitializes them
 * before it loads anything.
 */
#include <algorithm>

#include "fuzz/engine.h"
#include "fuzz/files/scenes.h"
#include "support/client.h"

namespace fuzz {
namespace {

/// An INI file of an installation. '#' stands for a value that is mostly a number, '$' for any.
struct Outline {
    const WCHAR* Path;
    // A '|' stands for the end of a line, which AnyIniFile replaces with the one line end it drew
    // for the file.
    std::string_view Lines;
};

constexpr std::string_view kConfigLines =
    "[CONFIG]|DOWNPATH=C:\\$|IMGPATH=C:\\$|SPEEDUNIT=#|DevLostTime=#|InputTimeout=#|DirSvr=$|"
    "[MAP]|MAPTYPE=#|GPSFIX=#|[CLIENT_LAYOUT]|Layout=#|VIEWMODE=#|ShowPaneNav=#|"
    "[SHIELD]|LocalPrivilege=$|[TTS]|tts0=$|[EVENT]|1=$|[ADDITIONAL_1]|Enable=$|";
constexpr std::string_view kLangLines =
    "[CONFIG]|OnlyEnglish=#|[LANGUAGE]|COUNT=#|CUR_LANG=#|[FILE_NAME]|FILE0=english|FILE1=$|"
    "[LANG0]|NAME0=$|NAME1=$|[LANG1]|NAME1=$|";
constexpr std::string_view kLogoLines = "[NAME]|NAME=$|[LOGO]|NAME=$|LEFTRIGHT=#|";
constexpr std::string_view kTextLines =
    "[STRING]|10004=$|10525=$|10534=$|20085=$|27002=$|31001=$|31016=$|39600=$|84100=$|";

constexpr Outline kOutlines[] = {
    {test::kLanguageFile, kTextLines},
    {_T("C:\\AppData\\vexa9\\u1_10.0.0.1\\Lang.ini"), kLangLines},
    {_T("C:\\AppData\\vexa9\\u1_10.0.0.1\\config.ini"), kConfigLines},
    {_T("C:\\AppData\\vexa9\\u1_10.0.0.1\\logo.ini"), kLogoLines},
    {_T("C:\\AppData\\vexa9\\u1_10.0.0.1\\TreeInfo\\TreeInfo.ini"), "[ADDITIONAL_1]|VehiID=$|"},
    {_T("C:\\Client\\app.ini"), "[Alarm]|Shield=$|[NO_ALARM]|NO_GPS=#|"},
    {_T("C:\\Client\\color_config.ini"),
     "[COLOR]|m_dwRGBTreeCtrlBK=$|m_dwRGBVEXADlg=#,#,#|m_dwRGBDlgTopTag[0]=$|"
     "[SIZE]|m_nSizeVideoInterval=#|"},
    {_T("C:\\Client\\config.ini.bak"), kConfigLines},
    {_T("C:\\Client\\Lang.ini"), kLangLines},
    {_T("C:\\Client\\logo.ini"), kLogoLines},
    {_T("C:\\Client\\MapType.ini"), "[CONFIG]|COUNT=#|[MAP_1]|Caption_0=$|VALUE=#|"},
    {_T("C:\\Client\\Theme\\Logo\\logo.ini"), kLogoLines},
    {_T("C:\\Client\\Theme\\Logo\\logo_ex.png"), "$"},
    {_T("C:\\Client\\UIStyle.ini"), "[CONFIG]|UI_STYLE=#|UI_COUNT=#|[STYLE1]|NAME1=$|NAME2=$|"},
};

constexpr const char* kLineEnds[] = {"\r\n", "\n", "\r"};

/// The outline filled in, in any of the three encodings.
std::string AnyIniFile(Input& in, std::string_view outline) {
    const char* lineEnd = in.OneOf(kLineEnds);
    std::string text;
    for (const char character : outline) {
        // A '#' that misses its number one time in eight falls through to the next test and
        // becomes text like a '$'. With "\n" drawn, "COUNT=#|" may turn into "COUNT=5\n".
        if (character == '|')
            text += lineEnd;
        else if (character == '#' && !in.OneIn(8))
            text += std::to_string(in.Number());
        else if (character == '#' || character == '$')
            text += in.Text();
        else
            text += character;
    }
    // Two files in three stay bytes, half of them behind the UTF-8 byte order mark. The others
    // become UTF-16.
    if (!in.OneIn(3))
        return in.OneIn(2) ? "\xEF\xBB\xBF" + text : text;
    // The explicit length keeps a zero within the text from ending it. GetLength counts
    // characters, so the append below multiplies it by their size.
    const CString wide(text.data(), static_cast<int>(text.size()));
    return std::string("\xFF\xFE")
        .append(reinterpret_cast<const char*>(wide.GetString()), wide.GetLength() * sizeof(WCHAR));
}

// ---- One file ----

constexpr WCHAR kOneFile[] = _T("C:\\any.ini");
// "C=#" alone has no line end, so whatever is drawn next joins its line: followed by "[A]|" it may
// give "C=5[A]".
constexpr std::string_view kOddLines[] = {"[A]|", "[ b ]$|", "[$|", "A=$|", " b = \"$\" |",
                                          "$=$|", ";A=$|",   "C=#", "$|",   "|"};

struct Entry {
    // Members are initialized in the order of their declaration, so the section is drawn before
    // the key.
    explicit Entry(Input& in) : Section(in.Name().c_str()), Key(in.Name().c_str()) {}

    CString Read() const {
        WCHAR value[MAX_PATH];
        // A missing key reads as "none". That is enough for WriteAndReadBack, which only compares
        // results with each other or with kValue.
        GetPrivateProfileStringW(Section, Key, _T("none"), value, MAX_PATH, kOneFile);
        return value;
    }
    bool IsAscii() const {
        const std::string names = test::Utf8(Section + Key);
        // Where char is signed, bytes from 0x80 up are negative and fail the test. Empty names
        // pass it.
        return std::all_of(names.begin(), names.end(), [](char byte) { return byte > 0; });
    }

    CString Section;
    CString Key;
};

void ReadEntry(Input& in, const WCHAR* defaultText) {
    const Entry entry(in);
    // The buffer has 0 to 19 characters and its exact size is passed on, so values get cut short
    // and even an empty buffer is tried.
    std::vector<WCHAR> value(in.Below(20));
    GetPrivateProfileStringW(entry.Section, entry.Key, defaultText, value.data(),
                             static_cast<DWORD>(value.size()), kOneFile);
    GetPrivateProfileIntW(entry.Section, entry.Key, 0, kOneFile);
}

void WriteOrDeleteEntry(Input& in, const WCHAR* value) {
    const Entry entry(in);
    // A null value deletes the key instead of writing it.
    WritePrivateProfileStringW(entry.Section, entry.Key, in.OneIn(3) ? nullptr : value, kOneFile);
}

void WriteAndReadBack(Input& in) {
    constexpr WCHAR kValue[] = _T("written");
    const Entry entry(in);
    const Entry other(in);
    // Has to be read before the write, as it is what the last check compares with.
    const CString otherBefore = other.Read();
    // Any encoding can hold ASCII.
    if (!entry.IsAscii() || !WritePrivateProfileStringW(entry.Section, entry.Key, kValue, kOneFile))
        return;
    Require(entry.Read() == kValue, "what was written is read");
    // The two entries may be the same one, perhaps spelled in another case, which profile names
    // ignore. Then the other rightly reads as the new value.
    Require(other.Read() == otherBefore || other.Read() == kValue, "a write changes one key");
}

const Calls kOneFileCalls = {ReadEntry, WriteOrDeleteEntry, WriteAndReadBack};

// ---- An installation ----

/// COMMONINI_Initialize makes the folders that the file names, and they must not be the machine's.
void KeepFoldersOnTheDrive() {
    // Runs between COMMONCONFIG_Initialize and COMMONINI_Initialize: the folders must be checked
    // before the latter makes them.
    const CString file = COMMONCONFIG_GetUserAppDataPath() + _T("\\config.ini");
    for (const WCHAR* key : {_T("DOWNPATH"), _T("IMGPATH")}) {
        WCHAR folder[MAX_PATH];
        GetPrivateProfileStringW(_T("CONFIG"), key, _T("C:\\"), folder, MAX_PATH, file);
        // A missing key reads as the default "C:\" and passes. Anything else that does not start
        // so, such as "D:\x" or a relative path, costs the whole file, and then the second key
        // passes by its default.
        if (CString(folder).Left(3) != _T("C:\\"))
            std::filesystem::remove(host::HostPath(file));
    }
}

void StartUp() {
    // StartUp is also one of kClientCalls, so it must be able to run when the libraries are
    // already up.
    LIBCOMMON_UnInitialize();
    COMMONCONFIG_Initialize(CONFIG_PHASE_START);
    KeepFoldersOnTheDrive();
    COMMONINI_Initialize();
    COMMONUI_Initialize(test::kRunFolder);
    COMMONSHIELD_LoadLocalAlarmShield();
}

void ReadAllKeys(int index) {
    // The bound is inclusive, so the last id read is one that Below(INI_KEY_COUNT) in WriteKey
    // cannot draw.
    for (int id = 0; id <= INI_KEY_COUNT; ++id) {
        COMMONINI_ReadIniInt(id);
        COMMONINI_ReadIniStrEx(id, index);
    }
}

void WriteKey(Input& in, int index, const WCHAR* text) {
    // Half the writes go to these three keys, as they would seldom come up among all the ids.
    constexpr IniKey kIndexedKeys[] = {INI_KEY_TTS, INI_KEY_MAP_CAPTION,
                                       INI_KEY_ADDITIONAL_VEHICLE_IDS};
    COMMONINI_WriteIniStrEx(in.OneIn(2) ? in.OneOf(kIndexedKeys) : in.Below(INI_KEY_COUNT), index,
                            text);
}

void WordAlarm(const _tagAlarmInfo* alarm, _tagAlarmText* text) {
    // The library keeps the texts of a file until it is given another.
    test::WriteFile(_T("C:\\Client\\Language\\other"), "");
    PA_SetModule(GetModuleHandleW(nullptr));
    PA_SetLangPath(_T("other"));
    PA_SetLangPath(_T("english"));
    PA_Initialize();
    PA_FormatAlarmString(alarm, 0, text, nullptr, 0);
}

// Call draws each entry's arguments from the types of its parameters. The two lambdas instead fix
// theirs: a null pointer, and the color file that kOutlines also fills in.
const Calls kClientCalls = {
    ReadAllKeys,
    StartUp,
    WordAlarm,
    WriteKey,
    [] { COMMONINI_SaveINIToFile(nullptr); },
    [] { COMMONUI_SavaUIColorToFile(_T("C:\\Client\\color_config.ini")); },
    Overload<CComboBox&>(COMMONLANG_InitLangCmb),
    Overload<CComboBox&, int>(COMMONLANG_InitLangCmb),
    Overload<CString&>(COMMONLANG_ReadLanguage),
    Overload<CString&, int>(COMMONLANG_ReadLanguage),
    COMMONGPSCONVERT_GetCurMapGPSType,
    COMMONINI_ReadIniStr,
    COMMONINI_UpdateIniStr,
    COMMONINI_WriteIniInt,
    COMMONINI_WriteIniStr,
    COMMONLANG_GetAlarmLangLangPath,
    COMMONLANG_GetCurrentLangFile,
    COMMONLANG_GetCurrentLangType,
    COMMONLANG_GetFullFilePath,
    COMMONLANG_GetLangCount,
    COMMONLANG_GetLangFileName,
    COMMONLANG_GetMDVRConfigLangPath,
    COMMONLANG_InitLangListBox,
    COMMONLANG_SaveLang,
    COMMONLANG_UpdateLangText,
    COMMONLAYOUT_SetClientFunction,
    COMMONLAYOUT_SetLayoutWnd,
    COMMONLOGO_GetLevel,
    COMMONLOGO_GetLogoFilePath,
    COMMONLOGO_GetLogoShowRect,
    COMMONLOGO_SetLogoShowRect,
    COMMONSHIELD_AddAlarmType,
    COMMONSHIELD_WriteAlarmShield,
    COMMONSYSNAME_GetDefineLogoText,
    COMMONSYSNAME_GetLogoShowRect,
    COMMONSYSNAME_GetLogoText,
    COMMONSYSNAME_IsUpdateLogoText,
    COMMONSYSNAME_SetLogoShowRect,
    COMMONUI_GetUIColor,
    COMMONUI_GetVideoInterval,
    COMMONUI_InitUICombx,
    COMMONUI_SetUIColor,
    COMMONVERSION_SaveVersionToFile,
    FormatGPSToStr,
    GetAlarmType,
    IDIRErrorString,
};

}  // namespace

void UseOneIniFile(Input& in) {
    std::string outline;
    // Up to 15 lines, drawn with repetition, so sections and keys can occur twice and the file can
    // be empty.
    for (int count = in.Below(16); count > 0; --count)
        outline += in.OneOf(kOddLines);
    WriteDamaged(in, kOneFile, AnyIniFile(in, outline));
    MakeCalls(in, kOneFileCalls);
}

void UseClientIniFiles(Input& in) {
    for (const Outline& outline : kOutlines) {
        // Run has emptied the drive, so an outline that is passed over means a missing file.
        if (in.OneIn(2))
            WriteDamaged(in, outline.Path, AnyIniFile(in, outline.Lines));
    }
    // Both version values are set before StartUp, so the libraries start with them in place.
    COMMONVERSION_SetVersionValue(in.Number());
    COMMONVERSION_SetSubVersionValue(in.Number());
    // There is no logging out, so to be alike every run starts logged in.
    test::MakeFolder(test::kUserFolder);
    // After the first input the process stays logged in. Logging in ahead of StartUp gives the
    // first start the same state as later ones.
    test::LogIn();
    StartUp();
    MakeCalls(in, kClientCalls);
}

}  // namespace fuzz
