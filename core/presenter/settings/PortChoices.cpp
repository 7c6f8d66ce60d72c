#include "presenter/settings/PortChoices.h"

#include "link/PortTable.h"
#include "text/TextFormat.h"

#include <map>

namespace quelvo::presenter {

std::vector<PortChoice> PortChoices(const profile::Profile& profile) {
    const std::map<std::string, std::string> descriptions = link::PortDescriptions(profile);
    std::vector<PortChoice> choices;
    for (int number = 1; number <= comPortCount; ++number) {
        std::string name = link::PortName(number);
        const auto description = descriptions.find(name);
        std::string shown =
            description == descriptions.end()
                ? name
                : text::FormatText(text::TextId::settingsPortWithDevice, name, description->second);
        choices.push_back({std::move(name), std::move(shown)});
    }
    return choices;
}

} // namespace quelvo::presenter
