/*
 * Turns wide texts into UTF-8 and prints where a file lies, relative to the current folder where
 * that is possible.
 */
#include "console.h"

#include <vornplatform/host.h>

std::string ToUtf8(const CString& text) {
    const auto convert = [&text](char* bytes, int capacity) {
        return WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), bytes, capacity, nullptr,
                                   nullptr);
    };
    // The call without a buffer only returns the size needed, without a terminator.
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

void PrintPath(const WCHAR* label, const CString& file) {
    const std::filesystem::path path = std::filesystem::proximate(host::HostPath(file));
    std::printf("%s: %s\n", ToUtf8(label).c_str(), path.c_str());
}
