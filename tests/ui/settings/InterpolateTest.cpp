// The 補間計算 button: the rows typed into the dialog, the equation put into force and shown,
// the computed bearings beside the rows and the coefficients stored; and every refusal,
// which shows its message and changes nothing.

#include "control/MainState.h"
#include "model/CalibrationWarnings.h"
#include "profile/ProfileKeys.h"
#include "tests/ui/settings/SettingsTestSupport.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

namespace quelvo::testing {
namespace {

// Coefficients that no fit in these tests gives, to show that a refusal leaves them.
const CoefficientSets untouched{{1, 2}, {3, 4, 5}, {6, 7, 8, 9}};

// The warning of a fit whose curve reaches no bearing from first to last.
QString unreachable(int first, int last) {
    // The range counts upwards and may pass north: unreachable(308, 66) means 308 to 359 and 0 to
    // 66. For the two points rising across north, 0.1 * AD - 20 over AD 0 to 1023 runs from -20,
    // which is 340, to 82.3, so 83 to 339 are left out.
    return QStringLiteral("方位 %1°～%2° には使用範囲のどのAD値でも届きません"
                          "(クリックしても停止するだけです)")
        .arg(first)
        .arg(last);
}

// Compares without a tolerance: a refusal must leave the very same numbers, not close ones.
bool sameSets(const CoefficientSets& a, const CoefficientSets& b) {
    return a.linear.a0 == b.linear.a0 && a.linear.a1 == b.linear.a1 && a.xx2 == b.xx2 &&
           a.xx3 == b.xx3;
}

} // namespace

// Each test opens a dialog, types rows, presses the button and then looks at places the result
// goes to: the messages, the fields of the dialog, the equation in state and the profile file.
// messages and state outlive a single test, so init(), which Qt Test calls before every test and
// every data row, puts them back.
class InterpolateTest : public QObject {
    Q_OBJECT

private:
    // Replaced by init() for every row. A dialog is given its profile, so each test keeps the
    // dialog in a local variable that is gone by then.
    std::unique_ptr<TempProfile> temp;
    MainState state;
    RecordingSettingsMessages messages;

    // A dialog with the range 0..1023, the rows empty and the given radio choices.
    std::unique_ptr<SettingsDialog> open(int rotateSlant, int equationIndex) {
        SettingsValues values;
        values.needleWidth = 3;
        values.readPeriod = 2;
        values.instantTime = 3;
        values.objectAdThreshold = 10;
        values.timeoutSeconds = 3;
        values.minAdText = "0";
        values.maxAdText = "1023";
        values.rotateSlant = rotateSlant;
        values.equationIndex = equationIndex;
        auto dialog =
            std::make_unique<SettingsDialog>(values, temp->profile(), state, messages, nullptr);
        dialog->show();
        return dialog;
    }

    // Rows as "ad,bearing"; either side may be empty.
    static void typeRows(SettingsDialog& dialog, const QStringList& rows) {
        // Row n goes to the nth pair of fields, and rows not listed are left as they are. value()
        // gives an empty text for an index that does not exist, and "100," types an AD with an
        // empty bearing.
        for (int row = 0; row < rows.size(); ++row) {
            const QStringList fields = rows[row].split(',');
            type(dialog, settingsId::ad[static_cast<std::size_t>(row)], fields.value(0));
            type(dialog, settingsId::bearing[static_cast<std::size_t>(row)], fields.value(1));
        }
    }

    void press(SettingsDialog& dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, settingsId::interpolate), Qt::LeftButton);
    }

private slots:
    void init() {
        temp = std::make_unique<TempProfile>();
        messages.shown.clear();
        state.equation.setAll(untouched);
    }

    // Bearings are unrolled across north before the fit. Rising from 350 to 10 counts as -10 to 10
    // and gives 20 / 200 = 0.1 per AD; the falling rows 20, 10, 350 count as 20, 10, -10 and give
    // a slope of -0.075. Computed bearings are brought back into the circle and cut, not rounded:
    // AD 600 gives -8.33, then 351.67, shown as 351.
    void fitIsShownStoredAndInForce_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("rotateSlant");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QStringList>("computed");
        QTest::addColumn<QString>("a0");
        QTest::addColumn<QString>("a1");
        QTest::addColumn<QString>("fitWarning");

        // The slope is 350 / 800 = 0.4375. From AD 0 to 1023 the line covers more than a full
        // circle, from -43.75 to 403.8, so no warning is due.
        QTest::newRow("two points")
            << QStringList{"100,0", "900,350"} << 0 << "Angle = 0.4375*AD + -43.75"
            << QStringList{"0", "350"} << "-4.375000e+01"
            << "4.375000e-01" << QString();
        QTest::newRow("rows 1 and 4")
            << QStringList{"100,0", ",", ",", "900,350"} << 0 << "Angle = 0.4375*AD + -43.75"
            << QStringList{"0", "", "", "350"} << "-4.375000e+01"
            << "4.375000e-01" << QString();
        QTest::newRow("two points across north, rising")
            << QStringList{"100,350", "300,10"} << 0 << "Angle = 0.1000*AD + -20.00"
            << QStringList{"350", "10"} << "-2.000000e+01"
            << "1.000000e-01" << unreachable(83, 339);
        QTest::newRow("three points across north, rising")
            << QStringList{"100,340", "200,350", "300,0"} << 0 << "Angle = 0.1000*AD + 330.00"
            << QStringList{"340", "350", "0"} << "3.300000e+02"
            << "1.000000e-01" << unreachable(73, 329);
        QTest::newRow("three points across north, falling")
            << QStringList{"200,20", "400,10", "600,350"} << 1 << "Angle = -0.0750*AD + 36.67"
            << QStringList{"21", "6", "351"} << "3.666667e+01"
            << "-7.500000e-02" << unreachable(37, 319);
        // The same points in another order: the equation does not change, and each computed
        // bearing stays beside its own row.
        QTest::newRow("rows in any order")
            << QStringList{"600,350", "200,20", "400,10"} << 1 << "Angle = -0.0750*AD + 36.67"
            << QStringList{"351", "21", "6"} << "3.666667e+01"
            << "-7.500000e-02" << unreachable(37, 319);
        QTest::newRow("a row without bearing gets one computed")
            << QStringList{"100,0", "500,", "900,350"} << 0 << "Angle = 0.4375*AD + -43.75"
            << QStringList{"0", "175", "350"} << "-4.375000e+01"
            << "4.375000e-01" << QString();
        // 999 would be refused as a bearing, but without an AD the row is passed over and its
        // computed field stays empty.
        QTest::newRow("a bearing without AD is not looked at")
            << QStringList{"100,0", ",999", "900,350"} << 0 << "Angle = 0.4375*AD + -43.75"
            << QStringList{"0", "", "350"} << "-4.375000e+01"
            << "4.375000e-01" << QString();
    }
    void fitIsShownStoredAndInForce() {
        QFETCH(QStringList, rows);
        QFETCH(int, rotateSlant);
        QFETCH(QString, equation);
        QFETCH(QStringList, computed);
        QFETCH(QString, a0);
        QFETCH(QString, a1);
        QFETCH(QString, fitWarning);
        auto dialog = open(rotateSlant, 0);
        typeRows(*dialog, rows);
        press(*dialog);

        // A fit that leaves bearings unreachable is warned of once, after its equation.
        std::vector<ShownMessage> expected{{false, equation.toStdString()}};
        if (!fitWarning.isEmpty()) {
            expected.push_back({true, fitWarning.toStdString()});
        }
        QCOMPARE(messages.shown, expected);
        for (int row = 0; row < computed.size(); ++row) {
            QCOMPARE(textOf(*dialog, settingsId::computedBearing[static_cast<std::size_t>(row)]),
                     computed[row]);
        }
        QCOMPARE(QString::fromStdString(temp->profile().readText(keys::equationA0)), a0);
        QCOMPARE(QString::fromStdString(temp->profile().readText(keys::equationA1)), a1);
        // The equation in force is formatted the way the profile stores it, with six decimals, so
        // that both can be held against the same text.
        QCOMPARE(QString::number(state.equation.linear().a1, 'e', 6), a1);
        // All nine are stored whichever degree is shown.
        for (const TextKey& key : keys::equationXx3) {
            // The text absent comes back if the key is missing, which tells a missing key from a
            // stored zero.
            QVERIFY(temp->profile().GetProfileString(key.section, key.key, "absent") != "absent");
        }
    }

    void selectedDegreeIsShownAndComputed() {
        // Exactly on a parabola: bearing = AD² / 1000.
        auto dialog = open(0, 1);
        // Three rows fix the parabola. The fourth has no bearing and gets 150 * 150 / 1000 = 22.5,
        // shown cut to 22.
        typeRows(*dialog, {"100,10", "200,40", "300,90", "150,"});
        control<QAbstractButton>(*dialog, settingsId::quadratic)->setChecked(true);
        press(*dialog);
        QCOMPARE(messages.shown.size(), size_t(1));
        // The text after the square term is not compared, as the other two coefficients are zero
        // only up to rounding.
        QVERIFY(QString::fromStdString(messages.shown.front().text)
                    .startsWith(QStringLiteral("Angle = 0.001000*AD*AD + ")));
        QCOMPARE(textOf(*dialog, settingsId::computedBearing[3]), QStringLiteral("22"));
        QCOMPARE(state.equation.quadratic()[2], 0.001);
    }

    // An empty message means that the press is refused without a word, as with a minimum of 1024
    // or a maximum of -1; the warning column is then not looked at. Messages count rows from 1,
    // and empty rows in between are passed over but still counted, so the bad AD in the fifth row
    // is reported as row 5.
    void refusalShowsItsMessageAndChangesNothing_data() {
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("message");
        const QStringList good{"100,0", "900,350"};
        QTest::newRow("no minimum")
            << ""
            << "1023" << good << true << QString::fromUtf8(warnings::enterMinimum);
        QTest::newRow("no maximum")
            << "0"
            << "" << good << true << QString::fromUtf8(warnings::enterMaximum);
        QTest::newRow("reversed") << "600"
                                  << "500" << good << true
                                  << QString::fromUtf8(warnings::minimumMaximumReversed);
        QTest::newRow("minimum 1024") << "1024"
                                      << "1023" << good << false << QString();
        QTest::newRow("maximum -1") << "0"
                                    << "-1" << good << false << QString();
        QTest::newRow("AD 1024 in row 2") << "0"
                                          << "1023" << QStringList{"100,0", "1024,10"} << true
                                          << QStringLiteral("2行目のADの値が不正です");
        QTest::newRow("AD -1 in row 5")
            << "0"
            << "1023" << QStringList{"100,0", "900,350", ",", ",", "-1,3"} << true
            << QStringLiteral("5行目のADの値が不正です");
        QTest::newRow("bearing 360 in row 3")
            << "0"
            << "1023" << QStringList{"100,0", "900,350", "500,360"} << true
            << QStringLiteral("3行目の角度の値が不正です");
        QTest::newRow("bearing -1 in row 1") << "0"
                                             << "1023" << QStringList{"100,-1", "900,350"} << true
                                             << QStringLiteral("1行目の角度の値が不正です");
        // 900 has no bearing, so only one point is left, and a line needs two.
        QTest::newRow("one complete row") << "0"
                                          << "1023" << QStringList{"100,0", "900,"} << false
                                          << QString::fromUtf8(warnings::tooFewPoints);
        QTest::newRow("no rows") << "0"
                                 << "1023" << QStringList{} << false
                                 << QString::fromUtf8(warnings::tooFewPoints);
    }
    void refusalShowsItsMessageAndChangesNothing() {
        QFETCH(QString, minText);
        QFETCH(QString, maxText);
        QFETCH(QStringList, rows);
        QFETCH(bool, warning);
        QFETCH(QString, message);
        auto dialog = open(0, 0);
        type(*dialog, settingsId::minAd, minText);
        type(*dialog, settingsId::maxAd, maxText);
        typeRows(*dialog, rows);
        // Taken after the typing, so that the comparison covers the press alone; the whole file
        // must come out byte for byte the same.
        const std::string before = temp->bytes();
        press(*dialog);

        if (message.isEmpty()) {
            QVERIFY(messages.shown.empty());
        } else {
            QCOMPARE(messages.shown.size(), size_t(1));
            QCOMPARE(messages.shown.front(), (ShownMessage{warning, message.toStdString()}));
        }
        QVERIFY(sameSets(state.equation.all(), untouched));
        QCOMPARE(temp->bytes(), before);
        for (const int id : settingsId::computedBearing) {
            QVERIFY(textOf(*dialog, id).isEmpty());
        }
    }

    // The accepted side of the limits checked above: equal limits are not reversed, 1023.9 is
    // still below 1024 and 359.5 below 360. Text that is no number counts as 0, which makes
    // abc,abc the valid point AD 0, bearing 0.
    void edgeValuesThatPass_data() {
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("equal range") << "500"
                                     << "500" << QStringList{"100,0", "900,350"};
        QTest::newRow("AD just below 1024") << "0"
                                            << "1023" << QStringList{"100,0", "1023.9,350"};
        QTest::newRow("bearing 359.5") << "0"
                                       << "1023" << QStringList{"100,0", "900,359.5"};
        QTest::newRow("abc reads as 0") << "0"
                                        << "1023" << QStringList{"abc,abc", "900,350"};
    }
    void edgeValuesThatPass() {
        QFETCH(QString, minText);
        QFETCH(QString, maxText);
        QFETCH(QStringList, rows);
        auto dialog = open(0, 0);
        type(*dialog, settingsId::minAd, minText);
        type(*dialog, settingsId::maxAd, maxText);
        typeRows(*dialog, rows);
        press(*dialog);
        // The equation is the one plain message; a one-count range reaches one bearing only.
        QCOMPARE(std::count_if(messages.shown.begin(), messages.shown.end(),
                               [](const ShownMessage& shown) { return !shown.warning; }),
                 1);
        QVERIFY(QString::fromStdString(messages.shown.front().text).startsWith("Angle = "));
        QVERIFY(!sameSets(state.equation.all(), untouched));
    }

    // Rows that still rise, fitted by a cubic that turns back between them: the warning
    // names the AD interval, once, after the equation.
    void fitThatTurnsBackIsWarnedOf() {
        // The cubic passes through all five rows, yet between them it falls from about 188.9 at AD
        // 400 to 180 at AD 600. It still reaches the whole circle, so one warning follows the
        // equation and not two.
        auto dialog = open(0, 2);
        typeRows(*dialog,
                 {"100,68.888889", "300,180", "500,184.444444", "700,188.888889", "900,300"});
        press(*dialog);
        QCOMPARE(messages.shown.size(), size_t(2));
        QVERIFY(!messages.shown[0].warning);
        QCOMPARE(messages.shown[1],
                 (ShownMessage{true, "選択した補間式がAD 400～600 で折り返しています"}));

        // The warning follows the selected degree: the same rows as a straight line do not
        // turn back, but the line reaches only the bearings from 67 to 307.
        messages.shown.clear();
        // The straight line is about 66.67 + 0.2356 * AD and ends near 307.6 at AD 1023, so the
        // gap from 308 to 66 goes through north.
        control<QAbstractButton>(*dialog, 1045)->setChecked(true);
        press(*dialog);
        QCOMPARE(messages.shown.size(), size_t(2));
        QCOMPARE(messages.shown[1], (ShownMessage{true, unreachable(308, 66).toStdString()}));
    }

    // The fit reads the radio buttons as they stand, not as the dialog opened.
    void fitUsesTheRadiosAsTheyStand() {
        // Opens as a rising cubic and is switched to a falling line after the rows are typed. The
        // equation must be the one these rows give in the falling case above, and values() must
        // show the new choices.
        auto dialog = open(0, 2);
        typeRows(*dialog, {"200,20", "400,10", "600,350"});
        control<QAbstractButton>(*dialog, settingsId::slantFalls)->setChecked(true);
        control<QAbstractButton>(*dialog, settingsId::linear)->setChecked(true);
        press(*dialog);
        QCOMPARE(messages.shown.front().text, std::string("Angle = -0.0750*AD + 36.67"));
        QCOMPARE(dialog->values().rotateSlant, 1);
        QCOMPARE(dialog->values().equationIndex, 0);
    }
};

} // namespace quelvo::testing

QTEST_MAIN(quelvo::testing::InterpolateTest)
#include "InterpolateTest.moc"
