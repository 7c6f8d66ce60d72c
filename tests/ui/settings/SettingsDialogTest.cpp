// The settings dialog as an operator meets it: its fields filled from the values, the spin
// fields with their limits, the port list, the colours, the captions and the live AD value.

#include "control/MainState.h"
#include "profile/ProfileKeys.h"
#include "tests/ui/settings/SettingsTestSupport.h"
#include "ui/common/ColorRef.h"
#include "ui/settings/UpDownControl.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

namespace quelvo::testing {
namespace {

// Drives a SettingsDialog through its real widgets, found by numeric control id, and compares what
// it hands back. A test opens the dialog with open() over a temporary profile, types, clicks or
// calls a slot, and then reads dialog->values(), the result code, the recorded messages or the
// profile itself. init() renews the profile and empties the messages before each test and each
// data row, while MainState lives on from one test to the next. These values are the common start,
// and several expected results rest on them: a read period of 5 is what a row gets when its text
// is no number.
SettingsValues typicalValues() {
    SettingsValues values;
    values.needleColor = {keys::defaultNeedleColor, 0x0000FF, 0x00FF00};
    values.needleWidth = 3;
    values.readPeriod = 5;
    values.instantTime = 3;
    values.objectAdThreshold = 10;
    values.timeoutSeconds = 3;
    values.comPortIndex = 2;
    values.minAdText = "10";
    values.maxAdText = "1000";
    values.adTexts = {"100", "", "", "900", ""};
    values.bearingTexts = {"0", "", "", "350", ""};
    values.equationIndex = 1;
    return values;
}

} // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT

private:
    // open() dereferences this, so it must be filled first; init() does that, and a test that
    // needs other profile text replaces it before opening.
    std::unique_ptr<TempProfile> temp;
    // init() does not reset this, so a test that depends on the AD value has to set it before it
    // opens the dialog.
    MainState state;
    RecordingSettingsMessages messages;

    // Shows the dialog without exec(), so the call returns at once and the test drives the widgets
    // from the same thread. The parent is null, which leaves the unique_ptr as sole owner. A test
    // that passes its own chooser keeps the modal colour dialog from opening and blocking the run.
    std::unique_ptr<SettingsDialog> open(const SettingsValues& values,
                                         ColorChooser chooser = ChooseColorWithDialog) {
        auto dialog = std::make_unique<SettingsDialog>(values, temp->profile(), state, messages,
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
        const SettingsValues values = typicalValues();
        auto dialog = open(values);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("設定"));
        QCOMPARE(textOf(*dialog, 1009), QStringLiteral("3"));
        QCOMPARE(textOf(*dialog, 1053), QStringLiteral("5"));
        QCOMPARE(textOf(*dialog, 1011), QStringLiteral("100"));
        QCOMPARE(textOf(*dialog, 1040), QStringLiteral("350"));
        QVERIFY(control<QAbstractButton>(*dialog, 1042)->isChecked());
        QVERIFY(control<QAbstractButton>(*dialog, 1046)->isChecked());
        // The index counts from zero, so 2 is COM3. No device follows the name here, unlike in the
        // test that puts a [Ports] section in the profile.
        QCOMPARE(control<QComboBox>(*dialog, 1050)->currentText(), QStringLiteral("COM3"));

        dialog->OnOkClicked();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const SettingsValues& back = dialog->values();
        QCOMPARE(back.needleWidth, 3);
        QCOMPARE(back.readPeriod, 5);
        QCOMPARE(back.comPortIndex, 2);
        // Colours, AD texts and bearings are compared whole, so an empty entry in the middle has
        // to come back empty and in its own place.
        QCOMPARE(back.needleColor, values.needleColor);
        QCOMPARE(back.adTexts, values.adTexts);
        QCOMPARE(back.bearingTexts, values.bearingTexts);
        QCOMPARE(back.equationIndex, 1);
        // An accepted dialog with good values must not have shown the operator a message.
        QVERIFY(messages.shown.empty());
    }

    // The limits checked are 1 to 10 for the width, 2 to 50 for the period, 1 to 50 for the
    // instant time and the timeout, and 1 to 100 for the threshold. A number outside them is moved
    // to the nearer limit, so a period of 1 gives 2 and 99 gives 50. A text without a number gives
    // the value the dialog opened with.
    void spinEntryIsLimitedOnOk_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        // typicalValues(): width 3, period 5, instant 3, threshold 10, timeout 3.
        QTest::newRow("period typed 7") << 1053 << "7" << 7;
        QTest::newRow("period below its limit") << 1053 << "1" << 2;
        QTest::newRow("period above its limit") << 1053 << "99" << 50;
        QTest::newRow("period negative") << 1053 << "-5" << 2;
        QTest::newRow("period with blanks") << 1053 << " 12 " << 12;
        // Twenty digits do not fit in 64 bits; the entry must still count as too large and give
        // 50, not fall back to 5 as a text would.
        QTest::newRow("period far too large") << 1053 << "99999999999999999999" << 50;
        QTest::newRow("period not a number") << 1053 << "abc" << 5;
        // The 7 survives the junk after it, whereas "abc" leaves no number behind and gives the
        // opening 5.
        QTest::newRow("period trailing junk") << 1053 << "7x" << 7;
        QTest::newRow("period empty") << 1053 << "" << 5;
        QTest::newRow("width zero") << 1009 << "0" << 1;
        QTest::newRow("width eleven") << 1009 << "11" << 10;
        QTest::newRow("instant 50") << 1054 << "50" << 50;
        QTest::newRow("threshold 150") << 1056 << "150" << 100;
        QTest::newRow("threshold 100") << 1056 << "100" << 100;
        QTest::newRow("timeout 0") << 1057 << "0" << 1;
        QTest::newRow("timeout 51") << 1057 << "51" << 50;
    }
    void spinEntryIsLimitedOnOk() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        auto dialog = open(typicalValues());
        type(*dialog, field, typed);
        dialog->OnOkClicked();
        const SettingsValues& back = dialog->values();
        // Picks the member that belongs to the field id. The last branch takes whatever id is left
        // as the timeout, so a row for a further field needs its own branch here.
        const int got = field == 1009   ? back.needleWidth
                        : field == 1053 ? back.readPeriod
                        : field == 1054 ? back.instantTime
                        : field == 1056 ? back.objectAdThreshold
                                        : back.timeoutSeconds;
        QCOMPARE(got, expected);
    }

    // A text that is not a number falls back to the last number in range the field held.
    void notANumberFallsBackToTheLastValidEntry() {
        auto dialog = open(typicalValues());
        type(*dialog, 1053, "12");
        // 12 was in range and replaces the opening 5 as the value to fall back to, so the "x"
        // after it gives 12.
        type(*dialog, 1053, "x");
        dialog->OnOkClicked();
        QCOMPARE(dialog->values().readPeriod, 12);
    }

    // The ids are those of the arrow controls, not of the edit fields beside them; the limits are
    // the same ones that typed entries are held to.
    void arrowsStayWithinTheLimits_data() {
        QTest::addColumn<int>("upDown");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::newRow("needle width") << 1010 << 1 << 10;
        QTest::newRow("read period") << 1027 << 2 << 50;
        QTest::newRow("instant time") << 1028 << 1 << 50;
        QTest::newRow("threshold") << 1029 << 1 << 100;
        QTest::newRow("timeout") << 1032 << 1 << 50;
    }
    void arrowsStayWithinTheLimits() {
        QFETCH(int, upDown);
        QFETCH(int, lower);
        QFETCH(int, upper);
        auto dialog = open(typicalValues());
        auto* spin = control<UpDownControl>(*dialog, upDown);
        // More presses than the range has values, for the threshold 105 against 100, so the
        // position reaches the limit from any start. The presses left over show that it stops
        // there and does not wrap round to the other end.
        for (int press = 0; press < upper + 5; ++press) {
            spin->step(-1);
        }
        QCOMPARE(spin->position(), lower);
        for (int press = 0; press < upper + 5; ++press) {
            spin->step(+1);
        }
        QCOMPARE(spin->position(), upper);
    }

    // The keys go to the edit field, not to the arrows, and must still step the number: 5, 6, 7
    // and back to 6.
    void upAndDownKeysStepTheField() {
        auto dialog = open(typicalValues());
        QLineEdit* period = control(*dialog, 1053);
        QTest::keyClick(period, Qt::Key_Up);
        QTest::keyClick(period, Qt::Key_Up);
        QTest::keyClick(period, Qt::Key_Down);
        QCOMPARE(period->text(), QStringLiteral("6"));
    }

    // Tests the conversion alone, without a dialog. The fallback is 9 and the limits are 2 and 50;
    // as 9 is neither limit, a row that expects 9 can only have been refused as a number, not
    // clamped.
    void spinEntryValueTable_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << "25" << 25;
        QTest::newRow("plus sign") << "+25" << 25;
        QTest::newRow("lower limit") << "2" << 2;
        QTest::newRow("below") << "0" << 2;
        QTest::newRow("above") << "51" << 50;
        QTest::newRow("huge negative") << "-99999999999999999999999" << 2;
        // A fraction is not rounded or cut to 3; the whole text is refused.
        QTest::newRow("decimal point") << "3.5" << 9;
        QTest::newRow("sign alone") << "-" << 9;
        // These are digits in Unicode but not in ASCII, and they are not accepted as a number.
        QTest::newRow("full-width digits") << "２５" << 9;
    }
    void spinEntryValueTable() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(SpinEntryValue(text.toStdString(), 9, 2, 50), expected);
    }

    void portListShowsTheDevicesAndTakesOnlyAChoice() {
        // Replaces the profile from init() before the dialog opens, as the device names come from
        // its [Ports] section.
        temp = std::make_unique<TempProfile>("[Ports]\nCOM3=/dev/ttyUSB0\n");
        auto dialog = open(typicalValues());
        auto* combo = control<QComboBox>(*dialog, 1050);
        // Twenty entries, index 0 to 19, stand for COM1 to COM20 whether or not a device is
        // assigned.
        QCOMPARE(combo->count(), 20);
        QCOMPARE(combo->itemText(0), QStringLiteral("COM1"));
        QCOMPARE(combo->itemText(2), QStringLiteral("COM3 (/dev/ttyUSB0)"));
        QCOMPARE(combo->itemText(19), QStringLiteral("COM20"));
        QCOMPARE(combo->currentIndex(), 2);

        // setCurrentIndex() does not emit activated(), the signal Qt keeps for a choice by the
        // user, so the stored index must stay 2 although the list shows another entry.
        combo->setCurrentIndex(7); // not a choice by the operator
        dialog->OnOkClicked();
        QCOMPARE(dialog->values().comPortIndex, 2);

        auto chosen = open(typicalValues());
        auto* chosenCombo = control<QComboBox>(*chosen, 1050);
        chosenCombo->setCurrentIndex(0);
        // Emitted by hand to stand for the operator's choice, since setting the index in code does
        // not send it.
        emit chosenCombo->activated(0);
        chosen->OnOkClicked();
        QCOMPARE(chosen->values().comPortIndex, 0);
    }

    // Index 25 lies past the last entry, 19. The list then shows no selection, and OK must hand
    // back 25 unchanged, not the -1 of the empty selection, so a setting the list cannot show is
    // not lost.
    void portIndexOutsideTheListSelectsNothing() {
        SettingsValues values = typicalValues();
        values.comPortIndex = 25;
        auto dialog = open(values);
        QCOMPARE(control<QComboBox>(*dialog, 1050)->currentIndex(), -1);
        dialog->OnOkClicked();
        QCOMPARE(dialog->values().comPortIndex, 25);
    }

    void clearAdLeavesBearingsAndRange() {
        auto dialog = open(typicalValues());
        // Gives the second group of fields a text, so the loop over 1022 to 1026 has something
        // that must disappear.
        control(*dialog, 1022)->setText("0");
        dialog->OnClearAd();
        for (int id = 1011; id <= 1015; ++id) {
            QVERIFY(textOf(*dialog, id).isEmpty());
        }
        for (int id = 1022; id <= 1026; ++id) {
            QVERIFY(textOf(*dialog, id).isEmpty());
        }
        // Two bearings and both ends of the AD range keep their opening texts. The range ids run
        // backwards: 1031 holds the minimum and 1030 the maximum.
        QCOMPARE(textOf(*dialog, 1037), QStringLiteral("0"));
        QCOMPARE(textOf(*dialog, 1040), QStringLiteral("350"));
        QCOMPARE(textOf(*dialog, 1031), QStringLiteral("10"));
        QCOMPARE(textOf(*dialog, 1030), QStringLiteral("1000"));
    }

    void liveAdFollowsTheReader() {
        state.currentAd = 512;
        auto dialog = open(typicalValues());
        // The test only writes the state and sends no signal, so it has to run the event loop
        // until the dialog has picked the value up. The second value, set while the dialog is
        // open, shows that the label keeps following and is not filled just once.
        QTRY_COMPARE_WITH_TIMEOUT(textOf(*dialog, 1044), QStringLiteral("512"), 5000);
        state.currentAd = 1023;
        QTRY_COMPARE_WITH_TIMEOUT(textOf(*dialog, 1044), QStringLiteral("1023"), 5000);
        QVERIFY(messages.shown.empty());
    }

    void colourChoiceOffersTheStoredColourAndKeepsTypedFields() {
        // Differs on purpose from the 0x0000FF in typicalValues(), so the checks can tell the
        // colour from the dialog's values from the one in the profile.
        temp->profile().writeInt(keys::needleColor[1], 0x123456);
        int offered = -1;
        QList<QColor> customs;
        // Stands in for the colour dialog. QColorDialog keeps its custom colours for the whole
        // application, so they are copied here, at the moment a real dialog would show them.
        auto chooser = [&](int initial, QWidget*) -> std::optional<int> {
            offered = initial;
            for (int i = 0; i < QColorDialog::customCount(); ++i) {
                customs.append(QColorDialog::customColor(i));
            }
            return 0x00FF80;
        };
        auto dialog = open(typicalValues(), chooser);
        type(*dialog, 1037, "123");
        type(*dialog, 1031, "20");
        QTest::mouseClick(control<QPushButton>(*dialog, 1016), Qt::LeftButton);

        // The colour offered first is the dialog's current one; the profile's colour appears as
        // the first custom colour, and the other fifteen are white.
        QCOMPARE(offered, 0x0000FF);
        QCOMPARE(customs.size(), 16);
        QCOMPARE(customs.front(), ColorFromColorRef(0x123456));
        for (qsizetype i = 1; i < customs.size(); ++i) {
            QCOMPARE(customs[i], QColor(Qt::white));
        }
        // Typed but not yet accepted texts must outlive the colour choice, so the choice may not
        // refill the fields from the stored values.
        QCOMPARE(textOf(*dialog, 1037), QStringLiteral("123"));
        QCOMPARE(textOf(*dialog, 1031), QStringLiteral("20"));
        // The choice reaches values() and the colour sample at once, before OK.
        QCOMPARE(dialog->values().needleColor[1], 0x00FF80);
        QCOMPARE(control<QFrame>(*dialog, 1018)->palette().color(QPalette::Window),
                 ColorFromColorRef(0x00FF80));
        // The profile keeps its colour until the caller stores the accepted values.
        QCOMPARE(temp->profile().readInt(keys::needleColor[1]), 0x123456);
    }

    void cancelledColourChoiceChangesNothing() {
        // An empty optional is how a chooser reports that the operator cancelled; value and sample
        // must both keep the old colour.
        auto dialog = open(typicalValues(), [](int, QWidget*) { return std::optional<int>(); });
        dialog->onNeedleColor(0);
        QCOMPARE(dialog->values().needleColor[0], keys::defaultNeedleColor);
        QCOMPARE(control<QFrame>(*dialog, 1008)->palette().color(QPalette::Window),
                 ColorFromColorRef(keys::defaultNeedleColor));
    }

    void instructionIsRedAndSlantCaptionBlue() {
        auto dialog = open(typicalValues());
        QCOMPARE(control<QLabel>(*dialog, 1048)->palette().color(QPalette::WindowText),
                 QColor(250, 5, 5));
        QCOMPARE(control<QGroupBox>(*dialog, 1049)->palette().color(QPalette::WindowText),
                 QColor(5, 5, 250));
    }

    // A caption is stored in at most 63 bytes of UTF-8, and the cut falls between characters. With
    // 1 byte and 22 characters of 3 bytes, 20 whole characters fit: 1 + 60 = 61 bytes, and the
    // last two bytes stay unused.
    void captionsAreShownAndStoredOnOk_data() {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("stored");
        const QByteArray seventy(70, 'c');
        QTest::newRow("short") << QByteArray("関東") << QByteArray("関東");
        QTest::newRow("70 bytes") << seventy << seventy.left(63);
        // One byte and 22 characters of 3 bytes: the 21st would end at byte 64.
        const QByteArray wide = "a" + QString(22, QChar(0x5730)).toUtf8();
        QTest::newRow("cut at a character") << wide << wide.left(61);
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void captionsAreShownAndStoredOnOk() {
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, stored);
        auto dialog = open(typicalValues());
        QCOMPARE(textOf(*dialog, 1058), QStringLiteral("MAP1"));
        control(*dialog, 1059)->setText(QString::fromUtf8(typed));
        dialog->OnOkClicked();
        QCOMPARE(QByteArray::fromStdString(temp->profile().readText(keys::mapCaption[1])), stored);
        // Editing the second caption must not disturb the first.
        QCOMPARE(temp->profile().readText(keys::mapCaption[0]), std::string("MAP1"));
    }

    void longStoredCaptionIsCutAtACharacter() {
        // One byte and 21 characters of 3 bytes: 64 bytes.
        const QString stored = "a" + QString(21, QChar(0x5730));
        temp->profile().writeText(keys::mapCaption[2], stored.toStdString());
        auto dialog = open(typicalValues());
        // left() counts UTF-16 units, not bytes: the "a" and 20 characters make 21 units, or 61
        // bytes. The 21st wide character would bring the text to 64 bytes, one too many, so it is
        // dropped whole.
        QCOMPARE(textOf(*dialog, 1060), stored.left(21));
    }

    void enterAcceptsAndEscapeCancels() {
        auto accepted = open(typicalValues());
        type(*accepted, 1053, "9");
        // The key goes to the edit field, not to a button, and must reach the dialog from there;
        // the 9 typed just before has to be part of the accepted values.
        QTest::keyClick(control(*accepted, 1053), Qt::Key_Return);
        QCOMPARE(accepted->result(), int(QDialog::Accepted));
        QCOMPARE(accepted->values().readPeriod, 9);

        auto cancelled = open(typicalValues());
        QTest::keyClick(control(*cancelled, 1011), Qt::Key_Escape);
        QCOMPARE(cancelled->result(), int(QDialog::Rejected));
    }

    void cancelWritesNothing() {
        temp->profile().writeText(keys::mapCaption[0], "north");
        // Taken after the caption is written, so the comparison at the end covers the whole
        // profile and would show any write, not just one to the caption.
        const std::string before = temp->bytes();
        auto dialog = open(typicalValues());
        control(*dialog, 1058)->setText("south");
        QTest::mouseClick(control<QPushButton>(*dialog, 2), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(temp->bytes(), before);
    }

    void everyControlHasItsIdAndAnAccessibleName() {
        auto dialog = open(typicalValues());
        const int ids[] = {1,    2,    1037, 1011, 1038, 1012, 1039, 1013, 1040, 1014, 1041,
                           1015, 1042, 1043, 1049, 1045, 1046, 1047, 1031, 1030, 1007, 1009,
                           1022, 1023, 1024, 1025, 1026, 1020, 1019, 1008, 1010, 1034, 1033,
                           1044, 1016, 1017, 1018, 1021, 1048, 1050, 1053, 1027, 1054, 1028,
                           1056, 1029, 1057, 1032, 1058, 1059, 1060};
        for (const int id : ids) {
            QWidget* widget = control<QWidget>(*dialog, id);
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(QString::number(id)));
        }
        // The list above finds a control that has lost its id; this pass also finds a direct child
        // that was added without a name. Widgets nested deeper, such as the arrows, are not
        // reached here and are checked below.
        const auto controls = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* widget : controls) {
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        const auto arrows = control<UpDownControl>(*dialog, 1027)->findChildren<QAbstractButton*>();
        QCOMPARE(arrows.size(), 2);
        for (QAbstractButton* arrow : arrows) {
            // Both arrows carry the name of the field they step, so a screen reader can tell them
            // from the arrows of the other fields.
            QVERIFY(arrow->accessibleName().startsWith(QStringLiteral("読取周期")));
        }
        QCOMPARE(control<QPushButton>(*dialog, 1020)->text(),
                 QStringLiteral("ADコン\n読取値\nクリア"));
        QCOMPARE(control<QPushButton>(*dialog, 1019)->text(), QStringLiteral("補間\n計算"));
        QVERIFY(control<QPushButton>(*dialog, 1)->isDefault());
        QCOMPARE(dialog->size(), QSize(386, 416));
        QCOMPARE(control<QWidget>(*dialog, 1058)->geometry(), QRect(134, 15, 84, 18));
    }
};

} // namespace quelvo::testing

// Supplies main() and the application object. The moc include after it has to stay, because a
// Q_OBJECT class declared in a .cpp file gets its meta-object code that way.
QTEST_MAIN(quelvo::testing::SettingsDialogTest)
#include "SettingsDialogTest.moc"
