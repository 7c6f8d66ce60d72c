#include "ui/settings/SettingsDialog.h"

#include "control/MainState.h"
#include "model/CalibrationFit.h"
#include "model/CalibrationRows.h"
#include "model/EquationProfile.h"
#include "model/EquationText.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/TextEncoding.h"
#include "ui/common/ColorRef.h"
#include "ui/common/DialogUnits.h"
#include "ui/common/ToQString.h"
#include "ui/settings/SettingsDialogTemplate.h"
#include "ui/settings/SettingsLog.h"
#include "ui/settings/UpDownControl.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <map>
#include <string>

namespace quelvo {

namespace {

// The live AD field follows currentAd at this period.
constexpr std::chrono::milliseconds liveAdPeriod{200};

// The template's font, 8 points at 96 dpi.
constexpr int dialogFontPixels = 11;
// A caption is not made smaller than this to fit its box.
constexpr int minimumFontPixels = 8;

constexpr int comPortCount = 20;

const QColor instructionColor(250, 5, 5);
const QColor slantCaptionColor(5, 5, 250);
const QColor swatchFrameColor(Qt::black);

// The template's boxes were sized for a narrower font than the full-width glyphs of most
// Japanese fonts; a caption that does not fit its box is shown smaller instead of cut off.
void fitTextToBox(QLabel& label) {
    QFont font = label.font();
    const QRect box = label.contentsRect();
    for (int pixels = font.pixelSize(); pixels >= minimumFontPixels; --pixels) {
        font.setPixelSize(pixels);
        label.setFont(font);
        const bool fits = label.wordWrap()
                              ? label.heightForWidth(box.width()) <= box.height()
                              : QFontMetrics(font).horizontalAdvance(label.text()) <= box.width();
        if (fits) {
            return;
        }
    }
}

// This style draws a group's title above its frame rather than on it, so the title must
// fit between the frame's top and the controls inside.
void fitTitleToRoom(QGroupBox& group, int roomPixels) {
    QFont font = group.font();
    for (int pixels = font.pixelSize(); pixels >= minimumFontPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= roomPixels) {
            break;
        }
    }
    group.setFont(font);
}

// Dialog units from a group box's top to the first control inside it, in pixels: this
// style draws a group's title above its frame rather than on it, so the title must fit there.
int TitleRoomPixels(const SettingsControl& group) {
    int firstInside = group.top + group.height;
    for (const SettingsControl& control : settingsDialogControls) {
        const bool inside = control.kind != SettingsControlKind::groupBox &&
                            control.left >= group.left && control.top >= group.top &&
                            control.left + control.width <= group.left + group.width &&
                            control.top + control.height <= group.top + group.height;
        if (inside) {
            firstInside = std::min(firstInside, control.top);
        }
    }
    return DialogUnitsToPixels(firstInside - group.top);
}

Qt::Alignment TextAlignment(SettingsControlKind kind) {
    switch (kind) {
    case SettingsControlKind::centredText:
        return Qt::AlignHCenter;
    case SettingsControlKind::rightText:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

void checkRadio(QButtonGroup& group, int id) {
    if (QAbstractButton* button = group.button(id)) {
        button->setChecked(true);
        return;
    }
    // An index outside the group leaves every button clear.
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) {
        button->setChecked(false);
    }
    group.setExclusive(true);
}

} // namespace

std::optional<int> ChooseColorWithDialog(int initialColor, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(ColorFromColorRef(initialColor), parent, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return ColorRefFromColor(chosen);
}

SettingsDialog::SettingsDialog(const SettingsValues& values, Profile& profile, MainState& state,
                               SettingsMessages& messages, QWidget* parent,
                               ColorChooser chooseColor)
    : QDialog(parent), values_(values), profile_(profile), state_(state), messages_(messages),
      chooseColor_(std::move(chooseColor)) {
    buildControls();
    OnInitDialog();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::buildControls() {
    setWindowTitle(QStringLiteral("設定"));
    setObjectName(QStringLiteral("129"));
    QFont dialogFont = font();
    dialogFont.setPixelSize(dialogFontPixels);
    setFont(dialogFont);
    setFixedSize(DialogUnitsToPixels(settingsDialogWidth),
                 DialogUnitsToPixels(settingsDialogHeight));

    QButtonGroup* radioGroup = nullptr;
    // Made in the template's order, which is also the tab order.
    for (const SettingsControl& entry : settingsDialogControls) {
        const QRect rect = DialogRect(entry.left, entry.top, entry.width, entry.height);
        const QString caption = ToQString(entry.caption);
        QWidget* widget = nullptr;
        switch (entry.kind) {
        case SettingsControlKind::defaultButton:
        case SettingsControlKind::button: {
            auto* button = new QPushButton(caption, this);
            // A focused push button is the default for that moment: Enter presses it. With
            // the focus elsewhere, Enter presses OK.
            button->setAutoDefault(true);
            button->setDefault(entry.kind == SettingsControlKind::defaultButton);
            widget = button;
            break;
        }
        case SettingsControlKind::edit:
        case SettingsControlKind::readOnlyEdit: {
            auto* edit = new QLineEdit(this);
            edit->setReadOnly(entry.kind == SettingsControlKind::readOnlyEdit);
            widget = edit;
            break;
        }
        case SettingsControlKind::firstRadio:
        case SettingsControlKind::radio: {
            if (entry.kind == SettingsControlKind::firstRadio) {
                radioGroup = new QButtonGroup(this);
            }
            auto* radio = new QRadioButton(caption, this);
            radioGroup->addButton(radio, static_cast<int>(radioGroup->buttons().size()));
            widget = radio;
            break;
        }
        case SettingsControlKind::groupBox: {
            auto* group = new QGroupBox(caption, this);
            fitTitleToRoom(*group, TitleRoomPixels(entry));
            // A frame drawn behind its radio buttons, which are its siblings.
            group->setAttribute(Qt::WA_TransparentForMouseEvents);
            group->setFocusPolicy(Qt::NoFocus);
            group->lower();
            widget = group;
            break;
        }
        case SettingsControlKind::leftText:
        case SettingsControlKind::centredText:
        case SettingsControlKind::rightText: {
            auto* label = new QLabel(caption, this);
            // A one-line caption is centred in its box: the font's leading lies above it.
            const bool multiLine = caption.contains('\n');
            label->setWordWrap(multiLine);
            label->setAlignment(TextAlignment(entry.kind) |
                                (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
            widget = label;
            break;
        }
        case SettingsControlKind::colorSwatch: {
            auto* swatch = new QFrame(this);
            swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
            swatch->setAutoFillBackground(true);
            widget = swatch;
            break;
        }
        case SettingsControlKind::upDown: {
            const auto arrows = std::ranges::find(settingsArrows, entry.id, &SettingsArrows::id);
            const auto buddy =
                std::ranges::find(settingsDialogControls, arrows->buddy, &SettingsControl::id);
            auto* upDown =
                new UpDownControl(*control<QLineEdit>(arrows->buddy),
                                  DialogRect(buddy->left, buddy->top, buddy->width, buddy->height),
                                  arrows->lower, arrows->upper, this);
            upDown->setObjectName(QString::number(entry.id));
            spins_[static_cast<std::size_t>(arrows - settingsArrows.begin())] = upDown;
            continue;
        }
        case SettingsControlKind::comboBox:
            widget = new QComboBox(this);
            break;
        }
        widget->setObjectName(QString::number(entry.id));
        widget->setGeometry(rect);
        widget->setAccessibleName(entry.name.empty() ? caption.simplified()
                                                     : ToQString(entry.name));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            fitTextToBox(*label);
        }
    }
    bindControls();
}

void SettingsDialog::bindControls() {
    connect(control<QPushButton>(settingsId::ok), &QPushButton::clicked, this,
            &SettingsDialog::OnOkClicked);
    connect(control<QPushButton>(settingsId::cancel), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(control<QPushButton>(settingsId::clearAd), &QPushButton::clicked, this,
            &SettingsDialog::OnClearAd);
    connect(control<QPushButton>(settingsId::interpolate), &QPushButton::clicked, this,
            &SettingsDialog::OnInterpolate);
    for (std::size_t map = 0; map < settingsId::needleColor.size(); ++map) {
        connect(control<QPushButton>(settingsId::needleColor[map]), &QPushButton::clicked, this,
                [this, map] { onNeedleColor(static_cast<int>(map)); });
        swatches_[map] = control<QFrame>(settingsId::swatch[map]);
        captionEdits_[map] = control<QLineEdit>(settingsId::mapCaption[map]);
    }
    for (std::size_t row = 0; row < settingsId::ad.size(); ++row) {
        bearingEdits_[row] = control<QLineEdit>(settingsId::bearing[row]);
        adEdits_[row] = control<QLineEdit>(settingsId::ad[row]);
        computedEdits_[row] = control<QLineEdit>(settingsId::computedBearing[row]);
    }
    minAdEdit_ = control<QLineEdit>(settingsId::minAd);
    maxAdEdit_ = control<QLineEdit>(settingsId::maxAd);
    liveAdEdit_ = control<QLineEdit>(settingsId::liveAd);
    slantGroup_ = control<QRadioButton>(settingsId::slantRises)->group();
    degreeGroup_ = control<QRadioButton>(settingsId::linear)->group();
    comPortCombo_ = control<QComboBox>(settingsId::comPort);
    connect(comPortCombo_, &QComboBox::activated, this, &SettingsDialog::OnSelchangeComPort);

    SetTextColor(*control<QLabel>(settingsId::instruction), instructionColor);
    SetTextColor(*control<QGroupBox>(settingsId::slantGroup), slantCaptionColor);
}

void SettingsDialog::OnInitDialog() {
    exchangeToControls();

    const int positions[] = {values_.needleWidth, values_.readPeriod, values_.instantTime,
                             values_.objectAdThreshold, values_.timeoutSeconds};
    for (std::size_t slot = 0; slot < spins_.size(); ++slot) {
        spins_[slot]->setPosition(positions[slot]);
    }

    // Each name may show its device from the port table, "COM3 (/dev/ttyUSB0)".
    std::map<std::string, std::string> devices;
    for (const auto& [name, device] : profile_.profileSection(keys::portsSection)) {
        devices.emplace(name, device);
    }
    for (int number = 1; number <= comPortCount; ++number) {
        const QString name = QStringLiteral("COM%1").arg(number);
        const auto device = devices.find(name.toStdString());
        comPortCombo_->addItem(device == devices.end() ? name
                                                       : QStringLiteral("%1 (%2)").arg(
                                                             name, ToQString(device->second)));
    }
    const bool listed = values_.comPortIndex >= 0 && values_.comPortIndex < comPortCount;
    comPortCombo_->setCurrentIndex(listed ? values_.comPortIndex : -1);
    // The list is wider than the field, so that the devices can be read.
    comPortCombo_->view()->setMinimumWidth(comPortCombo_->view()->sizeHintForColumn(0));

    liveAdTimer_ = startTimer(liveAdPeriod);
    if (liveAdTimer_ == 0) {
        messages_.showWarning(Text(TextId::timerUnavailable));
    }

    // A caption edited by hand beyond the field's size is shown cut at a character boundary.
    for (std::size_t map = 0; map < captionEdits_.size(); ++map) {
        const std::string caption = profile_.readText(keys::mapCaption[map]);
        captionEdits_[map]->setText(ToQString(CutUtf8(caption, keys::mapCaptionMaxBytes)));
    }

    for (int map = 0; map < 3; ++map) {
        showSwatch(map);
    }
}

void SettingsDialog::exchangeToControls() {
    minAdEdit_->setText(ToQString(values_.minAdText));
    maxAdEdit_->setText(ToQString(values_.maxAdText));
    for (std::size_t row = 0; row < adEdits_.size(); ++row) {
        adEdits_[row]->setText(ToQString(values_.adTexts[row]));
        bearingEdits_[row]->setText(ToQString(values_.bearingTexts[row]));
    }
    checkRadio(*slantGroup_, values_.rotateSlant);
    checkRadio(*degreeGroup_, values_.equationIndex);
}

void SettingsDialog::exchangeFromControls() {
    values_.minAdText = minAdEdit_->text().toStdString();
    values_.maxAdText = maxAdEdit_->text().toStdString();
    for (std::size_t row = 0; row < adEdits_.size(); ++row) {
        values_.adTexts[row] = adEdits_[row]->text().toStdString();
        values_.bearingTexts[row] = bearingEdits_[row]->text().toStdString();
    }
    values_.rotateSlant = slantGroup_->checkedId();
    values_.equationIndex = degreeGroup_->checkedId();
}

void SettingsDialog::showSwatch(int map) {
    QFrame* swatch = swatches_[static_cast<std::size_t>(map)];
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window,
                     ColorFromColorRef(values_.needleColor[static_cast<std::size_t>(map)]));
    palette.setColor(QPalette::WindowText, swatchFrameColor);
    swatch->setPalette(palette);
}

void SettingsDialog::timerEvent(QTimerEvent* event) {
    if (event->timerId() == liveAdTimer_) {
        liveAdEdit_->setText(QString::number(state_.currentAd.load()));
        return;
    }
    QDialog::timerEvent(event);
}

void SettingsDialog::onNeedleColor(int map) {
    const auto slot = static_cast<std::size_t>(map);
    // The stored colour is offered first among the custom colours, the rest are white.
    QColorDialog::setCustomColor(0, ColorFromColorRef(profile_.readInt(keys::needleColor[slot])));
    for (int custom = 1; custom < QColorDialog::customCount(); ++custom) {
        QColorDialog::setCustomColor(custom, Qt::white);
    }
    // What was typed into the other fields stays in them: the choice changes the colour only.
    const std::optional<int> chosen = chooseColor_(values_.needleColor[slot], this);
    if (!chosen) {
        return;
    }
    exchangeFromControls();
    values_.needleColor[slot] = *chosen;
    showSwatch(map);
}

void SettingsDialog::OnClearAd() {
    for (std::size_t row = 0; row < adEdits_.size(); ++row) {
        adEdits_[row]->clear();
        computedEdits_[row]->clear();
    }
}

void SettingsDialog::OnSelchangeComPort(int index) {
    values_.comPortIndex = index;
}

void SettingsDialog::OnInterpolate() {
    CalibrationTexts texts;
    texts.minText = minAdEdit_->text().toStdString();
    texts.maxText = maxAdEdit_->text().toStdString();
    for (std::size_t row = 0; row < adEdits_.size(); ++row) {
        texts.adTexts[row] = adEdits_[row]->text().toStdString();
        texts.bearingTexts[row] = bearingEdits_[row]->text().toStdString();
    }
    const CalibrationReading reading = ReadCalibrationRows(texts);
    if (!reading.points) {
        if (!reading.warning.empty()) {
            messages_.showWarning(reading.warning);
        }
        return;
    }

    exchangeFromControls();
    const CalibrationFit fit = FitCalibrationPoints(*reading.points, values_.rotateSlant);
    if (!fit.sets) {
        messages_.showPlain(fit.warning);
        return;
    }
    // Each set goes into force on its own, whole, while the reader thread converts with it.
    state_.equation.setLinear(fit.sets->linear);
    state_.equation.setQuadratic(fit.sets->xx2);
    state_.equation.setCubic(fit.sets->xx3);
    qCDebug(settingsLog) << "fitted" << reading.points->count << "points, a0" << fit.sets->linear.a0
                         << "a1" << fit.sets->linear.a1;

    exchangeFromControls();
    const CoefficientSets live = state_.equation.all();
    // With no degree chosen there is no equation to show.
    const std::string equationText = FormatEquationText(values_.equationIndex, live);
    if (!equationText.empty()) {
        messages_.showPlain(equationText);
    }
    ShowRowBearings(values_.equationIndex);
    if (!WriteEquationProfile(live, profile_)) {
        qCWarning(settingsLog) << "the equation could not be stored in" << profile_.path().c_str();
    }

    // A curve that turns back or leaves bearings unreachable is told before it costs a turn.
    const CalibrationSnapshot snapshot =
        MakeCalibrationSnapshot(texts, values_.equationIndex, live);
    const std::string fitWarning = FitWarningMessage(CheckCalibration(snapshot));
    if (!fitWarning.empty()) {
        messages_.showWarning(fitWarning);
    }
    emit fitted(snapshot);
}

void SettingsDialog::ShowRowBearings(int equationIndex) {
    for (std::size_t row = 0; row < adEdits_.size(); ++row) {
        const auto bearing = ComputedBearingText(adEdits_[row]->text().toStdString(), equationIndex,
                                                 state_.equation);
        if (bearing) {
            computedEdits_[row]->setText(ToQString(*bearing));
        }
    }
}

void SettingsDialog::OnOkClicked() {
    int* const members[] = {&values_.needleWidth, &values_.readPeriod, &values_.instantTime,
                            &values_.objectAdThreshold, &values_.timeoutSeconds};
    for (std::size_t slot = 0; slot < spins_.size(); ++slot) {
        *members[slot] = spins_[slot]->position();
    }
    for (std::size_t map = 0; map < captionEdits_.size(); ++map) {
        const std::string caption = captionEdits_[map]->text().toStdString();
        profile_.writeText(keys::mapCaption[map], CutUtf8(caption, keys::mapCaptionMaxBytes));
    }
    exchangeFromControls();
    accept();
}

} // namespace quelvo
