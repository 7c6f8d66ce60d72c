// The rotator dialog's decisions on a fake view, with a few of Hamlib's models and a fake test.

#include "presenter/settings/RotatorSettingsPresenter.h"

#include "dialog/RotatorSettingsTemplate.h"
#include "tests/core/presenter/FakeRotatorTester.h"
#include "tests/core/presenter/RotatorChoices.h"
#include "tests/support/FakeDialogView.h"
#include "text/TextFormat.h"

#include <array>
#include <gtest/gtest.h>

using namespace quelvo;
using quelvo::presenter::RotatorSettingsPresenter;
using quelvo::testing::FakeDialogView;
using quelvo::testing::FakeRotatorTester;
using quelvo::testing::SomeRotatorChoices;
namespace id = quelvo::dialog::rotatorId;

namespace {

rotator::RotatorSettings Gs232b() {
    return {rotator::Driver::hamlib, 603, "COM3", 4800, -12.5};
}

std::string Shown(text::TextId id) {
    return std::string(text::Text(id));
}

class RotatorSettingsPresenterTest : public ::testing::Test {
protected:
    void open(const rotator::RotatorSettings& values) {
        presenter_.emplace(view, values, SomeRotatorChoices(), tester);
    }
    RotatorSettingsPresenter& presenter() { return *presenter_; }
    // The operator types into a control or chooses from a list.
    void type(int control, std::string_view text) {
        view.setText(control, text);
        presenter_->changed(control);
    }
    void choose(int control, int index) {
        view.setSelection(control, index);
        presenter_->changed(control);
    }
    void chooseDriver(rotator::Driver driver) {
        view.setChecked(id::unit, driver == rotator::Driver::unit);
        view.setChecked(id::hamlib, driver == rotator::Driver::hamlib);
        presenter_->changed(driver == rotator::Driver::unit ? id::unit : id::hamlib);
    }

    FakeDialogView view;
    FakeRotatorTester tester;

private:
    std::optional<RotatorSettingsPresenter> presenter_;
};

TEST_F(RotatorSettingsPresenterTest, ShowsTheStoredValuesAndHandsThemBack) {
    open(Gs232b());
    EXPECT_EQ(view.checkedIds(), (std::set<int>{id::hamlib}));
    EXPECT_EQ(view.items(id::models),
              (std::vector<std::string>{"Hamlib", "    Dummy (1)", "    NET rotctl (2)", "SPID",
                                        "    Rot1Prog (902)", "    Rot2Prog (901)", "Yaesu",
                                        "    GS-232A (601)", "    GS-232B (603)"}));
    EXPECT_EQ(view.selection(id::models), 8);
    EXPECT_EQ(view.text(id::chosen), "モデル: Yaesu GS-232B (603)");
    EXPECT_EQ(view.items(id::port),
              (std::vector<std::string>{"COM1", "COM2", "COM3 (/dev/ttyUSB0)"}));
    EXPECT_EQ(view.text(id::port), "COM3 (/dev/ttyUSB0)");
    EXPECT_EQ(view.text(id::portKind), Shown(text::TextId::rotatorPortSerial));
    EXPECT_EQ(view.items(id::speed),
              (std::vector<std::string>{"600", "1200", "2400", "4800", "9600", "19200", "38400",
                                        "57600", "115200"}));
    EXPECT_EQ(view.selection(id::speed), 3);
    EXPECT_EQ(view.text(id::offset), "-12.5");
    EXPECT_EQ(view.text(id::testResult), "");
    EXPECT_EQ(view.text(id::error), "");
    EXPECT_TRUE(presenter().accept());
    EXPECT_EQ(presenter().settings(), Gs232b());
}

TEST_F(RotatorSettingsPresenterTest, HandsBackWhatWasChosenAndTyped) {
    open(rotator::RotatorSettings{});
    EXPECT_EQ(view.checkedIds(), (std::set<int>{id::unit}));
    EXPECT_EQ(view.text(id::chosen), "モデル: Hamlib Dummy (1)");
    chooseDriver(rotator::Driver::hamlib);
    choose(id::models, 5);
    type(id::port, " /dev/ttyACM0 ");
    choose(id::speed, 8);
    type(id::offset, "7.25");
    EXPECT_TRUE(presenter().accept());
    EXPECT_EQ(presenter().settings(), (rotator::RotatorSettings{rotator::Driver::hamlib, 901,
                                                                "/dev/ttyACM0", 115200, 7.25}));
    // A port chosen from the list is stored by its name.
    type(id::port, "COM3 (/dev/ttyUSB0)");
    EXPECT_EQ(presenter().settings().port, "COM3");
}

TEST_F(RotatorSettingsPresenterTest, AStoredSpeedOutsideTheUsualOnesIsOfferedInItsPlace) {
    open({rotator::Driver::hamlib, 603, "COM3", 250000, 0.0});
    EXPECT_EQ(view.items(id::speed).back(), "250000");
    EXPECT_EQ(view.selection(id::speed), 9);
    open({rotator::Driver::hamlib, 603, "COM3", 300, 0.0});
    EXPECT_EQ(view.items(id::speed).front(), "300");
    EXPECT_EQ(presenter().settings().speed, 300);
}

TEST_F(RotatorSettingsPresenterTest, TheSearchFiltersTheListAndTheChosenModelStays) {
    open(Gs232b());
    type(id::search, "spid");
    EXPECT_EQ(view.items(id::models),
              (std::vector<std::string>{"SPID", "    Rot1Prog (902)", "    Rot2Prog (901)"}));
    EXPECT_EQ(view.selection(id::models), -1);
    EXPECT_EQ(view.text(id::chosen), "モデル: Yaesu GS-232B (603)");
    // A maker's heading chooses nothing.
    choose(id::models, 0);
    EXPECT_EQ(presenter().settings().model, 603);
    choose(id::models, 2);
    EXPECT_EQ(view.text(id::chosen), "モデル: SPID Rot2Prog (901)");
    type(id::search, "");
    EXPECT_EQ(view.items(id::models).size(), 9U);
    EXPECT_EQ(view.selection(id::models), 5);
    EXPECT_EQ(presenter().settings().model, 901);
}

TEST_F(RotatorSettingsPresenterTest, TheUnitLeavesTheHamlibFieldsDisabled) {
    constexpr std::array hamlibFields{id::search, id::models, id::port,
                                      id::speed,  id::offset, id::test};
    const rotator::RotatorSettings stored{rotator::Driver::unit, 603, "COM3", 4800, -12.5};
    open(stored);
    for (const int field : hamlibFields) {
        EXPECT_FALSE(view.isEnabled(field)) << field;
    }
    chooseDriver(rotator::Driver::hamlib);
    for (const int field : hamlibFields) {
        EXPECT_TRUE(view.isEnabled(field)) << field;
    }
    // Bad Hamlib fields do not keep the unit from being chosen; they keep what they opened with.
    type(id::port, "");
    type(id::offset, "east");
    chooseDriver(rotator::Driver::unit);
    EXPECT_TRUE(presenter().accept());
    EXPECT_EQ(presenter().settings(), stored);
}

struct PortRow {
    int model;
    const char* typed;
    text::TextId kind; // none: nothing said
    bool portEnabled;
    bool speedEnabled;
};

class SaysWhichKindOfPortHamlibOpens : public RotatorSettingsPresenterTest,
                                       public ::testing::WithParamInterface<PortRow> {};

TEST_P(SaysWhichKindOfPortHamlibOpens, AndOffersTheSpeedOnlyForASerialLine) {
    const PortRow& row = GetParam();
    open({rotator::Driver::hamlib, row.model, "", 9600, 0.0});
    type(id::port, row.typed);
    EXPECT_EQ(view.text(id::portKind), Shown(row.kind));
    EXPECT_EQ(view.isEnabled(id::port), row.portEnabled);
    EXPECT_EQ(view.isEnabled(id::speed), row.speedEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Ports, SaysWhichKindOfPortHamlibOpens,
    ::testing::Values(
        PortRow{603, "COM3 (/dev/ttyUSB0)", text::TextId::rotatorPortSerial, true, true},
        PortRow{603, "/dev/ttyUSB1", text::TextId::rotatorPortSerial, true, true},
        PortRow{603, "192.168.1.20:4533", text::TextId::rotatorPortNetwork, true, false},
        // A serial model opens a host name with a port as a file.
        PortRow{603, "rotor.local:4533", text::TextId::rotatorPortSerial, true, true},
        PortRow{603, " ", text::TextId::none, true, true},
        PortRow{2, "rotor.local", text::TextId::rotatorPortNetwork, true, false},
        PortRow{1, "", text::TextId::rotatorPortNone, false, false}));

TEST_F(RotatorSettingsPresenterTest, AModelWithoutAPortNeedsNone) {
    open({rotator::Driver::hamlib, 603, "", 9600, 0.0});
    EXPECT_FALSE(presenter().accept());
    choose(id::models, 1); // Hamlib's dummy
    EXPECT_EQ(view.text(id::portKind), Shown(text::TextId::rotatorPortNone));
    EXPECT_FALSE(view.isEnabled(id::port));
    EXPECT_TRUE(presenter().accept());
    EXPECT_EQ(presenter().settings().model, 1);
}

struct Refusal {
    const char* what;
    int model;
    const char* port;
    const char* offset;
    int field;
    std::string error;
};

class RefusesAtOk : public RotatorSettingsPresenterTest,
                    public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusesAtOk, SayingWhyAndFocusingTheField) {
    const Refusal& row = GetParam();
    open({rotator::Driver::hamlib, row.model, "COM3", 9600, 0.0});
    type(id::port, row.port);
    type(id::offset, row.offset);
    EXPECT_FALSE(presenter().accept());
    EXPECT_EQ(view.text(id::error), row.error);
    EXPECT_EQ(view.focused(), row.field);
    // The test refuses it alike, and starts nothing.
    presenter().clicked(id::test);
    EXPECT_TRUE(tester.started.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RefusesAtOk,
    ::testing::Values(
        Refusal{"NoModel", 4242, "COM3", "0", id::models, Shown(text::TextId::rotatorNoModel)},
        Refusal{"NoPort", 603, " ", "0", id::port, Shown(text::TextId::rotatorNoPort)},
        Refusal{"NetworkPortOutOfRange", 2, "rotor.local:0", "0", id::port,
                text::FormatText(text::TextId::rotatorNeedsAddress, "rotor.local:0")},
        Refusal{"OffsetWithAComma", 603, "COM3", "12,5", id::offset,
                "方位のずれは -360 から 360 までの数で入れてください (小数点は「.」): 「12,5」"},
        Refusal{"OffsetBeyondAFullTurn", 603, "COM3", "360.5", id::offset,
                text::FormatText(text::TextId::rotatorBadOffset, "360.5")}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RotatorSettingsPresenterTest, ASoundEntryClearsTheRefusal) {
    open({rotator::Driver::hamlib, 2, "rotor.local:65536", 9600, 0.0});
    EXPECT_FALSE(presenter().accept());
    type(id::port, "rotor.local:4533");
    type(id::offset, "-360");
    EXPECT_TRUE(presenter().accept());
    EXPECT_EQ(view.text(id::error), "");
}

TEST_F(RotatorSettingsPresenterTest, TestRunsWithTheValuesAsTheyStandAndShowsWhatItFound) {
    open(Gs232b());
    type(id::port, "192.168.1.20:4533");
    presenter().clicked(id::test);
    ASSERT_EQ(tester.started.size(), 1U);
    EXPECT_EQ(tester.started[0].port, "192.168.1.20:4533");
    EXPECT_EQ(tester.started[0].model, 603);
    EXPECT_TRUE(presenter().testRunning());
    EXPECT_FALSE(view.isEnabled(id::test));
    EXPECT_EQ(view.text(id::testResult), Shown(text::TextId::rotatorTesting));
    // Pressed again meanwhile (as Enter may), it starts nothing more.
    presenter().clicked(id::test);
    EXPECT_EQ(tester.started.size(), 1U);

    tester.answer("Yaesu GS-232B: 123.4°");
    EXPECT_FALSE(presenter().testRunning());
    EXPECT_TRUE(view.isEnabled(id::test));
    EXPECT_EQ(view.text(id::testResult), "Yaesu GS-232B: 123.4°");
    // The values are the dialog's to hand back, not the test's to store.
    EXPECT_EQ(presenter().settings().port, "192.168.1.20:4533");
}

TEST_F(RotatorSettingsPresenterTest, ClosingWhileATestRunsDropsIt) {
    open(Gs232b());
    presenter().clicked(id::test);
    ASSERT_TRUE(tester.running());
    open(Gs232b()); // the first presenter goes
    EXPECT_EQ(tester.cancelled, 1);
    EXPECT_FALSE(tester.running());
}

} // namespace
