// The web remote's settings dialog on real widgets under the offscreen platform: the passwords
// typed are hidden, the values and secrets come from the widgets, the browse buttons and the
// API key button reach the presenter, and OK follows its rule as the operator types.

#include "qt/dialog/WebSettingsDialog.h"

#include "dialog/WebSettingsTemplate.h"
#include "tests/support/WidgetEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace quelvo;
using namespace quelvo::qt;
namespace id = quelvo::dialog::webId;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

template <class Widget> Widget* Control(WebSettingsDialog& dialog, int control) {
    auto* widget = dialog.findChild<Widget*>(QString::number(control));
    EXPECT_NE(widget, nullptr) << control;
    return widget;
}

web::WebSettings Stored() {
    web::WebSettings values;
    values.address = "127.0.0.1";
    values.port = 8073;
    values.passwordHash = "$scrypt$ln=17,r=8,p=1$c2FsdA$aGFzaA";
    values.idleTimeoutSeconds = 1800;
    return values;
}

TEST(WebSettingsDialog, HandsBackWhatTheWidgetsHoldWithThePasswordsHidden) {
    WebSettingsDialog dialog(Stored());
    EXPECT_EQ(dialog.settings(), (presenter::WebSettingsChoice{Stored(), "", ""}));
    auto* password = Control<QLineEdit>(dialog, id::password);
    auto* repeat = Control<QLineEdit>(dialog, id::repeat);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(repeat->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Control<QLineEdit>(dialog, id::address)->echoMode(), QLineEdit::Normal);

    Control<QCheckBox>(dialog, id::enabled)->setChecked(true);
    Control<QSpinBox>(dialog, id::port)->setValue(8443);
    Control<QCheckBox>(dialog, id::viewers)->setChecked(true);
    Control<QSpinBox>(dialog, id::idleMinutes)->setValue(10);
    QTest::keyClicks(password, "correct horse");
    QTest::keyClicks(repeat, "correct horse");
    web::WebSettings expected = Stored();
    expected.enabled = true;
    expected.port = 8443;
    expected.viewers = true;
    expected.idleTimeoutSeconds = 600;
    EXPECT_EQ(dialog.settings(), (presenter::WebSettingsChoice{expected, "correct horse", ""}));
}

TEST(WebSettingsDialog, OkFollowsThePasswordsAsTypedAndTheLineSaysWhy) {
    WebSettingsDialog dialog(Stored());
    auto* ok = Control<QPushButton>(dialog, dialog::okId);
    auto* problem = Control<QLabel>(dialog, id::problem);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(problem->text().isEmpty());
    QTest::keyClicks(Control<QLineEdit>(dialog, id::password), "correct horse");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(problem->text().isEmpty());
    QTest::keyClicks(Control<QLineEdit>(dialog, id::repeat), "correct horse");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(problem->text().isEmpty());
}

TEST(WebSettingsDialog, ButtonsChooseAFileAndMakeAnApiKeyShownReadOnly) {
    std::vector<text::TextId> asked;
    WebSettingsDialog dialog(Stored(), nullptr, [&](text::TextId title, const std::string&) {
        asked.push_back(title);
        return std::optional<std::string>("/home/op/tls/cert.pem");
    });
    QTest::mouseClick(Control<QPushButton>(dialog, id::browseCertificate), Qt::LeftButton);
    EXPECT_EQ(asked, std::vector<text::TextId>{text::TextId::webCertificateTitle});
    EXPECT_EQ(Control<QLineEdit>(dialog, id::certificate)->text(),
              QStringLiteral("/home/op/tls/cert.pem"));

    auto* key = Control<QLineEdit>(dialog, id::apiKey);
    EXPECT_TRUE(key->isReadOnly());
    QTest::mouseClick(Control<QPushButton>(dialog, id::makeApiKey), Qt::LeftButton);
    EXPECT_EQ(key->text().size(), 43);
    EXPECT_EQ(dialog.settings().newApiKey, key->text().toStdString());
}

} // namespace
