// The web remote's settings dialog's decisions on a fake view: the values shown and handed back,
// what OK refuses and why, the browse buttons and the API key made once.

#include "presenter/settings/WebSettingsPresenter.h"

#include "dialog/WebSettingsTemplate.h"
#include "tests/support/FakeDialogView.h"
#include "tests/support/LanguageInUse.h"
#include "text/Texts.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace quelvo;
using quelvo::presenter::WebSettingsChoice;
using quelvo::presenter::WebSettingsPresenter;
using quelvo::testing::FakeDialogView;
namespace id = quelvo::dialog::webId;

namespace {

web::WebSettings Stored() {
    web::WebSettings values;
    values.enabled = true;
    values.address = "127.0.0.1";
    values.port = 8073;
    values.passwordHash = "$scrypt$ln=17,r=8,p=1$c2FsdA$aGFzaA";
    values.apiKeyHash = "$scrypt$ln=17,r=8,p=1$a2V5$a2V5aGFzaA";
    values.viewers = true;
    values.certificate = "/etc/quelvo/cert.pem";
    values.key = "/etc/quelvo/key.pem";
    values.browserLanguage = true;
    values.idleTimeoutSeconds = 1800;
    return values;
}

// A file dialog that records what it was opened with and answers as a test says.
struct FakeFileDialog {
    std::vector<std::pair<text::TextId, std::string>> opened;
    std::optional<std::string> answer;
    WebSettingsPresenter::ChooseFile choose() {
        return [this](text::TextId title, const std::string& current) {
            opened.emplace_back(title, current);
            return answer;
        };
    }
};

TEST(WebSettingsPresenter, ShowsTheValuesAndHandsThemBackWithTheHashesAsStored) {
    FakeDialogView view;
    FakeFileDialog files;
    WebSettingsPresenter presenter(view, Stored(), files.choose());
    EXPECT_TRUE(view.checked(id::enabled));
    EXPECT_EQ(view.text(id::address), "127.0.0.1");
    EXPECT_EQ(view.text(id::port), "8073");
    EXPECT_EQ(view.range(id::port), (FakeDialogView::Range{1, 65535, 1}));
    EXPECT_TRUE(view.checked(id::viewers));
    EXPECT_TRUE(view.checked(id::browserLanguage));
    EXPECT_EQ(view.text(id::certificate), "/etc/quelvo/cert.pem");
    EXPECT_EQ(view.text(id::key), "/etc/quelvo/key.pem");
    EXPECT_FALSE(view.checked(id::plainHttp));
    EXPECT_EQ(view.text(id::idleMinutes), "30");
    EXPECT_EQ(view.range(id::idleMinutes), (FakeDialogView::Range{1, 1440, 1}));
    EXPECT_EQ(view.text(id::password), "");
    EXPECT_EQ(view.text(id::apiKey), "");
    EXPECT_TRUE(view.isEnabled(dialog::okId));
    EXPECT_EQ(presenter.settings(), (WebSettingsChoice{Stored(), "", ""}));

    view.setChecked(id::enabled, false);
    view.setText(id::address, " 192.168.1.20 ");
    view.setText(id::port, "8443");
    view.setChecked(id::viewers, false);
    view.setChecked(id::browserLanguage, false);
    view.setText(id::certificate, "");
    view.setText(id::key, "");
    view.setChecked(id::plainHttp, true);
    view.setText(id::idleMinutes, "5");
    view.setText(id::password, "correct horse");
    view.setText(id::repeat, "correct horse");
    web::WebSettings expected = Stored();
    expected.enabled = false;
    expected.address = "192.168.1.20";
    expected.port = 8443;
    expected.viewers = false;
    expected.browserLanguage = false;
    expected.certificate.clear();
    expected.key.clear();
    expected.plainHttp = true;
    expected.idleTimeoutSeconds = 300;
    EXPECT_EQ(presenter.settings(), (WebSettingsChoice{expected, "correct horse", ""}));
    EXPECT_TRUE(files.opened.empty());
}

TEST(WebSettingsPresenter, KeepsSecondsThatAreNoWholeMinuteUntilTheMinutesChange) {
    web::WebSettings values = Stored();
    values.idleTimeoutSeconds = 90;
    FakeDialogView view;
    WebSettingsPresenter presenter(view, values, {});
    EXPECT_EQ(view.text(id::idleMinutes), "2");
    EXPECT_EQ(presenter.settings().values.idleTimeoutSeconds, 90);
    view.setText(id::idleMinutes, "3");
    EXPECT_EQ(presenter.settings().values.idleTimeoutSeconds, 180);
}

struct ProblemCase {
    const char* name;
    // Control, text typed (for a check box: "1" checks it, "" clears it).
    std::vector<std::pair<int, std::string>> typed;
    text::TextId problem; // none: OK is offered
};

class WebSettingsProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(WebSettingsProblem, RefusesOkAndSaysWhy) {
    const test::LanguageInUse english(text::Language::english);
    FakeDialogView view;
    WebSettingsPresenter presenter(view, Stored(), {});
    for (const auto& [control, typed] : GetParam().typed) {
        if (control == id::enabled || control == id::plainHttp) {
            view.setChecked(control, !typed.empty());
        } else {
            view.setText(control, typed);
        }
        presenter.changed(control);
    }
    const bool refused = GetParam().problem != text::TextId::none;
    const std::string why = refused ? std::string(text::Text(GetParam().problem)) : "";
    EXPECT_EQ(view.text(id::problem), why);
    EXPECT_EQ(presenter.problem(), why);
    EXPECT_EQ(view.isEnabled(dialog::okId), !refused);
    EXPECT_EQ(presenter.isAcceptable(), !refused);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WebSettingsProblem,
    ::testing::Values(
        ProblemCase{"Stored", {}, text::TextId::none},
        ProblemCase{"PortZero", {{id::port, "0"}}, text::TextId::webBadPort},
        ProblemCase{"PortTooHigh", {{id::port, "65536"}}, text::TextId::webBadPort},
        ProblemCase{"PortNotANumber", {{id::port, "80a"}}, text::TextId::webBadPort},
        ProblemCase{"PortLast", {{id::port, "65535"}}, text::TextId::none},
        ProblemCase{"IdleZero", {{id::idleMinutes, "0"}}, text::TextId::webBadIdleTimeout},
        ProblemCase{"IdleBeyondADay", {{id::idleMinutes, "1441"}}, text::TextId::webBadIdleTimeout},
        ProblemCase{"PasswordNotRepeated",
                    {{id::password, "correct horse"}},
                    text::TextId::webPasswordsDiffer},
        ProblemCase{"PasswordsDiffer",
                    {{id::password, "correct horse"}, {id::repeat, "correct house"}},
                    text::TextId::webPasswordsDiffer},
        ProblemCase{"PasswordShort",
                    {{id::password, "seven77"}, {id::repeat, "seven77"}},
                    text::TextId::webPasswordTooShort},
        ProblemCase{"PasswordOfEightCharacters",
                    {{id::password, "eight888"}, {id::repeat, "eight888"}},
                    text::TextId::none},
        // Characters are counted, not bytes: nine in 27 bytes pass, three in nine do not.
        ProblemCase{"JapanesePassword",
                    {{id::password, "無線局の空中線方向"}, {id::repeat, "無線局の空中線方向"}},
                    text::TextId::none},
        ProblemCase{"ShortJapanesePassword",
                    {{id::password, "空中線"}, {id::repeat, "空中線"}},
                    text::TextId::webPasswordTooShort},
        ProblemCase{"AddressNoIpv4", {{id::address, "radio.local"}}, text::TextId::webBadAddress},
        ProblemCase{
            "CertificateWithoutKey", {{id::key, ""}}, text::TextId::webCertificateWithoutKey},
        ProblemCase{"PlainBeyondLoopback",
                    {{id::certificate, ""}, {id::key, ""}, {id::address, "0.0.0.0"}},
                    text::TextId::webPlainBeyondLoopback},
        ProblemCase{
            "PlainAllowed",
            {{id::certificate, ""}, {id::key, ""}, {id::address, "0.0.0.0"}, {id::plainHttp, "1"}},
            text::TextId::none},
        // Switched off, the server starts on none of them.
        ProblemCase{"OffWithABadAddress",
                    {{id::address, "radio.local"}, {id::enabled, ""}},
                    text::TextId::none},
        ProblemCase{"OffWithAShortPassword",
                    {{id::enabled, ""}, {id::password, "short"}, {id::repeat, "short"}},
                    text::TextId::webPasswordTooShort}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebSettingsPresenter, BrowseButtonsFillTheirFieldAndACancelKeepsIt) {
    FakeDialogView view;
    FakeFileDialog files;
    WebSettingsPresenter presenter(view, Stored(), files.choose());
    files.answer = "/home/op/tls/cert.pem";
    presenter.clicked(id::browseCertificate);
    files.answer.reset();
    presenter.clicked(id::browseKey);
    EXPECT_EQ(files.opened, (std::vector<std::pair<text::TextId, std::string>>{
                                {text::TextId::webCertificateTitle, "/etc/quelvo/cert.pem"},
                                {text::TextId::webKeyTitle, "/etc/quelvo/key.pem"}}));
    EXPECT_EQ(presenter.settings().values.certificate, "/home/op/tls/cert.pem");
    EXPECT_EQ(presenter.settings().values.key, "/etc/quelvo/key.pem");

    // A chosen file is checked at once: the key emptied first, the certificate alone refused.
    view.setText(id::key, "");
    view.setText(id::certificate, "");
    presenter.changed(id::certificate);
    ASSERT_TRUE(view.isEnabled(dialog::okId));
    files.answer = "/home/op/tls/cert.pem";
    presenter.clicked(id::browseCertificate);
    EXPECT_FALSE(view.isEnabled(dialog::okId));
}

TEST(WebSettingsPresenter, MakesAnApiKeyShownOnceAndHandedBackForItsHash) {
    FakeDialogView view;
    WebSettingsPresenter presenter(view, Stored(), {});
    presenter.clicked(id::makeApiKey);
    const std::string first = view.text(id::apiKey);
    // 32 random bytes in base64url without padding.
    EXPECT_EQ(first.size(), 43U);
    EXPECT_EQ(
        first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
        std::string::npos);
    EXPECT_EQ(view.focused(), id::apiKey);
    EXPECT_EQ(presenter.settings().newApiKey, first);
    EXPECT_EQ(presenter.settings().values.apiKeyHash, Stored().apiKeyHash);
    // Pressed again: the newer key is the one stored.
    presenter.clicked(id::makeApiKey);
    EXPECT_NE(view.text(id::apiKey), first);
    EXPECT_EQ(presenter.settings().newApiKey, view.text(id::apiKey));
}

} // namespace
