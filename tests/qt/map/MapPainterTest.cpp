#include "qt/map/MapPainter.h"

#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "tests/support/GuiEnvironment.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

// Readable test names for the size tables.
void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

namespace quelvo::qt {
namespace {

[[maybe_unused]] ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GuiEnvironment);

const QColor oldContent(255, 0, 255);
const QColor windowBackground(200, 200, 200);
const QColor mapColor[3] = {QColor(255, 255, 255), QColor(255, 255, 0), QColor(128, 128, 128)};

// Needle colours as stored: 0x00BBGGRR.
constexpr int red = 0x000000FF;
constexpr int green = 0x0000FF00;
constexpr int blue = 0x00FF0000;

bool Near(QColor a, QColor b) {
    constexpr int tolerance = 8; // JPEG rounding of a flat colour
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class MapPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previousDirectory_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        canvas_.fill(oldContent);
    }

    void TearDown() override { QDir::setCurrent(previousDirectory_); }

    static void writePicture(const QString& name, QSize size, QColor color, const char* format) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        ASSERT_TRUE(picture.save(name, format));
    }

    static void writeBytes(const QString& name, const std::string& bytes) {
        std::ofstream(name.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
    }

    void writeProfile(const std::string& text) {
        std::ofstream(profilePath(), std::ios::trunc) << text;
    }

    std::filesystem::path profilePath() const {
        return std::filesystem::path(folder_.path().toStdString()) / "quelvo.ini";
    }

    std::optional<QSize> paint(int mapIndex, int bearing, bool erase, QSize client = {600, 500}) {
        QPainter painter(&canvas_);
        return painter_.paint(painter, client, mapIndex, bearing, profile_, erase,
                              QBrush(windowBackground));
    }

    QColor at(int x, int y) const { return canvas_.pixelColor(x, y); }

    QTemporaryDir folder_;
    QString previousDirectory_;
    profile::Profile profile_{profilePath()};
    MapPainter painter_;
    QImage canvas_{600, 500, QImage::Format_ARGB32_Premultiplied};
};

struct SelectorCase {
    int mapIndex;
    int shownMap; // 0, 1, 2 for map1.jpg .. map3.jpg
    QColor needle;
    QSize drawn;
};

void PrintTo(const SelectorCase& c, std::ostream* out) {
    *out << "mapIndex " << c.mapIndex;
}

class MapSelectorTest : public MapPainterTest,
                        public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(MapSelectorTest, ShowsThePictureAndNeedleColourOfTheSelectedMap) {
    const SelectorCase& c = GetParam();
    writePicture("map1.jpg", {800, 600}, mapColor[0], "JPEG");
    writePicture("map2.jpg", {300, 600}, mapColor[1], "JPEG");
    writePicture("map3.jpg", {400, 400}, mapColor[2], "JPEG");
    writeProfile("[Color]\nneedle1=" + std::to_string(red) + "\nneedle2=" + std::to_string(green) +
                 "\nneedle3=" + std::to_string(blue) + "\n");

    const std::optional<QSize> drawn = paint(c.mapIndex, 90, false);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(*drawn, c.drawn);

    const int centreX = 15 + c.drawn.width() / 2;
    const int centreY = 78 + c.drawn.height() / 2;
    EXPECT_EQ(at(centreX + 20, centreY), c.needle);
    EXPECT_TRUE(Near(at(centreX + 20, centreY + 20), mapColor[c.shownMap]));
    EXPECT_TRUE(Near(at(15, 78), mapColor[c.shownMap]));
    EXPECT_TRUE(Near(at(14 + c.drawn.width(), 77 + c.drawn.height()), mapColor[c.shownMap]));
    // Outside the drawn picture the old content stays: no erase was asked for.
    EXPECT_EQ(at(15 + c.drawn.width(), 78), oldContent);
    EXPECT_EQ(at(15, 78 + c.drawn.height()), oldContent);
    EXPECT_EQ(at(14, 200), oldContent);
    EXPECT_EQ(at(300, 77), oldContent);
}

INSTANTIATE_TEST_SUITE_P(Indexes, MapSelectorTest,
                         ::testing::Values(SelectorCase{0, 0, QColor(255, 0, 0), {542, 407}},
                                           SelectorCase{1, 1, QColor(0, 255, 0), {203, 407}},
                                           SelectorCase{2, 2, QColor(0, 0, 255), {407, 407}},
                                           SelectorCase{5, 0, QColor(255, 0, 0), {542, 407}},
                                           SelectorCase{-1, 0, QColor(255, 0, 0), {542, 407}}));

struct NeedleEndCase {
    int bearing;
    QPoint end;       // left out by a one-pixel line
    QPoint lastDrawn; // one pixel back toward the centre
};

void PrintTo(const NeedleEndCase& c, std::ostream* out) {
    *out << "bearing " << c.bearing;
}

class NeedleEndTest : public MapPainterTest, public ::testing::WithParamInterface<NeedleEndCase> {};

TEST_P(NeedleEndTest, OnePixelNeedleLeavesOutItsLastPixel) {
    writePicture("map1.jpg", {800, 600}, mapColor[0], "PNG");
    writeProfile("[Width]\nneedle=1\n[Color]\nneedle1=" + std::to_string(blue) + "\n");
    ASSERT_TRUE(paint(0, GetParam().bearing, false).has_value());
    EXPECT_EQ(at(286, 281), QColor(0, 0, 255));
    EXPECT_EQ(at(GetParam().lastDrawn.x(), GetParam().lastDrawn.y()), QColor(0, 0, 255));
    EXPECT_EQ(at(GetParam().end.x(), GetParam().end.y()), mapColor[0]);
}

INSTANTIATE_TEST_SUITE_P(Bearings, NeedleEndTest,
                         ::testing::Values(NeedleEndCase{0, {286, 78}, {286, 79}},
                                           NeedleEndCase{90, {489, 281}, {488, 281}},
                                           NeedleEndCase{180, {286, 484}, {286, 483}},
                                           NeedleEndCase{270, {82, 281}, {83, 281}},
                                           NeedleEndCase{45, {430, 137}, {429, 138}}));

// A wide needle ends in half discs: past the end point along the needle, but not in the
// corners that square ends would fill.
TEST_F(MapPainterTest, WideNeedleHasRoundEnds) {
    writePicture("map1.jpg", {800, 600}, mapColor[0], "PNG");
    writeProfile("[Width]\nneedle=10\n[Color]\nneedle1=" + std::to_string(blue) + "\n");
    ASSERT_TRUE(paint(0, 90, false).has_value());
    const QColor needle(0, 0, 255);
    // From the centre (286, 281) to the end (489, 281).
    EXPECT_EQ(at(489 + 3, 281), needle);
    EXPECT_EQ(at(286 - 3, 281), needle);
    EXPECT_EQ(at(489 + 1, 281 - 4), needle);
    EXPECT_EQ(at(489 + 4, 281 - 4), mapColor[0]);
    EXPECT_EQ(at(489 + 4, 281 + 4), mapColor[0]);
    EXPECT_EQ(at(489 + 6, 281), mapColor[0]);
}

TEST_F(MapPainterTest, DefaultNeedleIsBlueishAndThreePixelsWide) {
    writePicture("map1.jpg", {800, 600}, mapColor[0], "PNG");
    ASSERT_TRUE(paint(0, 90, false).has_value());
    const QColor needle(40, 40, 240);
    for (int y = 280; y <= 282; ++y) {
        EXPECT_EQ(at(400, y), needle) << "row " << y;
    }
    EXPECT_EQ(at(400, 279), mapColor[0]);
    EXPECT_EQ(at(400, 283), mapColor[0]);
}

TEST_F(MapPainterTest, ReadsColourAndWidthAtEveryPaint) {
    writePicture("map1.jpg", {800, 600}, mapColor[0], "PNG");
    ASSERT_TRUE(paint(0, 90, false).has_value());
    ASSERT_TRUE(profile_.writeInt(profile::keys::needleWidth, 7));
    ASSERT_TRUE(profile_.writeInt(profile::keys::needleColor[0], green));
    ASSERT_TRUE(paint(0, 90, false).has_value());
    for (int y = 278; y <= 284; ++y) {
        EXPECT_EQ(at(400, y), QColor(0, 255, 0)) << "row " << y;
    }
    EXPECT_EQ(at(400, 277), mapColor[0]);
    EXPECT_EQ(at(400, 285), mapColor[0]);
}

TEST_F(MapPainterTest, EraseFillsTheWholeClientAreaFirst) {
    writePicture("map1.jpg", {800, 600}, mapColor[0], "PNG");
    ASSERT_TRUE(paint(0, 0, true).has_value());
    EXPECT_EQ(at(0, 0), windowBackground);
    EXPECT_EQ(at(14, 200), windowBackground);
    EXPECT_EQ(at(599, 499), windowBackground);
    EXPECT_EQ(at(557, 200), windowBackground);
    EXPECT_EQ(at(100, 200), mapColor[0]);
}

TEST_F(MapPainterTest, MissingMapAfterTheSelectorLeavesPlainBackground) {
    writePicture("map1.jpg", {800, 600}, mapColor[0], "JPEG");
    ASSERT_TRUE(paint(0, 45, true).has_value());

    // The selector sets the erase flag; map2.jpg does not exist.
    EXPECT_FALSE(paint(1, 45, true).has_value());
    QImage background(canvas_.size(), canvas_.format());
    background.fill(windowBackground);
    EXPECT_EQ(canvas_, background);

    // The flag stays set, so the next paint erases again and still draws nothing.
    EXPECT_FALSE(paint(1, 45, true).has_value());
    EXPECT_EQ(canvas_, background);
}

TEST_F(MapPainterTest, MissingMapWithoutEraseLeavesTheOldContent) {
    const QImage before = canvas_;
    EXPECT_FALSE(paint(0, 45, false).has_value());
    EXPECT_EQ(canvas_, before);
}

class UndecodableMapTest : public MapPainterTest,
                           public ::testing::WithParamInterface<std::string> {};

TEST_P(UndecodableMapTest, IsTreatedAsMissing) {
    writeBytes("map1.jpg", GetParam());
    const QImage before = canvas_;
    EXPECT_FALSE(paint(0, 45, false).has_value());
    EXPECT_EQ(canvas_, before);
}

INSTANTIATE_TEST_SUITE_P(Contents, UndecodableMapTest,
                         ::testing::Values(std::string(), std::string("not a picture\n"),
                                           std::string("\xFF\xD8\xFF\xE0", 4),
                                           std::string(64, '\0')));

TEST_F(MapPainterTest, DirectoryNamedLikeTheMapIsMissing) {
    ASSERT_TRUE(QDir().mkdir("map1.jpg"));
    EXPECT_FALSE(paint(0, 45, false).has_value());
}

class SmallClientTest : public MapPainterTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(SmallClientTest, DrawsNothingAndReportsNoMap) {
    writePicture("map1.jpg", {800, 600}, mapColor[0], "PNG");
    const QImage before = canvas_;
    const std::optional<QSize> drawn = paint(0, 45, false, GetParam());
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(*drawn, QSize(0, 0));
    EXPECT_EQ(canvas_, before);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallClientTest,
                         ::testing::Values(QSize(30, 500), QSize(600, 93), QSize(0, 0),
                                           QSize(10, 50)));

// BMP files of one size have one file size whatever their colour, so a changed picture can
// keep its file size.
class ChangedFileTest : public MapPainterTest {
protected:
    void SetUp() override {
        MapPainterTest::SetUp();
        writePicture("map1.jpg", {100, 100}, Qt::white, "BMP");
        stamp_ = std::filesystem::last_write_time("map1.jpg");
        ASSERT_TRUE(paint(0, 0, false).has_value());
        ASSERT_EQ(at(100, 200), QColor(Qt::white));
    }

    std::filesystem::file_time_type stamp_;
};

TEST_F(ChangedFileTest, SameSizeAndTimeKeepsThePicture) {
    writePicture("map1.jpg", {100, 100}, Qt::black, "BMP");
    std::filesystem::last_write_time("map1.jpg", stamp_);
    ASSERT_TRUE(paint(0, 0, false).has_value());
    EXPECT_EQ(at(100, 200), QColor(Qt::white));
}

TEST_F(ChangedFileTest, NewModificationTimeShowsTheNewPicture) {
    writePicture("map1.jpg", {100, 100}, Qt::black, "BMP");
    std::filesystem::last_write_time("map1.jpg", stamp_ + std::chrono::seconds(1));
    ASSERT_TRUE(paint(0, 0, false).has_value());
    EXPECT_EQ(at(100, 200), QColor(Qt::black));
}

TEST_F(ChangedFileTest, NewSizeShowsTheNewPicture) {
    writePicture("map1.jpg", {100, 50}, Qt::black, "BMP");
    std::filesystem::last_write_time("map1.jpg", stamp_);
    const std::optional<QSize> drawn = paint(0, 0, false);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(*drawn, QSize(570, 285));
    EXPECT_EQ(at(100, 200), QColor(Qt::black));
}

TEST_F(ChangedFileTest, RemovedFileIsMissingAndABrokenOneStaysMissing) {
    ASSERT_TRUE(QFile::remove("map1.jpg"));
    EXPECT_FALSE(paint(0, 0, false).has_value());
    writeBytes("map1.jpg", "broken");
    EXPECT_FALSE(paint(0, 0, false).has_value());
    writePicture("map1.jpg", {100, 100}, Qt::black, "BMP");
    EXPECT_TRUE(paint(0, 0, false).has_value());
    EXPECT_EQ(at(100, 200), QColor(Qt::black));
}

TEST_F(ChangedFileTest, NewDrawnSizeScalesAgain) {
    canvas_ = QImage(800, 800, QImage::Format_ARGB32_Premultiplied);
    canvas_.fill(oldContent);
    const std::optional<QSize> drawn = paint(0, 0, false, {800, 800});
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(*drawn, QSize(707, 707));
    EXPECT_EQ(at(15 + 706, 78 + 706), QColor(Qt::white));
}

} // namespace
} // namespace quelvo::qt
