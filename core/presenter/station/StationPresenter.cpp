#include "presenter/station/StationPresenter.h"

#include "base/Trim.h"
#include "dialog/StationTemplate.h"
#include "geo/Locator.h"
#include "geo/MapRadius.h"
#include "geo/PlaceText.h"
#include "model/NumberText.h"
#include "profile/ProfileKeys.h"
#include "profile/TextEncoding.h"
#include "station/StationPlace.h"
#include "text/TextFormat.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace quelvo::presenter {

namespace id = dialog::stationId;

namespace {

// The locator shown for a place typed as lat/lon: subsquares, as operators exchange them.
constexpr int shownLocatorCharacters = 6;
constexpr int placeDecimals = 4;
constexpr int radiusStepKm = 100;

} // namespace

StationPresenter::StationPresenter(dialog::DialogView& view, const station::StationSettings& values,
                                   SkyClock clock)
    : view_(view), clock_(std::move(clock)) {
    view_.setText(id::name, values.name);
    view_.setText(id::locator, values.locator);
    view_.setText(id::latitude, values.latitude);
    view_.setText(id::longitude, values.longitude);
    for (const int radius : id::radius) {
        view_.setRange(radius, geo::smallestRadiusKm, geo::largestRadiusKm, radiusStepKm);
    }
    setMapRows(values.maps);
    view_.setText(id::error, "");
    newStation_ = !hasStation();
    showComputedPlaces();
}

std::string StationPresenter::entry(int control) const {
    return std::string(base::Trim(view_.text(control), base::typedBlanks));
}

bool StationPresenter::hasStation() const {
    return !entry(id::locator).empty() || !entry(id::latitude).empty() ||
           !entry(id::longitude).empty();
}

void StationPresenter::changed(int control) {
    if (control != id::locator && control != id::latitude && control != id::longitude) {
        return;
    }
    showComputedPlaces();
    offerNewStationMaps();
}

void StationPresenter::setMapRows(const std::array<station::GeneratedMapSettings, 3>& maps) {
    for (std::size_t i = 0; i < maps.size(); ++i) {
        view_.setChecked(id::generate[i], maps[i].generate);
        view_.setText(id::radius[i], std::to_string(maps[i].radiusKm));
        view_.setText(id::caption[i], maps[i].caption);
        view_.setChecked(id::greyLine[i], maps[i].greyLine);
    }
}

void StationPresenter::offerNewStationMaps() {
    if (newStation_ && hasStation()) {
        newStation_ = false;
        setMapRows(station::NewStationMaps());
    }
}

void StationPresenter::showComputedPlaces() {
    const std::string locator = entry(id::locator);
    const geo::ParsedPlace fromLocator = geo::ParseLocator(locator);
    view_.setText(
        id::locatorCentre,
        locator.empty() || !fromLocator.place
            ? std::string()
            : text::FormatText(text::TextId::stationLocatorCentre,
                               model::FixedText(fromLocator.place->lat, placeDecimals).c_str(),
                               model::FixedText(fromLocator.place->lon, placeDecimals).c_str()));
    const geo::ParsedPlace fromLatLon = geo::ParseLatLon(entry(id::latitude), entry(id::longitude));
    view_.setText(
        id::latLonLocator,
        !fromLatLon.place
            ? std::string()
            : text::FormatText(
                  text::TextId::stationLatLonLocator,
                  geo::LatLonToLocator(*fromLatLon.place, shownLocatorCharacters).c_str()));
    showSky();
}

void StationPresenter::showSky() {
    std::optional<geo::LatLon> place;
    if (const auto found = station::FindStationPlace(settings())) {
        place = found->place;
    }
    if (skyShown_ && place == skyPlace_) {
        return;
    }
    skyShown_ = true;
    skyPlace_ = place;
    const auto now = clock_.now();
    for (const auto& [control, body] :
         {std::pair{id::sun, astro::Body::sun}, std::pair{id::moon, astro::Body::moon}}) {
        view_.setText(control, place ? SkyText(body, *place, now, clock_) : std::string());
    }
}

station::StationSettings StationPresenter::settings() const {
    station::StationSettings values;
    values.name = entry(id::name);
    values.locator = entry(id::locator);
    values.latitude = entry(id::latitude);
    values.longitude = entry(id::longitude);
    for (std::size_t i = 0; i < values.maps.size(); ++i) {
        values.maps[i].generate = view_.checked(id::generate[i]);
        values.maps[i].radiusKm = std::clamp(model::TextToInt(view_.text(id::radius[i])),
                                             geo::smallestRadiusKm, geo::largestRadiusKm);
        values.maps[i].caption = std::string(
            profile::CutUtf8(view_.text(id::caption[i]), profile::keys::mapCaptionMaxBytes));
        values.maps[i].greyLine = view_.checked(id::greyLine[i]);
    }
    return values;
}

bool StationPresenter::accept() {
    const station::StationSettings values = settings();
    std::string error;
    int field = 0;
    if (!values.locator.empty()) {
        error = geo::ParseLocator(values.locator).error;
        field = id::locator;
    }
    if (error.empty() && (!values.latitude.empty() || !values.longitude.empty())) {
        error = geo::ParseLatLon(values.latitude, values.longitude).error;
        field = values.latitude.empty() || !geo::ParseLatLon(values.latitude, "0").place
                    ? id::latitude
                    : id::longitude;
    }
    view_.setText(id::error, error);
    if (!error.empty()) {
        view_.focus(field);
        return false;
    }
    return true;
}

} // namespace quelvo::presenter
