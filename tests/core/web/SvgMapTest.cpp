// The map scene as SVG: each drawing operation as the element a browser draws alike, and the
// operator's picture as an image.

#include "web/SvgMap.h"

#include "web/Base64.h"

#include <gtest/gtest.h>
#include <string>

using namespace quelvo;
using namespace quelvo::web;

namespace {

constexpr geo::Colour red{255, 0, 0, 255};
constexpr geo::Colour halfBlack{0, 0, 0, 128};
constexpr geo::Colour blueGrey{0x0a, 0x1b, 0xfc, 255};

struct OpCase {
    const char* name;
    geo::SceneOp op;
    const char* element;
};

const OpCase opCases[] = {
    {"BoxRoundedToTenths", geo::FillBox{{1.25, 2, 30, 40.04}, red},
     R"(<rect x="1.3" y="2" width="30" height="40" fill="#ff0000"/>)"},
    {"AreaOfRingsAndCirclesUnderTheOddEvenRule",
     geo::FillArea{{{{0, 0}, {10, 0}, {10, 10}}}, {{{5, 5}, 2}}, halfBlack},
     R"(<path fill-rule="evenodd" fill="#000000" fill-opacity=".502" )"
     R"(d="M0 0l10 0 0 10ZM3 5a2 2 0 1 0 4 0a2 2 0 1 0-4 0Z"/>)"},
    {"OpenLinesAPixelWideWithoutStepsThatRoundToNothing",
     geo::StrokeLines{{{{0.04, 0.5}, {0, 0.5}, {-1.5, 2.75}}, {{3, 3}}}, false, blueGrey},
     R"(<path fill="none" stroke="#0a1bfc" vector-effect="non-scaling-stroke" )"
     R"(d="M0 .5l-1.5 2.3M3 3"/>)"},
    {"PointsTooNearTheLineThroughTheirNeighboursLeftOut",
     geo::StrokeLines{{{{0, 0}, {1, 0.2}, {2, 0}, {3, 1}, {4, 0}}}, false, red},
     R"(<path fill="none" stroke="#ff0000" vector-effect="non-scaling-stroke" )"
     R"(d="M0 0l2 0 1 1 1-1"/>)"},
    {"ClosedRings", geo::StrokeLines{{{{1, 1}, {2, 1}}, {{5, 5}, {5, 4}}}, true, red},
     R"(<path fill="none" stroke="#ff0000" vector-effect="non-scaling-stroke" )"
     R"(d="M1 1l1 0ZM5 5l0-1Z"/>)"},
    {"Line", geo::StrokeLine{{1, 2}, {-3, 4.06}, 2, halfBlack},
     R"(<line x1="1" y1="2" x2="-3" y2="4.1" stroke="#000000" stroke-opacity=".502" )"
     R"(stroke-width="2"/>)"},
    {"DashedCircle", geo::StrokeCircle{{{300, 300}, 99.99}, 1.5, red, true},
     R"(<circle cx="300" cy="300" r="100" fill="none" stroke="#ff0000" stroke-width="1.5" )"
     R"(stroke-dasharray="6 3"/>)"},
    {"SolidCircle", geo::StrokeCircle{{{3, 4}, 5}, 1, red, false},
     R"(<circle cx="3" cy="4" r="5" fill="none" stroke="#ff0000" stroke-width="1"/>)"},
    {"Dot", geo::Dot{{{3.33, 4}, 0.05}, blueGrey},
     R"(<circle cx="3.3" cy="4" r=".1" fill="#0a1bfc"/>)"},
    {"LabelEscapedAtItsBaseline", geo::Label{"東京 <a & \"b\" 'c'>\x01", {10, 20.5}, red},
     R"(<text x="10" y="20.5" fill="#ff0000">東京 &lt;a &amp; &quot;b&quot; &apos;c&apos;&gt;</text>)"},
};

class SvgMapOpTest : public ::testing::TestWithParam<OpCase> {};

TEST_P(SvgMapOpTest, DrawsTheElement) {
    const geo::MapScene scene{600, 13, {GetParam().op}};
    const std::string svg = MapSceneSvg(scene);
    EXPECT_EQ(svg, std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 600 600\" "
                               "width=\"600\" height=\"600\">\n"
                               "<g font-family=\"sans-serif\" font-size=\"13\">\n") +
                       GetParam().element + "\n</g>\n</svg>\n");
}

INSTANTIATE_TEST_SUITE_P(Ops, SvgMapOpTest, ::testing::ValuesIn(opCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SvgMap, OpsStayInTheirOrder) {
    const geo::MapScene scene{10, 8, {geo::Dot{{{1, 1}, 1}, red}, geo::FillBox{{0, 0, 1, 1}, red}}};
    const std::string svg = MapSceneSvg(scene);
    EXPECT_LT(svg.find("<circle"), svg.find("<rect"));
}

TEST(SvgMap, PictureIsAnImageOfItsOwnSize) {
    EXPECT_EQ(PictureSvg(3, 2, "image/png", "ab"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 3 2\" width=\"3\" "
              "height=\"2\">\n<image width=\"3\" height=\"2\" "
              "href=\"data:image/png;base64,YWI=\"/>\n</svg>\n");
}

TEST(Base64, PadsToWholeQuads) {
    const struct {
        std::string_view bytes;
        std::string_view text;
    } cases[] = {{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"\xff\xfe", "//4="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Text(c.bytes), c.text);
    }
}

} // namespace
