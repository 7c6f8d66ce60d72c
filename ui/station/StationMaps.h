#pragma once
// The generated maps of the main window: which map selector entries show a map drawn around
// the station, the map to show at the window's size, and what lies under the pointer on it.
// Window's thread; the drawing itself runs on the render queue's worker.

#include "geo/StationProjection.h"
#include "station/StationPlace.h"
#include "station/StationSettings.h"
#include "ui/station/MapRenderQueue.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <optional>

namespace quelvo::ui {

class StationMaps final : public QObject {
    Q_OBJECT

public:
    explicit StationMaps(QObject* parent = nullptr);

    // The folder of the world-atlas files; empty (the default) for the program's own.
    void setDataFolder(const QString& folder) { dataFolder_ = folder; }
    void setSettings(const station::StationSettings& settings);
    const station::StationSettings& settings() const { return settings_; }
    const std::optional<station::StationPlace>& place() const { return place_; }

    // The map to show in place of the picture file of the entry (mapIndex as the selector
    // keeps it) in a client area of this size, nothing to show the picture file: the entry
    // does not generate, no station is set, the map is not drawn yet, or it failed.
    const QImage* mapToShow(int mapIndex, QSize client);

    // The frame of the generated map last shown at its drawn size, for the pointer.
    const std::optional<geo::MapFrame>& shownFrame() const { return shownFrame_; }

    // True when the generated map shown is the one drawn for its size, not an earlier one.
    bool isShownMapReady() const;

    // Bearing, distance and locator of the place under a point of the client area, empty
    // when no generated map is shown there.
    QString placeText(QPoint client) const;

signals:
    // A map has been drawn: repaint.
    void mapReady();
    // A map could not be drawn; its entry shows the picture file.
    void mapFailed(const QString& message);

private:
    std::optional<MapRequest> requestFor(int slot, int side) const;

    QString dataFolder_;
    station::StationSettings settings_;
    std::optional<station::StationPlace> place_;
    MapRenderQueue queue_;
    std::optional<geo::MapFrame> shownFrame_;
    int shownSlot_ = 0;
    MapRequest shownRequest_;
};

} // namespace quelvo::ui
