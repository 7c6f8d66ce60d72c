// The calibration plot on real widgets: the stored calibration drawn from a real profile, the
// plot following the settings dialog through 補間計算 and キャンセル, the residuals and the
// live AD marker, the PNG export, and the main window's menu item.

#include "control/MainState.h"
#include "dialog/CalibrationPlotTemplate.h"
#include "model/AngleConversion.h"
#include "model/EquationProfile.h"
#include "qt/common/QtMessageSink.h"
#include "qt/common/ToQString.h"
#include "qt/main/MainWindow.h"
#include "qt/plot/CalibrationPlotWindow.h"
#include "qt/plot/SettingsDialogPlotLink.h"
#include "qt/settings/EditSettings.h"
#include "tests/qt/settings/SettingsTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace quelvo::testing {
namespace {

using qt::CalibrationPlotWindow;

// A straight calibration through (100, 0) and (900, 350), stored as the dialog's OK and a
// press of 補間計算 leave it; the quadratic and cubic sets are the same line.
std::string StoredProfile(int degree, const char* minAd, const char* maxAd) {
    // The slope is 350 / 800 = 0.4375 and the intercept 0 - 0.4375 * 100 = -43.75; the higher
    // powers are zero. StoredLine repeats these two numbers, so they must change together.
    return std::string("[AZ]\nmin=") + minAd + "\nmax=" + maxAd +
           "\n0=100\n1=900\n[DIR]\n0=0\n1=350\n[CompenEquation]\nN=" + std::to_string(degree) +
           "\n[EQU]\na0=-4.375000e+01\na1=4.375000e-01\n"
           "xx2[0]=-4.375000e+01\nxx2[1]=4.375000e-01\nxx2[2]=0.000000e+00\n"
           "xx3[0]=-4.375000e+01\nxx3[1]=4.375000e-01\nxx3[2]=0.000000e+00\n"
           "xx3[3]=0.000000e+00\n";
}

// The bearing the stored line gives at an AD value: 0 at 100, 180.25 at 512, 350 at 900. The slope
// is 7/16, so these values are exact in binary.
double StoredLine(double ad) {
    return 0.4375 * ad - 43.75;
}

// Rising rows that a cubic through them turns back between AD 400 and 600.
const QStringList sBentRows{"100,68.888889", "300,180", "500,184.444444", "700,188.888889",
                            "900,300"};

// The points come back as a copy, so a list taken before the plot redraws keeps the old curve.
QList<QPointF> Points(const QXYSeries& series) {
    return series.points();
}

// The degree whose curve is drawn widest.
int Strongest(const CalibrationPlotWindow& plot) {
    int strongest = -1;
    double widest = 0;
    for (int degree = 0; degree < 3; ++degree) {
        // The comparison is strict, so of equally wide curves the lowest degree wins, and -1 comes
        // back when no pen is wider than zero.
        if (plot.curve(degree).pen().widthF() > widest) {
            widest = plot.curve(degree).pen().widthF();
            strongest = degree;
        }
    }
    return strongest;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a _data slot of the same name
// exists. The tests write a profile as text, let the plot draw from it and read the chart series,
// table and texts back; the settings dialog test also changes the profile and state underneath an
// open plot.
class CalibrationPlotTest : public QObject {
    Q_OBJECT

private:
    // Tests that need another calibration replace this before openPlot, because the plot is given
    // temp->profile() when it is built.
    std::unique_ptr<TempProfile> temp;
    // Shared by the plot and the settings dialog: the dialog leaves its fitted coefficients in
    // state.equation, and the live AD value reaches the plot through currentAd.
    control::MainState state;
    RecordingSettingsMessages messages;

    // The window is filled but not shown, which is enough for reading its series and texts. The
    // caller owns it, and as a local of the test it is gone before init replaces the profile.
    std::unique_ptr<CalibrationPlotWindow> openPlot() {
        auto plot = std::make_unique<CalibrationPlotWindow>(temp->profile(), state);
        plot->showStored();
        return plot;
    }

private slots:
    // Runs before every test and every data row, so a profile changed by one of them does not
    // reach the next. The range 0 to 1023 gives curves of 1024 points, with the index equal to the
    // AD value.
    void init() {
        temp = std::make_unique<TempProfile>(StoredProfile(0, "0", "1023"));
        messages.shown.clear();
        state.currentAd = 0;
    }

    void storedCalibrationIsDrawn_data() {
        QTest::addColumn<int>("degree");
        QTest::addColumn<QString>("minAd");
        QTest::addColumn<QString>("maxAd");
        QTest::addColumn<int>("firstAd");
        QTest::addColumn<int>("lastAd");
        // Degree 1 is the quadratic, as curves are numbered 0 to 2. The range stops short of both
        // ends of the scale, so a curve drawn over the full scale would fail.
        QTest::newRow("quadratic, part of it") << 1 << "100"
                                               << "900" << 100 << 900;
    }
    void storedCalibrationIsDrawn() {
        QFETCH(int, degree);
        QFETCH(QString, minAd);
        QFETCH(QString, maxAd);
        QFETCH(int, firstAd);
        QFETCH(int, lastAd);
        // The toUtf8 temporaries live until the end of this statement, and StoredProfile has
        // copied their text into its own string by then.
        temp = std::make_unique<TempProfile>(
            StoredProfile(degree, minAd.toUtf8().constData(), maxAd.toUtf8().constData()));
        auto plot = openPlot();

        // All three curves are drawn whichever degree is stored, and all follow the same line, so
        // one expectation serves for each.
        for (int curve = 0; curve < 3; ++curve) {
            const QList<QPointF> points = Points(plot->curve(curve));
            // One point for each AD value with both ends included: 900 - 100 + 1 = 801.
            QCOMPARE(points.size(), lastAd - firstAd + 1);
            QCOMPARE(points.front(), QPointF(firstAd, StoredLine(firstAd)));
            QCOMPARE(points.back(), QPointF(lastAd, StoredLine(lastAd)));
        }
        // With the three curves lying on each other, only the pen width tells which degree is in
        // use.
        QCOMPARE(Strongest(*plot), degree);
        // Index 0 is the lower end of the range and index 1 the upper.
        QCOMPARE(Points(plot->rangeEnd(0)).front().x(), double(firstAd));
        QCOMPARE(Points(plot->rangeEnd(1)).front().x(), double(lastAd));
        QCOMPARE(Points(plot->rowPoints()), (QList<QPointF>{{100, 0}, {900, 350}}));
        // Both rows lie on the line: no residual shows, and no row is marked worst.
        QCOMPARE(plot->residualTable().rowCount(), 2);
        QCOMPARE(plot->residualTable().item(0, 3)->text(), QStringLiteral("0.0"));
        QCOMPARE(plot->residualTable().item(1, 3)->text(), QStringLiteral("0.0"));
        QVERIFY(Points(plot->worstRowPoint()).isEmpty());
        QVERIFY(plot->sourceText().startsWith(QStringLiteral("保存済みの校正")));
    }

    // While the dialog is open the plot shows what 補間計算 computed; after キャンセル the
    // calibration in the profile: its rows, range and degree, and the EQU keys, which the
    // press has already replaced.
    void followsTheSettingsDialog() {
        auto plot = openPlot();
        int openings = 0;
        auto dialog = std::make_unique<qt::SettingsDialog>(
            presenter::ReadSettingsValues(temp->profile()), temp->profile(), state, messages);
        // The callback stands for opening the plot window; here it only counts presses of the
        // added button. The link must exist before 補間計算 is pressed for the plot to show that
        // result.
        qt::FollowSettingsDialog(*dialog, *plot, [&] { ++openings; });
        dialog->show();
        // Each entry is "AD,bearing", and the fields of successive rows have successive ids: the
        // last row, "900,300", goes to 1015 and 1041.
        for (int row = 0; row < sBentRows.size(); ++row) {
            TypeInto(*dialog, 1011 + row, sBentRows[row].section(',', 0, 0));
            TypeInto(*dialog, 1037 + row, sBentRows[row].section(',', 1, 1));
        }
        // 50 is the lower end and 950 the upper, although the ids run the other way.
        TypeInto(*dialog, 1031, "50");
        TypeInto(*dialog, 1030, "950");
        // Picks the cubic, which is why degree 2 is expected as the strongest curve below.
        ControlOf<QAbstractButton>(*dialog, 1047)->setChecked(true);
        QTest::mouseClick(ControlOf<QPushButton>(*dialog, 1019), Qt::LeftButton);

        // A copy, so the fit can still be compared with the stored equation after the dialog is
        // gone.
        const model::CoefficientSets fitted = state.equation.all();
        QCOMPARE(Strongest(*plot), 2);
        for (int degree = 0; degree < 3; ++degree) {
            const QList<QPointF> points = Points(plot->curve(degree));
            // The range typed into the dialog applies before it is stored: 950 - 50 + 1 = 901
            // points, and index 450 is AD 50 + 450 = 500.
            QCOMPARE(points.size(), 901);
            QCOMPARE(points[450], QPointF(500, model::RawBearing(500, degree, fitted)));
        }
        // The cubic through rows on a cubic is that cubic.
        QVERIFY(qAbs(Points(plot->curve(2))[450].y() - 184.444444) < 1e-4);
        QCOMPARE(Points(plot->rowPoints()).size(), 5);
        QVERIFY(plot->sourceText().startsWith(QStringLiteral("補間計算の結果")));
        // With t = (AD - 500) / 200 the cubic is 184.44 - 13.33 t + 17.78 t³. Its slope is zero at
        // t = -0.5 and 0.5, so the bearing falls from about 188.9 at AD 400 to 180 at AD 600.
        QVERIFY(plot->warningText().contains(QStringLiteral("AD 400～600 で折り返して")));

        // The added button is found by its object name, which is its control id as a decimal
        // number.
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(QString::number(settingsId::calibrationPlot)),
            Qt::LeftButton);
        QCOMPARE(openings, 1);

        // Escape rejects a QDialog, the same way out as キャンセル.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // The plot outlives the dialog, so everything below is read from a plot with no dialog
        // left to follow.
        dialog.reset();

        model::CompensationEquation stored;
        model::LoadCompensationEquation(stored, temp->profile());
        // The cubic choice was discarded with the dialog, so N=0 from init counts again, and so
        // does the range 0 to 1023.
        QCOMPARE(Strongest(*plot), 0);
        QCOMPARE(Points(plot->curve(0)).size(), 1024);
        QCOMPARE(Points(plot->curve(0))[500],
                 QPointF(500, model::RawBearing(500, 0, stored.all())));
        // The profile text keeps six decimals of the mantissa, so a slope between 0.1 and 1 is off
        // by at most 5e-8, well inside this limit.
        QVERIFY(qAbs(stored.all().linear.a1 - fitted.linear.a1) < 1e-6);
        QCOMPARE(Points(plot->rowPoints()), (QList<QPointF>{{100, 0}, {900, 350}}));
        QVERIFY(plot->sourceText().startsWith(QStringLiteral("保存済みの校正")));
    }

    // The added button lies on none of the template's controls (it shares only the frame
    // of the degree choice with 補間計算).
    void dialogButtonCoversNoControl() {
        auto plot = openPlot();
        qt::SettingsDialog dialog(presenter::ReadSettingsValues(temp->profile()), temp->profile(),
                                  state, messages);
        qt::FollowSettingsDialog(dialog, *plot, [] {});
        const auto* button =
            dialog.findChild<QPushButton*>(QString::number(settingsId::calibrationPlot));
        QVERIFY(button != nullptr);
        QVERIFY(dialog.rect().contains(button->geometry()));
        int others = 0;
        // Direct children share the dialog's coordinates, so their geometries can be compared with
        // the button's as they are.
        for (const QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The button would intersect itself, and group boxes are frames that enclose other
            // controls.
            if (widget == button || qobject_cast<const QGroupBox*>(widget) != nullptr) {
                continue;
            }
            ++others;
            QVERIFY2(!widget->geometry().intersects(button->geometry()),
                     qPrintable(widget->objectName()));
        }
        // Without this count the loop would also pass on a dialog where it found nothing to
        // compare.
        QVERIFY(others > 50);
    }

    // The odd row sits at the mean AD value, 500, so it leaves the slope alone and its 20 degrees
    // spread over five rows as a lift of 20 / 5 = 4.
    void worstRowIsMarked() {
        // The middle row 20 degrees off a line of 0.35 degrees a count; the fit lifts the
        // line by 4, so the row lies 16 above it and the others 4 below.
        temp = std::make_unique<TempProfile>(
            "[AZ]\nmin=0\nmax=1023\n0=100\n1=300\n2=500\n3=700\n4=900\n"
            "[DIR]\n0=35\n1=105\n2=195\n3=245\n4=315\n[CompenEquation]\nN=0\n"
            "[EQU]\na0=4.000000e+00\na1=3.500000e-01\n");
        auto plot = openPlot();
        QCOMPARE(Points(plot->worstRowPoint()), (QList<QPointF>{{500, 195}}));
        const QTableWidget& table = plot->residualTable();
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE(table.item(2, 0)->text(), QStringLiteral("3行目"));
        // The residual is row minus curve: 195 - (4 + 0.35 * 500) = +16.0. The first row gives 35
        // - 39 = -4.0.
        QCOMPARE(table.item(2, 3)->text(), QStringLiteral("+16.0 ◀最大"));
        QVERIFY(table.item(2, 3)->font().bold());
        QCOMPARE(table.item(0, 3)->text(), QStringLiteral("-4.0"));
        QVERIFY(!table.item(0, 3)->font().bold());
        // The line runs from 4 to 362 over the range, so bearing 3 is out of reach too.
        QCOMPARE(plot->warningText().split('\n'),
                 (QStringList{QStringLiteral("方位 3° には使用範囲のどのAD値でも届きません"
                                             "(クリックしても停止するだけです)"),
                              QStringLiteral("3行目が補間式から 16.0° 離れています")}));
    }

    void liveAdMovesTheMarker_data() {
        QTest::addColumn<int>("degree");
        QTest::addColumn<int>("ad");
        QTest::addColumn<bool>("onCurve");
        QTest::newRow("linear at 512") << 0 << 512 << true;
        // Degree 5 is outside 0 to 2, so there is no curve for the marker to sit on.
        QTest::newRow("no degree chosen") << 5 << 300 << false;
    }
    void liveAdMovesTheMarker() {
        QFETCH(int, degree);
        QFETCH(int, ad);
        QFETCH(bool, onCurve);
        temp = std::make_unique<TempProfile>(StoredProfile(degree, "100", "900"));
        auto plot = openPlot();
        // Set after the plot is opened: showLiveAd takes no argument, so the new value can reach
        // the marker only through the state given to the constructor.
        state.currentAd = ad;
        plot->showLiveAd();
        if (onCurve) {
            QCOMPARE(Points(plot->liveAdPoint()), (QList<QPointF>{{double(ad), StoredLine(ad)}}));
        } else {
            QVERIFY(Points(plot->liveAdPoint()).isEmpty());
            QVERIFY(plot->warningText().contains(QStringLiteral("補間方法が選ばれていません")));
        }
    }

    // The window's texts are the template's.
    void textsComeFromTheTemplate() {
        auto plot = openPlot();
        QCOMPARE(plot->windowTitle(),
                 qt::ToQString(text::Text(dialog::calibrationPlotDialog.title)));
        QCOMPARE(plot->findChild<QChartView*>()->accessibleName(),
                 qt::ToQString(text::Text(text::TextId::plotTitle)));
        QCOMPARE(plot->residualTable().accessibleName(),
                 qt::ToQString(text::Text(text::TextId::plotResiduals)));
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(plot->residualTable().horizontalHeaderItem(column)->text(),
                     qt::ToQString(text::Text(dialog::plotResidualColumns[std::size_t(column)])));
        }
        // The whole list is compared, so a second push button in the window fails the test as well
        // as a wrong text.
        QStringList buttons;
        for (const QPushButton* button : plot->findChildren<QPushButton*>()) {
            buttons << button->text();
        }
        QCOMPARE(buttons, QStringList{qt::ToQString(text::Text(text::TextId::plotExport))});
    }

    void exportsAPicture() {
        auto plot = openPlot();
        plot->show();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("calibration.png"));
        QVERIFY(plot->exportPng(path));
        // Reading the file back shows that it holds a decodable picture, not just that exportPng
        // returned true.
        const QImage picture(path);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= 560 && picture.height() >= 380);
        // The folder "missing" does not exist, so the write fails and has to be reported as false.
        QVERIFY(!plot->exportPng(dir.filePath(QStringLiteral("missing/calibration.png"))));
    }

    void mainWindowMenuOpensThePlot() {
        qt::QtMessageSink sink;
        qt::MainWindow window(temp->profile(), sink);
        window.show();
        // Queued before the event is sent, because the test relies on the open menu running its
        // own event loop inside sendEvent; the timer fires there, while the menu is the active
        // popup.
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            for (QAction* action : menu->actions()) {
                if (action->text() ==
                    QString::fromUtf8(text::Text(text::TextId::menuCalibrationPlot))) {
                    action->trigger();
                }
            }
            // Closing the menu ends its loop and lets sendEvent return to the checks below.
            menu->close();
        });
        const QPoint inside(300, 300);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, window.mapToGlobal(inside));
        QApplication::sendEvent(&window, &event);
        auto* plot = window.findChild<CalibrationPlotWindow*>();
        QVERIFY(plot != nullptr);
        QVERIFY(plot->isVisible());
        // The rows match the profile passed to the main window, so the menu item opens the plot
        // already filled from it.
        QCOMPARE(Points(plot->rowPoints()), (QList<QPointF>{{100, 0}, {900, 350}}));
    }
};

} // namespace quelvo::testing

// Supplies main with the application object and runs the slots. The .moc include after it is
// needed because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(quelvo::testing::CalibrationPlotTest)
#include "CalibrationPlotTest.moc"
