#pragma once

#include <unordered_map>

#include "foundation/locks.h"

/// The text table: turns a text id into the display text of the current language.
///
/// A language file is an INI file whose section [STRING] maps decimal ids to texts. Each of the two
/// libraries has a table, and so a language, of its own. Any thread may ask for a text.
class CLanguage {
public:
    virtual ~CLanguage() = default;

    /// This library's table, made without a language file on the first call.
    static CLanguage* GetInstance();

    /// Destroys the table. No other thread may be using the library.
    static void ReleaseInstance();

    /// Answers 1 when the file was changed; 0 when it is the current one or cannot be opened.
    int SetLanguageFile(const CString& path);

    /// Answers 1 and sets `out` when the id has a text that is not empty. Texts are cut to 258
    /// characters. One that was found is kept until the file is changed; any other id is looked for
    /// in the file every time.
    int GetText(int id, CString& out);

    /// The id's text, or an empty one.
    CString GetString(int id);

private:
    CLanguage() = default;

    CMutexLock m_lock;
    CString m_path;
    std::unordered_map<int, CString> m_cache;
};

/// The id's text in this library's current language, or an empty one.
inline CString LoadText(int id) {
    return CLanguage::GetInstance()->GetString(id);
}
