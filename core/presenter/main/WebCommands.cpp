#include "presenter/main/WebCommands.h"

#include "geo/Paths.h"
#include "geo/PlaceText.h"
#include "profile/Profile.h"
#include "rotator/Rotator.h"
#include "station/Presets.h"
#include "station/StationPlace.h"
#include "station/StationSettings.h"
#include "text/Texts.h"

#include <utility>

namespace quelvo::presenter {

namespace {

web::CommandResult Refused(std::string text) {
    return {std::move(text), true};
}

int RotatorDirection(web::Direction direction) {
    return direction == web::Direction::left ? rotator::moveLeft : rotator::moveRight;
}

} // namespace

WebCommands::WebCommands(rotator::Rotator& rotator, profile::Profile& profile,
                         MapDrawingOf mapDrawing)
    : rotator_(rotator), profile_(profile), mapDrawing_(std::move(mapDrawing)) {}

web::CommandResult WebCommands::goTo(double bearing) {
    std::string status = rotator_.goTo(bearing);
    target_ = rotator_.turning() ? std::optional<double>(bearing) : std::nullopt;
    return {std::move(status)};
}

web::CommandResult WebCommands::turnTo(double bearing) {
    return goTo(bearing);
}

web::CommandResult WebCommands::turnToPlace(const std::string& place) {
    const auto station = station::FindStationPlace(station::ReadStationSettings(profile_));
    if (!station) {
        return Refused(std::string(text::Text(text::TextId::noStation)));
    }
    const geo::ParsedPlace parsed = geo::ParsePlace(place);
    if (!parsed.place) {
        return Refused(parsed.error);
    }
    return goTo(geo::PathsTo(station->place, *parsed.place).shortBearing);
}

web::CommandResult WebCommands::stop() {
    target_.reset();
    rotator_.stop();
    return {};
}

web::CommandResult WebCommands::park() {
    target_.reset();
    if (rotator_.park() == rotator::rprtNotAvailable) {
        return Refused(std::string(text::Text(text::TextId::noParkPosition)));
    }
    return {};
}

web::CommandResult WebCommands::preset(int index) {
    const station::Presets presets = station::ReadPresets(profile_);
    if (index < 1 || static_cast<std::size_t>(index) > presets.size()) {
        return Refused(std::string(text::Text(text::TextId::webBadRequest)));
    }
    std::optional<geo::LatLon> station;
    if (const auto found = station::FindStationPlace(station::ReadStationSettings(profile_))) {
        station = found->place;
    }
    const station::PresetBearing target =
        station::BearingOfPreset(presets[static_cast<std::size_t>(index - 1)], station);
    if (!target.bearing) {
        return Refused(target.error);
    }
    return goTo(*target.bearing);
}

web::CommandResult WebCommands::move(web::Direction direction) {
    target_.reset();
    rotator_.move(RotatorDirection(direction));
    return {};
}

web::CommandResult WebCommands::nudge(web::Direction direction) {
    target_.reset();
    rotator_.nudge(RotatorDirection(direction));
    return {};
}

std::optional<double> WebCommands::target() const {
    return rotator_.turning() ? target_ : std::nullopt;
}

} // namespace quelvo::presenter
