#pragma once
// "局の位置と地図": the station's place and name and the three generated maps, opened from the
// window's context menu. It hands back the values; the caller stores them.

#include "station/StationSettings.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace quelvo::ui {

inline constexpr const char* stationMenuText = "局の位置と地図(&S)...";

class StationDialog final : public QDialog {
    Q_OBJECT

public:
    explicit StationDialog(const station::StationSettings& values, QWidget* parent = nullptr);

    // The values as entered; meaningful once the dialog has been accepted.
    station::StationSettings settings() const;

    // Checks the entries: accepts and closes when they are sound, else shows why in the
    // dialog, naming the field, and stays open.
    void accept() override;

    // Why the last accept() was refused; empty when nothing was refused.
    QString errorText() const;

private:
    struct MapRow {
        QCheckBox* generate = nullptr;
        QSpinBox* radius = nullptr;
        QLineEdit* caption = nullptr;
    };

    void showComputedPlaces();
    void offerNewStationMaps();
    void setMapRows(const std::array<station::GeneratedMapSettings, 3>& maps);
    bool hasStation() const;

    QLineEdit* name_ = nullptr;
    QLineEdit* locator_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    QLabel* locatorPlace_ = nullptr;
    QLabel* latLonLocator_ = nullptr;
    QLabel* error_ = nullptr;
    std::array<MapRow, 3> maps_;
    // A station entered where there was none gets the three maps of a new station, once.
    bool newStation_ = false;
};

} // namespace quelvo::ui
