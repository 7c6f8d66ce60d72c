#include "geo/CountryFile.h"

#include "base/Trim.h"
#include "base/Utf8Path.h"
#include "geo/GeoLog.h"
#include "geo/ProgramData.h"
#include "model/DecimalText.h"
#include "profile/AtomicFile.h"
#include "profile/ProfilePath.h"
#include "text/TextFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

namespace quelvo::geo {

namespace {

// Thrown inside the decoder only, caught at its door: where the text stops being a country
// file, as an offset into it.
struct Broken {
    std::size_t at;
};

// A record's header, in the file's order.
namespace header {
enum Field : std::size_t {
    name,
    cqZone,
    ituZone,
    continent,
    latitude,
    longitude,
    utcOffset,
    primaryPrefix,
    count
};
} // namespace header

// Zones and offsets are only checked to be numbers.
constexpr double anyNumber = 1e6;
constexpr std::size_t quotedChars = 60;

std::string_view Trimmed(std::string_view text) {
    return base::Trim(text, base::spaceTabAndLineEnds);
}

std::size_t OffsetOf(std::string_view piece, std::string_view text) {
    return static_cast<std::size_t>(piece.data() - text.data());
}

// The character that ends an override opened by `open`; '\0' when `open` opens none.
char ClosingOf(char open) {
    switch (open) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '<':
        return '>';
    case '{':
        return '}';
    case '~':
        return '~';
    default:
        return '\0';
    }
}

class Decoder {
public:
    explicit Decoder(std::string_view text) : text_(text) {}

    CountryTable decode() {
        // A file saved by a Windows editor may start with UTF-8's byte-order mark.
        constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";
        std::size_t at = text_.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
        while ((at = text_.find_first_not_of(" \t\r\n", at)) != std::string_view::npos) {
            at = readRecord(at);
        }
        if (table_.entities.empty()) {
            throw Broken{0};
        }
        return std::move(table_);
    }

private:
    double number(std::string_view field, double limit) const {
        const std::optional<double> value = model::ParseDecimal(field);
        if (!value || std::fabs(*value) > limit) {
            throw Broken{OffsetOf(field, text_)};
        }
        return *value;
    }

    // "latitude/longitude", the longitude west positive.
    LatLon place(std::string_view latitude, std::string_view westLongitude) const {
        return {number(latitude, 90), -number(westLongitude, 180)};
    }

    // The eight fields and the aliases of the record starting at `at`; where the next begins.
    std::size_t readRecord(std::size_t at) {
        std::array<std::string_view, header::count> fields;
        for (std::string_view& field : fields) {
            const std::size_t colon = text_.find(':', at);
            if (colon == std::string_view::npos) {
                throw Broken{at};
            }
            field = Trimmed(text_.substr(at, colon - at));
            // A header stands on one line; a line break or ';' in it is a record not ended.
            if (field.empty() || field.find_first_of("\r\n;") != std::string_view::npos) {
                throw Broken{field.empty() ? at : OffsetOf(field, text_)};
            }
            at = colon + 1;
        }
        for (const header::Field field : {header::cqZone, header::ituZone, header::utcOffset}) {
            number(fields[field], anyNumber);
        }
        // The WAE mark says which lists count the entity, which turning to it does not ask.
        const std::string_view prefix = fields[header::primaryPrefix].front() == '*'
                                            ? fields[header::primaryPrefix].substr(1)
                                            : fields[header::primaryPrefix];
        if (prefix.empty() || !std::ranges::all_of(prefix, IsCallsignCharacter)) {
            throw Broken{OffsetOf(fields[header::primaryPrefix], text_)};
        }
        const std::size_t entity = table_.entities.size();
        table_.entities.push_back({std::string(fields[header::name]), CountryFileKey(prefix),
                                   place(fields[header::latitude], fields[header::longitude])});
        table_.primaryPrefixes.emplace(table_.entities.back().prefix, entity);

        const std::size_t end = text_.find(';', at);
        if (end == std::string_view::npos) {
            throw Broken{at};
        }
        const std::string_view aliases = text_.substr(at, end - at);
        for (std::size_t start = 0; start <= aliases.size();) {
            const std::size_t comma = std::min(aliases.find(',', start), aliases.size());
            readAlias(Trimmed(aliases.substr(start, comma - start)), entity);
            start = comma + 1;
        }
        return end + 1;
    }

    // "=CALL" or "PREFIX", then its overrides. An empty one (a ',' before the ';') is passed
    // over.
    void readAlias(std::string_view alias, std::size_t entity) {
        if (alias.empty()) {
            return;
        }
        const bool exact = alias.front() == '=';
        std::string_view rest = exact ? alias.substr(1) : alias;
        const std::size_t callLength =
            std::ranges::find_if_not(rest, IsCallsignCharacter) - rest.begin();
        if (callLength == 0) {
            throw Broken{OffsetOf(alias, text_)};
        }
        const std::string call = CountryFileKey(rest.substr(0, callLength));
        rest.remove_prefix(callLength);
        CountryMatch match{entity, table_.entities[entity].place};
        while (!rest.empty()) {
            const char closing = ClosingOf(rest.front());
            const std::size_t close =
                closing == '\0' ? std::string_view::npos : rest.find(closing, 1);
            if (close == std::string_view::npos) {
                throw Broken{OffsetOf(rest, text_)};
            }
            const std::string_view inside = rest.substr(1, close - 1);
            if (rest.front() == '<') {
                const std::size_t slash = inside.find('/');
                if (slash == std::string_view::npos) {
                    throw Broken{OffsetOf(rest, text_)};
                }
                match.place = place(inside.substr(0, slash), inside.substr(slash + 1));
            } else if (rest.front() == '{') {
                if (inside.empty()) {
                    throw Broken{OffsetOf(rest, text_)};
                }
            } else {
                number(inside, anyNumber);
            }
            rest.remove_prefix(close + 1);
        }
        if (exact) {
            table_.callsigns.emplace(call, match);
        } else {
            table_.longestPrefix = std::max(table_.longestPrefix, call.size());
            table_.prefixes.emplace(call, match);
        }
    }

    std::string_view text_;
    CountryTable table_;
};

// The line holding offset `at`, counted from 1, and that line as an error quotes it: trimmed,
// cut short, anything but printable ASCII shown as '?' (the file may be anything at all).
std::pair<std::size_t, std::string> LineAt(std::string_view text, std::size_t at) {
    const std::string_view before = text.substr(0, std::min(at, text.size()));
    const std::size_t line = 1 + static_cast<std::size_t>(std::ranges::count(before, '\n'));
    const std::size_t lineBreak = before.rfind('\n');
    const std::string_view rest =
        text.substr(lineBreak == std::string_view::npos ? 0 : lineBreak + 1);
    std::string quoted(Trimmed(rest.substr(0, rest.find('\n'))).substr(0, quotedChars));
    std::ranges::replace_if(
        quoted, [](char c) { return c < ' ' || c > '~'; }, '?');
    return {line, std::move(quoted)};
}

} // namespace

bool IsCallsignCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/';
}

std::string CountryFileKey(std::string_view text) {
    std::string key(text);
    std::ranges::transform(key, key.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return key;
}

CountryFileLoad DecodeCountryFile(std::string_view text, std::string_view name) {
    try {
        return {std::make_shared<const CountryTable>(Decoder(text).decode()), {}};
    } catch (const Broken& broken) {
        const auto [line, quoted] = LineAt(text, broken.at);
        return {nullptr, text::FormatText(text::TextId::countryFileBroken, name, line, quoted)};
    }
}

CountryFileLoad LoadCountryFile(const std::filesystem::path& path) {
    const std::string name = base::Utf8Path(path);
    const profile::WholeFile file = profile::ReadWholeFile(path);
    switch (file.status) {
    case profile::WholeFile::Status::absent:
        return {nullptr, text::FormatText(text::TextId::countryFileMissing, name)};
    case profile::WholeFile::Status::unreadable:
        return {nullptr,
                text::FormatText(text::TextId::countryFileUnreadable, name, file.error.message())};
    case profile::WholeFile::Status::read:
        break;
    }
    CountryFileLoad load = DecodeCountryFile(file.bytes, name);
    if (load.table) {
        base::log::Info(geoLog) << "country file " << name << ": " << load.table->entities.size()
                                << " entities";
    }
    return load;
}

CountryFileLoad SharedCountryFile(const std::filesystem::path& path) {
    struct Decoded {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        std::shared_ptr<const CountryTable> table;
    };
    static std::mutex mutex;
    static std::map<std::filesystem::path, Decoded> decoded;
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    const std::filesystem::file_time_type modified =
        std::filesystem::last_write_time(path, timeError);
    const bool stamped = !sizeError && !timeError;
    const std::lock_guard lock(mutex);
    if (const auto found = decoded.find(path); stamped && found != decoded.end() &&
                                               found->second.size == size &&
                                               found->second.modified == modified) {
        return {found->second.table, {}};
    }
    CountryFileLoad load = LoadCountryFile(path);
    if (load.table && stamped) {
        decoded.insert_or_assign(path, Decoded{size, modified, load.table});
    }
    return load;
}

std::filesystem::path CountryFilePath(const std::filesystem::path& executable,
                                      const std::filesystem::path& profile) {
    const std::filesystem::path beside = profile.parent_path() / countryFileName;
    std::error_code ignored;
    if (std::filesystem::exists(beside, ignored)) {
        return beside;
    }
    return ProgramDataPath(executable, std::filesystem::path("country-files") / countryFileName);
}

std::filesystem::path CountryFilePath() {
    const std::filesystem::path executable = profile::CurrentExecutablePath();
    return CountryFilePath(executable, profile::ResolveProfilePath(executable));
}

} // namespace quelvo::geo
