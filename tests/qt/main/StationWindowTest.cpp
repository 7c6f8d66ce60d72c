// The main window with a station: generated maps in place of the picture files, the click and
// the pointer on them, turning to a place, and the picture files when the settings are absent
// or the map data is missing. A real profile in a temporary folder, the real atlas files.

#include "base/Utf8Path.h"
#include "dialog/StationTemplate.h"
#include "dialog/TurnToPlaceTemplate.h"
#include "geo/StationProjection.h"
#include "presenter/map/MapGeometry.h"
#include "profile/Profile.h"
#include "profile/ProfilePath.h"
#include "qt/common/QtMessageSink.h"
#include "qt/main/MainWindow.h"
#include "qt/station/StationDialog.h"
#include "qt/station/TurnToPlaceDialog.h"
#include "sim/SimulatedUnit.h"
#include "tests/qt/main/WindowFolder.h"
#include "text/Texts.h"

#include <GeographicLib/Geodesic.hpp>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace quelvo;
using namespace quelvo::qt;
using namespace std::chrono_literals;

namespace {

constexpr int deadlineMs = 20000;
constexpr int statusBoxId = 1052;

// A window of about 830 x 893: a map box of about 800 x 800. The linear equation puts AD 500 at
// 180 degrees; the tests that read a bearing from the target AD set their own.
constexpr const char* baseProfile = "[Settings]\n"
                                    "com_p=1\n"
                                    "mainleft=0\n"
                                    "maintop=0\n"
                                    "mainright=830\n"
                                    "mainbottom=893\n"
                                    "[Read]\n"
                                    "period=1\n"
                                    "[EQU]\n"
                                    "a0=0\n"
                                    "a1=0.36\n"
                                    "[CompenEquation]\n"
                                    "N=0\n"
                                    "[AZ]\n"
                                    "min=0\n"
                                    "max=1023\n";

constexpr const char* tokyoStation = "[Station]\n"
                                     "locator=PM95vq\n"
                                     "name=Tokyo\n"
                                     "[Map1]\n"
                                     "generate=1\n"
                                     "radius=20000\n"
                                     "[Map2]\n"
                                     "generate=1\n"
                                     "radius=3000\n";

const QColor pictureColor(Qt::darkGreen);
constexpr const char* mapFailedText = "地図を生成できませんでした。地図ファイルを表示します。";
constexpr const char* noStationText =
    "局の位置が設定されていません。「局の位置と地図」で設定してください。";

bool NearColor(QRgb pixel, const QColor& color) {
    const QColor seen(pixel);
    return std::abs(seen.red() - color.red()) < 24 && std::abs(seen.green() - color.green()) < 24 &&
           std::abs(seen.blue() - color.blue()) < 24;
}

} // namespace

class StationWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutAStationOrGenerateTheMapFileShows_data();
    void withoutAStationOrGenerateTheMapFileShows();
    void aGeneratedMapReplacesThePicture();
    void missingMapDataFallsBackToThePictureWithOneMessage();
    void clickTurnsToTheGeodesicBearingOfThePlace_data();
    void clickTurnsToTheGeodesicBearingOfThePlace();
    void pointerShowsThePlaceAndLeavesTheStatusBox();
    void turnToAPlaceTurnsTheRotatorThroughTheGoTo();
    void stationDialogStoresTheStationAndItsMaps();
    void turnToAPlaceWithoutAStationSaysSo();

private:
    void writeProfile(const std::string& extra);
    void startWindow(const QString& dataFolder = QStringLiteral(QUELVO_WORLD_ATLAS_DIR),
                     bool withUnit = false);
    bool generatedMapShown() const;
    // The side of a square map fitted into the window's map box.
    int squareSide() const {
        return presenter::SquareMapSide({window_->width(), window_->height()});
    }
    QColor mapCentreColor() const;
    void chooseFromContextMenu(const char* item);
    // Messages with this text; without a unit the port's own failure is shown too.
    std::size_t shownCount(const char* text) const {
        return static_cast<std::size_t>(std::count(shown_.begin(), shown_.end(), text));
    }
    QLineEdit* statusBox() const {
        return window_->findChild<QLineEdit*>(QString::number(statusBoxId));
    }

    std::unique_ptr<test::WindowFolder> folder_;
    std::unique_ptr<profile::Profile> profile_;
    std::unique_ptr<sim::SimulatedUnit> unit_;
    QtMessageSink messages_;
    std::vector<std::string> shown_;
    std::vector<std::string> details_;
    std::unique_ptr<MainWindow> window_;
};

void StationWindowTest::init() {
    folder_ = std::make_unique<test::WindowFolder>();
    QVERIFY(folder_->isValid());
    // Where map1.jpg or map2.jpg shows, the map centre has their colour.
    QVERIFY(folder_->writeMap(QStringLiteral("map1.jpg"), pictureColor));
    QVERIFY(folder_->writeMap(QStringLiteral("map2.jpg"), pictureColor));
    shown_.clear();
    details_.clear();
    messages_.setRecorder(
        [this](QtMessageSink::Kind, std::string_view text, std::string_view detail) {
            shown_.emplace_back(text);
            details_.emplace_back(detail);
        });
}

void StationWindowTest::cleanup() {
    window_.reset();
    unit_.reset();
    profile_.reset();
    folder_.reset();
}

void StationWindowTest::writeProfile(const std::string& extra) {
    QVERIFY(folder_->writeProfile(baseProfile + extra));
    profile_ = std::make_unique<profile::Profile>(
        profile::ResolveProfilePath(profile::CurrentExecutablePath()));
}

void StationWindowTest::startWindow(const QString& dataFolder, bool withUnit) {
    window_ = std::make_unique<MainWindow>(*profile_, messages_);
    window_->stationMaps().setDataFolder(base::PathFromUtf8(dataFolder.toStdString()));
    if (withUnit) {
        unit_ = std::make_unique<sim::SimulatedUnit>(folder_->linearUnit(30.0));
        QVERIFY2(unit_->start(), unit_->errorText().c_str());
        window_->setDeviceOverride("COM2", unit_->linkPath());
    }
    window_->start();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY_WITH_TIMEOUT(window_->state().drawnMapWidth > 0, deadlineMs);
}

bool StationWindowTest::generatedMapShown() const {
    const auto& frame = window_->stationMaps().shownFrame();
    return frame && frame->side == window_->state().drawnMapWidth &&
           frame->side == window_->state().drawnMapHeight;
}

QColor StationWindowTest::mapCentreColor() const {
    const QImage shot = window_->grab().toImage();
    // Beside the needle's start, which lies on the centre itself.
    const presenter::PixelPoint centre =
        presenter::MapCentre({window_->state().drawnMapWidth, window_->state().drawnMapHeight});
    return shot.pixelColor(centre.x - 40, centre.y + 40);
}

void StationWindowTest::chooseFromContextMenu(const char* item) {
    QTimer::singleShot(0, this, [item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        for (auto* action : menu->actions()) {
            if (action->text() == QString::fromUtf8(item)) {
                menu->close();
                action->trigger();
                return;
            }
        }
        QFAIL(item);
    });
    const QPoint inside(300, 300);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, window_->mapToGlobal(inside));
    QApplication::sendEvent(window_.get(), &event);
}

void StationWindowTest::withoutAStationOrGenerateTheMapFileShows_data() {
    QTest::addColumn<QString>("settings");
    QTest::newRow("absent") << QString();
    QTest::newRow("generate without a station") << QStringLiteral("[Map1]\ngenerate=1\n");
    QTest::newRow("station without generate") << QStringLiteral("[Station]\nlocator=PM95vq\n");
    QTest::newRow("a locator out of range")
        << QStringLiteral("[Station]\nlocator=SA00\n[Map1]\ngenerate=1\n");
}

void StationWindowTest::withoutAStationOrGenerateTheMapFileShows() {
    QFETCH(QString, settings);
    writeProfile(settings.toStdString());
    startWindow();
    QCOMPARE(window_->state().drawnMapWidth, squareSide());
    QVERIFY(!window_->stationMaps().shownFrame());
    QVERIFY(NearColor(mapCentreColor().rgb(), pictureColor));
    QTest::mouseMove(window_.get(), QPoint(400, 400));
    QVERIFY(window_->pointerText().isEmpty());
    QCOMPARE(shownCount(mapFailedText), std::size_t{0});
}

void StationWindowTest::aGeneratedMapReplacesThePicture() {
    writeProfile(tokyoStation);
    startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(generatedMapShown(), deadlineMs);
    QCOMPARE(window_->state().drawnMapWidth, squareSide());
    QTRY_VERIFY_WITH_TIMEOUT(!NearColor(mapCentreColor().rgb(), pictureColor), deadlineMs);

    // A smaller window gets a map of its own size.
    window_->resize(530, 593);
    QTRY_VERIFY_WITH_TIMEOUT(generatedMapShown() && window_->state().drawnMapWidth == 500,
                             deadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(window_->stationMaps().isShownMapReady(), deadlineMs);
}

void StationWindowTest::missingMapDataFallsBackToThePictureWithOneMessage() {
    writeProfile(tokyoStation);
    const QString empty = folder_->filePath(QStringLiteral("no-atlas"));
    QVERIFY(QDir().mkdir(empty));
    startWindow(empty);
    QTRY_COMPARE_WITH_TIMEOUT(shownCount(mapFailedText), std::size_t{1}, deadlineMs);
    const auto at = std::find(shown_.begin(), shown_.end(), mapFailedText) - shown_.begin();
    const std::string& detail = details_.at(static_cast<std::size_t>(at));
    QVERIFY2(QString::fromStdString(detail).contains(QStringLiteral("countries-")), detail.c_str());
    QTRY_VERIFY_WITH_TIMEOUT(NearColor(mapCentreColor().rgb(), pictureColor), deadlineMs);
    QVERIFY(!window_->stationMaps().shownFrame());
    // Resizing does not ask again.
    window_->resize(730, 793);
    QTRY_COMPARE_WITH_TIMEOUT(window_->state().drawnMapWidth, 700, deadlineMs);
    QTest::qWait(0);
    QCOMPARE(shownCount(mapFailedText), std::size_t{1});
}

void StationWindowTest::clickTurnsToTheGeodesicBearingOfThePlace_data() {
    QTest::addColumn<double>("distanceKm");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<int>("map"); // MAP2 reaches 3,000 km, MAP1 20,000 km
    QTest::newRow("1,000 km") << 1000.0 << 300.0 << 1;
    QTest::newRow("10,000 km") << 10000.0 << 47.0 << 0;
    QTest::newRow("18,000 km") << 18000.0 << 200.0 << 0;
}

void StationWindowTest::clickTurnsToTheGeodesicBearingOfThePlace() {
    QFETCH(double, distanceKm);
    QFETCH(double, azimuth);
    QFETCH(int, map);
    writeProfile(tokyoStation);
    startWindow();
    window_->findChildren<QRadioButton*>().at(map)->click();
    QTRY_VERIFY_WITH_TIMEOUT(generatedMapShown() && window_->stationMaps().isShownMapReady(),
                             deadlineMs);
    const geo::MapFrame frame = *window_->stationMaps().shownFrame();

    geo::LatLon place;
    GeographicLib::Geodesic::WGS84().Direct(frame.station.lat, frame.station.lon, azimuth,
                                            distanceKm * 1000, place.lat, place.lon);
    const geo::MapPixel pixel = geo::PixelOfPlace(frame, place);
    const QPoint pointer(presenter::mapLeft + static_cast<int>(std::lround(pixel.x)),
                         presenter::mapTop + static_cast<int>(std::lround(pixel.y)));
    const auto under =
        geo::PlaceAtPixel(frame, {static_cast<double>(pointer.x() - presenter::mapLeft),
                                  static_cast<double>(pointer.y() - presenter::mapTop)});
    QVERIFY(under.has_value());
    QVERIFY(std::abs(under->distanceKm - distanceKm) < frame.kmPerPixel());

    // An equation of 0.01 degree an AD step around the expected bearing: the target AD tells
    // the bearing the go-to was given to a hundredth of a degree.
    const double a0 = under->bearing - 5;
    model::CoefficientSets sets = window_->state().equation.all();
    sets.linear.a0 = a0;
    sets.linear.a1 = 0.01;
    window_->state().equation.setAll(sets);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, pointer);
    const double turnedTo = a0 + 0.01 * window_->state().targetAd;
    QVERIFY2(std::abs(turnedTo - under->bearing) < 0.5,
             qPrintable(QStringLiteral("%1 against %2").arg(turnedTo).arg(under->bearing)));
}

void StationWindowTest::pointerShowsThePlaceAndLeavesTheStatusBox() {
    writeProfile(tokyoStation);
    startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(generatedMapShown() && window_->stationMaps().isShownMapReady(),
                             deadlineMs);
    const geo::MapFrame frame = *window_->stationMaps().shownFrame();
    const presenter::PixelPoint centre = presenter::MapCentre({frame.side, frame.side});
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(centre.x + 100, centre.y));
    const QString status = statusBox()->text();
    QVERIFY(status.startsWith(QString::fromUtf8("角度:90")));

    // New York, 40.71 N 74.01 W: about 25 degrees and 10,870 km from Tokyo, square FN20xr.
    const geo::MapPixel newYork = geo::PixelOfPlace(frame, {40.71, -74.01});
    QTest::mouseMove(window_.get(),
                     QPoint(presenter::mapLeft + static_cast<int>(std::lround(newYork.x)),
                            presenter::mapTop + static_cast<int>(std::lround(newYork.y))));
    const QString text = window_->pointerText();
    QVERIFY2(text.contains(QString::fromUtf8("方位 25.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(" km")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("FN")), qPrintable(text));
    QCOMPARE(statusBox()->text(), status);

    // Off the map, nothing.
    QTest::mouseMove(window_.get(), QPoint(5, 500));
    QVERIFY(window_->pointerText().isEmpty());
}

void StationWindowTest::turnToAPlaceTurnsTheRotatorThroughTheGoTo() {
    writeProfile(tokyoStation);
    startWindow(QStringLiteral(QUELVO_WORLD_ATLAS_DIR), true);
    QTRY_VERIFY_WITH_TIMEOUT(unit_->snapshot().count('A') >= 1, deadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(window_->state().currentAd > 400, deadlineMs);
    double longBearing = 0;
    QTimer::singleShot(0, this, [&] {
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<TurnToPlaceDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            dialog->findChild<QLineEdit*>(QString::number(dialog::turnToPlaceId::place))
                ->setText(QStringLiteral("FN20"));
            QVERIFY(dialog->paths().has_value());
            longBearing = dialog->paths()->longBearing;
            dialog->findChild<QPushButton*>(QString::number(dialog::turnToPlaceId::longPath))
                ->click();
        });
    });
    chooseFromContextMenu(text::Text(text::TextId::menuTurnToPlace).data());
    // The long path to New York leaves toward 205 degrees: AD 570 on 0.36 degree steps.
    QTRY_VERIFY_WITH_TIMEOUT(longBearing > 0, deadlineMs);
    QVERIFY(std::abs(longBearing - 205) < 1);
    QCOMPARE(window_->state().targetAd, static_cast<int>(longBearing / 0.36));
    QVERIFY(statusBox()->text().startsWith(
        QString::fromUtf8("角度:%1 ").arg(static_cast<int>(longBearing))));
    QTRY_VERIFY_WITH_TIMEOUT(unit_->snapshot().count('R') >= 1, deadlineMs);
}

void StationWindowTest::stationDialogStoresTheStationAndItsMaps() {
    writeProfile("");
    startWindow();
    QVERIFY(!window_->stationMaps().shownFrame());
    QTimer::singleShot(0, this, [&] {
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<StationDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            dialog->findChild<QLineEdit*>(QString::number(dialog::stationId::latitude))
                ->setText("40.42");
            dialog->findChild<QLineEdit*>(QString::number(dialog::stationId::longitude))
                ->setText("-3.70");
            dialog->accept();
        });
    });
    chooseFromContextMenu(text::Text(text::TextId::menuStation).data());
    QCOMPARE(profile_->GetProfileString("Station", "lat", ""), std::string("40.42"));
    QCOMPARE(profile_->GetProfileString("Station", "lon", ""), std::string("-3.70"));
    QCOMPARE(profile_->GetProfileInt("Map1", "generate", 0), 1);
    QCOMPARE(profile_->GetProfileInt("Map3", "radius", 0), 500);
    QCOMPARE(window_->findChildren<QRadioButton*>().at(0)->text(), QString::fromUtf8("世界"));
    QTRY_VERIFY_WITH_TIMEOUT(generatedMapShown() && window_->stationMaps().isShownMapReady(),
                             deadlineMs);
    QCOMPARE(window_->stationMaps().shownFrame()->station.lat, 40.42);
}

void StationWindowTest::turnToAPlaceWithoutAStationSaysSo() {
    writeProfile("");
    startWindow();
    chooseFromContextMenu(text::Text(text::TextId::menuTurnToPlace).data());
    QTRY_COMPARE_WITH_TIMEOUT(shownCount(noStationText), std::size_t{1}, deadlineMs);
    QCOMPARE(window_->state().targetAd, 0);
}

QTEST_MAIN(StationWindowTest)
#include "StationWindowTest.moc"
