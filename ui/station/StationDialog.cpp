#include "ui/station/StationDialog.h"

#include "geo/Locator.h"
#include "geo/PlaceText.h"
#include "geo/StationMap.h"
#include "profile/ProfileKeys.h"
#include "profile/TextEncoding.h"
#include "ui/common/ToQString.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstddef>

namespace quelvo::ui {

namespace {

// The locator shown for a place typed as lat/lon: subsquares, as operators exchange them.
constexpr int shownLocatorCharacters = 6;

std::string Trimmed(const QLineEdit* edit) {
    return edit->text().trimmed().toStdString();
}

QString PlaceText(const geo::LatLon& place) {
    return QString::fromUtf8("%1, %2").arg(place.lat, 0, 'f', 4).arg(place.lon, 0, 'f', 4);
}

QLineEdit* NamedEdit(const QString& text, const char* name, const char* accessibleName,
                     QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setAccessibleName(QString::fromUtf8(accessibleName));
    return edit;
}

} // namespace

StationDialog::StationDialog(const station::StationSettings& values, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("局の位置と地図"));
    name_ = NamedEdit(ToQString(values.name), "name", "局名", this);
    locator_ = NamedEdit(ToQString(values.locator), "locator", "ロケーター", this);
    latitude_ = NamedEdit(ToQString(values.latitude), "latitude", "緯度", this);
    longitude_ = NamedEdit(ToQString(values.longitude), "longitude", "経度", this);
    locator_->setPlaceholderText(QStringLiteral("PM95vq"));
    latitude_->setPlaceholderText(QString::fromUtf8("35.68 (北が正)"));
    longitude_->setPlaceholderText(QString::fromUtf8("139.77 (東が正)"));
    locatorPlace_ = new QLabel(this);
    locatorPlace_->setObjectName(QStringLiteral("locatorPlace"));
    locatorPlace_->setAccessibleName(QString::fromUtf8("ロケーターの中心"));
    latLonLocator_ = new QLabel(this);
    latLonLocator_->setObjectName(QStringLiteral("latLonLocator"));
    latLonLocator_->setAccessibleName(QString::fromUtf8("緯度経度のロケーター"));

    auto* place = new QFormLayout;
    place->addRow(QString::fromUtf8("局名"), name_);
    place->addRow(QString::fromUtf8("ロケーター"), locator_);
    place->addRow(QString(), locatorPlace_);
    place->addRow(QString::fromUtf8("緯度"), latitude_);
    place->addRow(QString::fromUtf8("経度"), longitude_);
    place->addRow(QString(), latLonLocator_);
    auto* note =
        new QLabel(QString::fromUtf8("緯度と経度が両方あれば、ロケーターより優先します。"), this);
    note->setWordWrap(true);
    place->addRow(note);

    auto* mapsBox = new QGroupBox(QString::fromUtf8("生成する地図"), this);
    auto* grid = new QGridLayout(mapsBox);
    grid->addWidget(new QLabel(QString::fromUtf8("半径 (km)"), mapsBox), 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("表示名"), mapsBox), 0, 2);
    for (std::size_t i = 0; i < maps_.size(); ++i) {
        const QString map = QStringLiteral("MAP%1").arg(i + 1);
        MapRow& row = maps_[i];
        row.generate = new QCheckBox(map, mapsBox);
        row.generate->setObjectName(QStringLiteral("generate%1").arg(i + 1));
        row.generate->setAccessibleName(map + QString::fromUtf8(" を生成する"));
        row.radius = new QSpinBox(mapsBox);
        row.radius->setObjectName(QStringLiteral("radius%1").arg(i + 1));
        row.radius->setAccessibleName(map + QString::fromUtf8(" の半径 (km)"));
        row.radius->setRange(geo::smallestRadiusKm, geo::largestRadiusKm);
        row.radius->setSingleStep(100);
        row.caption = new QLineEdit(mapsBox);
        row.caption->setObjectName(QStringLiteral("caption%1").arg(i + 1));
        row.caption->setAccessibleName(map + QString::fromUtf8(" の表示名"));
        const int line = static_cast<int>(i) + 1;
        grid->addWidget(row.generate, line, 0);
        grid->addWidget(row.radius, line, 1);
        grid->addWidget(row.caption, line, 2);
    }
    setMapRows(values.maps);

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("error"));
    error_->setAccessibleName(QString::fromUtf8("入力の誤り"));
    error_->setStyleSheet(QStringLiteral("color: #b00000"));
    error_->setWordWrap(true);
    error_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &StationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(place);
    layout->addWidget(mapsBox);
    layout->addWidget(error_);
    layout->addWidget(buttons);

    newStation_ = !hasStation();
    for (auto* edit : {locator_, latitude_, longitude_}) {
        connect(edit, &QLineEdit::textChanged, this, &StationDialog::showComputedPlaces);
        connect(edit, &QLineEdit::textChanged, this, &StationDialog::offerNewStationMaps);
    }
    showComputedPlaces();
}

bool StationDialog::hasStation() const {
    return !Trimmed(locator_).empty() || !Trimmed(latitude_).empty() ||
           !Trimmed(longitude_).empty();
}

void StationDialog::setMapRows(const std::array<station::GeneratedMapSettings, 3>& maps) {
    for (std::size_t i = 0; i < maps_.size(); ++i) {
        maps_[i].generate->setChecked(maps[i].generate);
        maps_[i].radius->setValue(maps[i].radiusKm);
        maps_[i].caption->setText(ToQString(maps[i].caption));
    }
}

void StationDialog::offerNewStationMaps() {
    if (newStation_ && hasStation()) {
        newStation_ = false;
        setMapRows(station::NewStationMaps());
    }
}

void StationDialog::showComputedPlaces() {
    const std::string locator = Trimmed(locator_);
    const geo::ParsedPlace fromLocator = geo::ParseLocator(locator);
    locatorPlace_->setText(locator.empty() || !fromLocator.place
                               ? QString()
                               : QString::fromUtf8("中心: ") + PlaceText(*fromLocator.place));
    const geo::ParsedPlace fromLatLon = geo::ParseLatLon(Trimmed(latitude_), Trimmed(longitude_));
    latLonLocator_->setText(
        !fromLatLon.place
            ? QString()
            : QString::fromUtf8("ロケーター: ") +
                  ToQString(geo::LatLonToLocator(*fromLatLon.place, shownLocatorCharacters)));
}

station::StationSettings StationDialog::settings() const {
    station::StationSettings values;
    values.name = name_->text().trimmed().toStdString();
    values.locator = Trimmed(locator_);
    values.latitude = Trimmed(latitude_);
    values.longitude = Trimmed(longitude_);
    for (std::size_t i = 0; i < maps_.size(); ++i) {
        values.maps[i].generate = maps_[i].generate->isChecked();
        values.maps[i].radiusKm = maps_[i].radius->value();
        values.maps[i].caption =
            std::string(CutUtf8(maps_[i].caption->text().toStdString(), keys::mapCaptionMaxBytes));
    }
    return values;
}

void StationDialog::accept() {
    const station::StationSettings values = settings();
    std::string error;
    QLineEdit* field = nullptr;
    if (!values.locator.empty()) {
        error = geo::ParseLocator(values.locator).error;
        field = locator_;
    }
    if (error.empty() && (!values.latitude.empty() || !values.longitude.empty())) {
        error = geo::ParseLatLon(values.latitude, values.longitude).error;
        field = values.latitude.empty() || !geo::ParseLatLon(values.latitude, "0").place
                    ? latitude_
                    : longitude_;
    }
    if (!error.empty()) {
        error_->setText(ToQString(error));
        error_->show();
        field->setFocus();
        field->selectAll();
        return;
    }
    error_->clear();
    error_->hide();
    QDialog::accept();
}

QString StationDialog::errorText() const {
    return error_->text();
}

} // namespace quelvo::ui
