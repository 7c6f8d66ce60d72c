#include "qt/settings/SettingsDialog.h"

#include "dialog/SettingsTemplate.h"
#include "qt/common/ColorRef.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/ToQString.h"
#include "qt/dialog/NewControl.h"
#include "qt/settings/UpDownControl.h"
#include "text/CurrentLanguage.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>
#include <algorithm>
#include <cstddef>

namespace quelvo::qt {

namespace {

namespace id = dialog::settingsId;
using dialog::Control;
using dialog::ControlKind;

// The template's font, 8 points at 96 dpi.
constexpr int dialogFontPixels = 11;
// A caption is not made smaller than this to fit its box.
constexpr int minimumFontPixels = 8;

// The template of the language the dialog opens in; the language changes only from the main
// window, which the modal dialog holds off until it closes.
const dialog::Template& Form() {
    return dialog::SettingsDialog(text::CurrentLanguage());
}

QString Caption(const Control& control) {
    return ToQString(text::Text(control.caption));
}

// The template's boxes were sized for a narrower font than the full-width glyphs of most
// Japanese fonts; a caption that does not fit its box is shown smaller instead of cut off.
void FitTextToBox(QLabel& label) {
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
void FitTitleToRoom(QGroupBox& group, int roomPixels) {
    QFont font = group.font();
    for (int pixels = font.pixelSize(); pixels >= minimumFontPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= roomPixels) {
            break;
        }
    }
    group.setFont(font);
}

// Dialog units from a group box's top to the first control inside it, in pixels.
int TitleRoomPixels(const Control& group) {
    const dialog::Rect& frame = group.rect;
    int firstInside = frame.top + frame.height;
    for (const Control& control : Form().controls) {
        const dialog::Rect& rect = control.rect;
        const bool inside = control.kind != ControlKind::groupBox && rect.left >= frame.left &&
                            rect.top >= frame.top &&
                            rect.left + rect.width <= frame.left + frame.width &&
                            rect.top + rect.height <= frame.top + frame.height;
        if (inside) {
            firstInside = std::min(firstInside, rect.top);
        }
    }
    return DialogUnitsToPixels(firstInside - frame.top);
}

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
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

SettingsDialog::SettingsDialog(const presenter::SettingsValues& values, profile::Profile& profile,
                               control::MainState& state, presenter::SettingsMessages& messages,
                               QWidget* parent, ColorChooser chooseColor)
    : QDialog(parent), view_(*this, Form()), presenter_(view_, values, profile, state, messages),
      chooseColor_(std::move(chooseColor)) {
    buildControls();
    bindControls();
    liveAdTimer_ = startTimer(presenter::SettingsPresenter::liveAdPeriod);
    presenter_.OnInitDialog(liveAdTimer_ != 0);
    // The list is wider than the field, so that the devices can be read.
    auto* ports = findChild<QComboBox*>(QString::number(id::comPort));
    ports->view()->setMinimumWidth(ports->view()->sizeHintForColumn(0));
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::buildControls() {
    const dialog::Template& layout = Form();
    setWindowTitle(ToQString(text::Text(layout.title)));
    setObjectName(QStringLiteral("129"));
    QFont dialogFont = font();
    dialogFont.setPixelSize(dialogFontPixels);
    setFont(dialogFont);
    setFixedSize(DialogRect(layout.size).size());

    QButtonGroup* radioGroup = nullptr;
    // Made in the template's order, which is also the tab order.
    for (const Control& entry : layout.controls) {
        if (entry.kind == ControlKind::upDown) {
            const auto range =
                std::ranges::find(dialog::settingsUpDowns, entry.id, &dialog::UpDownRange::id);
            const auto buddy = std::ranges::find(layout.controls, range->buddy, &Control::id);
            auto* upDown = new UpDownControl(
                *findChild<QLineEdit*>(QString::number(range->buddy), Qt::FindDirectChildrenOnly),
                DialogRect(buddy->rect), range->lower, range->upper, this);
            upDown->setObjectName(QString::number(entry.id));
            continue;
        }
        QWidget* widget = qt::NewControl(entry, *this);
        widget->setAccessibleName(entry.accessibleName != text::TextId::none
                                      ? ToQString(text::Text(entry.accessibleName))
                                      : Caption(entry).simplified());
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // A focused push button is the default for that moment: Enter presses it. With the
            // focus elsewhere, Enter presses OK.
            button->setAutoDefault(true);
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            if (entry.kind == ControlKind::firstRadio) {
                radioGroup = new QButtonGroup(this);
            }
            radioGroup->addButton(radio, static_cast<int>(radioGroup->buttons().size()));
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            FitTitleToRoom(*group, TitleRoomPixels(entry));
            // A frame drawn behind its radio buttons, which are its siblings.
            group->setAttribute(Qt::WA_TransparentForMouseEvents);
            group->setFocusPolicy(Qt::NoFocus);
            group->lower();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().contains('\n')) {
                qt::CentreOneLine(*label);
            }
            FitTextToBox(*label);
        }
    }
}

void SettingsDialog::bindControls() {
    const auto button = [this](int id) {
        return findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
    };
    connect(button(id::ok), &QPushButton::clicked, this, &SettingsDialog::OnOkClicked);
    connect(button(id::cancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(button(id::clearAd), &QPushButton::clicked, this, &SettingsDialog::OnClearAd);
    connect(button(id::interpolate), &QPushButton::clicked, this, &SettingsDialog::OnInterpolate);
    for (std::size_t map = 0; map < id::needleColor.size(); ++map) {
        connect(button(id::needleColor[map]), &QPushButton::clicked, this,
                [this, map] { onNeedleColor(static_cast<int>(map)); });
    }
    for (const dialog::UpDownRange& range : dialog::settingsUpDowns) {
        auto* edit =
            findChild<QLineEdit*>(QString::number(range.buddy), Qt::FindDirectChildrenOnly);
        connect(edit, &QLineEdit::textChanged, this,
                [this, buddy = range.buddy] { presenter_.onSpinChanged(buddy); });
    }
    connect(findChild<QComboBox*>(QString::number(id::comPort)), &QComboBox::activated, this,
            &SettingsDialog::OnSelchangeComPort);
    for (const dialog::CaptionColor& caption : dialog::settingsCaptionColors) {
        SetTextColor(*findChild<QWidget*>(QString::number(caption.id)),
                     ColorFromColorRef(caption.colorRef));
    }
}

void SettingsDialog::timerEvent(QTimerEvent* event) {
    if (event->timerId() == liveAdTimer_) {
        presenter_.onLiveAdTimer();
        return;
    }
    QDialog::timerEvent(event);
}

void SettingsDialog::onNeedleColor(int map) {
    const presenter::ColorOffer offer = presenter_.needleColorOffer(map);
    const int customs = std::min(QColorDialog::customCount(), int(offer.customColors.size()));
    for (int custom = 0; custom < customs; ++custom) {
        QColorDialog::setCustomColor(custom,
                                     ColorFromColorRef(offer.customColors[std::size_t(custom)]));
    }
    presenter_.onNeedleColorChosen(map, chooseColor_(offer.initial, this));
}

void SettingsDialog::OnClearAd() {
    presenter_.OnClearAd();
}

void SettingsDialog::OnSelchangeComPort(int index) {
    presenter_.OnSelchangeComPort(index);
}

void SettingsDialog::OnInterpolate() {
    if (const auto snapshot = presenter_.OnInterpolate()) {
        emit fitted(*snapshot);
    }
}

void SettingsDialog::OnOkClicked() {
    presenter_.OnOkClicked();
    accept();
}

} // namespace quelvo::qt
