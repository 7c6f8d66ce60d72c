// The precise go-to dialog's decisions on a fake view.

#include "presenter/main/PreciseGoToPresenter.h"

#include "dialog/PreciseGoToTemplate.h"
#include "tests/support/FakeDialogView.h"

#include <gtest/gtest.h>

using namespace quelvo;
using quelvo::presenter::PreciseGoToPresenter;
using quelvo::testing::FakeDialogView;
namespace id = quelvo::dialog::preciseGoToId;

namespace {

struct SwitchRow {
    const char* name;
    bool stored;
    bool click;
    bool handedBack;
};

class Switch : public ::testing::TestWithParam<SwitchRow> {};

TEST_P(Switch, HandsBackTheSwitch) {
    FakeDialogView view;
    PreciseGoToPresenter presenter(view, GetParam().stored, control::LearnedMotion{});
    EXPECT_EQ(view.checked(id::precise), GetParam().stored);
    if (GetParam().click) {
        view.setChecked(id::precise, !view.checked(id::precise));
    }
    EXPECT_EQ(presenter.precise(), GetParam().handedBack);
}

INSTANTIATE_TEST_SUITE_P(Rows, Switch,
                         ::testing::Values(SwitchRow{"offKept", false, false, false},
                                           SwitchRow{"offTurnedOn", false, true, true},
                                           SwitchRow{"onKept", true, false, true},
                                           SwitchRow{"onTurnedOff", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LearnedRow {
    const char* name;
    control::LearnedValue right;
    control::LearnedValue left;
    control::LearnedValue speed;
    const char* text;
};

class Learned : public ::testing::TestWithParam<LearnedRow> {};

TEST_P(Learned, ShowsWhatWasLearned) {
    control::LearnedMotion learned;
    learned.coastRight = GetParam().right;
    learned.coastLeft = GetParam().left;
    learned.speed = GetParam().speed;
    FakeDialogView view;
    PreciseGoToPresenter presenter(view, true, learned);
    EXPECT_EQ(view.text(id::learned), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Learned,
    ::testing::Values(
        LearnedRow{"nothingYet", {8.0, 0}, {8.0, 0}, {0.0, 0}, "惰性 右: 未学習  左: 未学習"},
        LearnedRow{"rightAndSpeed",
                   {3.46, 12},
                   {8.0, 0},
                   {16.3, 9},
                   "惰性 右: 3.5 AD (12 回)  左: 未学習  速度: 16.3 AD/秒"},
        LearnedRow{"bothWays",
                   {2.0, 1},
                   {11.96, 10},
                   {0.0, 0},
                   "惰性 右: 2.0 AD (1 回)  左: 12.0 AD (10 回)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
