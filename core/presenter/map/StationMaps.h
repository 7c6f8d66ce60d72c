#pragma once
// The generated maps of the main window: which map selector entries show a map drawn around
// the station, the map to show at the window's size, and what lies under the pointer on it.
// Window's thread; the drawing itself runs on the render queue's worker.

#include "geo/MapScene.h"
#include "geo/StationMap.h"
#include "geo/StationProjection.h"
#include "presenter/map/MapGeometry.h"
#include "presenter/map/StationMapQueue.h"
#include "station/StationPlace.h"
#include "station/StationSettings.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quelvo::presenter {

class StationMaps {
public:
    // Draws the map on a worker thread with the shell's toolkit.
    using RenderFunction = std::function<RenderResult(const geo::StationMapSpec&)>;
    // The time the grey line is drawn for (UTC).
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    // How often the grey line moves on.
    static constexpr std::chrono::minutes overlayRenewal{1};
    struct Handlers {
        // A map has been drawn: repaint.
        std::function<void()> mapReady;
        // A map could not be drawn; its entry shows the picture file.
        std::function<void(const std::string& message)> mapFailed;
    };

    StationMaps(RenderFunction render, base::Dispatcher& windowThread, Handlers handlers);

    // The folder of the world-atlas files; empty (the default) for the program's own.
    void setDataFolder(const std::filesystem::path& folder) { dataFolder_ = folder; }
    // The system clock unless set.
    void setWallClock(WallClock clock) { wallClock_ = std::move(clock); }
    void setSettings(const station::StationSettings& settings);
    const station::StationSettings& settings() const { return settings_; }
    const std::optional<station::StationPlace>& place() const { return place_; }

    // The map to show in place of the picture file of the entry (mapIndex as the selector
    // keeps it) in a client area of this size, nothing to show the picture file: the entry
    // does not generate, no station is set, the map is not drawn yet, or it failed.
    const DrawnMap* mapToShow(int mapIndex, PixelSize client);

    // What the entry (mapIndex as the selector keeps it) generates at a square of side pixels;
    // nothing when it shows its picture file instead or no station is set.
    std::optional<geo::StationMapSpec> specFor(int mapIndex, int side) const;

    // The frame of the generated map last shown at its drawn size, for the pointer.
    const std::optional<geo::MapFrame>& shownFrame() const { return shownFrame_; }

    // The grey line to draw over the generated map last shown, scaled from its scene's side;
    // nothing when its entry has none. Made on this thread for the time of the last renewal
    // when the shown map's place, radius or drawn size changes: the land is never drawn for it.
    const geo::MapScene* overlayToShow() const { return overlayShown_ ? &*overlay_ : nullptr; }

    // The wall clock's time now for the grey line (on the overlayRenewal timer); true when a
    // grey line shows and the map must be painted again.
    bool renewOverlay();

    // True when the generated map shown is the one drawn for its size, not an earlier one.
    bool isShownMapReady() const;

    // Bearing, distance and locator of the place under a point of the client area (UTF-8),
    // empty when no generated map is shown there.
    std::string placeText(PixelPoint client) const;

private:
    std::optional<MapRequest> requestFor(int slot, int side) const;
    void showOverlay(int slot, bool mapReady);

    std::filesystem::path dataFolder_;
    station::StationSettings settings_;
    std::optional<station::StationPlace> place_;
    StationMapQueue queue_;
    std::optional<geo::MapFrame> shownFrame_;
    int shownSlot_ = 0;
    MapRequest shownRequest_;
    WallClock wallClock_ = [] { return std::chrono::system_clock::now(); };
    std::optional<std::chrono::system_clock::time_point> overlayTime_;
    std::optional<geo::MapFrame> overlayFrame_;
    std::optional<geo::MapScene> overlay_; // for overlayFrame_ at overlayTime_
    bool overlayShown_ = false;
};

} // namespace quelvo::presenter
