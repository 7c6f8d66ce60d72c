// The station dialog's decisions on a fake view.

#include "presenter/station/StationPresenter.h"

#include "dialog/StationTemplate.h"
#include "tests/support/FakeDialogView.h"
#include "tests/support/LanguageInUse.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

using namespace quelvo;
using quelvo::presenter::StationPresenter;
using quelvo::testing::FakeDialogView;
namespace id = quelvo::dialog::stationId;

namespace {

station::StationSettings Madrid() {
    station::StationSettings values;
    values.name = "Madrid";
    values.latitude = "40.42";
    values.longitude = "-3.70";
    values.maps[0] = {true, 20000, "World"};
    values.maps[1] = {false, 3000, "MAP2"};
    values.maps[2] = {true, 750, "Iberia", true};
    return values;
}

// The operator types into a control: the view holds the text and the presenter hears of it.
void Type(FakeDialogView& view, StationPresenter& presenter, int control, std::string_view text) {
    view.setText(control, text);
    presenter.changed(control);
}

TEST(StationPresenter, ShowsAndHandsBackTheValues) {
    FakeDialogView view;
    StationPresenter presenter(view, Madrid());
    EXPECT_EQ(view.text(id::name), "Madrid");
    EXPECT_EQ(view.text(id::radius[2]), "750");
    EXPECT_TRUE(view.checked(id::generate[0]));
    EXPECT_FALSE(view.checked(id::greyLine[0]));
    EXPECT_TRUE(view.checked(id::greyLine[2]));
    EXPECT_EQ(view.text(id::error), "");
    EXPECT_EQ(presenter.settings(), Madrid());

    Type(view, presenter, id::locator, " io80 ");
    Type(view, presenter, id::name, "\u3000Madrid EA4 ");
    Type(view, presenter, id::radius[1], "1500");
    view.setChecked(id::generate[1], true);
    view.setChecked(id::greyLine[1], true);
    view.setChecked(id::greyLine[2], false);
    station::StationSettings expected = Madrid();
    expected.name = "Madrid EA4";
    expected.locator = "io80";
    expected.maps[1] = {true, 1500, "MAP2", true};
    expected.maps[2].greyLine = false;
    EXPECT_EQ(presenter.settings(), expected);
}

TEST(StationPresenter, ShowsTheLocatorOfLatLonAndThePlaceOfTheLocator) {
    FakeDialogView view;
    StationPresenter presenter(view, station::StationSettings{});
    EXPECT_EQ(view.text(id::locatorCentre), "");
    EXPECT_EQ(view.text(id::latLonLocator), "");
    Type(view, presenter, id::latitude, "35.68");
    EXPECT_EQ(view.text(id::latLonLocator), "");
    Type(view, presenter, id::longitude, "139.77");
    EXPECT_EQ(view.text(id::latLonLocator), "ロケーター: PM95vq");
    Type(view, presenter, id::locator, "pm95VQ");
    EXPECT_EQ(view.text(id::locatorCentre), "中心: 35.6875, 139.7917");
    Type(view, presenter, id::locator, "SA00");
    EXPECT_EQ(view.text(id::locatorCentre), "");
}

struct Refusal {
    const char* what;
    const char* locator;
    const char* latitude;
    const char* longitude;
    int field; // the edit that gets the focus, its name in the message
    const char* named;
};

class RefusesBadInput : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusesBadInput, NamesTheFieldAndFocusesIt) {
    station::StationSettings values = Madrid();
    values.locator = GetParam().locator;
    values.latitude = GetParam().latitude;
    values.longitude = GetParam().longitude;
    FakeDialogView view;
    StationPresenter presenter(view, values);
    EXPECT_FALSE(presenter.accept());
    EXPECT_NE(view.text(id::error).find(GetParam().named), std::string::npos)
        << view.text(id::error);
    EXPECT_EQ(view.focused(), GetParam().field);

    // Mended, the same dialog is accepted and the reason goes.
    Type(view, presenter, id::locator, "IN80do");
    Type(view, presenter, id::latitude, "40.42");
    Type(view, presenter, id::longitude, "-3.70");
    EXPECT_TRUE(presenter.accept());
    EXPECT_EQ(view.text(id::error), "");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RefusesBadInput,
    ::testing::Values(Refusal{"locatorOutOfRange", "SA00", "", "", id::locator, "ロケーター"},
                      Refusal{"locatorLength", "PM9", "", "", id::locator, "ロケーター"},
                      Refusal{"latitudeBeyond90", "", "90.5", "139.77", id::latitude, "緯度"},
                      Refusal{"longitudeBeyond180", "", "35.68", "-180.01", id::longitude, "経度"},
                      Refusal{"latitudeNotANumber", "PM95", "north", "139.77", id::latitude,
                              "緯度"},
                      Refusal{"longitudeNotANumber", "", "35.68", "139,77", id::longitude, "経度"},
                      Refusal{"longitudeMissing", "", "35.68", "", id::longitude, "経度"},
                      Refusal{"latitudeMissing", "", "", "139.77", id::latitude, "緯度"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StationPresenter, AcceptsNoStationAtAll) {
    FakeDialogView view;
    StationPresenter presenter(view, station::StationSettings{});
    EXPECT_TRUE(presenter.accept());
    EXPECT_EQ(view.focused(), 0);
}

TEST(StationPresenter, ANewStationGetsTheThreeMapsOnce) {
    FakeDialogView view;
    StationPresenter presenter(view, station::StationSettings{});
    for (const int generate : id::generate) {
        EXPECT_FALSE(view.checked(generate));
    }
    // A name is no station yet.
    Type(view, presenter, id::name, "JA1");
    EXPECT_FALSE(view.checked(id::generate[0]));
    Type(view, presenter, id::locator, "P");
    const station::StationSettings values = presenter.settings();
    EXPECT_EQ(values.maps, station::NewStationMaps());
    EXPECT_EQ(view.text(id::caption[0]), "世界");
    EXPECT_EQ(view.text(id::radius[0]), "20000");
    EXPECT_EQ(view.text(id::radius[1]), "3000");
    EXPECT_EQ(view.text(id::radius[2]), "500");

    // Offered once: the operator's own choice then stays.
    view.setChecked(id::generate[2], false);
    Type(view, presenter, id::locator, "");
    Type(view, presenter, id::locator, "PM95");
    EXPECT_FALSE(presenter.settings().maps[2].generate);
}

TEST(StationPresenter, AStationThatHasMapsKeepsThem) {
    FakeDialogView view;
    StationPresenter presenter(view, Madrid());
    Type(view, presenter, id::latitude, "");
    Type(view, presenter, id::longitude, "");
    Type(view, presenter, id::locator, "IN80");
    EXPECT_EQ(presenter.settings().maps, Madrid().maps);
}

TEST(StationPresenter, RadiusIsHeldToItsRangeAndCaptionsTo63Bytes) {
    FakeDialogView view;
    StationPresenter presenter(view, Madrid());
    for (const int radius : id::radius) {
        EXPECT_EQ(view.range(radius), (FakeDialogView::Range{100, 20037, 100}));
    }
    Type(view, presenter, id::radius[0], "50000");
    Type(view, presenter, id::radius[2], "10");
    std::string caption;
    for (int i = 0; i < 40; ++i) {
        caption += "地";
    }
    Type(view, presenter, id::caption[0], caption);
    const station::StationSettings values = presenter.settings();
    EXPECT_EQ(values.maps[0].radiusKm, 20037);
    EXPECT_EQ(values.maps[2].radiusKm, 100);
    // 21 three-byte characters: no character is split.
    EXPECT_EQ(values.maps[0].caption.size(), 63U);
}

} // namespace

namespace {

// Noon in Tokyo on 2026-06-21, its wall clock nine hours ahead of UTC.
presenter::SkyClock TokyoNoon() {
    using namespace std::chrono;
    const auto noon = sys_days{year{2026} / 6 / 21} + hours(3);
    return {[noon] { return noon; },
            [](system_clock::time_point when) {
                const auto local = when + hours(9);
                return duration_cast<minutes>(local - floor<days>(local));
            }};
}

// A sky line's numbers and times, when it reads "<body> az A° el E° rise HH:MM set HH:MM".
struct SkyLine {
    double azimuth = 0;
    double elevation = 0;
    std::string rise;
    std::string set;
};

std::optional<SkyLine> ReadSkyLine(const std::string& text, const std::string& body) {
    SkyLine line;
    char rise[6] = {};
    char set[6] = {};
    const std::string format = body + " az %lf\xC2\xB0 el %lf\xC2\xB0 rise %5s set %5s";
    if (std::sscanf(text.c_str(), format.c_str(), &line.azimuth, &line.elevation, rise, set) != 4) {
        return std::nullopt;
    }
    line.rise = rise;
    line.set = set;
    return line;
}

bool IsTimeOrNone(const std::string& time) {
    return time == "--:--" || (time.size() == 5 && time[2] == ':' &&
                               std::isdigit(static_cast<unsigned char>(time[0])) &&
                               std::isdigit(static_cast<unsigned char>(time[4])));
}

TEST(StationPresenter, ShowsTheSunAndTheMoonOfThePlaceEntered) {
    const test::LanguageInUse english(text::Language::english);
    FakeDialogView view;
    station::StationSettings tokyo;
    tokyo.latitude = "35.68";
    tokyo.longitude = "139.69";
    StationPresenter presenter(view, tokyo, TokyoNoon());
    // The Sun high in the south, risen before half past four and setting at seven.
    const auto sun = ReadSkyLine(view.text(id::sun), "Sun");
    ASSERT_TRUE(sun) << view.text(id::sun);
    EXPECT_GE(sun->azimuth, 150.0);
    EXPECT_LT(sun->azimuth, 200.0);
    EXPECT_GE(sun->elevation, 70.0);
    EXPECT_LT(sun->elevation, 80.0);
    EXPECT_EQ(sun->rise.substr(0, 3), "04:") << sun->rise;
    EXPECT_EQ(sun->set.substr(0, 3), "19:") << sun->set;
    const auto moon = ReadSkyLine(view.text(id::moon), "Moon");
    ASSERT_TRUE(moon) << view.text(id::moon);
    EXPECT_TRUE(IsTimeOrNone(moon->rise) && IsTimeOrNone(moon->set)) << view.text(id::moon);

    // The same latitude across the Pacific: its evening, the Sun low in the west.
    Type(view, presenter, id::longitude, "-139.69");
    const auto evening = ReadSkyLine(view.text(id::sun), "Sun");
    ASSERT_TRUE(evening) << view.text(id::sun);
    EXPECT_GE(evening->azimuth, 200.0);
    EXPECT_LT(evening->azimuth, 300.0);
    EXPECT_GE(evening->elevation, 0.0);

    Type(view, presenter, id::latitude, "");
    Type(view, presenter, id::longitude, "");
    EXPECT_EQ(view.text(id::sun), "") << "no place, no sky";
    EXPECT_EQ(view.text(id::moon), "");
}

TEST(StationPresenter, TheSkyIsInTheLanguageInUse) {
    const test::LanguageInUse japanese(text::Language::japanese);
    FakeDialogView view;
    station::StationSettings tokyo;
    tokyo.locator = "PM95";
    StationPresenter presenter(view, tokyo, TokyoNoon());
    EXPECT_TRUE(view.text(id::sun).starts_with("太陽 方位 ")) << view.text(id::sun);
    EXPECT_NE(view.text(id::sun).find(" 出 04:"), std::string::npos) << view.text(id::sun);
    EXPECT_TRUE(view.text(id::moon).starts_with("月 方位 ")) << view.text(id::moon);
}

} // namespace
