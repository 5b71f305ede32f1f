#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <vornplatform/code_pages.h>
#include <vornplatform/host.h>

#include "win32/failure.h"
#include "win32/utf8.h"

namespace {

/// An 8-bit code page other than UTF-8.
class CodePage {
public:
    /// Null when this system has no such code page.
    static CodePage* Find(UINT number);

    std::u16string Decode(std::string_view bytes) {
        return Convert<WCHAR>(m_decoder, bytes, [](std::string_view& rest) {
            rest.remove_prefix(1);
            return vornplatform::kReplacementCharacter;
        });
    }

    std::string Encode(std::u16string_view text, bool& lossy) {
        return Convert<char>(m_encoder, text, [&lossy](std::u16string_view& rest) {
            rest.remove_prefix(vornplatform::FirstCharacterLength(rest));
            lossy = true;
            return '?';
        });
    }

private:
    explicit CodePage(const std::string& name)
        : m_decoder(iconv_open("UTF-16LE", name.c_str())),
          m_encoder(iconv_open(name.c_str(), "UTF-16LE")) {}

    bool IsOpen() const {
        const auto failed = reinterpret_cast<iconv_t>(-1);
        return m_decoder != failed && m_encoder != failed;
    }

    /// `skip` takes what does not convert off the input, and answers what stands for it.
    template <class To, class From, class Skip>
    std::basic_string<To> Convert(iconv_t converter, std::basic_string_view<From> input,
                                  Skip skip) {
        const std::lock_guard lock(m_mutex);
        std::basic_string<To> result;
        while (!input.empty()) {
            To chunk[256];
            char* in = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
            char* out = reinterpret_cast<char*>(chunk);
            std::size_t inLeft = input.size() * sizeof(From);
            std::size_t outLeft = sizeof(chunk) - kRoomToFlush;
            iconv(converter, &in, &inLeft, &out, &outLeft);
            const bool stuck = inLeft > 0 && errno != E2BIG;

            // Some code pages hold a letter back, to see whether an accent follows.
            outLeft += kRoomToFlush;
            iconv(converter, nullptr, nullptr, &out, &outLeft);

            result.append(chunk, (sizeof(chunk) - outLeft) / sizeof(To));
            input.remove_prefix(input.size() - inLeft / sizeof(From));
            if (stuck)
                result += skip(input);
        }
        return result;
    }

    static constexpr std::size_t kRoomToFlush = 8;

    std::mutex m_mutex;
    iconv_t m_decoder;
    iconv_t m_encoder;
};

CodePage* CodePage::Find(UINT number) {
    struct Registry {
        std::mutex Mutex;
        std::map<UINT, std::unique_ptr<CodePage>> Pages;
    };
    // Never destroyed: the libraries convert texts in their own static destructors.
    static auto& registry = *new Registry;

    const std::lock_guard lock(registry.Mutex);
    std::unique_ptr<CodePage>& page = registry.Pages[number];
    if (page == nullptr)
        page.reset(new CodePage("CP" + std::to_string(number)));
    return page->IsOpen() ? page.get() : nullptr;
}

thread_local UINT t_codePage = CP_ACP;

UINT SystemCodePage() {
    static const UINT codePage = [] {
        const char* const setting = std::getenv("VORNDU_ACP");
        const auto number = static_cast<UINT>(setting != nullptr ? std::atoi(setting) : 0);
        return number != 0 && CodePage::Find(number) != nullptr ? number : CP_UTF8;
    }();
    return codePage;
}

UINT Resolve(UINT codePage) {
    if (codePage == CP_THREAD_ACP)
        codePage = t_codePage;
    return codePage == CP_ACP ? SystemCodePage() : codePage;
}

template <class To, class From>
int Deliver(std::basic_string_view<From> text, To* destination, int capacity) {
    if (capacity > 0) {
        if (std::ssize(text) > capacity)
            return vornplatform::Fail(ERROR_INSUFFICIENT_BUFFER);
        std::transform(text.begin(), text.end(), destination,
                       [](From unit) { return static_cast<To>(unit); });
    }
    return static_cast<int>(text.size());
}

/// What the two directions share. `convert` gets the text and its code page, null for UTF-8.
template <class From, class To, class Conversion>
int ConvertText(UINT codePage, const From* source, int length, To* destination, int capacity,
                Conversion convert) {
    if (source == nullptr || length == 0 || capacity < 0 || (capacity > 0 && !destination))
        return vornplatform::Fail(ERROR_INVALID_PARAMETER);
    const std::basic_string_view<From> text(
        source, length < 0 ? std::char_traits<From>::length(source) + 1 : length);

    // Every ANSI code page begins with ASCII, and most texts hold nothing else.
    if (std::all_of(text.begin(), text.end(), [](From unit) { return (unit & ~0x7F) == 0; }))
        return Deliver(text, destination, capacity);

    codePage = Resolve(codePage);
    CodePage* const page = codePage != CP_UTF8 ? CodePage::Find(codePage) : nullptr;
    if (codePage != CP_UTF8 && page == nullptr)
        return vornplatform::Fail(ERROR_INVALID_PARAMETER);
    return Deliver<To, To>(convert(text, page), destination, capacity);
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD /*flags*/, const char* source, int sourceLength,
                        WCHAR* destination, int capacity) {
    return ConvertText(codePage, source, sourceLength, destination, capacity,
                       [](std::string_view bytes, CodePage* page) {
                           return page ? page->Decode(bytes) : vornplatform::DecodeUtf8(bytes);
                       });
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, const WCHAR* source, int sourceLength,
                        char* destination, int capacity, const char* /*defaultChar*/,
                        BOOL* usedDefaultChar) {
    bool lossy = false;
    const int count =
        ConvertText(codePage, source, sourceLength, destination, capacity,
                    [&lossy](std::u16string_view text, CodePage* page) {
                        return page ? page->Encode(text, lossy) : vornplatform::EncodeUtf8(text);
                    });
    if (usedDefaultChar != nullptr)
        *usedDefaultChar = lossy;
    return count;
}

void host::SetThreadCodePage(UINT codePage) {
    t_codePage = codePage;
}
