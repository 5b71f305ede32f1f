#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <vornplatform/types.h>

namespace vornplatform {

/// The bytes of an INI file, with an index of its sections and keys. It never changes: an edit
/// answers the bytes of a new file, in which every other line is as it was.
class IniDocument {
public:
    explicit IniDocument(std::string bytes);

    const std::string& Bytes() const { return m_bytes; }

    /// The key's value, or null.
    const std::u16string* Find(std::u16string_view section, std::u16string_view key) const;

    /// In the order of the file, each once, as its first place spells it.
    const std::vector<std::u16string>& SectionNames() const { return m_sectionNames; }
    /// None when there is no such section.
    const std::vector<std::u16string>* KeyNames(std::u16string_view section) const;

    std::string WithValue(std::u16string_view section, std::u16string_view key,
                          std::u16string_view value) const;
    std::string WithoutKey(std::u16string_view section, std::u16string_view key) const;
    /// Without every heading of that name and every line that follows one, up to the next heading.
    std::string WithoutSection(std::u16string_view section) const;

    /// Whether such a line would be read back under the same names.
    static bool CanHold(std::u16string_view section, std::u16string_view key,
                        std::u16string_view value);

private:
    enum class Encoding { Ansi, Utf8, Utf16 };

    /// Byte offsets.
    struct Line {
        std::size_t Start;
        std::size_t End;   ///< Where its line end starts.
        std::size_t Next;  ///< After its line end.
    };

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view name) const;
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::u16string_view left, std::u16string_view right) const;
    };
    template <class Item>
    using ByName = std::unordered_map<std::u16string, Item, NameHash, NameEqual>;

    struct Entry {
        std::u16string Value;
        Line Place;
    };
    struct Section {
        ByName<Entry> Entries;
        std::vector<std::u16string> KeyNames;
        Line LastLine;  ///< Its last key, or its heading. New keys follow it.
    };

    std::size_t UnitSize() const { return m_encoding == Encoding::Utf16 ? sizeof(WCHAR) : 1; }
    WCHAR UnitAt(std::size_t offset) const;
    Line LineAt(std::size_t start) const;
    std::u16string TextOf(const Line& line) const;
    std::string BytesOf(std::u16string_view text) const;

    /// The name of the section that the line heads, if it is a heading.
    static std::optional<std::u16string_view> HeadingName(std::u16string_view line);

    void BuildIndex();
    const Section* FindSection(std::u16string_view section) const;
    const Entry* FindEntry(std::u16string_view section, std::u16string_view key) const;
    std::string WithLinesAfter(const Line& line, const std::u16string& lines) const;
    std::string Spliced(std::size_t from, std::size_t to, std::u16string_view text) const;

    std::string m_bytes;
    Encoding m_encoding = Encoding::Ansi;
    std::size_t m_textStart = 0;  ///< After the byte-order mark.
    std::size_t m_textEnd = 0;    ///< Before half a UTF-16 code unit, if the file ends in one.
    std::u16string m_lineEnd = u"\r\n";
    Line m_lastLine{};
    ByName<Section> m_sections;
    std::vector<std::u16string> m_sectionNames;
};

}  // namespace vornplatform
