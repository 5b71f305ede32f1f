/*
 * Parses the bytes of an INI file once, in the constructor, and answers lookups and edits from the
 * resulting index. The constructor settles the encoding first, since stepping through the bytes
 * depends on the unit size, then the bounds of the text and its line end, and last the index. The
 * index keeps decoded names and values beside byte offsets into the original bytes. Edits work on
 * those bytes, so untouched lines are copied raw and not encoded anew. An edit leaves the index as
 * it was: to look into the result, make a new document from it.
 */
#include "win32/ini_document.h"

#include <cstring>

#include <vornplatform/code_pages.h>

#include "win32/text.h"

namespace vornplatform {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::size_t kNotFound = std::u16string_view::npos;

/// Control characters count as blanks: old editors end a file with one.
std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ')
        text.remove_suffix(1);
    return text;
}

// Takes off one matching pair: "a" in quotes gives a, while a lone quote or two different ones
// stay. Callers trim first, so blanks inside the quotes survive.
std::u16string_view Unquoted(std::u16string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == text.back() &&
                        (text.front() == u'"' || text.front() == u'\'');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

bool HasLineEnd(std::u16string_view text) {
    return text.find_first_of(u"\r\n") != kNotFound;
}

}  // namespace

// Has to fold case as NameEqual does, or equal names would land in different buckets: "ab" and
// "AB" both give 97 * 131 + 98 = 12805. Overflow merely wraps.
std::size_t IniDocument::NameHash::operator()(std::u16string_view name) const {
    constexpr std::size_t kMultiplier = 131;
    std::size_t hash = 0;
    for (const WCHAR character : name)
        hash = hash * kMultiplier + LowerCase(character);
    return hash;
}

bool IniDocument::NameEqual::operator()(std::u16string_view left, std::u16string_view right) const {
    return EqualIgnoringCase(left, right);
}

IniDocument::IniDocument(std::string bytes) : m_bytes(std::move(bytes)) {
    if (m_bytes.starts_with(kUtf16Mark)) {
        m_encoding = Encoding::Utf16;
        m_textStart = kUtf16Mark.size();
    } else if (m_bytes.starts_with(kUtf8Mark)) {
        m_encoding = Encoding::Utf8;
        m_textStart = kUtf8Mark.size();
    }
    // Only UTF-16 can leave a remainder: 7 bytes give an end of 6, so UnitAt may read two bytes at
    // any unit before it.
    m_textEnd = m_bytes.size() - m_bytes.size() % UnitSize();

    // The first line decides the line end for added lines; without one, the default stays. In an
    // empty text BuildIndex sees no line, and this empty one remains the place to append at.
    m_lastLine = LineAt(m_textStart);
    if (m_lastLine.End != m_lastLine.Next)
        m_lineEnd = TextOf({m_lastLine.End, m_lastLine.Next, m_lastLine.Next});
    BuildIndex();
}

const std::u16string* IniDocument::Find(std::u16string_view section,
                                        std::u16string_view key) const {
    const Entry* entry = FindEntry(section, key);
    return entry != nullptr ? &entry->Value : nullptr;
}

std::string IniDocument::WithValue(std::u16string_view section, std::u16string_view key,
                                   std::u16string_view value) const {
    // Only the part from '=' to the line end is replaced: "Name = x" given 5 becomes "Name =5".
    // Quotes around a new value are written as they are, and dropped when it is read back.
    if (const Entry* entry = FindEntry(section, key)) {
        // The name keeps its bytes. No code page has '=' inside another character.
        std::size_t equals = entry->Place.Start;
        while (equals < entry->Place.End && UnitAt(equals) != u'=')
            equals += UnitSize();
        return Spliced(equals, entry->Place.End, std::u16string(1, u'=').append(value));
    }

    const std::u16string line = std::u16string(Trimmed(key)).append(u"=").append(value) + m_lineEnd;
    if (const Section* found = FindSection(section))
        return WithLinesAfter(found->LastLine, line);
    const std::u16string heading = std::u16string(1, u'[').append(Trimmed(section)).append(u"]");
    return WithLinesAfter(m_lastLine, heading + m_lineEnd + line);
}

const std::vector<std::u16string>* IniDocument::KeyNames(std::u16string_view section) const {
    const Section* found = FindSection(section);
    return found != nullptr ? &found->KeyNames : nullptr;
}

std::string IniDocument::WithoutKey(std::u16string_view section, std::u16string_view key) const {
    const Entry* entry = FindEntry(section, key);
    return entry != nullptr ? Spliced(entry->Place.Start, entry->Place.Next, u"") : m_bytes;
}

// Walks the lines again, because the index knows only the first heading of a name and this drops
// the repeated ones too. Lines before the first heading are kept.
std::string IniDocument::WithoutSection(std::u16string_view section) const {
    const std::u16string_view name = Trimmed(section);
    std::string bytes(m_bytes, 0, m_textStart);
    bool isDropped = false;
    Line line{};
    for (std::size_t start = m_textStart; start < m_textEnd; start = line.Next) {
        line = LineAt(start);
        const std::u16string decoded = TextOf(line);
        if (const auto heading = HeadingName(Trimmed(decoded)))
            isDropped = EqualIgnoringCase(*heading, name);
        if (!isDropped)
            bytes.append(m_bytes, line.Start, line.Next - line.Start);
    }
    return bytes.append(m_bytes, m_textEnd);
}

// Mirrors how BuildIndex reads a line: a ']' would cut the section's name short, a '=' would split
// the key early, and a leading '[' or ';' would make the line a heading or a comment. The key is
// trimmed first, as it is when read.
bool IniDocument::CanHold(std::u16string_view section, std::u16string_view key,
                          std::u16string_view value) {
    const std::u16string_view name = Trimmed(key);
    return !HasLineEnd(section) && !HasLineEnd(key) && !HasLineEnd(value) &&
           section.find(u']') == kNotFound && name.find(u'=') == kNotFound &&
           !name.starts_with(u'[') && !name.starts_with(u';');
}

WCHAR IniDocument::UnitAt(std::size_t offset) const {
    // Unsigned, so that bytes from 0x80 up are not sign-extended. Outside UTF-16 this is a raw
    // byte, not a character.
    const auto low = static_cast<unsigned char>(m_bytes[offset]);
    if (m_encoding != Encoding::Utf16)
        return low;
    return static_cast<WCHAR>(low | static_cast<unsigned char>(m_bytes[offset + 1]) << 8);
}

IniDocument::Line IniDocument::LineAt(std::size_t start) const {
    std::size_t end = start;
    while (end < m_textEnd && UnitAt(end) != u'\r' && UnitAt(end) != u'\n')
        end += UnitSize();

    std::size_t next = end;
    // In this order "\r\n" is one line end, and a lone "\r" or "\n" is one too, but "\n\r" is two.
    for (const WCHAR part : {u'\r', u'\n'}) {
        if (next < m_textEnd && UnitAt(next) == part)
            next += UnitSize();
    }
    return {start, end, next};
}

std::u16string IniDocument::TextOf(const Line& line) const {
    const auto bytes = std::string_view(m_bytes).substr(line.Start, line.End - line.Start);
    if (m_encoding != Encoding::Utf16)
        return Decode(bytes, m_encoding == Encoding::Utf8 ? CP_UTF8 : CP_ACP);

    // Copied, since a char buffer must not be read through a WCHAR pointer. The size is even, as
    // lines advance by whole units.
    std::u16string text(bytes.size() / sizeof(WCHAR), 0);
    std::memcpy(text.data(), bytes.data(), bytes.size());
    return text;
}

std::string IniDocument::BytesOf(std::u16string_view text) const {
    if (m_encoding != Encoding::Utf16)
        return Encode(text, m_encoding == Encoding::Utf8 ? CP_UTF8 : CP_ACP);
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(WCHAR)};
}

std::optional<std::u16string_view> IniDocument::HeadingName(std::u16string_view line) {
    if (!line.starts_with(u'['))
        return std::nullopt;
    // A missing ']' is tolerated: "[ Video" and "[Video] x" both give "Video". The answer points
    // into the caller's text, which must outlive it.
    return Trimmed(line.substr(0, line.find(u']')).substr(1));
}

void IniDocument::BuildIndex() {
    Section* section = nullptr;  // Null where keys do not count.
    for (std::size_t start = m_textStart; start < m_textEnd; start = m_lastLine.Next) {
        m_lastLine = LineAt(start);
        // Decoded first: in a double-byte code page '[' and ']' are also halves of characters.
        const std::u16string decoded = TextOf(m_lastLine);
        const std::u16string_view text = Trimmed(decoded);
        const std::size_t equals = text.find(u'=');

        if (const auto heading = HeadingName(text)) {
            const std::u16string name(*heading);
            const auto [place, isFirst] = m_sections.try_emplace(name, Section{{}, {}, m_lastLine});
            // A repeated heading gets null, so its keys are ignored and the first section stands.
            // The pointer stays good while sections are added, as an unordered_map does not move
            // its elements.
            section = isFirst ? &place->second : nullptr;
            // A list ends at its first empty name.
            if (isFirst && !name.empty())
                m_sectionNames.push_back(name);
        } else if (section != nullptr && equals != kNotFound && !text.starts_with(u';')) {
            std::u16string value(Unquoted(Trimmed(text.substr(equals + 1))));
            std::u16string name(Trimmed(text.substr(0, equals)));
            // The first of several equal keys wins. The name is copied here because the list below
            // still needs it.
            const bool isFirst =
                section->Entries.try_emplace(name, Entry{std::move(value), m_lastLine}).second;
            if (isFirst && !name.empty())
                section->KeyNames.push_back(std::move(name));
            // Repeated keys move this on too, but blank lines and comments do not, so a new key
            // goes in ahead of those that trail the section.
            section->LastLine = m_lastLine;
        }
    }
}

const IniDocument::Section* IniDocument::FindSection(std::u16string_view section) const {
    const auto found = m_sections.find(Trimmed(section));
    return found != m_sections.end() ? &found->second : nullptr;
}

const IniDocument::Entry* IniDocument::FindEntry(std::u16string_view section,
                                                 std::u16string_view key) const {
    const Section* holder = FindSection(section);
    if (holder == nullptr)
        return nullptr;
    const auto found = holder->Entries.find(Trimmed(key));
    return found != holder->Entries.end() ? &found->second : nullptr;
}

std::string IniDocument::WithLinesAfter(const Line& line, const std::u16string& lines) const {
    // A last line "a=1" with no line end needs one first, or "b=2" would be glued to it as
    // "a=1b=2". An empty line needs none.
    const bool lacksLineEnd = line.Start != line.End && line.End == line.Next;
    return Spliced(line.Next, line.Next, lacksLineEnd ? m_lineEnd + lines : lines);
}

std::string IniDocument::Spliced(std::size_t from, std::size_t to, std::u16string_view text) const {
    return std::string(m_bytes).replace(from, to - from, BytesOf(text));
}

}  // namespace vornplatform
