#include "foundation/language.h"

#include <atomic>
#include <memory>

#include "foundation/ini_access.h"

namespace {

constexpr WCHAR kStringSection[] = _T("STRING");

/// Has no destructor, so texts can be asked for while the library's other globals are destroyed.
constinit std::atomic<CLanguage*> g_instance{nullptr};

}  // namespace

CLanguage* CLanguage::GetInstance() {
    CLanguage* instance = g_instance.load();
    if (instance != nullptr)
        return instance;

    // When two threads come here together, the loser takes the winner's table.
    std::unique_ptr<CLanguage> fresh(new CLanguage);
    return g_instance.compare_exchange_strong(instance, fresh.get()) ? fresh.release() : instance;
}

void CLanguage::ReleaseInstance() {
    delete g_instance.exchange(nullptr);
}

int CLanguage::SetLanguageFile(const CString& path) {
    CAutoLock lock(&m_lock);
    if (path == m_path || !CFile().Open(path, CFile::modeRead | CFile::shareDenyNone))
        return 0;

    m_path = path;
    m_cache.clear();
    return 1;
}

int CLanguage::GetText(int id, CString& out) {
    CAutoLock lock(&m_lock);
    auto cached = m_cache.find(id);
    if (cached == m_cache.end()) {
        CString text = ReadProfileText(kStringSection, Formatted(_T("%d"), id), _T(""), m_path);
        if (text.IsEmpty())
            return 0;
        cached = m_cache.emplace(id, std::move(text)).first;
    }
    out = cached->second;
    return 1;
}

CString CLanguage::GetString(int id) {
    CString text;
    GetText(id, text);
    return text;
}
