// The precise go-to dialog on real widgets under the offscreen platform.

#include "ui/PreciseGoToDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace quelvo;
using namespace quelvo::ui;

// Opens the precise go-to dialog with given values, flips its switch with a mouse click and
// compares what the dialog hands back, then checks the line that describes the learned motion. Qt
// Test calls each test slot once for every row that its _data slot adds. A fresh dialog is built
// per row, so nothing carries over from one row to the next.
class PreciseGoToDialogTest : public QObject {
    Q_OBJECT

private slots:
    void handsBackTheSwitch_data();
    void handsBackTheSwitch();
    void showsWhatWasLearned_data();
    void showsWhatWasLearned();
};

void PreciseGoToDialogTest::handsBackTheSwitch_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("handedBack");
    QTest::newRow("offKept") << false << false << false;
    QTest::newRow("offTurnedOn") << false << true << true;
    QTest::newRow("onKept") << true << false << true;
    QTest::newRow("onTurnedOff") << true << true << false;
}

void PreciseGoToDialogTest::handsBackTheSwitch() {
    QFETCH(bool, stored);
    QFETCH(bool, click);
    QFETCH(bool, handedBack);
    PreciseGoToDialog dialog({stored}, LearnedMotion{});
    auto* precise = dialog.findChild<QCheckBox*>(QStringLiteral("precise"));
    QVERIFY(precise != nullptr);
    QCOMPARE(precise->isChecked(), stored);
    // A click flips the box, so handedBack is the opposite of stored when click is true and equal
    // to it otherwise.
    if (click) {
        QTest::mouseClick(precise, Qt::LeftButton);
    }
    QCOMPARE(dialog.values(), PreciseGoToValues{handedBack});
}

void PreciseGoToDialogTest::showsWhatWasLearned_data() {
    QTest::addColumn<double>("right");
    QTest::addColumn<int>("rightStops");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("speedStops");
    QTest::addColumn<QString>("text");
    // The number of stops decides, not the value: 8.0 from 0 stops still reads as not learned, and
    // the speed part is left out.
    QTest::newRow("nothingYet") << 8.0 << 0 << 0.0 << 0
                                << QString::fromUtf8("惰性 右: 未学習  左: 未学習");
    // Values are shown with one decimal, so 3.46 becomes 3.5.
    QTest::newRow("rightAndSpeed")
        << 3.46 << 12 << 16.3 << 9
        << QString::fromUtf8("惰性 右: 3.5 AD (12 回)  左: 未学習  速度: 16.3 AD/秒");
}

void PreciseGoToDialogTest::showsWhatWasLearned() {
    QFETCH(double, right);
    QFETCH(int, rightStops);
    QFETCH(double, speed);
    QFETCH(int, speedStops);
    QFETCH(QString, text);
    LearnedMotion learned;
    // coastLeft keeps its default, which the dialog shows as not learned in both rows.
    learned.coastRight = {right, rightStops};
    learned.speed = {speed, speedStops};
    PreciseGoToDialog dialog({true}, learned);
    auto* line = dialog.findChild<QLabel*>(QStringLiteral("learned"));
    QVERIFY(line != nullptr);
    QCOMPARE(line->text(), text);
}

QTEST_MAIN(PreciseGoToDialogTest)
#include "PreciseGoToDialogTest.moc"
