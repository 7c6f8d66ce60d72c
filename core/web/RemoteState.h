#pragma once
// What the window shows that the page shows too, as the window's thread hands it over.

#include <optional>
#include <string>
#include <vector>

namespace quelvo::web {

struct RemotePreset {
    int index = 0; // 1..10, as the API names it
    std::string name;
    friend bool operator==(const RemotePreset&, const RemotePreset&) = default;
};

struct RemoteState {
    double bearing = 0;
    // "open", "closed" or "reconnecting".
    std::string link = "closed";
    std::string title;
    bool turning = false;
    std::optional<double> target;
    std::vector<RemotePreset> presets;
    bool park = false;
    // Which map the window shows (1..3): the page draws it again when it changes.
    int map = 1;
    friend bool operator==(const RemoteState&, const RemoteState&) = default;
};

} // namespace quelvo::web
