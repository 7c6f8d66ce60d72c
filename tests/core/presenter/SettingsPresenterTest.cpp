// The settings dialog's decisions on a fake window: the fill from the values and the
// profile, the spin fields and their limits, the port list, Clear, the live AD value, the
// needle colours, the map captions and what OK gives back.

#include "link/PortTable.h"
#include "presenter/SpinEntry.h"
#include "profile/ProfileKeys.h"
#include "tests/core/presenter/SettingsFixture.h"
#include "tests/core/presenter/TypicalSettingsValues.h"
#include "text/Texts.h"

#include <map>
#include <optional>

namespace quelvo::testing {
namespace {

using SettingsPresenterTest = SettingsFixture;

TEST_F(SettingsPresenterTest, FillsTheControlsAndGivesTheValuesBackOnOk) {
    const SettingsValues values = TypicalSettingsValues();
    open(values);
    EXPECT_EQ(view.text(id::needleWidth), "3");
    EXPECT_EQ(view.text(id::readPeriod), "5");
    EXPECT_EQ(view.text(id::threshold), "10");
    EXPECT_EQ(view.text(id::minAd), "10");
    EXPECT_EQ(view.text(id::ad[0]), "100");
    EXPECT_EQ(view.text(id::bearing[3]), "350");
    EXPECT_TRUE(view.checked(id::slantRises));
    EXPECT_FALSE(view.checked(id::slantFalls));
    EXPECT_FALSE(view.checked(id::linear));
    EXPECT_TRUE(view.checked(id::quadratic));
    EXPECT_FALSE(view.checked(id::cubic));
    EXPECT_EQ(view.selection(id::comPort), 2);
    for (std::size_t map = 0; map < 3; ++map) {
        EXPECT_EQ(view.color(id::swatch[map]), values.needleColor[map]);
    }
    EXPECT_EQ(view.text(id::mapCaption[0]), "MAP1");

    presenter->OnOkClicked();
    const SettingsValues& back = presenter->values();
    EXPECT_EQ(back.needleWidth, 3);
    EXPECT_EQ(back.readPeriod, 5);
    EXPECT_EQ(back.instantTime, 3);
    EXPECT_EQ(back.objectAdThreshold, 10);
    EXPECT_EQ(back.timeoutSeconds, 3);
    EXPECT_EQ(back.comPortIndex, 2);
    EXPECT_EQ(back.needleColor, values.needleColor);
    EXPECT_EQ(back.adTexts, values.adTexts);
    EXPECT_EQ(back.bearingTexts, values.bearingTexts);
    EXPECT_EQ(back.rotateSlant, 0);
    EXPECT_EQ(back.equationIndex, 1);
    EXPECT_TRUE(messages.shown.empty());
}

// A radio index outside its group leaves every radio clear, and comes back as -1.
TEST_F(SettingsPresenterTest, RadioIndexOutsideTheGroupChecksNone) {
    SettingsValues values = TypicalSettingsValues();
    values.equationIndex = 5;
    open(values);
    EXPECT_FALSE(view.checked(id::linear) || view.checked(id::quadratic) ||
                 view.checked(id::cubic));
    presenter->OnOkClicked();
    EXPECT_EQ(presenter->values().equationIndex, -1);
}

TEST_F(SettingsPresenterTest, SpinFieldsAreLimitedOnOk) {
    struct Case {
        int field;
        const char* typed;
        int expected;
    };
    // TypicalSettingsValues(): width 3, period 5, instant 3, threshold 10, timeout 3.
    const Case cases[] = {
        {id::readPeriod, "7", 7},     {id::readPeriod, "1", 2},
        {id::readPeriod, "99", 50},   {id::readPeriod, "-5", 2},
        {id::readPeriod, " 12 ", 12}, {id::readPeriod, "99999999999999999999", 50},
        {id::readPeriod, "abc", 5},   {id::readPeriod, "7x", 7},
        {id::readPeriod, "", 5},      {id::needleWidth, "0", 1},
        {id::needleWidth, "11", 10},  {id::instantTime, "50", 50},
        {id::threshold, "150", 100},  {id::threshold, "100", 100},
        {id::timeout, "0", 1},        {id::timeout, "51", 50},
    };
    for (const Case& c : cases) {
        open(TypicalSettingsValues());
        type(c.field, c.typed);
        presenter->OnOkClicked();
        const SettingsValues& back = presenter->values();
        const int got = c.field == id::needleWidth   ? back.needleWidth
                        : c.field == id::readPeriod  ? back.readPeriod
                        : c.field == id::instantTime ? back.instantTime
                        : c.field == id::threshold   ? back.objectAdThreshold
                                                     : back.timeoutSeconds;
        EXPECT_EQ(got, c.expected) << c.field << " typed \"" << c.typed << '"';
    }
}

// A text that is not a number falls back to the last number in range the field held.
TEST_F(SettingsPresenterTest, NotANumberFallsBackToTheLastValidEntry) {
    open(TypicalSettingsValues());
    type(id::readPeriod, "12");
    type(id::readPeriod, "x");
    presenter->OnOkClicked();
    EXPECT_EQ(presenter->values().readPeriod, 12);
}

// A value outside the arrows' range is shown at the nearest limit.
TEST_F(SettingsPresenterTest, FillBringsValuesIntoTheirRange) {
    SettingsValues values = TypicalSettingsValues();
    values.readPeriod = 0;
    values.needleWidth = 40;
    open(values);
    EXPECT_EQ(view.text(id::readPeriod), "2");
    EXPECT_EQ(view.text(id::needleWidth), "10");
}

TEST(SpinEntryTest, ValueOfAnEntry) {
    struct Case {
        const char* text;
        int expected;
    };
    // lastValid 9, range 2..50.
    const Case cases[] = {
        {"25", 25}, {"+25", 25}, {"2", 2},    {"0", 2}, {"51", 50}, {"-99999999999999999999999", 2},
        {"3.5", 9}, {"-", 9},    {"２５", 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(presenter::SpinEntryValue(c.text, 9, 2, 50), c.expected) << c.text;
    }
}

// Beside a name, what the system tells of its port: on Linux the device of the port table.
TEST_F(SettingsPresenterTest, PortListShowsTheDevicesAndTakesOnlyAChoice) {
    writeProfile("[Ports]\nCOM3=/dev/ttyUSB0\n");
    open(TypicalSettingsValues());
    const std::vector<std::string> items = view.items(id::comPort);
    ASSERT_EQ(items.size(), 20U);
    const std::map<std::string, std::string> descriptions = link::PortDescriptions(profile);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::string name = "COM" + std::to_string(index + 1);
        const auto description = descriptions.find(name);
        EXPECT_EQ(items[index], description == descriptions.end()
                                    ? name
                                    : name + " (" + description->second + ")");
    }
    EXPECT_EQ(view.selection(id::comPort), 2);

    view.setSelection(id::comPort, 7); // not a choice by the operator
    presenter->OnOkClicked();
    EXPECT_EQ(presenter->values().comPortIndex, 2);

    open(TypicalSettingsValues());
    presenter->OnSelchangeComPort(0);
    presenter->OnOkClicked();
    EXPECT_EQ(presenter->values().comPortIndex, 0);
}

TEST_F(SettingsPresenterTest, PortIndexOutsideTheListSelectsNothing) {
    SettingsValues values = TypicalSettingsValues();
    values.comPortIndex = 25;
    open(values);
    EXPECT_EQ(view.selection(id::comPort), -1);
    presenter->OnOkClicked();
    EXPECT_EQ(presenter->values().comPortIndex, 25);
}

TEST_F(SettingsPresenterTest, ClearAdLeavesBearingsAndRange) {
    open(TypicalSettingsValues());
    view.setText(id::computedBearing[0], "0");
    presenter->OnClearAd();
    for (std::size_t row = 0; row < id::ad.size(); ++row) {
        EXPECT_EQ(view.text(id::ad[row]), "");
        EXPECT_EQ(view.text(id::computedBearing[row]), "");
    }
    EXPECT_EQ(view.text(id::bearing[0]), "0");
    EXPECT_EQ(view.text(id::bearing[3]), "350");
    EXPECT_EQ(view.text(id::minAd), "10");
    EXPECT_EQ(view.text(id::maxAd), "1000");
}

TEST_F(SettingsPresenterTest, LiveAdFieldShowsTheReaderValueAtEachTick) {
    open(TypicalSettingsValues());
    EXPECT_EQ(view.text(id::liveAd), "");
    for (const int ad : {512, 1023, 0}) {
        state.currentAd = ad;
        presenter->onLiveAdTimer();
        EXPECT_EQ(view.text(id::liveAd), std::to_string(ad));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsPresenterTest, RefusedTimerIsWarnedOfOnce) {
    open(TypicalSettingsValues(), false);
    EXPECT_EQ(messages.shown,
              (std::vector<ShownMessage>{
                  {true, std::string(text::Text(text::TextId::timerUnavailable))}}));
}

TEST_F(SettingsPresenterTest, ColourChoiceOffersTheStoredColourAndKeepsTypedFields) {
    profile.writeInt(profile::keys::needleColor[1], 0x123456);
    open(TypicalSettingsValues());
    const presenter::ColorOffer offer = presenter->needleColorOffer(1);
    EXPECT_EQ(offer.initial, 0x0000FF);
    EXPECT_EQ(offer.customColors[0], 0x123456);
    for (std::size_t custom = 1; custom < offer.customColors.size(); ++custom) {
        EXPECT_EQ(offer.customColors[custom], 0xFFFFFF);
    }

    view.setText(id::bearing[0], "123");
    view.setText(id::minAd, "20");
    presenter->onNeedleColorChosen(1, 0x00FF80);
    EXPECT_EQ(view.text(id::bearing[0]), "123");
    EXPECT_EQ(view.text(id::minAd), "20");
    EXPECT_EQ(presenter->values().needleColor[1], 0x00FF80);
    EXPECT_EQ(presenter->values().bearingTexts[0], "123");
    EXPECT_EQ(view.color(id::swatch2), 0x00FF80);
    // The profile keeps its colour until the caller stores the accepted values.
    EXPECT_EQ(profile.readInt(profile::keys::needleColor[1]), 0x123456);
}

TEST_F(SettingsPresenterTest, CancelledColourChoiceChangesNothing) {
    open(TypicalSettingsValues());
    view.setText(id::bearing[0], "123");
    presenter->onNeedleColorChosen(0, std::nullopt);
    EXPECT_EQ(presenter->values().needleColor[0], profile::keys::defaultNeedleColor);
    EXPECT_EQ(presenter->values().bearingTexts[0], "0");
    EXPECT_EQ(view.color(id::swatch1), profile::keys::defaultNeedleColor);
}

TEST_F(SettingsPresenterTest, CaptionsAreStoredOnOkCutAtACharacter) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    const std::string seventy(70, 'c');
    std::string wide = "a";
    for (int character = 0; character < 22; ++character) {
        wide += "地"; // 3 bytes: the 21st ends at byte 64
    }
    const Case cases[] = {
        {"関東", "関東"},
        {seventy, seventy.substr(0, 63)},
        {wide, wide.substr(0, 61)},
        {"", ""},
    };
    for (const Case& c : cases) {
        open(TypicalSettingsValues());
        view.setText(id::mapCaption[1], c.typed);
        presenter->OnOkClicked();
        EXPECT_EQ(profile.readText(profile::keys::mapCaption[1]), c.stored) << c.typed;
        EXPECT_EQ(profile.readText(profile::keys::mapCaption[0]), "MAP1");
    }
}

TEST_F(SettingsPresenterTest, LongStoredCaptionIsShownCutAtACharacter) {
    std::string stored = "a";
    for (int character = 0; character < 21; ++character) {
        stored += "地"; // 64 bytes in all
    }
    profile.writeText(profile::keys::mapCaption[2], stored);
    open(TypicalSettingsValues());
    EXPECT_EQ(view.text(id::mapCaption[2]), stored.substr(0, 61));
}

// Until OK, the dialog writes nothing but what a fit stores.
TEST_F(SettingsPresenterTest, NothingIsWrittenBeforeOk) {
    profile.writeText(profile::keys::mapCaption[0], "north");
    const std::string before = bytes();
    open(TypicalSettingsValues());
    view.setText(id::mapCaption[0], "south");
    type(id::needleWidth, "7");
    presenter->OnClearAd();
    presenter->onNeedleColorChosen(2, 0x010203);
    EXPECT_EQ(bytes(), before);
}

} // namespace
} // namespace quelvo::testing
