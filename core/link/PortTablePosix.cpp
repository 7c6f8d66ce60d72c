/*
 * Joins two sources into the port list: the profile's numbered entries and the serial devices
 * found in sysfs. Enumeration loads the entries, matches the discovered devices against them,
 * gives the unmatched ones free numbers and lists the names whose device exists. A number the
 * profile refuses goes into a process-wide store behind a mutex, which later enumerations and
 * device lookups merge back in. Devices are compared by what they resolve to, so a by-id link and
 * its tty node count as one.
 */
#include "link/PortTable.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <tuple>

namespace quelvo::link {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view portPrefix = "COM";

// The number of a key spelled COM<n> in any case; the profile matches keys without regard
// to case, so com3 holds the number 3 as much as COM3 does.
std::optional<long long> NumberOfKey(std::string_view key) {
    if (key.size() <= portPrefix.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < portPrefix.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(key[i])) != portPrefix[i]) {
            return std::nullopt;
        }
    }
    const std::string_view digits = key.substr(portPrefix.size());
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Digits must fill the rest of the key: COM03 gives 3, while COM3x or a number too large for
    // long long gives none.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

bool IsPresent(const fs::path& path) {
    // With the error code passed in, a path that cannot be examined counts as absent instead of
    // throwing.
    std::error_code error;
    return fs::exists(path, error);
}

bool SameDevice(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // Links are followed on both sides, and a path that does not exist matches nothing.
    return fs::equivalent(a, b, error);
}

// A serial_core port whose probe found no UART (the 8250 driver's placeholders) has type 0.
bool IsPlaceholderUart(const fs::path& ttyEntry) {
    std::ifstream type(ttyEntry / "type");
    int value = -1;
    // Without a readable type file the extraction fails and the port is not a placeholder, so
    // drivers that offer no such file keep their devices.
    return type >> value && value == 0;
}

// ttyS2 before ttyS10: by the name's letters, then its number.
std::tuple<std::string, long long, std::string> NaturalKey(const std::string& name) {
    // ttyS10 gives {"ttyS", 10, "ttyS10"}. A name without a final number keeps -1 and sorts before
    // its numbered namesakes; a name of digits alone wraps npos + 1 to 0 and has an empty letter
    // part.
    const auto digitsAt = name.find_last_not_of("0123456789") + 1;
    long long number = -1;
    std::from_chars(name.data() + digitsAt, name.data() + name.size(), number);
    return {name.substr(0, digitsAt), number, name};
}

fs::path StablePath(const fs::path& device, const SystemRoots& roots) {
    std::error_code error;
    std::vector<fs::path> links;
    for (const auto& entry : fs::directory_iterator(roots.dev / "serial" / "by-id", error)) {
        links.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the choice repeatable when several links lead
    // to the same device. With no by-id directory the list is empty and the plain device is
    // returned.
    std::sort(links.begin(), links.end());
    for (const auto& link : links) {
        if (SameDevice(link, device)) {
            return link;
        }
    }
    return device;
}

using PortEntries = std::vector<std::pair<std::string, std::string>>;

// Numbers given to new devices that the profile could not take: kept for the run, per
// profile, so that the port still opens and keeps its number until the program ends.
class NumbersKeptForRun {
public:
    PortEntries entries(const fs::path& profile) const {
        const std::lock_guard lock(mutex_);
        const auto found = kept_.find(profile);
        // The entries are returned as a copy, so the caller can go through them after the lock is
        // released.
        return found == kept_.end() ? PortEntries{} : found->second;
    }
    void keep(const fs::path& profile, std::string name, std::string device) {
        const std::lock_guard lock(mutex_);
        kept_[profile].emplace_back(std::move(name), std::move(device));
    }

private:
    mutable std::mutex mutex_;
    std::map<fs::path, PortEntries> kept_;
};

NumbersKeptForRun& KeptNumbers() {
    static NumbersKeptForRun numbers;
    return numbers;
}

// The profile's table, then the numbers kept for the run that it does not hold (a hand edit
// of the profile takes precedence).
PortEntries PortEntriesOf(const profile::Profile& profile) {
    PortEntries entries = profile.profileSection(profile::keys::portsSection);
    for (auto& kept : KeptNumbers().entries(profile.path())) {
        // A kept entry gives way when the profile holds either its number or its device; otherwise
        // a number or a device could be listed twice.
        const bool taken = std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return NumberOfKey(entry.first) == NumberOfKey(kept.first) ||
                   SameDevice(entry.second, kept.second);
        });
        if (!taken) {
            entries.push_back(std::move(kept));
        }
    }
    return entries;
}

} // namespace

std::vector<fs::path> DiscoverSerialDevices(const SystemRoots& roots) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(roots.sysClassTty, error)) {
        // Virtual terminals and pseudo-terminals have no device behind them.
        if (!IsPresent(entry.path() / "device") || IsPlaceholderUart(entry.path())) {
            continue;
        }
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return NaturalKey(a) < NaturalKey(b);
    });
    std::vector<fs::path> devices;
    for (const auto& name : names) {
        const fs::path device = roots.dev / name;
        // A sysfs entry can exist without its node under dev, and such a port could not be opened.
        if (IsPresent(device)) {
            devices.push_back(StablePath(device, roots));
        }
    }
    return devices;
}

int EnumerateSerialPorts(profile::Profile& profile, const SystemRoots& roots,
                         std::vector<std::string>& list) {
    auto entries = PortEntriesOf(profile);
    std::set<long long> usedNumbers;
    // Entries whose device is absent reserve their numbers too, so an unplugged adapter does not
    // lose its number to a new one.
    for (const auto& [key, device] : entries) {
        if (const auto number = NumberOfKey(key)) {
            usedNumbers.insert(*number);
        }
    }
    long long candidate = 1;
    for (const auto& device : DiscoverSerialDevices(roots)) {
        const bool listed = std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return SameDevice(entry.second, device);
        });
        if (listed) {
            continue;
        }
        // With 1 and 3 in use, two new devices get 2 and 4: the candidate only moves forward, and
        // each number given is marked as used below.
        while (usedNumbers.count(candidate) != 0) {
            ++candidate;
        }
        const std::string name = PortName(candidate);
        if (!profile.WriteProfileString(profile::keys::portsSection, name, device.string())) {
            KeptNumbers().keep(profile.path(), name, device.string());
        }
        usedNumbers.insert(candidate);
        // The new entry joins the table at once, so the list below includes it and a second path
        // to the same device is not numbered again.
        entries.emplace_back(name, device.string());
    }
    list.clear();
    for (const auto& [name, device] : entries) {
        if (IsPresent(device)) {
            list.push_back(name);
        }
    }
    return static_cast<int>(list.size());
}

std::map<std::string, std::string> PortDescriptions(const profile::Profile& profile) {
    std::map<std::string, std::string> devices;
    for (const auto& [name, device] : profile.profileSection(profile::keys::portsSection)) {
        // Of two entries with the same spelling the first stays, as in PortDevice.
        devices.emplace(name, device);
    }
    return devices;
}

std::optional<fs::path> PortDevice(const profile::Profile& profile, const std::string& portName) {
    for (const auto& [name, device] : PortEntriesOf(profile)) {
        if (name == portName) {
            return fs::path(device);
        }
    }
    return std::nullopt;
}

} // namespace quelvo::link
