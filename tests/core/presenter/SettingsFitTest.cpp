// The 補間計算 press on a fake window: the rows as typed, the equation put into force and
// shown, the computed bearings beside the rows and the coefficients stored; and every
// refusal, which shows its message and changes nothing.

#include "model/EquationText.h"
#include "profile/ProfileKeys.h"
#include "tests/core/presenter/SettingsFixture.h"

#include <algorithm>
#include <vector>

namespace quelvo::testing {
namespace {

// Coefficients that no fit in these tests gives, to show that a refusal leaves them.
const model::CoefficientSets untouched{{1, 2}, {3, 4, 5}, {6, 7, 8, 9}};

// The warning of a fit whose curve reaches no bearing from first to last.
std::string Unreachable(int first, int last) {
    return "方位 " + std::to_string(first) + "°～" + std::to_string(last) +
           "° には使用範囲のどのAD値でも届きません(クリックしても停止するだけです)";
}

bool SameSets(const model::CoefficientSets& a, const model::CoefficientSets& b) {
    return a.linear.a0 == b.linear.a0 && a.linear.a1 == b.linear.a1 && a.xx2 == b.xx2 &&
           a.xx3 == b.xx3;
}

// A row as {AD, bearing}; either may be empty.
struct Row {
    std::string ad;
    std::string bearing;
};

class SettingsFitTest : public SettingsFixture {
protected:
    void SetUp() override { state.equation.setAll(untouched); }

    // A dialog with the range 0..1023, the rows empty and the given radio choices.
    void openWith(int rotateSlant, int equationIndex) {
        SettingsValues values;
        values.minAdText = "0";
        values.maxAdText = "1023";
        values.rotateSlant = rotateSlant;
        values.equationIndex = equationIndex;
        open(values);
    }

    void typeRows(const std::vector<Row>& rows) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            view.setText(id::ad[row], rows[row].ad);
            view.setText(id::bearing[row], rows[row].bearing);
        }
    }
};

TEST_F(SettingsFitTest, FitIsShownStoredAndInForce) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int rotateSlant;
        std::string equation;
        std::vector<std::string> computed;
        std::string a0;
        std::string a1;
        std::string fitWarning;
    };
    const Case cases[] = {
        {"two points",
         {{"100", "0"}, {"900", "350"}},
         0,
         "Angle = 0.4375*AD + -43.75",
         {"0", "350"},
         "-4.375000e+01",
         "4.375000e-01",
         ""},
        {"rows 1 and 4",
         {{"100", "0"}, {"", ""}, {"", ""}, {"900", "350"}},
         0,
         "Angle = 0.4375*AD + -43.75",
         {"0", "", "", "350"},
         "-4.375000e+01",
         "4.375000e-01",
         ""},
        {"two points across north, rising",
         {{"100", "350"}, {"300", "10"}},
         0,
         "Angle = 0.1000*AD + -20.00",
         {"350", "10"},
         "-2.000000e+01",
         "1.000000e-01",
         Unreachable(83, 339)},
        {"three points across north, rising",
         {{"100", "340"}, {"200", "350"}, {"300", "0"}},
         0,
         "Angle = 0.1000*AD + 330.00",
         {"340", "350", "0"},
         "3.300000e+02",
         "1.000000e-01",
         Unreachable(73, 329)},
        {"three points across north, falling",
         {{"200", "20"}, {"400", "10"}, {"600", "350"}},
         1,
         "Angle = -0.0750*AD + 36.67",
         {"21", "6", "351"},
         "3.666667e+01",
         "-7.500000e-02",
         Unreachable(37, 319)},
        {"rows in any order",
         {{"600", "350"}, {"200", "20"}, {"400", "10"}},
         1,
         "Angle = -0.0750*AD + 36.67",
         {"351", "21", "6"},
         "3.666667e+01",
         "-7.500000e-02",
         Unreachable(37, 319)},
        {"a row without bearing gets one computed",
         {{"100", "0"}, {"500", ""}, {"900", "350"}},
         0,
         "Angle = 0.4375*AD + -43.75",
         {"0", "175", "350"},
         "-4.375000e+01",
         "4.375000e-01",
         ""},
        {"a bearing without AD is not looked at",
         {{"100", "0"}, {"", "999"}, {"900", "350"}},
         0,
         "Angle = 0.4375*AD + -43.75",
         {"0", "", "350"},
         "-4.375000e+01",
         "4.375000e-01",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        openWith(c.rotateSlant, 0);
        typeRows(c.rows);
        const auto snapshot = presenter->OnInterpolate();

        // A fit that leaves bearings unreachable is warned of once, after its equation.
        std::vector<ShownMessage> expected{{false, c.equation}};
        if (!c.fitWarning.empty()) {
            expected.push_back({true, c.fitWarning});
        }
        EXPECT_EQ(messages.shown, expected);
        for (std::size_t row = 0; row < c.computed.size(); ++row) {
            EXPECT_EQ(view.text(id::computedBearing[row]), c.computed[row]);
        }
        EXPECT_EQ(profile.readText(profile::keys::equationA0), c.a0);
        EXPECT_EQ(profile.readText(profile::keys::equationA1), c.a1);
        EXPECT_EQ(model::FormatCoefficient(state.equation.linear().a1), c.a1);
        // All nine are stored whichever degree is shown.
        for (const profile::TextKey& key : profile::keys::equationXx3) {
            EXPECT_NE(profile.GetProfileString(key.section, key.key, "absent"), "absent");
        }
        ASSERT_TRUE(snapshot.has_value());
        EXPECT_EQ(snapshot->degree, 0);
        EXPECT_EQ(snapshot->maxAd, 1023);
        EXPECT_TRUE(SameSets(snapshot->sets, state.equation.all()));
    }
}

TEST_F(SettingsFitTest, SelectedDegreeIsShownAndComputed) {
    // Exactly on a parabola: bearing = AD² / 1000.
    openWith(0, 1);
    typeRows({{"100", "10"}, {"200", "40"}, {"300", "90"}, {"150", ""}});
    presenter->OnInterpolate();
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_TRUE(messages.shown.front().text.starts_with("Angle = 0.001000*AD*AD + "));
    EXPECT_EQ(view.text(id::computedBearing[3]), "22");
    EXPECT_DOUBLE_EQ(state.equation.quadratic()[2], 0.001);
}

TEST_F(SettingsFitTest, RefusalShowsItsMessageAndChangesNothing) {
    struct Case {
        const char* name;
        const char* minText;
        const char* maxText;
        std::vector<Row> rows;
        bool warning;
        std::string message;
    };
    const std::vector<Row> good{{"100", "0"}, {"900", "350"}};
    const Case cases[] = {
        {"no minimum", "", "1023", good, true, "最小値を入力してください"},
        {"no maximum", "0", "", good, true, "最大値を入力してください"},
        {"reversed", "600", "500", good, true, "最小と最大が逆です"},
        {"minimum 1024", "1024", "1023", good, false, ""},
        {"maximum -1", "0", "-1", good, false, ""},
        {"AD 1024 in row 2",
         "0",
         "1023",
         {{"100", "0"}, {"1024", "10"}},
         true,
         "2行目のADの値が不正です"},
        {"AD -1 in row 5",
         "0",
         "1023",
         {{"100", "0"}, {"900", "350"}, {"", ""}, {"", ""}, {"-1", "3"}},
         true,
         "5行目のADの値が不正です"},
        {"bearing 360 in row 3",
         "0",
         "1023",
         {{"100", "0"}, {"900", "350"}, {"500", "360"}},
         true,
         "3行目の角度の値が不正です"},
        {"bearing -1 in row 1",
         "0",
         "1023",
         {{"100", "-1"}, {"900", "350"}},
         true,
         "1行目の角度の値が不正です"},
        {"one complete row",
         "0",
         "1023",
         {{"100", "0"}, {"900", ""}},
         false,
         "最低でも２データ入力してください"},
        {"no rows", "0", "1023", {}, false, "最低でも２データ入力してください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        openWith(0, 0);
        view.setText(id::minAd, c.minText);
        view.setText(id::maxAd, c.maxText);
        typeRows(c.rows);
        const std::string before = bytes();
        EXPECT_FALSE(presenter->OnInterpolate().has_value());

        if (c.message.empty()) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            EXPECT_EQ(messages.shown, (std::vector<ShownMessage>{{c.warning, c.message}}));
        }
        EXPECT_TRUE(SameSets(state.equation.all(), untouched));
        EXPECT_EQ(bytes(), before);
        for (const int computed : id::computedBearing) {
            EXPECT_EQ(view.text(computed), "");
        }
    }
}

TEST_F(SettingsFitTest, EdgeValuesThatPass) {
    struct Case {
        const char* name;
        const char* minText;
        const char* maxText;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"equal range", "500", "500", {{"100", "0"}, {"900", "350"}}},
        {"AD just below 1024", "0", "1023", {{"100", "0"}, {"1023.9", "350"}}},
        {"bearing 359.5", "0", "1023", {{"100", "0"}, {"900", "359.5"}}},
        {"abc reads as 0", "0", "1023", {{"abc", "abc"}, {"900", "350"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        state.equation.setAll(untouched);
        openWith(0, 0);
        view.setText(id::minAd, c.minText);
        view.setText(id::maxAd, c.maxText);
        typeRows(c.rows);
        presenter->OnInterpolate();
        // The equation is the one plain message; a one-count range reaches one bearing only.
        EXPECT_EQ(std::count_if(messages.shown.begin(), messages.shown.end(),
                                [](const ShownMessage& shown) { return !shown.warning; }),
                  1);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_TRUE(messages.shown.front().text.starts_with("Angle = "));
        EXPECT_FALSE(SameSets(state.equation.all(), untouched));
    }
}

// Rows that still rise, fitted by a cubic that turns back between them: the warning names
// the AD interval, once, after the equation.
TEST_F(SettingsFitTest, FitThatTurnsBackIsWarnedOf) {
    openWith(0, 2);
    typeRows({{"100", "68.888889"},
              {"300", "180"},
              {"500", "184.444444"},
              {"700", "188.888889"},
              {"900", "300"}});
    presenter->OnInterpolate();
    ASSERT_EQ(messages.shown.size(), 2U);
    EXPECT_FALSE(messages.shown[0].warning);
    EXPECT_EQ(messages.shown[1],
              (ShownMessage{true, "選択した補間式がAD 400～600 で折り返しています"}));

    // The warning follows the selected degree: the same rows as a straight line do not turn
    // back, but the line reaches only the bearings from 67 to 307.
    messages.shown.clear();
    view.setChecked(id::cubic, false);
    view.setChecked(id::linear, true);
    presenter->OnInterpolate();
    ASSERT_EQ(messages.shown.size(), 2U);
    EXPECT_EQ(messages.shown[1], (ShownMessage{true, Unreachable(308, 66)}));
}

// The fit reads the radio buttons as they stand, not as the dialog opened.
TEST_F(SettingsFitTest, FitUsesTheRadiosAsTheyStand) {
    openWith(0, 2);
    typeRows({{"200", "20"}, {"400", "10"}, {"600", "350"}});
    view.setChecked(id::slantRises, false);
    view.setChecked(id::slantFalls, true);
    view.setChecked(id::cubic, false);
    view.setChecked(id::linear, true);
    const auto snapshot = presenter->OnInterpolate();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.front().text, "Angle = -0.0750*AD + 36.67");
    EXPECT_EQ(presenter->values().rotateSlant, 1);
    EXPECT_EQ(presenter->values().equationIndex, 0);
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(snapshot->degree, 0);
    EXPECT_EQ(snapshot->rows.size(), 3U);
}

} // namespace
} // namespace quelvo::testing
