#include "presenter/main/MainWindowParts.h"

#include "presenter/main/ProgramInfo.h"
#include "profile/ProfilePath.h"
#include "rotator/hamlib/HamlibWorker.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace quelvo::presenter {

MainWindowParts::MainWindowParts(Ports ports)
    : writeWarning_(ports.profile, ports.dispatcher,
                    [&messages = ports.messages](std::string_view text, std::string_view detail) {
                        messages.showWarningWithDetail(text, detail);
                    }),
      stationMaps_(
          std::move(ports.render), ports.dispatcher,
          {[this] { presenter_.onMapAreaChanged(); },
           [this](const std::string& message) { presenter_.onGeneratedMapFailed(message); }}),
      dialogs_(ports.makeDialogs(stationMaps_, presenter_)),
      presenter_({ports.profile, ports.view, ports.shell, *dialogs_, ports.messages, ports.timers,
                  ports.dispatcher, profile::CurrentExecutablePath()}),
      rotctlServer_(presenter_.rotator(), ports.dispatcher,
                    [this](int count) { presenter_.onNetworkClients(count); }),
      serverPort_(rotctlServer_),
      udpServer_(presenter_.rotator(), ports.dispatcher, std::string(programName)),
      udpPort_(udpServer_),
      webServer_(ports.dispatcher, presenter_.webCommands(),
                 [this](int watchers) { presenter_.onWebWatchers(watchers); }),
      webPort_(webServer_) {
    presenter_.setNetworkServer(&serverPort_);
    presenter_.setUdpListeners(&udpPort_);
    presenter_.setWebServer(&webPort_);
    presenter_.setStationMaps(&stationMaps_);
    presenter_.setControllerLinkFactory(
        [&window = ports.dispatcher](rotator::ControllerLink::Events events) {
            return std::make_unique<rotator::HamlibWorker>(window, std::move(events));
        });
}

MainWindowParts::~MainWindowParts() {
    presenter_.shutdown();
}

} // namespace quelvo::presenter
