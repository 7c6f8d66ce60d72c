#pragma once
// Reading and editing the text of a private-profile (INI) file, as bytes, without touching
// the file: "[Section]" lines open a section, "key=value" lines follow, ";" starts a comment.
// Names match without regard to ASCII case, blanks around names and values are ignored, and
// a value wrapped in one pair of matching quotes is read without them. Of two sections of the
// same name only the first is read and edited; the keys of a later one are not seen. A key
// that appears twice in a section is read from its first place. Every line an edit does not
// touch is kept byte for byte.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvo::profile::ini {

// The stored value of section/key (trimmed, unquoted, still raw bytes), or none when absent.
std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key);

// Keys and values of the first section of that name in file order, the first occurrence of
// each key.
std::vector<std::pair<std::string_view, std::string_view>> SectionEntries(std::string_view text,
                                                                          std::string_view section);

// The text with section/key set to value in the first section of that name: its first
// occurrence there replaced, else the key added at the end of that section, else the section
// added at the end of the text. None when the names or the
// value cannot be held in an INI line (empty name, line break, NUL, "]" in a section, "=" in
// a key). A value with outer blanks or outer matching quotes is stored in quotes, so that it
// reads back as written.
std::optional<std::string> WithValue(std::string_view text, std::string_view section,
                                     std::string_view key, std::string_view value);

} // namespace quelvo::profile::ini
