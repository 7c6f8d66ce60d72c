// The calibration plot's model from a real profile and from a fit: the curves over the
// usable range (or the whole converter without one), the range's ends, the rows with their
// residuals and the worst one, the bearing axis, the warnings and the live AD marker.

#include "presenter/settings/CalibrationPlotModel.h"

#include "model/AngleConversion.h"
#include "profile/Profile.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::testing {
namespace {

using presenter::CalibrationPlotModel;
using presenter::PlotPoint;
using presenter::PlotSource;

// A straight calibration through (100, 0) and (900, 350), stored as the dialog's OK and a
// press of 補間計算 leave it; the quadratic and cubic sets are the same line.
std::string StoredProfile(int degree, const std::string& range) {
    return "[AZ]\n" + range +
           "0=100\n1=900\n[DIR]\n0=0\n1=350\n[CompenEquation]\nN=" + std::to_string(degree) +
           "\n[EQU]\na0=-4.375000e+01\na1=4.375000e-01\n"
           "xx2[0]=-4.375000e+01\nxx2[1]=4.375000e-01\nxx2[2]=0.000000e+00\n"
           "xx3[0]=-4.375000e+01\nxx3[1]=4.375000e-01\nxx3[2]=0.000000e+00\n"
           "xx3[3]=0.000000e+00\n";
}

double StoredLine(double ad) {
    return 0.4375 * ad - 43.75;
}

class CalibrationPlotModelTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    profile::Profile profile{folder / "quelvo.ini"};

    CalibrationPlotModel stored(const std::string& contents) {
        std::ofstream(folder / "quelvo.ini", std::ios::binary) << contents;
        return presenter::MakeCalibrationPlot(presenter::StoredCalibration(profile),
                                              PlotSource::stored);
    }
};

void ExpectCurvesOver(const CalibrationPlotModel& model, int firstAd, int lastAd) {
    for (const presenter::PlotCurve& curve : model.curves) {
        ASSERT_EQ(curve.points.size(), std::size_t(lastAd - firstAd + 1));
        EXPECT_EQ(curve.points.front(), (PlotPoint{double(firstAd), StoredLine(firstAd)}));
        EXPECT_EQ(curve.points.back(), (PlotPoint{double(lastAd), StoredLine(lastAd)}));
    }
}

TEST_F(CalibrationPlotModelTest, StoredCalibrationIsDrawnOverItsRange) {
    struct Case {
        int degree;
        const char* range;
        int firstAd;
        int lastAd;
    };
    const Case cases[] = {
        {0, "min=0\nmax=1023\n", 0, 1023},
        {1, "min=100\nmax=900\n", 100, 900},
        {2, "min=99.5\nmax=900.5\n", 100, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        const CalibrationPlotModel model = stored(StoredProfile(c.degree, c.range));
        ExpectCurvesOver(model, c.firstAd, c.lastAd);
        for (int degree = 0; degree < 3; ++degree) {
            EXPECT_EQ(model.curves[std::size_t(degree)].selected, degree == c.degree);
        }
        EXPECT_EQ(model.curves[std::size_t(c.degree)].name.find("(選択)") != std::string::npos,
                  true);
        ASSERT_TRUE(model.rangeEnds.has_value());
        EXPECT_EQ(*model.rangeEnds, (model::AdInterval{c.firstAd, c.lastAd}));
        EXPECT_EQ(model.rows, (std::vector<PlotPoint>{{100, 0}, {900, 350}}));
        // Both rows lie on the line: no residual shows, and no row is marked worst.
        ASSERT_EQ(model.residuals.size(), 2U);
        EXPECT_EQ(model.residuals[0].cells,
                  (std::array<std::string, 4>{"1行目", "100", "0", "0.0"}));
        EXPECT_EQ(model.residuals[1].cells[3], "0.0");
        EXPECT_FALSE(model.worstRow.has_value());
        EXPECT_TRUE(model.sourceText.starts_with("保存済みの校正: "));
    }
}

// Without a usable range the curves still show, over the converter's whole range, and no
// range ends are drawn.
TEST_F(CalibrationPlotModelTest, WithoutAUsableRangeTheCurvesRunOverTheWholeConverter) {
    const char* ranges[] = {"", "min=\nmax=\n", "min=900\nmax=100\n", "min=500\nmax=500\n",
                            "min=1024\nmax=2000\n"};
    for (const char* range : ranges) {
        SCOPED_TRACE(range);
        const CalibrationPlotModel model = stored(StoredProfile(0, range));
        ExpectCurvesOver(model, 0, 1023);
        EXPECT_FALSE(model.rangeEnds.has_value());
        EXPECT_LT(model.lowestBearing, StoredLine(0));
        EXPECT_GT(model.highestBearing, StoredLine(1023));
    }
}

// The bearing axis runs in steps of 30 with at least 10 degrees of room round the curves.
TEST_F(CalibrationPlotModelTest, BearingAxisHoldsTheCurvesInWholeSteps) {
    const CalibrationPlotModel whole = stored(StoredProfile(0, "min=0\nmax=1023\n"));
    EXPECT_EQ(whole.lowestBearing, -60);  // the line starts at -43.75
    EXPECT_EQ(whole.highestBearing, 420); // and ends at 403.8
    const CalibrationPlotModel part = stored(StoredProfile(0, "min=100\nmax=900\n"));
    EXPECT_EQ(part.lowestBearing, -30);
    EXPECT_EQ(part.highestBearing, 360); // 350 at the range's end
}

TEST_F(CalibrationPlotModelTest, WorstRowIsMarked) {
    // The middle row 20 degrees off a line of 0.35 degrees a count; the fit lifts the line
    // by 4, so the row lies 16 above it and the others 4 below.
    const CalibrationPlotModel model =
        stored("[AZ]\nmin=0\nmax=1023\n0=100\n1=300\n2=500\n3=700\n4=900\n"
               "[DIR]\n0=35\n1=105\n2=195\n3=245\n4=315\n[CompenEquation]\nN=0\n"
               "[EQU]\na0=4.000000e+00\na1=3.500000e-01\n");
    ASSERT_TRUE(model.worstRow.has_value());
    EXPECT_EQ(*model.worstRow, (PlotPoint{500, 195}));
    ASSERT_EQ(model.residuals.size(), 5U);
    EXPECT_EQ(model.residuals[2].cells,
              (std::array<std::string, 4>{"3行目", "500", "195", "+16.0 ◀最大"}));
    EXPECT_TRUE(model.residuals[2].worst);
    EXPECT_EQ(model.residuals[0].cells[3], "-4.0");
    EXPECT_FALSE(model.residuals[0].worst);
    // The line runs from 4 to 362 over the range, so bearing 3 is out of reach too.
    EXPECT_EQ(model.warningText, "方位 3° には使用範囲のどのAD値でも届きません"
                                 "(クリックしても停止するだけです)\n"
                                 "3行目が補間式から 16.0° 離れています");
    EXPECT_TRUE(model.warned);
}

TEST_F(CalibrationPlotModelTest, WarningsWithoutAProblemOrWithoutADegree) {
    const CalibrationPlotModel calm = stored(StoredProfile(0, "min=0\nmax=1023\n"));
    EXPECT_EQ(calm.warningText, "警告はありません");
    EXPECT_FALSE(calm.warned);
    // No degree is no fault of the curve: said, but not in the warning colour.
    const CalibrationPlotModel none = stored(StoredProfile(5, "min=100\nmax=900\n"));
    EXPECT_EQ(none.warningText, "補間方法が選ばれていません");
    EXPECT_FALSE(none.warned);
    EXPECT_EQ(none.sourceText, "保存済みの校正: 補間方法なし");
}

TEST_F(CalibrationPlotModelTest, FitIsNamedAsNotYetStored) {
    model::CalibrationSnapshot snapshot;
    snapshot.degree = 2;
    snapshot.minAd = 0;
    snapshot.maxAd = 1023;
    const CalibrationPlotModel model = presenter::MakeCalibrationPlot(snapshot, PlotSource::fitted);
    EXPECT_EQ(model.sourceText, "補間計算の結果 (OKで保存されます): 3次式");
    EXPECT_EQ(model.curves[2].name, "3次式 (選択)");
    EXPECT_EQ(model.curves[0].name, "1次式");
}

TEST_F(CalibrationPlotModelTest, LiveAdMarkerSitsOnTheSelectedCurve) {
    struct Case {
        int degree;
        int ad;
        bool onCurve;
    };
    const Case cases[] = {{0, 512, true}, {2, 0, true}, {0, 1023, true}, {5, 300, false}};
    for (const Case& c : cases) {
        const CalibrationPlotModel model = stored(StoredProfile(c.degree, "min=100\nmax=900\n"));
        const auto marker = presenter::LiveAdMarker(model.snapshot, c.ad);
        if (c.onCurve) {
            ASSERT_TRUE(marker.has_value());
            EXPECT_EQ(*marker, (PlotPoint{double(c.ad), StoredLine(c.ad)}));
        } else {
            EXPECT_FALSE(marker.has_value());
        }
    }
}

} // namespace
} // namespace quelvo::testing
