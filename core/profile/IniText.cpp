#include "profile/IniText.h"

#include "base/Trim.h"

#include <algorithm>

namespace quelvo::profile::ini {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

enum class LineKind { blank, comment, section, entry, other };

struct Line {
    LineKind kind = LineKind::other;
    std::string_view name; // section or key
    std::string_view value;
    std::size_t valueBegin = 0; // offsets in the whole text
    std::size_t contentEnd = 0; // before the line end
    std::size_t next = 0;       // start of the following line
    bool terminated = false;
};

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

bool IsQuoted(std::string_view s) {
    return s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front();
}

std::string_view Unquote(std::string_view s) {
    return IsQuoted(s) ? s.substr(1, s.size() - 2) : s;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool HasAny(std::string_view s, std::string_view chars) {
    return s.find_first_of(chars) != std::string_view::npos;
}

// Splits the text into lines and classifies each one.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {
        if (text_.starts_with(byteOrderMark)) {
            position_ = byteOrderMark.size();
        }
    }

    bool next(Line& line) {
        if (position_ >= text_.size()) {
            return false;
        }
        const std::size_t begin = position_;
        const std::size_t newline = text_.find('\n', begin);
        line.terminated = newline != std::string_view::npos;
        line.next = line.terminated ? newline + 1 : text_.size();
        line.contentEnd = line.terminated ? newline : text_.size();
        if (line.contentEnd > begin && text_[line.contentEnd - 1] == '\r') {
            --line.contentEnd;
        }
        position_ = line.next;
        classify(line, begin);
        return true;
    }

private:
    void classify(Line& line, std::size_t begin) const {
        const std::string_view content = text_.substr(begin, line.contentEnd - begin);
        const std::string_view trimmed = base::Trim(content, base::spaceAndTab);
        line.name = {};
        line.value = {};
        if (trimmed.empty()) {
            line.kind = LineKind::blank;
        } else if (trimmed.front() == ';') {
            line.kind = LineKind::comment;
        } else if (trimmed.front() == '[') {
            line.kind = LineKind::section;
            const std::string_view inner = trimmed.substr(1);
            line.name = base::Trim(inner.substr(0, inner.find(']')), base::spaceAndTab);
        } else if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
            line.name = base::Trim(content.substr(0, equals), base::spaceAndTab);
            line.kind = line.name.empty() ? LineKind::other : LineKind::entry;
            const std::string_view rest = content.substr(equals + 1);
            const std::size_t lead = rest.size() - base::TrimStart(rest, base::spaceAndTab).size();
            line.valueBegin = begin + equals + 1 + lead;
            line.value = Unquote(base::Trim(rest, base::spaceAndTab));
        } else {
            line.kind = LineKind::other;
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

// Calls visit(line) for each entry of the first section of that name until visit returns
// true; a later section of the same name is not read.
template <typename Visit>
void ForEachEntry(std::string_view text, std::string_view section, Visit visit) {
    section = base::Trim(section, base::spaceAndTab);
    LineReader reader(text);
    Line line;
    bool inSection = false;
    while (reader.next(line)) {
        if (line.kind == LineKind::section) {
            if (inSection) {
                return;
            }
            inSection = SameName(line.name, section);
        } else if (inSection && line.kind == LineKind::entry && visit(line)) {
            return;
        }
    }
}

std::string_view LineEndOf(std::string_view text) {
    const std::size_t newline = text.find('\n');
    return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r' ? "\r\n"
                                                                                         : "\n";
}

std::string EncodeValue(std::string_view value) {
    const bool needsQuotes =
        base::Trim(value, base::spaceAndTab).size() != value.size() || IsQuoted(value);
    if (!needsQuotes) {
        return std::string(value);
    }
    // Appended piecewise: GCC 12 at -O3 warns falsely of overlap on "\"" + text.
    std::string quoted(1, '"');
    quoted.append(value).push_back('"');
    return quoted;
}

bool StorableNames(std::string_view section, std::string_view key, std::string_view value) {
    using namespace std::string_view_literals;
    const std::string_view lineBreaks = "\r\n\0"sv;
    return !section.empty() && !key.empty() && !HasAny(section, lineBreaks) &&
           !HasAny(section, "]") && !HasAny(key, lineBreaks) && !HasAny(key, "=") &&
           key.front() != '[' && key.front() != ';' && !HasAny(value, lineBreaks);
}

} // namespace

std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key) {
    key = base::Trim(key, base::spaceAndTab);
    std::optional<std::string_view> found;
    ForEachEntry(text, section, [&](const Line& line) {
        if (SameName(line.name, key)) {
            found = line.value;
        }
        return found.has_value();
    });
    return found;
}

std::vector<std::pair<std::string_view, std::string_view>>
SectionEntries(std::string_view text, std::string_view section) {
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    ForEachEntry(text, section, [&](const Line& line) {
        const bool seen = std::ranges::any_of(
            entries, [&](const auto& entry) { return SameName(entry.first, line.name); });
        if (!seen) {
            entries.emplace_back(line.name, line.value);
        }
        return false;
    });
    return entries;
}

std::optional<std::string> WithValue(std::string_view text, std::string_view section,
                                     std::string_view key, std::string_view value) {
    section = base::Trim(section, base::spaceAndTab);
    key = base::Trim(key, base::spaceAndTab);
    if (!StorableNames(section, key, value)) {
        return std::nullopt;
    }
    const std::string_view lineEnd = LineEndOf(text);
    const std::string encoded = EncodeValue(value);
    const std::string newEntry = std::string(key) + "=" + encoded + std::string(lineEnd);

    // The first section of that name is the one edited; where it lacks the key, the key goes
    // after its last non-blank line, so that blank lines keep separating it from the next
    // section.
    std::optional<Line> lastOfFirstSection;
    bool inSection = false;
    bool lastLineBlank = true;
    LineReader reader(text);
    Line line;
    while (reader.next(line)) {
        lastLineBlank = line.kind == LineKind::blank;
        if (line.kind == LineKind::section) {
            if (inSection) {
                break;
            }
            inSection = SameName(line.name, section);
            if (inSection) {
                lastOfFirstSection = line;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (line.kind == LineKind::entry && SameName(line.name, key)) {
            std::string result(text);
            result.replace(line.valueBegin, line.contentEnd - line.valueBegin, encoded);
            return result;
        }
        if (line.kind != LineKind::blank) {
            lastOfFirstSection = line;
        }
    }

    std::string result(text);
    if (lastOfFirstSection) {
        const std::string prefix = lastOfFirstSection->terminated ? "" : std::string(lineEnd);
        result.insert(lastOfFirstSection->next, prefix + newEntry);
        return result;
    }
    if (!result.empty() && !result.ends_with('\n')) {
        result.append(lineEnd);
    }
    if (!lastLineBlank) {
        result.append(lineEnd);
    }
    result.append("[").append(section).append("]").append(lineEnd).append(newEntry);
    return result;
}

} // namespace quelvo::profile::ini
