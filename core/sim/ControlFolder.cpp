#include "sim/ControlFolder.h"

#include <optional>
#include <set>
#include <string_view>
#include <system_error>

namespace quelvo::sim {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view hangUpRequest = "hang-up";
constexpr std::string_view reappearRequest = "reappear";
constexpr std::string_view onSuffix = "-on";
constexpr std::string_view offSuffix = "-off";

// The fault a request file switches, and which way.
std::optional<std::pair<Fault, bool>> FaultRequest(std::string_view name) {
    for (const bool on : {true, false}) {
        const std::string_view suffix = on ? onSuffix : offSuffix;
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            if (const std::optional<Fault> fault =
                    FaultNamed(name.substr(0, name.size() - suffix.size()))) {
                return std::pair{*fault, on};
            }
        }
    }
    return std::nullopt;
}

} // namespace

ControlOutcome ServeControlFolder(const fs::path& folder, SimulatedUnit& unit) {
    std::error_code error;
    std::set<std::string> names;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.insert(entry->path().filename().string());
    }
    auto done = [&](std::string_view name) { fs::remove(folder / name, error); };

    ControlOutcome outcome;
    for (const std::string& name : names) {
        if (const auto request = FaultRequest(name)) {
            unit.setFault(request->first, request->second);
            done(name);
        }
    }
    if (names.contains(std::string(hangUpRequest))) {
        unit.hangUp();
        outcome.hungUp = true;
        done(hangUpRequest);
    }
    if (names.contains(std::string(reappearRequest))) {
        outcome.reappeared = unit.reappear();
        if (!outcome.reappeared) {
            outcome.error = unit.errorText();
        }
        done(reappearRequest);
    }
    return outcome;
}

} // namespace quelvo::sim
