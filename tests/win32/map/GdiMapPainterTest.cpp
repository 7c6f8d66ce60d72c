// The map view painted into a DIB section as the window paints it, pixels read back: the
// picture files decoded and scaled, the erase, and the needle of the platform's own pen.

#include "win32/map/GdiMapPainter.h"

#include "presenter/map/MapGeometry.h"
#include "tests/support/TempFolder.h"
#include "tests/win32/map/DibCanvas.h"
#include "tests/win32/map/GdiplusEnvironment.h"
#include "tests/win32/map/PictureFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::win32 {
namespace {

[[maybe_unused]] ::testing::Environment* const gdiplusEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GdiplusEnvironment);

constexpr COLORREF oldContent = RGB(255, 0, 255);
constexpr COLORREF background = RGB(200, 200, 200);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr int clientWidth = 200;
constexpr int clientHeight = 180;

bool Near(COLORREF a, COLORREF b) {
    constexpr int tolerance = 8; // JPEG rounding of a flat colour
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

presenter::MapPaint PictureAt(presenter::PixelPoint at, presenter::PixelSize size,
                              bool erase = false) {
    presenter::MapPaint plan;
    plan.erase = erase;
    plan.pictureAt = at;
    plan.pictureSize = size;
    return plan;
}

class GdiMapPainterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(canvas_.valid()); }

    std::string file(const std::string& name) const { return (folder_.path() / name).string(); }
    void draw(const presenter::MapPaint& plan, Gdiplus::Bitmap* generated = nullptr) {
        painter_.draw(canvas_.dc(), {clientWidth, clientHeight}, plan, brush_.get(), generated);
    }
    COLORREF at(int x, int y) const { return canvas_.pixel(x, y); }

    test::TempFolder folder_;
    test::DibCanvas canvas_{clientWidth, clientHeight, oldContent};
    win32::GdiObject<HBRUSH> brush_{CreateSolidBrush(background)};
    win32::GdiMapPainter painter_;
};

// The picture is drawn at the plan's place and size, stretched from its pixel size.
class PictureFormatTest : public GdiMapPainterTest,
                          public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(PictureFormatTest, IsDecodedAtItsPixelSizeAndScaledIntoItsRectangle) {
    const test::HalvesPicture halves{40, 20, red, blue};
    const std::wstring mime = GetParam();
    if (mime == L"image/bmp") {
        test::WriteBmp(file("map1.jpg"), halves);
    } else {
        ASSERT_TRUE(test::WriteEncoded(file("map1.jpg"), halves, mime.c_str()));
    }
    Gdiplus::Bitmap* picture = painter_.picture(file("map1.jpg"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 40U);
    EXPECT_EQ(picture->GetHeight(), 20U);

    draw(PictureAt({presenter::mapLeft, presenter::mapTop}, {80, 40}));
    EXPECT_TRUE(Near(at(presenter::mapLeft, presenter::mapTop), red));
    EXPECT_TRUE(Near(at(presenter::mapLeft + 30, presenter::mapTop + 39), red));
    EXPECT_TRUE(Near(at(presenter::mapLeft + 50, presenter::mapTop), blue));
    EXPECT_TRUE(Near(at(presenter::mapLeft + 79, presenter::mapTop + 39), blue));
    // Nothing outside its rectangle.
    EXPECT_EQ(at(presenter::mapLeft + 80, presenter::mapTop), oldContent);
    EXPECT_EQ(at(presenter::mapLeft, presenter::mapTop + 40), oldContent);
    EXPECT_EQ(at(presenter::mapLeft - 1, presenter::mapTop), oldContent);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFormatTest,
                         ::testing::Values(L"image/bmp", L"image/png", L"image/jpeg"));

TEST_F(GdiMapPainterTest, NotAPictureIsMissing) {
    EXPECT_EQ(painter_.picture(file("map1.jpg")), nullptr);
    for (const std::string contents : {"", "not a picture"}) {
        std::ofstream(file("map1.jpg"), std::ios::binary) << contents;
        EXPECT_EQ(painter_.picture(file("map1.jpg")), nullptr) << '"' << contents << '"';
    }
}

// The decoded picture is kept while the file's size and time stay; either changed shows the
// file as it is now.
TEST_F(GdiMapPainterTest, APictureIsDecodedAgainOnlyWhenItsFileChanged) {
    const std::string name = file("map1.jpg");
    test::WriteBmp(name, {40, 20, red, red});
    ASSERT_NE(painter_.picture(name), nullptr);
    const auto written = std::filesystem::last_write_time(name);
    test::WriteBmp(name, {40, 20, blue, blue});
    std::filesystem::last_write_time(name, written);
    Gdiplus::Color pixel;
    painter_.picture(name)->GetPixel(0, 0, &pixel);
    EXPECT_EQ(pixel.ToCOLORREF(), red);

    std::filesystem::last_write_time(name, written + std::chrono::seconds(2));
    painter_.picture(name)->GetPixel(0, 0, &pixel);
    EXPECT_EQ(pixel.ToCOLORREF(), blue);

    test::WriteBmp(name, {30, 30, red, red});
    EXPECT_EQ(painter_.picture(name)->GetWidth(), 30U);
    // The file stays free for the operator to replace.
    EXPECT_TRUE(std::filesystem::remove(name));
    EXPECT_EQ(painter_.picture(name), nullptr);
}

TEST_F(GdiMapPainterTest, EraseFillsTheClientAreaAndOtherwiseTheOldContentStays) {
    test::WriteBmp(file("map1.jpg"), {40, 20, red, red});
    ASSERT_NE(painter_.picture(file("map1.jpg")), nullptr);
    draw(PictureAt({presenter::mapLeft, presenter::mapTop}, {40, 20}));
    EXPECT_EQ(at(0, 0), oldContent);
    EXPECT_EQ(at(clientWidth - 1, clientHeight - 1), oldContent);
    draw(PictureAt({presenter::mapLeft, presenter::mapTop}, {40, 20}, true));
    EXPECT_EQ(at(0, 0), background);
    EXPECT_EQ(at(clientWidth - 1, clientHeight - 1), background);
    EXPECT_EQ(at(presenter::mapLeft, presenter::mapTop), red);
}

// A generated map of an earlier size fills the rectangle of this size until its own is drawn.
TEST_F(GdiMapPainterTest, AGeneratedMapOfAnotherSizeIsStretched) {
    Gdiplus::Bitmap generated(10, 10, PixelFormat32bppPARGB);
    {
        Gdiplus::Graphics graphics(&generated);
        graphics.Clear(Gdiplus::Color(255, 255, 0, 0));
    }
    draw(PictureAt({presenter::mapLeft, presenter::mapTop}, {60, 60}), &generated);
    EXPECT_EQ(at(presenter::mapLeft, presenter::mapTop), red);
    EXPECT_EQ(at(presenter::mapLeft + 59, presenter::mapTop + 59), red);
    EXPECT_EQ(at(presenter::mapLeft + 60, presenter::mapTop + 59), oldContent);
}

struct NeedleEndCase {
    presenter::PixelPoint end; // left out by a one-pixel line
    presenter::PixelPoint lastDrawn;
};

class NeedleEndTest : public GdiMapPainterTest,
                      public ::testing::WithParamInterface<NeedleEndCase> {};

TEST_P(NeedleEndTest, OnePixelNeedleLeavesOutItsLastPixel) {
    test::WriteBmp(file("map1.jpg"), {160, 160, white, white});
    ASSERT_NE(painter_.picture(file("map1.jpg")), nullptr);
    presenter::MapPaint plan = PictureAt({0, 0}, {160, 160});
    const presenter::PixelPoint centre{80, 80};
    plan.needle = presenter::NeedlePaint{centre, GetParam().end, 1, static_cast<int>(blue)};
    draw(plan);
    EXPECT_EQ(at(centre.x, centre.y), blue);
    EXPECT_EQ(at(GetParam().lastDrawn.x, GetParam().lastDrawn.y), blue);
    EXPECT_EQ(at(GetParam().end.x, GetParam().end.y), white);
}

INSTANTIATE_TEST_SUITE_P(Bearings, NeedleEndTest,
                         ::testing::Values(NeedleEndCase{{80, 10}, {80, 11}},
                                           NeedleEndCase{{150, 80}, {149, 80}},
                                           NeedleEndCase{{80, 150}, {80, 149}},
                                           NeedleEndCase{{10, 80}, {11, 80}},
                                           NeedleEndCase{{130, 30}, {129, 31}}));

// A wide needle ends in half discs: past the end point along the needle, but not in the
// corners that square ends would fill.
TEST_F(GdiMapPainterTest, WideNeedleHasRoundEnds) {
    test::WriteBmp(file("map1.jpg"), {160, 160, white, white});
    ASSERT_NE(painter_.picture(file("map1.jpg")), nullptr);
    presenter::MapPaint plan = PictureAt({0, 0}, {160, 160});
    plan.needle = presenter::NeedlePaint{{40, 80}, {120, 80}, 5, static_cast<int>(red)};
    draw(plan);
    EXPECT_EQ(at(100, 78), red);
    EXPECT_EQ(at(100, 82), red);
    EXPECT_EQ(at(100, 84), white);
    EXPECT_EQ(at(122, 80), red);
    EXPECT_EQ(at(38, 80), red);
    EXPECT_EQ(at(122, 82), white);
    EXPECT_EQ(at(122, 78), white);
    EXPECT_EQ(at(124, 80), white);
}

} // namespace
} // namespace quelvo::win32
