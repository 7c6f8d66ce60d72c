// Every window of the program built in each language as the shell builds it, and every
// caption of its template measured in the font the window shows it in, against the widget the
// window made for it: a caption cut off or wrapped out of its box fails, naming the window,
// the control, the language and the text.

#include "control/LearnedMotion.h"
#include "control/MainState.h"
#include "dialog/AboutTemplate.h"
#include "dialog/CalibrationPlotTemplate.h"
#include "dialog/MainTemplate.h"
#include "dialog/NetworkSettingsTemplate.h"
#include "dialog/PreciseGoToTemplate.h"
#include "dialog/PresetsTemplate.h"
#include "dialog/RotatorSettingsTemplate.h"
#include "dialog/SettingsTemplate.h"
#include "dialog/StationTemplate.h"
#include "dialog/TurnToPlaceTemplate.h"
#include "dialog/WebSettingsTemplate.h"
#include "presenter/settings/SettingsProfile.h"
#include "profile/Profile.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/QtMessageSink.h"
#include "qt/common/ToQString.h"
#include "qt/dialog/AboutBox.h"
#include "qt/dialog/NetworkSettingsDialog.h"
#include "qt/dialog/PreciseGoToDialog.h"
#include "qt/dialog/WebSettingsDialog.h"
#include "qt/main/MainWindow.h"
#include "qt/plot/CalibrationPlotWindow.h"
#include "qt/plot/SettingsDialogPlotLink.h"
#include "qt/settings/RotatorSettingsDialog.h"
#include "qt/settings/SettingsDialog.h"
#include "qt/station/PresetsDialog.h"
#include "qt/station/StationDialog.h"
#include "qt/station/TurnToPlaceDialog.h"
#include "tests/core/presenter/FakeRotatorTester.h"
#include "tests/core/presenter/RotatorChoices.h"
#include "tests/support/CaptionCases.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/LanguageInUse.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetEnvironment.h"
#include "text/TextFormat.h"
#include "text/Texts.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace quelvo;
using namespace quelvo::qt;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

// What the windows are made with: a profile of their own, the main window's state, a tester
// that tests nothing. The plot window follows the settings dialog, as in the program.
struct Parts {
    test::TempFolder folder;
    profile::Profile profile{folder.path() / "quelvo.ini"};
    QtMessageSink messages;
    control::MainState state;
    quelvo::testing::FakeRotatorTester tester;
    std::unique_ptr<CalibrationPlotWindow> plot;
};

using Build = std::function<std::unique_ptr<QWidget>(Parts&)>;
using Form = std::function<const dialog::Template&(text::Language)>;

struct Window {
    const char* name;
    Form form;
    Build build;
    // Controls the window adds to its template.
    std::span<const dialog::Control> added = {};
    // Placed by Qt's layouts, not at its template's rectangles: the plot, which grows.
    bool laidOut = false;
};

std::unique_ptr<QWidget> BuildSettings(Parts& parts) {
    auto dialog = std::make_unique<SettingsDialog>(presenter::ReadSettingsValues(parts.profile),
                                                   parts.profile, parts.state, parts.messages);
    parts.plot = std::make_unique<CalibrationPlotWindow>(parts.profile, parts.state);
    FollowSettingsDialog(*dialog, *parts.plot, [] {});
    return dialog;
}

const std::vector<Window>& Windows() {
    static const std::vector<Window> windows{
        {"main", test::EveryLanguage<dialog::mainDialog>,
         [](Parts& parts) { return std::make_unique<MainWindow>(parts.profile, parts.messages); }},
        {"settings", dialog::SettingsDialog, BuildSettings,
         std::span(&dialog::settingsPlotButton, 1)},
        {.name = "plot",
         .form = dialog::CalibrationPlotDialog,
         .build =
             [](Parts& parts) {
                 return std::make_unique<CalibrationPlotWindow>(parts.profile, parts.state);
             },
         .laidOut = true},
        {"station", test::EveryLanguage<dialog::stationTemplate>,
         [](Parts&) { return std::make_unique<StationDialog>(station::StationSettings{}); }},
        {"presets", test::EveryLanguage<dialog::presetsTemplate>,
         [](Parts&) { return std::make_unique<PresetsDialog>(presenter::PresetsValues{}); }},
        {"network", test::EveryLanguage<dialog::networkSettingsTemplate>,
         [](Parts&) { return std::make_unique<NetworkSettingsDialog>(net::NetworkSettings{}); }},
        {"web", test::EveryLanguage<dialog::webSettingsTemplate>,
         [](Parts&) { return std::make_unique<WebSettingsDialog>(web::WebSettings{}); }},
        {"rotator", test::EveryLanguage<dialog::rotatorSettingsTemplate>,
         [](Parts& parts) {
             return std::make_unique<RotatorSettingsDialog>(
                 rotator::RotatorSettings{}, quelvo::testing::SomeRotatorChoices(), parts.tester);
         }},
        {"precise", test::EveryLanguage<dialog::preciseGoToTemplate>,
         [](Parts&) {
             return std::make_unique<PreciseGoToDialog>(PreciseGoToValues{},
                                                        control::LearnedMotion{});
         }},
        {"turn", test::EveryLanguage<dialog::turnToPlaceTemplate>,
         [](Parts&) { return std::make_unique<TurnToPlaceDialog>(geo::LatLon{}); }},
        {"about", test::EveryLanguage<dialog::aboutDialog>,
         [](Parts&) { return std::make_unique<AboutBox>(); }},
    };
    return windows;
}

// The widget showing a caption: at the template's rectangle, or anywhere in a window laid out
// by Qt.
const QWidget* WidgetOf(const QWidget& window, bool laidOut, const dialog::Control& control,
                        const QString& caption) {
    for (const QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if ((laidOut || widget->geometry() == DialogRect(control.rect)) &&
            test::CaptionOf(*widget) == caption) {
            return widget;
        }
    }
    return nullptr;
}

class CaptionsFit : public ::testing::TestWithParam<std::tuple<std::size_t, text::Language>> {};

TEST_P(CaptionsFit, EveryCaptionFitsItsControlInTheWindowsFont) {
    const auto [index, language] = GetParam();
    const Window& window = Windows()[index];
    Parts parts;
    const test::LanguageInUse shown(language);
    const std::unique_ptr<QWidget> built = window.build(parts);
    // Shown, so that layouts and combo boxes place their parts.
    built->show();
    std::vector<dialog::Control> controls(window.form(language).controls.begin(),
                                          window.form(language).controls.end());
    controls.insert(controls.end(), window.added.begin(), window.added.end());
    for (const dialog::Control& control : controls) {
        if (control.caption == text::TextId::none) {
            continue;
        }
        const QString caption = ToQString(text::Text(control.caption, language));
        const std::string where = test::CaptionPlace(window.name, control, language);
        const QWidget* widget = WidgetOf(*built, window.laidOut, control, caption);
        if (widget == nullptr) {
            ADD_FAILURE() << where << " is not shown where its template puts it";
            continue;
        }
        EXPECT_TRUE(test::TextFits(*widget, caption)) << where;
    }
}

class SkyLinesFit : public ::testing::TestWithParam<text::Language> {};

// The station dialog's lines of the Sun and the Moon, at their widest numbers.
TEST_P(SkyLinesFit, AtTheirLongestInTheStationDialog) {
    const test::LanguageInUse shown(GetParam());
    StationDialog dialog(station::StationSettings{});
    dialog.show();
    for (const auto& [id, line] : {std::pair{dialog::stationId::sun, text::TextId::skySun},
                                   std::pair{dialog::stationId::moon, text::TextId::skyMoon}}) {
        const auto control = std::ranges::find(dialog::stationControls, id, &dialog::Control::id);
        ASSERT_NE(control, dialog::stationControls.end());
        const QString longest =
            ToQString(text::FormatText(line, "359.9", "-89.9", "23:59", "23:59"));
        const QWidget* widget = WidgetOf(dialog, false, *control, QString());
        ASSERT_NE(widget, nullptr) << id;
        EXPECT_TRUE(test::TextFits(*widget, longest)) << longest.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SkyLinesFit, ::testing::ValuesIn(text::languages),
                         [](const auto& info) {
                             return std::string(text::CodeOfLanguage(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Windows, CaptionsFit,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Windows().size()),
                                            ::testing::ValuesIn(text::languages)),
                         [](const auto& info) {
                             return test::WindowInLanguage(Windows()[std::get<0>(info.param)].name,
                                                           std::get<1>(info.param));
                         });

} // namespace
