// The precise go-to dialog on real widgets under the offscreen platform.

#include "qt/dialog/PreciseGoToDialog.h"

#include "dialog/PreciseGoToTemplate.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace quelvo;
using namespace quelvo::qt;
namespace id = quelvo::dialog::preciseGoToId;

class PreciseGoToDialogTest : public QObject {
    Q_OBJECT

private slots:
    void handsBackTheSwitchAsClicked();
    void showsWhatWasLearned();
};

void PreciseGoToDialogTest::handsBackTheSwitchAsClicked() {
    PreciseGoToDialog dialog({false}, control::LearnedMotion{});
    auto* precise = dialog.findChild<QCheckBox*>(QString::number(id::precise));
    QVERIFY(precise != nullptr);
    QVERIFY(!precise->isChecked());
    QTest::mouseClick(precise, Qt::LeftButton);
    QCOMPARE(dialog.values(), PreciseGoToValues{true});
}

void PreciseGoToDialogTest::showsWhatWasLearned() {
    control::LearnedMotion learned;
    learned.coastRight = {3.46, 12};
    PreciseGoToDialog dialog({true}, learned);
    auto* line = dialog.findChild<QLabel*>(QString::number(id::learned));
    QVERIFY(line != nullptr);
    QCOMPARE(line->text(), QString::fromUtf8("惰性 右: 3.5 AD (12 回)  左: 未学習"));
}

QTEST_MAIN(PreciseGoToDialogTest)
#include "PreciseGoToDialogTest.moc"
