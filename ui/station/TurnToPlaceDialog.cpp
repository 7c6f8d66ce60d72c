#include "ui/station/TurnToPlaceDialog.h"

#include "geo/PlaceText.h"
#include "station/PathText.h"
#include "ui/common/ToQString.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quelvo::ui {

TurnToPlaceDialog::TurnToPlaceDialog(geo::LatLon station, QWidget* parent)
    : QDialog(parent), station_(station) {
    setWindowTitle(QString::fromUtf8("指定地点へ回す"));
    place_ = new QLineEdit(this);
    place_->setObjectName(QStringLiteral("place"));
    place_->setAccessibleName(QString::fromUtf8("地点"));
    place_->setPlaceholderText(QString::fromUtf8("ロケーター、緯度,経度、または地名"));
    place_->setMinimumWidth(260);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("result"));
    result_->setAccessibleName(QString::fromUtf8("方位と距離"));
    result_->setWordWrap(true);
    result_->setMinimumHeight(result_->fontMetrics().lineSpacing() * 2);

    auto* buttons = new QDialogButtonBox(this);
    shortPath_ =
        buttons->addButton(QString::fromUtf8("ショートパスで回す"), QDialogButtonBox::AcceptRole);
    shortPath_->setObjectName(QStringLiteral("shortPath"));
    longPath_ =
        buttons->addButton(QString::fromUtf8("ロングパスで回す"), QDialogButtonBox::AcceptRole);
    longPath_->setObjectName(QStringLiteral("longPath"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(shortPath_, &QPushButton::clicked, this, [this] { choose(false); });
    connect(longPath_, &QPushButton::clicked, this, [this] { choose(true); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QString::fromUtf8("地点"), place_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(result_);
    layout->addWidget(buttons);

    connect(place_, &QLineEdit::textChanged, this, &TurnToPlaceDialog::showPaths);
    showPaths();
}

void TurnToPlaceDialog::showPaths() {
    const std::string text = place_->text().trimmed().toStdString();
    paths_.reset();
    if (text.empty()) {
        result_->clear();
    } else if (const geo::ParsedPlace parsed = geo::ParsePlace(text); !parsed.place) {
        result_->setText(ToQString(parsed.error));
    } else {
        paths_ = geo::PathsTo(station_, *parsed.place);
        result_->setText(ToQString("ショートパス: " + station::BearingText(paths_->shortBearing) +
                                   "  " + station::DistanceText(paths_->shortKm) +
                                   "\nロングパス: " + station::BearingText(paths_->longBearing) +
                                   "  " + station::DistanceText(paths_->longKm)));
    }
    shortPath_->setEnabled(paths_.has_value());
    longPath_->setEnabled(paths_.has_value());
}

void TurnToPlaceDialog::choose(bool longPath) {
    if (!paths_) {
        return;
    }
    chosen_ = longPath ? paths_->longBearing : paths_->shortBearing;
    accept();
}

} // namespace quelvo::ui
