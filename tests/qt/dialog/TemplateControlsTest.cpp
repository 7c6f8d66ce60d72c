// Dialogs built from their templates on real widgets: every control where its template puts
// it, with its text and name, in the template's tab order; and the view's calls on them.

#include "qt/dialog/TemplateControls.h"

#include "dialog/NetworkSettingsTemplate.h"
#include "dialog/PreciseGoToTemplate.h"
#include "dialog/PresetsTemplate.h"
#include "dialog/RotatorSettingsTemplate.h"
#include "dialog/StationTemplate.h"
#include "dialog/TurnToPlaceTemplate.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/ToQString.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/WidgetEnvironment.h"
#include "text/Texts.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <vector>

using namespace quelvo;
using namespace quelvo::qt;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

struct Form {
    const char* name;
    const dialog::Template* form;
};

class Built : public ::testing::TestWithParam<Form> {};

QString Shown(text::TextId id) {
    return ToQString(text::Text(id));
}

bool IsKind(QWidget* widget, dialog::ControlKind kind) {
    using Kind = dialog::ControlKind;
    auto* button = qobject_cast<QPushButton*>(widget);
    auto* box = qobject_cast<QComboBox*>(widget);
    switch (kind) {
    case Kind::leftText:
    case Kind::errorText:
        return qobject_cast<QLabel*>(widget) != nullptr;
    case Kind::groupBox:
        return qobject_cast<QGroupBox*>(widget) != nullptr;
    case Kind::edit:
        return qobject_cast<QLineEdit*>(widget) != nullptr;
    case Kind::numberEdit:
        return qobject_cast<QSpinBox*>(widget) != nullptr;
    case Kind::checkBox:
        return qobject_cast<QCheckBox*>(widget) != nullptr;
    case Kind::firstRadio:
    case Kind::radio:
        return qobject_cast<QRadioButton*>(widget) != nullptr;
    case Kind::comboBox:
        return box != nullptr && !box->isEditable();
    case Kind::editableComboBox:
        return box != nullptr && box->isEditable();
    case Kind::listBox:
        return qobject_cast<QListWidget*>(widget) != nullptr;
    case Kind::pushButton:
        return button != nullptr && !button->isDefault();
    case Kind::defaultButton:
        return button != nullptr && button->isDefault();
    default:
        return false;
    }
}

TEST_P(Built, EveryControlWhereItsTemplatePutsIt) {
    const dialog::Template& form = *GetParam().form;
    QDialog dialog;
    TemplateControls controls(dialog, form);
    EXPECT_EQ(dialog.windowTitle(), ToQString(text::Text(form.title)));
    EXPECT_EQ(dialog.size(), DialogRect(form.size).size());
    // The widgets in the order made, which is the template's.
    const auto made = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(made.size(), static_cast<qsizetype>(form.controls.size()));
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const dialog::Control& control = form.controls[i];
        QWidget* widget = made[static_cast<qsizetype>(i)];
        SCOPED_TRACE(control.id);
        EXPECT_TRUE(IsKind(widget, control.kind)) << widget->metaObject()->className();
        EXPECT_EQ(widget->geometry(), DialogRect(control.rect));
        EXPECT_EQ(widget->objectName(), control.id > 0 ? QString::number(control.id) : QString());
        EXPECT_EQ(widget->accessibleName(), Shown(control.accessibleName));
        if (control.kind != dialog::ControlKind::numberEdit) {
            EXPECT_EQ(test::CaptionOf(*widget), Shown(control.caption));
        }
        // A screen reader names every control the operator can reach.
        if (widget->focusPolicy() & Qt::TabFocus) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
        }
    }
}

TEST_P(Built, TabsThroughTheControlsInTheTemplatesOrder) {
    const dialog::Template& form = *GetParam().form;
    QDialog dialog;
    TemplateControls controls(dialog, form);
    std::vector<QWidget*> expected;
    for (QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            expected.push_back(widget);
        }
    }
    ASSERT_FALSE(expected.empty());
    std::vector<QWidget*> chain;
    QWidget* widget = expected.front();
    do {
        if (widget->parentWidget() == &dialog && (widget->focusPolicy() & Qt::TabFocus)) {
            chain.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != expected.front());
    EXPECT_EQ(chain, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, Built,
    ::testing::Values(Form{"station", &dialog::stationTemplate},
                      Form{"turnToPlace", &dialog::turnToPlaceTemplate},
                      Form{"networkSettings", &dialog::networkSettingsTemplate},
                      Form{"preciseGoTo", &dialog::preciseGoToTemplate},
                      Form{"presets", &dialog::presetsTemplate},
                      Form{"rotatorSettings", &dialog::rotatorSettingsTemplate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemplateControls, TheViewReachesTheWidgetsAndTheirEventsComeBack) {
    namespace id = dialog::stationId;
    QDialog dialog;
    TemplateControls controls(dialog, dialog::stationTemplate);
    controls.setRange(id::radius[0], 100, 20037, 100);
    std::vector<int> changed;
    controls.connectEvents([&](int control) { changed.push_back(control); }, [](int) {});

    auto* locator = dialog.findChild<QLineEdit*>(QString::number(id::locator));
    ASSERT_NE(locator, nullptr);
    locator->setText(QStringLiteral("PM95"));
    EXPECT_EQ(controls.text(id::locator), "PM95");
    controls.setText(id::locatorCentre, "中心: <b>1</b>");
    EXPECT_EQ(dialog.findChild<QLabel*>(QString::number(id::locatorCentre))->text(),
              QString::fromUtf8("中心: <b>1</b>"));

    auto* radius = dialog.findChild<QSpinBox*>(QString::number(id::radius[0]));
    ASSERT_NE(radius, nullptr);
    controls.setText(id::radius[0], "50000");
    EXPECT_EQ(controls.text(id::radius[0]), "20037");
    EXPECT_EQ(radius->singleStep(), 100);

    dialog.findChild<QCheckBox*>(QString::number(id::generate[1]))->click();
    EXPECT_TRUE(controls.checked(id::generate[1]));
    EXPECT_EQ(changed, (std::vector<int>{id::locator, id::radius[0], id::generate[1]}));

    dialog.show();
    locator->setText(QStringLiteral("PM95vq"));
    locator->deselect();
    controls.focus(id::locator);
    EXPECT_EQ(dialog.focusWidget(), locator);
    EXPECT_EQ(locator->selectedText(), QStringLiteral("PM95vq"));
    controls.enable(dialog::okId, false);
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QString::number(dialog::okId))->isEnabled());
}

TEST(TemplateControls, ListsEditableCombosAndRadiosReachTheViewAndTellOfTheirChoice) {
    namespace id = dialog::rotatorId;
    QDialog dialog;
    TemplateControls controls(dialog, dialog::rotatorSettingsTemplate);
    controls.setItems(id::models, {"Yaesu", "    GS-232B (603)"});
    controls.setSelection(id::models, 1);
    controls.setItems(id::port, {"COM1", "COM2"});
    controls.setText(id::port, "/dev/ttyUSB0");
    EXPECT_EQ(controls.selection(id::models), 1);
    EXPECT_EQ(controls.text(id::port), "/dev/ttyUSB0");
    std::vector<int> changed;
    controls.connectEvents([&](int control) { changed.push_back(control); }, [](int) {});

    auto* list = dialog.findChild<QListWidget*>(QString::number(id::models));
    list->setCurrentRow(0);
    auto* port = dialog.findChild<QComboBox*>(QString::number(id::port));
    port->setCurrentIndex(1);
    EXPECT_EQ(controls.text(id::port), "COM2");
    // The radio let go tells nothing; the one chosen does.
    dialog.findChild<QRadioButton*>(QString::number(id::hamlib))->click();
    EXPECT_EQ(changed, (std::vector<int>{id::models, id::port, id::hamlib}));
}

TEST(TemplateControls, OkAndCancelCloseTheDialog) {
    for (const int button : {dialog::okId, dialog::cancelId}) {
        QDialog dialog;
        TemplateControls controls(dialog, dialog::preciseGoToTemplate);
        dialog.show();
        dialog.findChild<QPushButton*>(QString::number(button))->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), button == dialog::okId ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST(TemplateControls, OtherButtonsReachThePresenter) {
    namespace id = dialog::turnToPlaceId;
    QDialog dialog;
    TemplateControls controls(dialog, dialog::turnToPlaceTemplate);
    std::vector<int> clicked;
    controls.connectEvents([](int) {}, [&](int control) { clicked.push_back(control); });
    dialog.findChild<QPushButton*>(QString::number(id::longPath))->click();
    dialog.findChild<QPushButton*>(QString::number(id::shortPath))->click();
    EXPECT_EQ(clicked, (std::vector<int>{id::longPath, id::shortPath}));
}

} // namespace
