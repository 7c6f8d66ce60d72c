// The settings dialog's widgets: the controls where the template puts them, filled from the
// values, the arrows and keys of the spin fields, the port list, the colour chooser, the live
// AD field's timer and the keys that end it. What it decides is tested on its presenter.

#include "control/MainState.h"
#include "profile/ProfileKeys.h"
#include "qt/common/ColorRef.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/ToQString.h"
#include "qt/settings/UpDownControl.h"
#include "tests/core/presenter/TypicalSettingsValues.h"
#include "tests/qt/settings/SettingsTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

namespace quelvo::testing {

// The arrows of an up-down control, 11 dialog units wide.
constexpr int arrowsPixels = 17;

class SettingsDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempProfile> temp;
    control::MainState state;
    RecordingSettingsMessages messages;

    std::unique_ptr<qt::SettingsDialog> open(const SettingsValues& values,
                                             qt::ColorChooser chooser = qt::ChooseColorWithDialog) {
        auto dialog = std::make_unique<qt::SettingsDialog>(values, temp->profile(), state, messages,
                                                           nullptr, std::move(chooser));
        dialog->show();
        return dialog;
    }

private slots:
    void init() {
        temp = std::make_unique<TempProfile>();
        messages.shown.clear();
    }

    void opensWithTheValuesAndGivesThemBackOnOk() {
        const SettingsValues values = TypicalSettingsValues();
        auto dialog = open(values);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("設定"));
        QCOMPARE(TextOf(*dialog, settingsId::needleWidth), QStringLiteral("3"));
        QCOMPARE(TextOf(*dialog, settingsId::readPeriod), QStringLiteral("5"));
        QCOMPARE(TextOf(*dialog, settingsId::ad[0]), QStringLiteral("100"));
        QCOMPARE(TextOf(*dialog, settingsId::bearing[3]), QStringLiteral("350"));
        QVERIFY(ControlOf<QAbstractButton>(*dialog, settingsId::slantRises)->isChecked());
        QVERIFY(ControlOf<QAbstractButton>(*dialog, settingsId::quadratic)->isChecked());
        QCOMPARE(ControlOf<QComboBox>(*dialog, settingsId::comPort)->currentText(),
                 QStringLiteral("COM3"));

        dialog->OnOkClicked();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const SettingsValues& back = dialog->values();
        QCOMPARE(back.needleWidth, 3);
        QCOMPARE(back.readPeriod, 5);
        QCOMPARE(back.comPortIndex, 2);
        QCOMPARE(back.needleColor, values.needleColor);
        QCOMPARE(back.adTexts, values.adTexts);
        QCOMPARE(back.bearingTexts, values.bearingTexts);
        QCOMPARE(back.equationIndex, 1);
        QVERIFY(messages.shown.empty());
    }

    // A text that is not a number falls back to the last number in range the field held.
    void notANumberFallsBackToTheLastValidEntry() {
        auto dialog = open(TypicalSettingsValues());
        TypeInto(*dialog, settingsId::readPeriod, "12");
        TypeInto(*dialog, settingsId::readPeriod, "x");
        dialog->OnOkClicked();
        QCOMPARE(dialog->values().readPeriod, 12);
    }

    void arrowsStayWithinTheLimits_data() {
        QTest::addColumn<int>("upDown");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::newRow("needle width") << settingsId::needleWidthArrows << 1 << 10;
        QTest::newRow("read period") << settingsId::readPeriodArrows << 2 << 50;
        QTest::newRow("instant time") << settingsId::instantTimeArrows << 1 << 50;
        QTest::newRow("threshold") << settingsId::thresholdArrows << 1 << 100;
        QTest::newRow("timeout") << settingsId::timeoutArrows << 1 << 50;
    }
    void arrowsStayWithinTheLimits() {
        QFETCH(int, upDown);
        QFETCH(int, lower);
        QFETCH(int, upper);
        auto dialog = open(TypicalSettingsValues());
        auto* spin = ControlOf<qt::UpDownControl>(*dialog, upDown);
        for (int press = 0; press < upper + 5; ++press) {
            spin->step(-1);
        }
        QCOMPARE(spin->position(), lower);
        for (int press = 0; press < upper + 5; ++press) {
            spin->step(+1);
        }
        QCOMPARE(spin->position(), upper);
    }

    void upAndDownKeysStepTheField() {
        auto dialog = open(TypicalSettingsValues());
        QLineEdit* period = ControlOf(*dialog, settingsId::readPeriod);
        QTest::keyClick(period, Qt::Key_Up);
        QTest::keyClick(period, Qt::Key_Up);
        QTest::keyClick(period, Qt::Key_Down);
        QCOMPARE(period->text(), QStringLiteral("6"));
    }

    void portListShowsTheDevicesAndTakesOnlyAChoice() {
        temp = std::make_unique<TempProfile>("[Ports]\nCOM3=/dev/ttyUSB0\n");
        auto dialog = open(TypicalSettingsValues());
        auto* combo = ControlOf<QComboBox>(*dialog, settingsId::comPort);
        QCOMPARE(combo->count(), 20);
        QCOMPARE(combo->itemText(0), QStringLiteral("COM1"));
        QCOMPARE(combo->itemText(2), QStringLiteral("COM3 (/dev/ttyUSB0)"));
        QCOMPARE(combo->itemText(19), QStringLiteral("COM20"));
        QCOMPARE(combo->currentIndex(), 2);

        combo->setCurrentIndex(7); // not a choice by the operator
        dialog->OnOkClicked();
        QCOMPARE(dialog->values().comPortIndex, 2);

        auto chosen = open(TypicalSettingsValues());
        auto* chosenCombo = ControlOf<QComboBox>(*chosen, settingsId::comPort);
        chosenCombo->setCurrentIndex(0);
        emit chosenCombo->activated(0);
        chosen->OnOkClicked();
        QCOMPARE(chosen->values().comPortIndex, 0);
    }

    void liveAdFollowsTheReader() {
        state.currentAd = 512;
        auto dialog = open(TypicalSettingsValues());
        QTRY_COMPARE_WITH_TIMEOUT(TextOf(*dialog, settingsId::liveAd), QStringLiteral("512"), 5000);
        state.currentAd = 1023;
        QTRY_COMPARE_WITH_TIMEOUT(TextOf(*dialog, settingsId::liveAd), QStringLiteral("1023"),
                                  5000);
        QVERIFY(messages.shown.empty());
    }

    void colourChoiceOffersTheStoredColourAndKeepsTypedFields() {
        temp->profile().writeInt(profile::keys::needleColor[1], 0x123456);
        int offered = -1;
        QList<QColor> customs;
        auto chooser = [&](int initial, QWidget*) -> std::optional<int> {
            offered = initial;
            for (int i = 0; i < QColorDialog::customCount(); ++i) {
                customs.append(QColorDialog::customColor(i));
            }
            return 0x00FF80;
        };
        auto dialog = open(TypicalSettingsValues(), chooser);
        TypeInto(*dialog, settingsId::bearing[0], "123");
        TypeInto(*dialog, settingsId::minAd, "20");
        QTest::mouseClick(ControlOf<QPushButton>(*dialog, settingsId::needleColor2),
                          Qt::LeftButton);

        QCOMPARE(offered, 0x0000FF);
        QCOMPARE(customs.size(), 16);
        QCOMPARE(customs.front(), qt::ColorFromColorRef(0x123456));
        for (qsizetype i = 1; i < customs.size(); ++i) {
            QCOMPARE(customs[i], QColor(Qt::white));
        }
        QCOMPARE(TextOf(*dialog, settingsId::bearing[0]), QStringLiteral("123"));
        QCOMPARE(TextOf(*dialog, settingsId::minAd), QStringLiteral("20"));
        QCOMPARE(dialog->values().needleColor[1], 0x00FF80);
        QCOMPARE(ControlOf<QFrame>(*dialog, settingsId::swatch2)->palette().color(QPalette::Window),
                 qt::ColorFromColorRef(0x00FF80));
        // The profile keeps its colour until the caller stores the accepted values.
        QCOMPARE(temp->profile().readInt(profile::keys::needleColor[1]), 0x123456);
    }

    void instructionIsRedAndSlantCaptionBlue() {
        auto dialog = open(TypicalSettingsValues());
        QCOMPARE(ControlOf<QLabel>(*dialog, settingsId::instruction)
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(250, 5, 5));
        QCOMPARE(ControlOf<QGroupBox>(*dialog, settingsId::slantGroup)
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(5, 5, 250));
    }

    // Enter presses the focused push button; from anywhere else it presses OK.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        QTest::newRow("edit") << settingsId::readPeriod << int(Qt::Key_Return) << "accepted";
        QTest::newRow("read-only edit") << settingsId::liveAd << int(Qt::Key_Return) << "accepted";
        QTest::newRow("OK") << settingsId::ok << int(Qt::Key_Return) << "accepted";
        QTest::newRow("キャンセル") << settingsId::cancel << int(Qt::Key_Return) << "rejected";
        QTest::newRow("キャンセル, keypad Enter")
            << settingsId::cancel << int(Qt::Key_Enter) << "rejected";
        QTest::newRow("補間計算") << settingsId::interpolate << int(Qt::Key_Return) << "fitted";
        QTest::newRow("針色 of MAP2")
            << settingsId::needleColor2 << int(Qt::Key_Return) << "colour";
        QTest::newRow("ADコン読取値クリア")
            << settingsId::clearAd << int(Qt::Key_Return) << "cleared";
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, focus);
        QFETCH(int, key);
        QFETCH(QString, effect);
        int chooserCalls = 0;
        auto dialog = open(TypicalSettingsValues(), [&](int, QWidget*) {
            ++chooserCalls;
            return std::optional<int>();
        });
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QWidget* focused = ControlOf<QWidget>(*dialog, focus);
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);

        QTest::keyClick(focused, static_cast<Qt::Key>(key));
        const bool ended = effect == "accepted" || effect == "rejected";
        QCOMPARE(dialog->isVisible(), !ended);
        QCOMPARE(dialog->result() == QDialog::Accepted, effect == "accepted");
        QCOMPARE(!messages.shown.empty(), effect == "fitted");
        QCOMPARE(chooserCalls, effect == "colour" ? 1 : 0);
        QCOMPARE(TextOf(*dialog, settingsId::ad[0]).isEmpty(), effect == "cleared");
    }

    void escapeCancels() {
        auto dialog = open(TypicalSettingsValues());
        QTest::keyClick(ControlOf(*dialog, settingsId::ad[0]), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void cancelWritesNothing() {
        temp->profile().writeText(profile::keys::mapCaption[0], "north");
        const std::string before = temp->bytes();
        auto dialog = open(TypicalSettingsValues());
        ControlOf(*dialog, settingsId::mapCaption[0])->setText("south");
        QTest::mouseClick(ControlOf<QPushButton>(*dialog, settingsId::cancel), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(temp->bytes(), before);
    }

    // Each addressed control where the template puts it, with its caption; an up-down's buddy
    // leaves room for the arrows at its right.
    void controlsStandWhereTheTemplateSays() {
        auto dialog = open(TypicalSettingsValues());
        QCOMPARE(dialog->windowTitle(), qt::ToQString(text::Text(dialog::settingsDialog.title)));
        int placed = 0;
        for (const dialog::Control& entry : dialog::settingsDialog.controls) {
            if (entry.id == dialog::unaddressed || entry.kind == dialog::ControlKind::upDown) {
                continue;
            }
            QWidget* widget = ControlOf<QWidget>(*dialog, entry.id);
            QRect expected = qt::DialogRect(entry.rect);
            if (std::ranges::find(dialog::settingsUpDowns, entry.id, &dialog::UpDownRange::buddy) !=
                dialog::settingsUpDowns.end()) {
                expected.setRight(expected.right() - arrowsPixels);
            }
            QCOMPARE(widget->geometry(), expected);
            const QString caption = qt::ToQString(text::Text(entry.caption));
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                QCOMPARE(button->text(), caption);
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                QCOMPARE(label->text(), caption);
            }
            ++placed;
        }
        QCOMPARE(placed, 46);
    }

    void everyControlHasItsIdAndAnAccessibleName() {
        auto dialog = open(TypicalSettingsValues());
        using namespace settingsId;
        const int ids[] = {ok,
                           cancel,
                           bearing[0],
                           ad[0],
                           bearing[1],
                           ad[1],
                           bearing[2],
                           ad[2],
                           bearing[3],
                           ad[3],
                           bearing[4],
                           ad[4],
                           slantRises,
                           slantFalls,
                           slantGroup,
                           linear,
                           quadratic,
                           cubic,
                           minAd,
                           maxAd,
                           needleColor1,
                           needleWidth,
                           computedBearing[0],
                           computedBearing[1],
                           computedBearing[2],
                           computedBearing[3],
                           computedBearing[4],
                           clearAd,
                           interpolate,
                           swatch1,
                           needleWidthArrows,
                           maxAdLabel,
                           minAdLabel,
                           liveAd,
                           needleColor2,
                           needleColor3,
                           swatch2,
                           swatch3,
                           instruction,
                           comPort,
                           readPeriod,
                           readPeriodArrows,
                           instantTime,
                           instantTimeArrows,
                           threshold,
                           thresholdArrows,
                           timeout,
                           timeoutArrows,
                           mapCaption[0],
                           mapCaption[1],
                           mapCaption[2]};
        for (const int id : ids) {
            QWidget* widget = ControlOf<QWidget>(*dialog, id);
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(QString::number(id)));
        }
        const auto controls = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* widget : controls) {
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        const auto arrows = ControlOf<qt::UpDownControl>(*dialog, settingsId::readPeriodArrows)
                                ->findChildren<QAbstractButton*>();
        QCOMPARE(arrows.size(), 2);
        for (QAbstractButton* arrow : arrows) {
            QVERIFY(arrow->accessibleName().startsWith(QStringLiteral("読取周期")));
        }
        QCOMPARE(ControlOf<QPushButton>(*dialog, settingsId::clearAd)->text(),
                 QStringLiteral("ADコン\n読取値\nクリア"));
        QCOMPARE(ControlOf<QPushButton>(*dialog, settingsId::interpolate)->text(),
                 QStringLiteral("補間\n計算"));
        QVERIFY(ControlOf<QPushButton>(*dialog, settingsId::ok)->isDefault());
        QCOMPARE(dialog->size(), QSize(386, 416));
        QCOMPARE(ControlOf<QWidget>(*dialog, settingsId::mapCaption[0])->geometry(),
                 QRect(134, 15, 84, 18));
    }
};

} // namespace quelvo::testing

QTEST_MAIN(quelvo::testing::SettingsDialogTest)
#include "SettingsDialogTest.moc"
