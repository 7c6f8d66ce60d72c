// The rotator dialog on real widgets under the offscreen platform: the search filters the list,
// a click chooses a model, the port's kind follows what is typed or chosen, the Test button
// reads Hamlib's own dummy rotator once without blocking, and OK closes only on sound entries.
// What the dialog decides is tested on its presenter.

#include "qt/settings/RotatorSettingsDialog.h"

#include "dialog/RotatorSettingsTemplate.h"
#include "presenter/settings/ProbeRotatorTester.h"
#include "profile/Profile.h"
#include "qt/common/QtDispatcher.h"
#include "tests/core/presenter/FakeRotatorTester.h"
#include "tests/core/presenter/RotatorChoices.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/LanguageInUse.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/WidgetEnvironment.h"
#include "text/CurrentLanguage.h"
#include "text/TextFormat.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <chrono>
#include <string>
#include <utility>

using namespace quelvo;
using namespace quelvo::qt;
namespace id = quelvo::dialog::rotatorId;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

template <class Widget> Widget* Control(QDialog& dialog, int control) {
    auto* widget = dialog.findChild<Widget*>(QString::number(control));
    EXPECT_NE(widget, nullptr) << control;
    return widget;
}

QString Shown(text::TextId id) {
    return QString::fromUtf8(text::Text(id).data());
}

TEST(RotatorSettingsDialog, TheWidgetsReachThePresenterAndShowWhatItDecides) {
    quelvo::testing::FakeRotatorTester tester;
    RotatorSettingsDialog dialog(rotator::RotatorSettings{}, quelvo::testing::SomeRotatorChoices(),
                                 tester);
    dialog.show();
    auto* list = Control<QListWidget>(dialog, id::models);
    auto* port = Control<QComboBox>(dialog, id::port);
    EXPECT_FALSE(list->isEnabled());
    Control<QRadioButton>(dialog, id::hamlib)->click();
    EXPECT_TRUE(list->isEnabled());

    QTest::keyClicks(Control<QLineEdit>(dialog, id::search), "yaesu");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Yaesu"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(Control<QLabel>(dialog, id::chosen)->text(),
              QString::fromUtf8("モデル: Yaesu GS-232B (603)"));

    port->setCurrentIndex(2);
    EXPECT_EQ(Control<QLabel>(dialog, id::portKind)->text(),
              Shown(text::TextId::rotatorPortSerial));
    port->lineEdit()->clear();
    QTest::keyClicks(port->lineEdit(), "192.168.1.20:4533");
    EXPECT_EQ(Control<QLabel>(dialog, id::portKind)->text(),
              Shown(text::TextId::rotatorPortNetwork));
    EXPECT_FALSE(Control<QComboBox>(dialog, id::speed)->isEnabled());
    // Typing leaves the list as it was given.
    QTest::keyClick(port->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(port->count(), 3);

    Control<QPushButton>(dialog, id::test)->click();
    ASSERT_EQ(tester.started.size(), 1U);
    EXPECT_EQ(tester.started[0].model, 603);
    EXPECT_EQ(tester.started[0].port, "192.168.1.20:4533");
}

TEST(RotatorSettingsDialog, OkClosesOnlyOnSoundEntries) {
    quelvo::testing::FakeRotatorTester tester;
    RotatorSettingsDialog dialog({rotator::Driver::hamlib, 601, "COM3", 9600, 0.0},
                                 quelvo::testing::SomeRotatorChoices(), tester);
    dialog.show();
    EXPECT_EQ(Control<QComboBox>(dialog, id::port)->currentText(),
              QStringLiteral("COM3 (/dev/ttyUSB0)"));
    auto* offset = Control<QLineEdit>(dialog, id::offset);
    offset->selectAll();
    QTest::keyClicks(offset, "12,5");
    Control<QPushButton>(dialog, dialog::okId)->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(Control<QLabel>(dialog, id::error)->text().isEmpty());
    EXPECT_EQ(dialog.focusWidget(), offset);

    offset->selectAll();
    QTest::keyClicks(offset, "12.5");
    Control<QComboBox>(dialog, id::speed)->setCurrentIndex(7);
    Control<QPushButton>(dialog, dialog::okId)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.settings(),
              (rotator::RotatorSettings{rotator::Driver::hamlib, 601, "COM3", 57600, 12.5}));
}

// The longest of each kind, in the dialog font and in each language: a test's failure with
// the model's name, a refusal naming a long path.
class PresenterTexts : public ::testing::TestWithParam<text::Language> {};

TEST_P(PresenterTexts, FitTheirBoxes) {
    const test::LanguageInUse language(GetParam());
    quelvo::testing::FakeRotatorTester tester;
    RotatorSettingsDialog dialog(rotator::RotatorSettings{}, quelvo::testing::SomeRotatorChoices(),
                                 tester);
    const auto shown = [](text::TextId id) { return std::string(text::Text(id)); };
    const std::array<std::pair<int, std::string>, 10> texts{{
        {id::chosen,
         text::FormatText(text::TextId::rotatorChosen, "Prosistel", "D elevation CBOX", 1002)},
        {id::portKind, shown(text::TextId::rotatorPortNone)},
        {id::portKind, shown(text::TextId::rotatorPortSerial)},
        {id::portKind, shown(text::TextId::rotatorPortNetwork)},
        {id::testResult,
         text::FormatText(text::TextId::hamlibProbeFailed, "Prosistel D elevation CBOX",
                          shown(text::TextId::hamlibBadConfiguration))},
        {id::testResult,
         text::FormatText(text::TextId::hamlibProbeNoPosition, "Prosistel D elevation CBOX")},
        {id::error, shown(text::TextId::rotatorNoPort)},
        {id::error,
         text::FormatText(text::TextId::rotatorNeedsAddress, "/dev/serial/by-id/usb-FTDI_FT232R")},
        {id::error, text::FormatText(text::TextId::rotatorBadOffset, "-123.456")},
        {id::error, shown(text::TextId::rotatorNoModel)},
    }};
    for (const auto& [control, shownText] : texts) {
        SCOPED_TRACE(shownText);
        EXPECT_TRUE(
            test::TextFits(*Control<QLabel>(dialog, control), QString::fromStdString(shownText)));
    }
}

INSTANTIATE_TEST_SUITE_P(RotatorSettingsDialog, PresenterTexts,
                         ::testing::ValuesIn(text::languages), [](const auto& info) {
                             return std::string(text::CodeOfLanguage(info.param));
                         });

// Hamlib's dummy rotator needs no port.
TEST(RotatorSettingsDialog, TestReadsTheDummyRotatorOnceWhileTheDialogRuns) {
    test::TempFolder folder;
    const profile::Profile profile(folder / "quelvo.ini");
    QWidget window;
    QtDispatcher answers(window);
    presenter::ProbeRotatorTester tester(answers, profile);
    RotatorSettingsDialog dialog({rotator::Driver::hamlib, 1, "", 9600, 0.0},
                                 presenter::OfferedRotatorChoices(profile), tester, &window);
    dialog.show();
    auto* test = Control<QPushButton>(dialog, id::test);
    auto* result = Control<QLabel>(dialog, id::testResult);
    test->click();
    EXPECT_FALSE(test->isEnabled());
    EXPECT_EQ(result->text(), Shown(text::TextId::rotatorTesting));
    EXPECT_TRUE(QTest::qWaitFor([&] { return test->isEnabled(); },
                                std::chrono::milliseconds(test::generousDeadline).count()));
    EXPECT_TRUE(result->text().startsWith(QStringLiteral("Hamlib Dummy: ")))
        << result->text().toStdString();
}

} // namespace
