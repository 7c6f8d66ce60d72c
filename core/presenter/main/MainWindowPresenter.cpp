#include "presenter/main/MainWindowPresenter.h"

#include "control/LearnedMotion.h"
#include "dialog/MainTemplate.h"
#include "link/PortTable.h"
#include "model/EquationProfile.h"
#include "presenter/main/HelpFile.h"
#include "presenter/main/ProgramInfo.h"
#include "presenter/main/WindowTitle.h"
#include "presenter/map/FileStamp.h"
#include "presenter/map/StationMaps.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/TextEncoding.h"
#include "rotator/RotatorResult.h"
#include "rotator/hamlib/ControllerPlaceOf.h"
#include "station/ParkBearing.h"
#include "station/Presets.h"
#include "station/StationPlace.h"
#include "text/CurrentLanguage.h"
#include "text/Texts.h"
#include "web/PictureSize.h"
#include "web/SvgMap.h"
#include "web/SvgTextMetrics.h"
#include "web/WebSettings.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>

namespace quelvo::presenter {

namespace {

// The driver's timers: all end when the driver changes and when the window closes.
constexpr std::array allTimers{
    control::TimerId::poll,      control::TimerId::versionRequest, control::TimerId::infoRequest,
    control::TimerId::nudge,     control::TimerId::risingWatch,    control::TimerId::fallingWatch,
    control::TimerId::stall,     control::TimerId::preciseWatch,   control::TimerId::reconnect,
    control::TimerId::heartbeat, control::TimerId::tracking,       control::TimerId::bodyTracking,
};

// A reply line is kept with its line ending; the box shows it without.
std::string_view LineForBox(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

MainWindowPresenter::MainWindowPresenter(Ports ports)
    : profile_(ports.profile), view_(ports.view), shell_(ports.shell), dialogs_(ports.dialogs),
      messages_(ports.messages), timers_(ports.timers), executable_(std::move(ports.executable)),
      readerEvents_(
          ports.dispatcher,
          {
              [this](const std::string& text) { view_.setText(dialog::mainId::direction, text); },
              [this](const std::string& text) {
                  vLineText_ = text;
                  view_.setText(dialog::mainId::vLine, LineForBox(text));
              },
              [this](const std::string& text) {
                  rLineText_ = text;
                  view_.setText(dialog::mainId::rLine, LineForBox(text));
              },
              [this](link::LinkState) { showLinkState(); },
          }),
      link_(profile_, state_, readerEvents_, messages_),
      controller_(state_, link_, timers_, profile_, messages_),
      poll_(state_, link_, timers_, profile_, messages_, *this),
      preciseGoTo_(state_, link_, timers_, profile_, messages_, controller_,
                   [this](std::string_view text) { showStatus(text); }),
      unitRotator_(controller_, state_, link_, profile_,
                   std::string(programName) + " " + std::string(programVersion),
                   [this](const std::string& text) { showStatus(text); }),
      stepping_(rotator_, timers_, profile_),
      tracker_(stepping_, timers_, messages_, profile_, [this] { return clock_(); }),
      secretHasher_(ports.dispatcher, SecretHasher::DefaultHash()) {}

MainWindowPresenter::~MainWindowPresenter() {
    shutdown();
}

void MainWindowPresenter::setDeviceOverride(const std::string& portName,
                                            const std::filesystem::path& device) {
    deviceOverride_.emplace(portName, device);
    link_.setDeviceOverride(portName, device);
}

void MainWindowPresenter::start() {
    // Creation.
    shell_.place(ReadPlacement(profile_));
    state_.motionState = control::stopped;

    // Initialisation.
    dialogs_.useStation(station::ReadStationSettings(profile_));
    setMapSelector(state_.mapIndex);
    shell_.showWindow();
    running_ = true;
    vLineText_.clear();
    rLineText_.clear();
    state_.mapIndex = profile_.readInt(profile::keys::mapIndex);
    state_.comPortNumber = profile_.readInt(profile::keys::comPort);
    startDriver(rotator::ReadRotatorSettings(profile_));
    if (!running_) {
        // Closed while the failure message waited for the operator.
        return;
    }
    model::LoadCompensationEquation(state_.equation, profile_);
    state_.currentBearing = 0;
    state_.drawnBearing = 0;
    eraseBackground_ = true;
    setMapSelector(static_cast<int>(MapSlot(state_.mapIndex)));
    if (!hamlib_) {
        poll_.startRequests();
    }
    applyMapCaptions();
    if (maps_ != nullptr) {
        timers_.setTimer(control::TimerId::greyLine, StationMaps::overlayRenewal);
    }
    startNetworkServer();
    startWebServer();
    view_.focus(dialog::mainDialogControls.front().id);
}

void MainWindowPresenter::startDriver(const rotator::RotatorSettings& settings) {
    if (settings.driver == rotator::Driver::hamlib && makeControllerLink_) {
        rotator::HamlibRotator::Views views{
            [this](std::string_view text) { view_.setText(dialog::mainId::direction, text); },
            [this](std::string_view text) {
                vLineText_ = text;
                view_.setText(dialog::mainId::vLine, text);
            },
            [this](std::string_view text) {
                rLineText_ = text;
                view_.setText(dialog::mainId::rLine, text);
            },
            [this](std::string_view text) { showStatus(text); },
            [this] { showLinkState(); },
        };
        const rotator::PlaceOrError place = rotator::ControllerPlaceOf(profile_, settings);
        hamlib_ = std::make_unique<rotator::HamlibRotator>(
            rotator::HamlibRotator::Ports{state_, timers_, messages_, *this, profile_,
                                          std::move(views), makeControllerLink_},
            place.place.value_or(
                rotator::ControllerPlace{settings.model, settings.port, settings.speed}),
            settings.offset, unitRotator_.info());
        rotator_.use(*hamlib_);
        if (place.place) {
            hamlib_->start();
        } else {
            hamlib_->startUnusable(place.error);
        }
        showLinkState();
        return;
    }
    rotator_.use(unitRotator_);
    poll_.start();
    link_.OpenConfiguredPort(state_.comPortNumber);
    if (!running_) {
        return;
    }
    showLinkState();
    if (link_.portIsOpen()) {
        controller_.OnStop();
    }
    timers_.setTimer(control::TimerId::reconnect, link::SerialLink::reconnectInterval);
    timers_.setTimer(control::TimerId::heartbeat, link::WindowWatchdog::heartbeatInterval);
}

void MainWindowPresenter::stopDriver() {
    stopRotator();
    if (hamlib_) {
        rotator_.use(unitRotator_);
        hamlib_.reset();
    }
    for (const control::TimerId id : allTimers) {
        timers_.killTimer(id);
    }
    link_.close();
}

void MainWindowPresenter::stopRotator() {
    endTracking();
    stepping_.endStream();
    if (hamlib_) {
        // A stop, then the controller is closed.
        hamlib_->shutdown();
    } else {
        controller_.OnStop();
    }
}

void MainWindowPresenter::useRotatorSettings() {
    // No server thread may call the driver while it changes.
    if (server_ != nullptr) {
        server_->close();
    }
    if (udp_ != nullptr) {
        udp_->close();
    }
    stopDriver();
    startDriver(rotator::ReadRotatorSettings(profile_));
    if (!running_) {
        // Closed while the failure message waited for the operator.
        return;
    }
    if (!hamlib_) {
        poll_.startRequests();
    }
    startNetworkServer();
}

void MainWindowPresenter::shutdown() {
    if (!running_) {
        return;
    }
    running_ = false;
    stopRotator();
    if (const auto outer = shell_.restoredPlacement()) {
        WritePlacement(profile_, *outer);
    }
    for (const control::TimerId id : allTimers) {
        timers_.killTimer(id);
    }
    timers_.killTimer(control::TimerId::greyLine);
    if (web_ != nullptr) {
        web_->close();
    }
    if (server_ != nullptr) {
        server_->close();
    }
    if (udp_ != nullptr) {
        udp_->close();
    }
    link_.close();
    // A password accepted just before the window closed is still stored.
    secretHasher_.finish();
}

void MainWindowPresenter::onButton(int id) {
    endTracking();
    switch (id) {
    case dialog::mainId::left:
        commands_.move(rotator::moveLeft);
        break;
    case dialog::mainId::stop:
        commands_.stop();
        break;
    case dialog::mainId::right:
        commands_.move(rotator::moveRight);
        break;
    case dialog::mainId::settings:
        dialogs_.openSettings(settingsWindowCalls());
        break;
    case dialog::mainId::nudgeLeft:
        commands_.nudge(rotator::moveLeft);
        break;
    case dialog::mainId::nudgeRight:
        commands_.nudge(rotator::moveRight);
        break;
    case dialog::mainId::help:
        openHelp();
        break;
    default:
        break;
    }
}

bool MainWindowPresenter::onKey(Key key) {
    if (key == Key::escape) {
        commands_.stop();
    }
    return true;
}

void MainWindowPresenter::onTimer(control::TimerId id) {
    if (stepping_.onTimer(id) || tracker_.onTimer(id) || (hamlib_ && hamlib_->onTimer(id))) {
        return;
    }
    switch (id) {
    case control::TimerId::reconnect:
        link_.onReconnectTimer();
        return;
    case control::TimerId::heartbeat:
        link_.windowAnswered();
        return;
    case control::TimerId::greyLine:
        if (maps_ != nullptr && maps_->renewOverlay()) {
            requestRepaint(false);
        }
        return;
    default:
        break;
    }
    if (!poll_.OnTimer(id) && !controller_.OnTimer(id)) {
        preciseGoTo_.OnTimer(id);
    }
}

std::string MainWindowPresenter::onClick(PixelPoint point) {
    const auto bearing = ClickBearing(point, {state_.drawnMapWidth, state_.drawnMapHeight});
    if (!bearing) {
        return {};
    }
    return commands_.goTo(*bearing);
}

void MainWindowPresenter::onMapSelected(int index) {
    state_.mapIndex = index;
    requestRepaint(true);
    profile_.writeInt(profile::keys::mapIndex, index);
}

std::vector<MenuItem> MainWindowPresenter::menu() const {
    std::optional<bool> greyLine;
    if (maps_ != nullptr) {
        const station::GeneratedMapSettings& map =
            maps_->settings().maps.at(MapSlot(state_.mapIndex));
        if (map.generate) {
            greyLine = map.greyLine;
        }
    }
    return MainWindowMenuItems(station::ReadPresets(profile_), text::CurrentLanguage(), greyLine,
                               tracker_.following());
}

void MainWindowPresenter::onMenu(MenuId id, int preset) {
    switch (id) {
    case MenuId::about:
        dialogs_.openAbout();
        break;
    case MenuId::networkSettings:
        editNetworkSettings();
        break;
    case MenuId::webSettings:
        editWebSettings();
        break;
    case MenuId::rotatorSettings:
        editRotatorSettings();
        break;
    case MenuId::calibrationPlot:
        dialogs_.showCalibrationPlot();
        break;
    case MenuId::station:
        editStation();
        break;
    case MenuId::turnToPlace:
        turnToPlace();
        break;
    case MenuId::preciseGoTo:
        editPrecise();
        break;
    case MenuId::greyLine:
        switchGreyLine();
        return;
    case MenuId::park:
        park();
        break;
    case MenuId::trackSun:
        toggleTracking(astro::Body::sun);
        break;
    case MenuId::trackMoon:
        toggleTracking(astro::Body::moon);
        break;
    case MenuId::preset:
        turnToPreset(preset);
        break;
    case MenuId::presets:
        editPresets();
        break;
    case MenuId::language:
        useLanguage(static_cast<text::Language>(preset));
        break;
    }
}

void MainWindowPresenter::toggleTracking(astro::Body body) {
    if (tracker_.following() == body) {
        endTracking();
        return;
    }
    trackBody(body);
}

void MainWindowPresenter::trackBody(astro::Body body) {
    const auto station = station::FindStationPlace(station::ReadStationSettings(profile_));
    if (!station) {
        messages_.showWarning(text::Text(text::TextId::noStation));
        return;
    }
    tracker_.start(body, station->place, 0.0);
    showLinkState();
}

void MainWindowPresenter::endTracking() {
    if (tracker_.following()) {
        tracker_.stop();
        showLinkState();
    }
}

void MainWindowPresenter::useLanguage(text::Language language) {
    text::UseLanguage(language);
    profile_.writeText(profile::keys::uiLanguage, text::CodeOfLanguage(language));
    shell_.showTexts();
    dialogs_.showLanguage();
    showLinkState();
    requestRepaint(true);
}

void MainWindowPresenter::onMapAreaChanged() {
    requestRepaint(true);
}

void MainWindowPresenter::onNetworkClients(int count) {
    networkClients_ = count;
    showLinkState();
}

void MainWindowPresenter::onGeneratedMapFailed(std::string_view detail) {
    messages_.showWarningWithDetail(text::Text(text::TextId::generatedMapFailed), detail);
    requestRepaint(true);
}

MapSource MainWindowPresenter::mapSource(PixelSize client) {
    if (maps_ != nullptr) {
        if (const DrawnMap* generated = maps_->mapToShow(state_.mapIndex, client)) {
            return {generated, {}, maps_->overlayToShow()};
        }
    }
    return {nullptr, mapFileName()};
}

MapPaint MainWindowPresenter::paint(PixelSize client, std::optional<PixelSize> picture) {
    const MapPaint plan = PlanMapPaint(client, picture, state_.mapIndex,
                                       state_.currentBearing.load(), eraseBackground_, profile_);
    if (picture) {
        state_.drawnMapWidth = plan.pictureSize.width;
        state_.drawnMapHeight = plan.pictureSize.height;
        eraseBackground_ = false;
    }
    return plan;
}

SettingsWindowCalls MainWindowPresenter::settingsWindowCalls() {
    return {
        [this] { showMapSelection(); }, [this] { takeMapSelection(); },
        [this] { reopenPort(); },       [this] { restartPoll(); },
        [this] { applyMapCaptions(); }, [this] { requestRepaint(true); },
    };
}

void MainWindowPresenter::showMapSelection() {
    setMapSelector(state_.mapIndex);
}

void MainWindowPresenter::takeMapSelection() {
    state_.mapIndex = mapSelectorIndex();
}

void MainWindowPresenter::reopenPort() {
    // The unit's port is not the Hamlib rotator's, which stays as it is.
    if (hamlib_) {
        return;
    }
    link_.OpenConfiguredPort(state_.comPortNumber);
    // Another port that opens as the old one did changes no state, only the title.
    showLinkState();
}

void MainWindowPresenter::restartPoll() {
    if (hamlib_) {
        hamlib_->restartPoll();
        return;
    }
    poll_.start();
}

void MainWindowPresenter::applyMapCaptions() {
    for (std::size_t index = 0; index < dialog::mapButtonIds.size(); ++index) {
        const std::string text = profile_.readText(profile::keys::mapCaption.at(index));
        view_.setText(dialog::mapButtonIds[index],
                      profile::CutUtf8(text, profile::keys::mapCaptionMaxBytes));
    }
}

void MainWindowPresenter::requestRepaint(bool eraseBackground) {
    eraseBackground_ = eraseBackground;
    shell_.repaint();
    showRemoteState();
}

void MainWindowPresenter::setMapSelector(int index) {
    for (std::size_t i = 0; i < dialog::mapButtonIds.size(); ++i) {
        view_.setChecked(dialog::mapButtonIds[i], static_cast<int>(i) == index);
    }
}

int MainWindowPresenter::mapSelectorIndex() const {
    for (std::size_t i = 0; i < dialog::mapButtonIds.size(); ++i) {
        if (view_.checked(dialog::mapButtonIds[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MainWindowPresenter::showLinkState() {
    if (hamlib_) {
        title_ = WindowTitle(hamlib_->modelText(), std::filesystem::path(hamlib_->place().path),
                             hamlib_->linkState(), networkClients_, udpListening_, hamlib_->fault(),
                             tracker_.following(), webWatchers_);
        shell_.setTitle(title_);
        showRemoteState();
        return;
    }
    const std::string portName = link::PortName(state_.comPortNumber + 1);
    std::optional<std::filesystem::path> device;
    if (deviceOverride_ && deviceOverride_->first == portName) {
        device = deviceOverride_->second;
    } else {
        device = link::PortDevice(profile_, portName);
    }
    title_ = WindowTitle(portName, device, link_.state(), networkClients_, udpListening_, {},
                         tracker_.following(), webWatchers_);
    shell_.setTitle(title_);
    showRemoteState();
}

void MainWindowPresenter::showStatus(std::string_view text) {
    view_.setText(dialog::mainId::status, text);
}

void MainWindowPresenter::startNetworkServer() {
    const net::NetworkSettings settings = net::ReadNetworkSettings(profile_);
    if (server_ != nullptr) {
        server_->close();
        if (settings.enabled && !server_->listen(settings)) {
            messages_.showWarningWithDetail(text::Text(text::TextId::networkServerFailed),
                                            server_->errorText());
        }
    }
    // Closed while the failure message waited for the operator.
    if (udp_ != nullptr && running_) {
        udp_->close();
        const bool wanted = settings.n1mm.enabled || settings.pstUdp.enabled;
        if (wanted && !udp_->listen(settings)) {
            messages_.showWarningWithDetail(text::Text(text::TextId::udpListenerFailed),
                                            udp_->errorText());
        }
        if (udp_->listening() != udpListening_) {
            udpListening_ = udp_->listening();
            showLinkState();
        }
    }
}

void MainWindowPresenter::startWebServer() {
    if (web_ == nullptr) {
        return;
    }
    web_->close();
    webWatchers_.reset();
    const web::WebSettings settings = web::ReadWebSettings(profile_);
    if (settings.enabled) {
        if (web_->listen(settings)) {
            webWatchers_ = 0;
        } else {
            messages_.showWarningWithDetail(text::Text(text::TextId::webServerFailed),
                                            web_->errorText());
        }
    }
    readWebPresets();
    showLinkState();
}

void MainWindowPresenter::restartWebServer() {
    if (running_) {
        startWebServer();
    }
}

void MainWindowPresenter::onWebWatchers(int count) {
    if (webWatchers_ && *webWatchers_ != count) {
        webWatchers_ = count;
        showLinkState();
    }
}

void MainWindowPresenter::readWebPresets() {
    webPresets_.clear();
    const station::Presets presets = station::ReadPresets(profile_);
    for (std::size_t index = 0; index < presets.size(); ++index) {
        if (station::IsSet(presets[index])) {
            webPresets_.push_back(
                {static_cast<int>(index) + 1, station::PresetLabel(presets[index])});
        }
    }
    webPark_ = station::ReadParkBearing(profile_).has_value();
}

void MainWindowPresenter::showRemoteState() {
    if (web_ == nullptr || !webWatchers_) {
        return;
    }
    web::RemoteState state;
    state.bearing = commands_.bearing();
    const link::LinkState link = hamlib_ ? hamlib_->linkState() : link_.state();
    state.link = link == link::LinkState::open           ? "open"
                 : link == link::LinkState::disconnected ? "reconnecting"
                                                         : "closed";
    state.title = title_;
    state.turning = commands_.turning();
    state.target = webCommands_.target();
    state.presets = webPresets_;
    state.park = webPark_;
    state.map = static_cast<int>(MapSlot(state_.mapIndex)) + 1;
    web_->show(state);
}

web::MapDrawing MainWindowPresenter::webMapDrawing() const {
    // The same scene however wide the window: the page scales it to the browser.
    constexpr int side = 600;
    const geo::MapScene blank{side, 12, {}};
    if (maps_ != nullptr) {
        if (auto spec = maps_->specFor(state_.mapIndex, side)) {
            char key[160];
            std::snprintf(key, sizeof key, "station %.6f %.6f %.0f", spec->station.lat,
                          spec->station.lon, spec->radiusKm);
            return {key + spec->name + " " + spec->locator, [spec = *spec, blank] {
                        const geo::StationMapScene drawn =
                            geo::DrawStationMap(spec, web::SvgTextMetrics{});
                        return web::MapSceneSvg(drawn.scene ? *drawn.scene : blank);
                    }};
        }
    }
    const std::filesystem::path file = mapFileName();
    const std::optional<FileStamp> stamp = StampOf(file);
    if (!stamp) {
        return {"blank", [blank] { return web::MapSceneSvg(blank); }};
    }
    const auto modified = stamp->modified.time_since_epoch().count();
    return {"picture " + file.string() + " " + std::to_string(stamp->size) + " " +
                std::to_string(modified),
            [file, blank] {
                std::ifstream in(file, std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(in), {}};
                const auto size = web::JpegSize(bytes);
                return size ? web::PictureSvg(size->width, size->height, "image/jpeg", bytes)
                            : web::MapSceneSvg(blank);
            }};
}

void MainWindowPresenter::openHelp() {
    const text::Language language = text::CurrentLanguage();
    const auto file = HelpFilePath(HelpFolder(executable_, language), language);
    std::error_code error;
    if (!std::filesystem::exists(file, error) || !shell_.openFile(file)) {
        messages_.showWarning(text::Text(text::TextId::helpFailed));
    }
}

void MainWindowPresenter::editNetworkSettings() {
    const auto chosen = dialogs_.chooseNetworkSettings(net::ReadNetworkSettings(profile_));
    if (!chosen) {
        return;
    }
    net::WriteNetworkSettings(profile_, *chosen);
    if (running_) {
        startNetworkServer();
    }
}

void MainWindowPresenter::editWebSettings() {
    const auto chosen = dialogs_.chooseWebSettings(web::ReadWebSettings(profile_));
    if (!chosen) {
        return;
    }
    // The hashes as stored now: one handed over while the dialog was open stays.
    web::WebSettings values = chosen->values;
    const web::WebSettings stored = web::ReadWebSettings(profile_);
    values.passwordHash = stored.passwordHash;
    values.apiKeyHash = stored.apiKeyHash;
    web::WriteWebSettings(profile_, values);
    if (chosen->newPassword.empty() && chosen->newApiKey.empty()) {
        restartWebServer();
        return;
    }
    secretHasher_.hash({chosen->newPassword, chosen->newApiKey},
                       [this](const SecretHasher::Hashes& hashes) {
                           // The other values are in force either way.
                           if (hashes.failed) {
                               messages_.showWarning(text::Text(text::TextId::webSecretNotStored));
                           }
                           if (!hashes.password.empty()) {
                               profile_.writeText(profile::keys::webPassword, hashes.password);
                           }
                           if (!hashes.apiKey.empty()) {
                               profile_.writeText(profile::keys::webApiKey, hashes.apiKey);
                           }
                           restartWebServer();
                       });
}

void MainWindowPresenter::editRotatorSettings() {
    const rotator::RotatorSettings now = rotator::ReadRotatorSettings(profile_);
    const auto chosen = dialogs_.chooseRotatorSettings(now);
    // The same settings leave the rotator running as it is.
    if (!chosen || *chosen == now) {
        return;
    }
    rotator::WriteRotatorSettings(profile_, *chosen);
    useRotatorSettings();
}

void MainWindowPresenter::editPrecise() {
    const auto chosen = dialogs_.choosePrecise(profile_.readInt(profile::keys::precise) != 0,
                                               control::LoadLearnedMotion(profile_));
    if (chosen) {
        profile_.writeInt(profile::keys::precise, *chosen ? 1 : 0);
    }
}

void MainWindowPresenter::editStation() {
    const auto chosen = dialogs_.chooseStation();
    if (!chosen) {
        return;
    }
    station::WriteStationSettings(profile_, *chosen);
    dialogs_.useStation(*chosen);
    applyMapCaptions();
    requestRepaint(true);
}

void MainWindowPresenter::switchGreyLine() {
    if (maps_ == nullptr) {
        return;
    }
    station::StationSettings settings = maps_->settings();
    bool& greyLine = settings.maps.at(MapSlot(state_.mapIndex)).greyLine;
    greyLine = !greyLine;
    station::WriteStationSettings(profile_, settings);
    dialogs_.useStation(settings);
    requestRepaint(false);
}

void MainWindowPresenter::turnToPlace() {
    if (!dialogs_.stationKnown()) {
        messages_.showWarning(text::Text(text::TextId::noStation));
        return;
    }
    if (const auto bearing = dialogs_.chooseBearingToPlace()) {
        commands_.goTo(*bearing);
    }
}

void MainWindowPresenter::park() {
    // The same turn as a client's park, with the status it shows.
    if (commands_.park() == rotator::rprtNotAvailable) {
        messages_.showWarning(text::Text(text::TextId::noParkPosition));
    }
}

void MainWindowPresenter::turnToPreset(int index) {
    const station::Presets presets = station::ReadPresets(profile_);
    if (index < 0 || static_cast<std::size_t>(index) >= presets.size()) {
        return;
    }
    std::optional<geo::LatLon> station;
    if (const auto found = station::FindStationPlace(station::ReadStationSettings(profile_))) {
        station = found->place;
    }
    const station::PresetBearing target =
        station::BearingOfPreset(presets[static_cast<std::size_t>(index)], station);
    if (!target.bearing) {
        messages_.showWarning(target.error);
        return;
    }
    commands_.goTo(*target.bearing);
}

void MainWindowPresenter::editPresets() {
    if (const auto chosen = dialogs_.choosePresets(ReadPresetsValues(profile_))) {
        WritePresetsValues(profile_, *chosen);
        readWebPresets();
        showRemoteState();
    }
}

} // namespace quelvo::presenter
