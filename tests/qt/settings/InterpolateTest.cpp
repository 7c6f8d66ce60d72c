// The 補間計算 button on real widgets: the rows and radios as typed and set reach the fit,
// whose equation, warning, computed bearings and stored coefficients come back. The fit's
// cases and refusals are tested on the presenter.

#include "control/MainState.h"
#include "profile/ProfileKeys.h"
#include "tests/qt/settings/SettingsTestSupport.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace quelvo::testing {
namespace {

// Coefficients that no fit in these tests gives, to show that a refusal leaves them.
const model::CoefficientSets untouched{{1, 2}, {3, 4, 5}, {6, 7, 8, 9}};

// The warning of a fit whose curve reaches no bearing from first to last.
QString Unreachable(int first, int last) {
    return QStringLiteral("方位 %1°～%2° には使用範囲のどのAD値でも届きません"
                          "(クリックしても停止するだけです)")
        .arg(first)
        .arg(last);
}

} // namespace

class InterpolateTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempProfile> temp;
    control::MainState state;
    RecordingSettingsMessages messages;

    // A dialog with the range 0..1023, the rows empty and the given radio choices.
    std::unique_ptr<qt::SettingsDialog> open(int rotateSlant, int equationIndex) {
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
            std::make_unique<qt::SettingsDialog>(values, temp->profile(), state, messages, nullptr);
        dialog->show();
        return dialog;
    }

    // Rows as "ad,bearing"; either side may be empty.
    static void typeRows(qt::SettingsDialog& dialog, const QStringList& rows) {
        for (int row = 0; row < rows.size(); ++row) {
            const QStringList fields = rows[row].split(',');
            TypeInto(dialog, settingsId::ad[static_cast<std::size_t>(row)], fields.value(0));
            TypeInto(dialog, settingsId::bearing[static_cast<std::size_t>(row)], fields.value(1));
        }
    }

    void press(qt::SettingsDialog& dialog) {
        QTest::mouseClick(ControlOf<QPushButton>(dialog, settingsId::interpolate), Qt::LeftButton);
    }

private slots:
    void init() {
        temp = std::make_unique<TempProfile>();
        messages.shown.clear();
        state.equation.setAll(untouched);
    }

    void fitIsShownStoredAndInForce_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("rotateSlant");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QStringList>("computed");
        QTest::addColumn<QString>("a0");
        QTest::addColumn<QString>("a1");
        QTest::addColumn<QString>("fitWarning");

        QTest::newRow("three points across north, falling")
            << QStringList{"200,20", "400,10", "600,350"} << 1 << "Angle = -0.0750*AD + 36.67"
            << QStringList{"21", "6", "351"} << "3.666667e+01"
            << "-7.500000e-02" << Unreachable(37, 319);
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
            QCOMPARE(TextOf(*dialog, settingsId::computedBearing[static_cast<std::size_t>(row)]),
                     computed[row]);
        }
        QCOMPARE(QString::fromStdString(temp->profile().readText(profile::keys::equationA0)), a0);
        QCOMPARE(QString::fromStdString(temp->profile().readText(profile::keys::equationA1)), a1);
        QCOMPARE(QString::number(state.equation.linear().a1, 'e', 6), a1);
        // All nine are stored whichever degree is shown.
        for (const profile::TextKey& key : profile::keys::equationXx3) {
            QVERIFY(temp->profile().GetProfileString(key.section, key.key, "absent") != "absent");
        }
    }

    // The fit reads the radio buttons as they stand, not as the dialog opened.
    void fitUsesTheRadiosAsTheyStand() {
        auto dialog = open(0, 2);
        typeRows(*dialog, {"200,20", "400,10", "600,350"});
        ControlOf<QAbstractButton>(*dialog, settingsId::slantFalls)->setChecked(true);
        ControlOf<QAbstractButton>(*dialog, settingsId::linear)->setChecked(true);
        press(*dialog);
        QCOMPARE(messages.shown.front().text, std::string("Angle = -0.0750*AD + 36.67"));
        QCOMPARE(dialog->values().rotateSlant, 1);
        QCOMPARE(dialog->values().equationIndex, 0);
    }
};

} // namespace quelvo::testing

QTEST_MAIN(quelvo::testing::InterpolateTest)
#include "InterpolateTest.moc"
