#include <algorithm>
#include <cstring>

#include <vornplatform/code_pages.h>
#include <vornplatform/string_class.h>

namespace {

int IndexOrNone(std::size_t position) {
    return position != std::u16string::npos ? static_cast<int>(position) : -1;
}

}  // namespace

CString::CString(const char* text)
    : CString(text, text != nullptr ? static_cast<int>(std::strlen(text)) : 0) {}

CString::CString(const char* text, int length) {
    // No byte gives more than one wide character.
    if (text != nullptr && length > 0)
        ReleaseBuffer(
            MultiByteToWideChar(CP_THREAD_ACP, 0, text, length, GetBuffer(length), length));
}

WCHAR* CString::GetBuffer(int length) {
    if (length > GetLength())
        m_text.resize(length);
    return m_text.data();
}

void CString::ReleaseBuffer(int length) {
    m_text.resize(length < 0 ? View(m_text.c_str()).size() : std::min(length, GetLength()));
}

int CString::Find(WCHAR character, int start) const {
    return IndexOrNone(m_text.find(character, std::max(start, 0)));
}

int CString::Find(const WCHAR* text, int start) const {
    return IndexOrNone(m_text.find(View(text), std::max(start, 0)));
}

int CString::ReverseFind(WCHAR character) const {
    return IndexOrNone(m_text.rfind(character));
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Right(int count) const {
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    return {GetString() + first, std::min(count, GetLength() - first)};
}

CString CString::Tokenize(const WCHAR* separators, int& start) const {
    const int first =
        start >= 0 ? IndexOrNone(m_text.find_first_not_of(View(separators), start)) : -1;
    if (first < 0) {
        start = -1;
        return {};
    }
    const int separator = IndexOrNone(m_text.find_first_of(View(separators), first));
    const int end = separator >= 0 ? separator : GetLength();
    start = end + 1;
    return Mid(first, end - first);
}

int CString::Insert(int index, const WCHAR* text) {
    m_text.insert(std::clamp(index, 0, GetLength()), View(text));
    return GetLength();
}

int CString::Replace(WCHAR from, WCHAR to) {
    const auto count = std::count(m_text.begin(), m_text.end(), from);
    std::replace(m_text.begin(), m_text.end(), from, to);
    return static_cast<int>(count);
}

int CString::Replace(const WCHAR* from, const WCHAR* to) {
    const std::u16string_view wanted = View(from);
    if (wanted.empty())
        return 0;

    std::u16string result;
    int count = 0;
    std::size_t copied = 0;
    for (std::size_t found; (found = m_text.find(wanted, copied)) != m_text.npos; ++count) {
        result.append(m_text, copied, found - copied).append(View(to));
        copied = found + wanted.size();
    }
    if (count > 0)
        m_text = std::move(result.append(m_text, copied));
    return count;
}

CString& CString::MakeLower() {
    for (WCHAR& character : m_text) {
        if (character >= u'A' && character <= u'Z')
            character += u'a' - u'A';
    }
    return *this;
}
