#pragma once
// The web page's commands as the main window carries them out: the same rotator as its own
// buttons, clicks, presets and park, with the texts they show. Every member runs on the
// window's thread.

#include "web/RemoteCommands.h"

#include <functional>
#include <optional>
#include <string>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::rotator {
class Rotator;
} // namespace quelvo::rotator

namespace quelvo::presenter {

class WebCommands final : public web::RemoteCommands {
public:
    // The map shown in the window, as the page draws it.
    using MapDrawingOf = std::function<web::MapDrawing()>;

    WebCommands(rotator::Rotator& rotator, profile::Profile& profile, MapDrawingOf mapDrawing);

    web::CommandResult turnTo(double bearing) override;
    web::CommandResult turnToPlace(const std::string& place) override;
    web::CommandResult stop() override;
    web::CommandResult park() override;
    web::CommandResult preset(int index) override;
    web::CommandResult move(web::Direction direction) override;
    web::CommandResult nudge(web::Direction direction) override;
    web::MapDrawing mapDrawing() override { return mapDrawing_(); }

    // The bearing of the page's last go-to while the rotator turns toward it.
    std::optional<double> target() const;

private:
    web::CommandResult goTo(double bearing);

    rotator::Rotator& rotator_;
    profile::Profile& profile_;
    MapDrawingOf mapDrawing_;
    std::optional<double> target_;
};

} // namespace quelvo::presenter
