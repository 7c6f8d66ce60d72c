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
#include "ui/settings/SettingsLog.h"
#include "ui/settings/UpDownControl.h"

#include <QAbstractItemView>
#include <QButtonGroup>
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

// The template's size in dialog units.
constexpr int dialogWidthUnits = 257;
constexpr int dialogHeightUnits = 277;

constexpr int comPortCount = 20;

// A map caption is kept in at most this many bytes.
constexpr std::size_t captionLimit = 63;

const QColor instructionColor(250, 5, 5);
const QColor slantCaptionColor(5, 5, 250);
const QColor swatchFrameColor(Qt::black);

QString rowName(int row, const char* what) {
    return QStringLiteral("%1行目の").arg(row + 1) + QString::fromUtf8(what);
}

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
    setFixedSize(DialogUnitsToPixels(dialogWidthUnits), DialogUnitsToPixels(dialogHeightUnits));

    // Controls are made in the template's order, which is also the tab order.
    const auto place = [this](QWidget* widget, int id, QRect rect, const QString& name) {
        widget->setObjectName(QString::number(id));
        widget->setGeometry(rect);
        widget->setAccessibleName(name);
        return widget;
    };
    const auto button = [&](int id, const char* caption, QRect rect, const QString& name) {
        auto* made = new QPushButton(QString::fromUtf8(caption), this);
        made->setAutoDefault(false);
        place(made, id, rect, name);
        return made;
    };
    const auto edit = [&](int id, QRect rect, const QString& name, bool readOnly = false) {
        auto* made = new QLineEdit(this);
        made->setReadOnly(readOnly);
        place(made, id, rect, name);
        return made;
    };
    const auto text = [&](int id, const char* caption, QRect rect, Qt::Alignment alignment) {
        auto* made = new QLabel(QString::fromUtf8(caption), this);
        // A one-line caption is centred in its box: the font's leading lies above the glyphs.
        const bool multiLine = made->text().contains('\n');
        made->setWordWrap(multiLine);
        made->setAlignment(alignment | (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
        place(made, id, rect, made->text().simplified());
        fitTextToBox(*made);
        return made;
    };
    // titleRoom: dialog units from the frame's top to the first control inside it.
    const auto group = [&](int id, const char* caption, QRect rect, int titleRoom) {
        auto* made = new QGroupBox(QString::fromUtf8(caption), this);
        fitTitleToRoom(*made, DialogUnitsToPixels(titleRoom));
        place(made, id, rect, made->title());
        // A frame drawn behind its radio buttons, which are its siblings.
        made->setAttribute(Qt::WA_TransparentForMouseEvents);
        made->setFocusPolicy(Qt::NoFocus);
        made->lower();
        return made;
    };
    const auto radio = [&](QButtonGroup* group, int index, int id, const char* caption,
                           QRect rect) {
        auto* made = new QRadioButton(QString::fromUtf8(caption), this);
        place(made, id, rect, made->text());
        group->addButton(made, index);
    };
    const auto swatch = [&](int map, int id, QRect rect) {
        auto* made = new QFrame(this);
        made->setFrameStyle(QFrame::Box | QFrame::Plain);
        made->setAutoFillBackground(true);
        place(made, id, rect, QStringLiteral("MAP%1の針色の見本").arg(map + 1));
        swatches_[static_cast<std::size_t>(map)] = made;
    };
    const auto colorButton = [&](int map, int id, QRect rect) {
        auto* made = button(id, "針色", rect, QStringLiteral("MAP%1の針色を選ぶ").arg(map + 1));
        connect(made, &QPushButton::clicked, this, [this, map] { onNeedleColor(map); });
    };
    const auto spin = [&](std::size_t slot, QLineEdit* buddy, QRect buddyRect, int id, int lower,
                          int upper) {
        auto* made = new UpDownControl(*buddy, buddyRect, lower, upper, this);
        made->setObjectName(QString::number(id));
        spins_[slot] = made;
    };
    constexpr Qt::Alignment left = Qt::AlignLeft;
    constexpr Qt::Alignment centred = Qt::AlignHCenter;

    QPushButton* ok = button(1, "OK", DialogRect(194, 7, 50, 14), QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::OnOkClicked);
    QPushButton* cancel =
        button(2, "キャンセル", DialogRect(194, 25, 50, 14), QStringLiteral("キャンセル"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    constexpr int rowTops[] = {99, 112, 125, 138, 150};
    for (int row = 0; row < 5; ++row) {
        const auto slot = static_cast<std::size_t>(row);
        bearingEdits_[slot] =
            edit(1037 + row, DialogRect(18, rowTops[row], 28, 12), rowName(row, "角度"));
        adEdits_[slot] =
            edit(1011 + row, DialogRect(64, rowTops[row], 37, 12), rowName(row, "ADコン読取値"));
    }

    slantGroup_ = new QButtonGroup(this);
    radio(slantGroup_, 0, 1042, "増加する", DialogRect(20, 176, 45, 10));
    radio(slantGroup_, 1, 1043, "減少する", DialogRect(78, 177, 43, 10));
    QGroupBox* slantBox = group(1049, "右(時計回り)回転で電圧が", DialogRect(12, 167, 116, 24), 9);
    QPalette slantPalette = slantBox->palette();
    slantPalette.setColor(QPalette::WindowText, slantCaptionColor);
    slantPalette.setColor(QPalette::Text, slantCaptionColor);
    slantBox->setPalette(slantPalette);

    degreeGroup_ = new QButtonGroup(this);
    radio(degreeGroup_, 0, 1045, "1次式", DialogRect(159, 177, 43, 8));
    radio(degreeGroup_, 1, 1046, "2次式", DialogRect(159, 188, 43, 8));
    radio(degreeGroup_, 2, 1047, "3次式", DialogRect(159, 199, 43, 8));
    group(-1, "補間方法の選択", DialogRect(150, 165, 98, 58), 12);

    minAdEdit_ = edit(1031, DialogRect(67, 192, 37, 12), QStringLiteral("最小値(ADコン)"));
    maxAdEdit_ = edit(1030, DialogRect(67, 206, 37, 12), QStringLiteral("最大値(ADコン)"));
    colorButton(0, 1007, DialogRect(35, 10, 29, 11));
    QLineEdit* widthEdit = edit(1009, DialogRect(151, 30, 35, 12), QStringLiteral("針の太さ"));
    for (int row = 0; row < 5; ++row) {
        computedEdits_[static_cast<std::size_t>(row)] =
            edit(1022 + row, DialogRect(115, rowTops[row], 28, 12),
                 rowName(row, "計算で求めた角度"), true);
    }
    connect(button(1020, "ADコン\n読取値\nクリア", DialogRect(154, 110, 32, 33),
                   QStringLiteral("ADコン読取値クリア")),
            &QPushButton::clicked, this, &SettingsDialog::OnClearAd);
    connect(button(1019, "補間\n計算", DialogRect(211, 170, 27, 27), QStringLiteral("補間計算")),
            &QPushButton::clicked, this, &SettingsDialog::OnInterpolate);
    swatch(0, 1008, DialogRect(68, 10, 18, 11));
    spin(0, widthEdit, DialogRect(151, 30, 35, 12), 1010, 1, 10);
    text(-1, "針の太さ", DialogRect(152, 18, 32, 9), left);
    text(1034, "最大値(ADコン)", DialogRect(7, 206, 54, 11), left);
    text(1033, "最小値(ADコン)", DialogRect(7, 192, 50, 11), left);
    text(-1, "ANT方向\n(北を0度としたときの時計回りの角度)\n(0～359)", DialogRect(7, 57, 48, 42),
         centred);
    text(-1, "ADコン\n読取値\n(0～1023)", DialogRect(63, 66, 37, 25), centred);
    liveAdEdit_ =
        edit(1044, DialogRect(116, 70, 44, 12), QStringLiteral("現在のADコン読取値"), true);
    text(-1, "⇒", DialogRect(102, 72, 12, 10), Qt::AlignRight);
    text(-1, "最小二乗法による近似", DialogRect(157, 211, 81, 10), left);
    text(-1, "計算で求めた角度", DialogRect(105, 89, 65, 8), left);
    colorButton(1, 1016, DialogRect(35, 25, 29, 11));
    colorButton(2, 1017, DialogRect(35, 41, 29, 11));
    swatch(1, 1018, DialogRect(68, 25, 18, 11));
    swatch(2, 1021, DialogRect(68, 41, 18, 11));
    QLabel* instruction = text(1048,
                               "最低でも２つの角度とADコン読取値を入力してください。\n\n"
                               "入力完了後、「補間計算」のボタンを必ず押してください。",
                               DialogRect(190, 81, 60, 73), left);
    QPalette instructionPalette = instruction->palette();
    instructionPalette.setColor(QPalette::WindowText, instructionColor);
    instruction->setPalette(instructionPalette);
    text(-1, "↓", DialogRect(217, 153, 17, 13), centred);

    comPortCombo_ = new QComboBox(this);
    place(comPortCombo_, 1050, DialogRect(188, 54, 46, 14), QStringLiteral("COMポート番号"));
    connect(comPortCombo_, &QComboBox::activated, this, &SettingsDialog::OnSelchangeComPort);
    group(-1, "COMポート番号", DialogRect(177, 45, 70, 24), 9);

    text(-1, "読取周期", DialogRect(7, 227, 38, 8), left);
    QLineEdit* periodEdit =
        edit(1053, DialogRect(44, 226, 25, 12), QStringLiteral("読取周期(× 100ms)"));
    spin(1, periodEdit, DialogRect(44, 226, 25, 12), 1027, 2, 50);
    text(-1, "× 100ms", DialogRect(71, 227, 30, 8), left);
    text(-1, "瞬時回転", DialogRect(107, 227, 34, 8), left);
    QLineEdit* instantEdit =
        edit(1054, DialogRect(143, 226, 25, 12), QStringLiteral("瞬時回転(× 100ms)"));
    text(-1, "× 100ms", DialogRect(175, 227, 30, 8), left);
    spin(2, instantEdit, DialogRect(143, 226, 25, 12), 1028, 1, 50);
    QLineEdit* thresholdEdit = edit(1056, DialogRect(74, 243, 31, 12),
                                    QStringLiteral("回転目的のAD値が何以下になったら停止"));
    text(-1, "回転目的のAD値が", DialogRect(7, 243, 64, 11), left);
    text(-1, "以下になったら停止", DialogRect(108, 243, 64, 10), left);
    spin(3, thresholdEdit, DialogRect(74, 243, 31, 12), 1029, 1, 100);
    text(-1, "タイムアウト", DialogRect(7, 258, 36, 8), left);
    QLineEdit* timeoutEdit =
        edit(1057, DialogRect(47, 256, 31, 12), QStringLiteral("タイムアウト(秒)"));
    spin(4, timeoutEdit, DialogRect(47, 256, 31, 12), 1032, 1, 50);
    text(-1, "秒", DialogRect(81, 258, 20, 8), left);

    constexpr int mapRowTops[] = {10, 25, 41};
    for (int map = 0; map < 3; ++map) {
        captionEdits_[static_cast<std::size_t>(map)] =
            edit(1058 + map, DialogRect(89, mapRowTops[map], 56, 12),
                 QStringLiteral("MAP%1の名前").arg(map + 1));
    }
    for (int map = 0; map < 3; ++map) {
        text(-1,
             map == 0   ? "MAP1"
             : map == 1 ? "MAP2"
                        : "MAP3",
             DialogRect(10, mapRowTops[map] + 1, 19, 8), left);
    }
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
        messages_.showWarning(timerUnavailableMessage);
    }

    // A caption edited by hand beyond the field's size is shown cut at a character boundary.
    for (std::size_t map = 0; map < captionEdits_.size(); ++map) {
        const std::string caption = profile_.readText(keys::mapCaption[map]);
        captionEdits_[map]->setText(ToQString(CutUtf8(caption, captionLimit)));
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
        profile_.writeText(keys::mapCaption[map], CutUtf8(caption, captionLimit));
    }
    exchangeFromControls();
    accept();
}

} // namespace quelvo
