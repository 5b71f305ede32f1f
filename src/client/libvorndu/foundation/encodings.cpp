#include "foundation/encodings.h"

#include <iterator>

namespace {

/// As a source length: up to and including the terminator.
constexpr int kTerminated = -1;

// Both refuse a capacity of 0, which would ask the system for the size and look like success.
int Narrow(UINT codePage, const WCHAR* source, char* destination, int capacity) {
    if (source == nullptr || destination == nullptr || capacity <= 0)
        return 0;
    return WideCharToMultiByte(codePage, 0, source, kTerminated, destination, capacity, nullptr,
                               nullptr);
}

int Widen(UINT codePage, const char* source, WCHAR* destination, int capacity) {
    if (source == nullptr || destination == nullptr || capacity <= 0)
        return 0;
    return MultiByteToWideChar(codePage, 0, source, kTerminated, destination, capacity);
}

}  // namespace

int UTF8ToUnicode(const char* source, WCHAR* destination, int capacity) {
    return Widen(CP_UTF8, source, destination, capacity);
}

int UnicodeToAnsi(const WCHAR* source, char* destination, int capacity) {
    return Narrow(CP_ACP, source, destination, capacity);
}

int UnicodeToUTF8(const WCHAR* source, char* destination, int capacity) {
    return Narrow(CP_UTF8, source, destination, capacity);
}

int UTF8ToAnsi(const char* source, char* destination, int capacity) {
    WCHAR wide[2048] = {};
    if (UTF8ToUnicode(source, wide, static_cast<int>(std::size(wide))) == 0)
        return 0;
    return UnicodeToAnsi(wide, destination, capacity);
}

CString DecodeText(std::string_view text, UINT codePage) {
    CString wide;
    if (text.empty())
        return wide;
    // No byte gives more than one wide character.
    const int size = static_cast<int>(text.size());
    wide.ReleaseBuffer(
        MultiByteToWideChar(codePage, 0, text.data(), size, wide.GetBuffer(size), size));
    return wide;
}

std::string EncodeText(WideView text, UINT codePage, bool* lossy) {
    constexpr std::size_t kMostBytesPerUnit = 4;
    std::string narrow(text.size() * kMostBytesPerUnit, '\0');
    BOOL usedDefault = FALSE;
    if (!text.empty()) {
        // Windows refuses the question for UTF-8, which encodes everything.
        BOOL* const asked = codePage != CP_UTF8 ? &usedDefault : nullptr;
        narrow.resize(WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                          narrow.data(), static_cast<int>(narrow.size()), nullptr,
                                          asked));
    }
    if (lossy != nullptr)
        *lossy = usedDefault != FALSE;
    return narrow;
}
