// Every window the operator opens from the main window, in each language, as the program opens
// it: real widgets, a real profile in a temporary folder, the real message boxes. Each text an
// operator or a screen reader meets there (titles, captions, hints, list and menu entries,
// tooltips, accessible names and descriptions, the messages shown on the way) is in the
// window's language (tests/support/LanguageRules.h).

#include "dialog/MainTemplate.h"
#include "dialog/PresetsTemplate.h"
#include "dialog/RotatorSettingsTemplate.h"
#include "dialog/SettingsTemplate.h"
#include "dialog/StationTemplate.h"
#include "dialog/TurnToPlaceTemplate.h"
#include "dialog/WebSettingsTemplate.h"
#include "profile/Profile.h"
#include "qt/common/QtMessageSink.h"
#include "qt/common/ToQString.h"
#include "qt/main/MainWindow.h"
#include "tests/qt/main/WindowFolder.h"
#include "tests/support/LanguageInUse.h"
#include "tests/support/LanguageRules.h"
#include "text/CurrentLanguage.h"
#include "text/Texts.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace quelvo;
using namespace quelvo::qt;

namespace {

constexpr int deadlineMs = 20000;

// Two calibration rows and the usable range for 補間計算, whose equation a message tells; the
// station for turning to a place (its maps are the picture files: nothing is drawn from the
// atlas); one preset for the menu; no park bearing; no port, which start-up tells.
constexpr const char* profileText = "[Settings]\n"
                                    "com_p=1\n"
                                    "[AZ]\n"
                                    "0=100\n"
                                    "1=900\n"
                                    "min=0\n"
                                    "max=1023\n"
                                    "[DIR]\n"
                                    "0=35\n"
                                    "1=316\n"
                                    "[Station]\n"
                                    "lat=35.68\n"
                                    "lon=139.77\n"
                                    "name=Tokyo\n"
                                    "[Presets]\n"
                                    "name1=EU\n"
                                    "place1=315\n";

// How a row reaches its window from the main window.
enum class Way { mainWindow, languageMenu, button, menu };

// Done in the window before it is walked: a text typed into an edit, else a click.
struct Step {
    int control = 0;
    const char* typed = nullptr;
};

struct Window {
    const char* name;
    Way way;
    // Way::button: the main window's control; Way::menu: the entry.
    int button = 0;
    text::TextId entry = text::TextId::none;
    std::array<Step, 2> steps{};
    // Shown there, in the row's language: the window was reached. Way::mainWindow and
    // Way::languageMenu look for the settings button's caption.
    text::TextId reached = text::TextId::captionSettings;
};

using text::TextId;
namespace settingsId = dialog::settingsId;

// The main window is also walked after the language is chosen from its menu, starting in the
// other language.
const std::array windows{
    Window{"main window", Way::mainWindow},
    Window{"main window after the language menu", Way::languageMenu},
    Window{"settings after interpolation",
           Way::button,
           dialog::mainId::settings,
           TextId::none,
           {{{settingsId::interpolate}}},
           TextId::settingsTitle},
    Window{"calibration plot", Way::menu, 0, TextId::menuCalibrationPlot, {}, TextId::plotTitle},
    Window{"station with a refused locator",
           Way::menu,
           0,
           TextId::menuStation,
           {{{dialog::stationId::locator, "SA00"}, {dialog::okId}}},
           TextId::stationTitle},
    Window{"presets with a refused park bearing",
           Way::menu,
           0,
           TextId::menuPresets,
           {{{dialog::presetsId::park, "south"}, {dialog::okId}}},
           TextId::presetsTitle},
    Window{"network", Way::menu, 0, TextId::menuNetwork, {}, TextId::networkTitle},
    Window{"web remote with a short password",
           Way::menu,
           0,
           TextId::menuWebRemote,
           {{{dialog::webId::password, "short"}}},
           TextId::webTitle},
    Window{"rotator with Hamlib and no model",
           Way::menu,
           0,
           TextId::menuRotator,
           {{{dialog::rotatorId::hamlib}, {dialog::okId}}},
           TextId::rotatorTitle},
    Window{"precise go-to", Way::menu, 0, TextId::menuPreciseGoTo, {}, TextId::preciseTitle},
    Window{"turn to a place typed",
           Way::menu,
           0,
           TextId::menuTurnToPlace,
           {{{dialog::turnToPlaceId::place, "40.71, -74.01"}}},
           TextId::turnTitle},
    Window{"About", Way::menu, 0, TextId::menuAbout, {}, TextId::aboutTitle},
    Window{"park without a bearing", Way::menu, 0, TextId::menuPark, {}, TextId::noParkPosition},
};

// A text met in a window, and where: the window, the control and which of its texts.
struct Found {
    QString where;
    QString text;
};

void Add(std::vector<Found>& found, const QString& where, const QString& text) {
    if (!text.isEmpty()) {
        found.push_back({where, text});
    }
}

QString ControlName(const QObject& control) {
    const QString kind = QString::fromLatin1(control.metaObject()->className());
    return control.objectName().isEmpty() ? kind : kind + QLatin1Char(' ') + control.objectName();
}

void WalkMenu(const QMenu& menu, const QString& where, std::vector<Found>& found) {
    for (const QAction* action : menu.actions()) {
        Add(found, where + QStringLiteral(" entry"), action->text());
        if (action->menu() != nullptr) {
            Add(found, where + QStringLiteral(" submenu"), action->menu()->title());
            WalkMenu(*action->menu(), where + QStringLiteral(" > ") + action->text(), found);
        }
    }
}

void WalkChart(const QChart& chart, const QString& where, std::vector<Found>& found) {
    Add(found, where + QStringLiteral(" chart title"), chart.title());
    for (const QAbstractAxis* axis : chart.axes()) {
        Add(found, where + QStringLiteral(" axis title"), axis->titleText());
    }
    for (const QAbstractSeries* series : chart.series()) {
        Add(found, where + QStringLiteral(" series"), series->name());
    }
}

void WalkTable(const QTableWidget& table, const QString& where, std::vector<Found>& found) {
    for (int column = 0; column < table.columnCount(); ++column) {
        if (const QTableWidgetItem* header = table.horizontalHeaderItem(column)) {
            Add(found, where + QStringLiteral(" column"), header->text());
        }
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            if (const QTableWidgetItem* item = table.item(row, column)) {
                Add(found, where + QStringLiteral(" cell"), item->text());
            }
        }
    }
}

// Every text of one control that the operator reads or a screen reader says.
void WalkControl(QWidget& control, const QString& window, std::vector<Found>& found) {
    const QString where = window + QStringLiteral(": ") + ControlName(control);
    const auto add = [&](const char* what, const QString& text) {
        Add(found, where + QLatin1Char(' ') + QLatin1String(what), text);
    };
    if (control.isWindow()) {
        add("title", control.windowTitle());
    }
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control)) {
        add("accessible name", accessible->text(QAccessible::Name));
        add("accessible description", accessible->text(QAccessible::Description));
    }
    add("tooltip", control.toolTip());
    add("status tip", control.statusTip());
    add("what's this", control.whatsThis());
    if (const auto* button = qobject_cast<QAbstractButton*>(&control)) {
        add("caption", button->text());
    } else if (const auto* label = qobject_cast<QLabel*>(&control)) {
        add("text", label->text());
    } else if (const auto* group = qobject_cast<QGroupBox*>(&control)) {
        add("title", group->title());
    } else if (const auto* edit = qobject_cast<QLineEdit*>(&control)) {
        add("text", edit->text());
        add("hint", edit->placeholderText());
    } else if (const auto* spin = qobject_cast<QSpinBox*>(&control)) {
        add("prefix", spin->prefix());
        add("suffix", spin->suffix());
        add("special value", spin->specialValueText());
    } else if (const auto* box = qobject_cast<QComboBox*>(&control)) {
        for (int row = 0; row < box->count(); ++row) {
            add("entry", box->itemText(row));
        }
    } else if (const auto* list = qobject_cast<QListWidget*>(&control)) {
        for (int row = 0; row < list->count(); ++row) {
            add("entry", list->item(row)->text());
        }
    } else if (const auto* table = qobject_cast<QTableWidget*>(&control)) {
        WalkTable(*table, where, found);
    } else if (const auto* view = qobject_cast<QChartView*>(&control)) {
        WalkChart(*view->chart(), where, found);
    } else if (const auto* menu = qobject_cast<QMenu*>(&control)) {
        WalkMenu(*menu, where, found);
    }
}

// The window and its controls, but not the windows it owns.
void WalkWindow(QWidget& window, std::vector<Found>& found) {
    const QString name =
        ControlName(window) + QStringLiteral(" \"") + window.windowTitle() + QLatin1Char('"');
    WalkControl(window, name, found);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() == &window) {
            WalkControl(*control, name, found);
        }
    }
}

QStringList Faults(const std::vector<Found>& found, text::Language language) {
    const std::set<std::string> englishOnly = test::EnglishOnlyTexts();
    QStringList faults;
    for (const auto& [where, shown] : found) {
        const std::string utf8 = shown.toStdString();
        const bool fault = language == text::Language::english
                               ? test::HasJapanese(std::u16string_view(shown.toStdU16String())) &&
                                     !test::ReadsAlikeInEveryLanguage(utf8)
                               : englishOnly.contains(test::WithoutAccessKeys(utf8));
        if (fault) {
            faults << where + QStringLiteral(": \"") + shown + QLatin1Char('"');
        }
    }
    return faults;
}

} // namespace

class EveryWindowLanguageTest : public QObject {
    Q_OBJECT

public:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void init();
    void cleanup();

    void everyTextIsInTheWindowsLanguage_data();
    void everyTextIsInTheWindowsLanguage();

private:
    // The next window that shows (a message box aside) gets `inside` from within its own
    // event loop, once it is on the screen; then it is walked and closed. Message boxes are
    // walked and closed as they show.
    void whenShown(QWidget& window, const std::function<void(QWidget&)>& inside);
    void openMenu(const std::function<void(QMenu&)>& inside);
    // The menu's entry of this text: the menu closes and the entry is chosen.
    void chooseFromMenu(const QString& entry, const std::function<void(QWidget&)>& inWindow);
    void doSteps(QWidget& window, const std::array<Step, 2>& steps);
    bool reached(const QString& text) const;

    std::unique_ptr<test::WindowFolder> folder_;
    std::unique_ptr<profile::Profile> profile_;
    QtMessageSink messages_;
    std::unique_ptr<MainWindow> window_;
    std::function<void(QWidget&)> nextWindow_;
    std::vector<Found> found_;
};

bool EveryWindowLanguageTest::eventFilter(QObject* watched, QEvent* event) {
    auto* shown = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && shown != nullptr && shown->isWindow() &&
        shown->windowType() != Qt::ToolTip) {
        if (qobject_cast<QMessageBox*>(shown) != nullptr) {
            whenShown(*shown, [](QWidget&) {});
        } else if (nextWindow_) {
            whenShown(*shown, std::exchange(nextWindow_, {}));
        }
    }
    return QObject::eventFilter(watched, event);
}

void EveryWindowLanguageTest::whenShown(QWidget& window,
                                        const std::function<void(QWidget&)>& inside) {
    QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(&window), inside] {
        if (window == nullptr) {
            return;
        }
        inside(*window);
        WalkWindow(*window, found_);
        window->close();
    });
}

void EveryWindowLanguageTest::init() {
    folder_ = std::make_unique<test::WindowFolder>();
    QVERIFY(folder_->isValid());
    QVERIFY(folder_->writeProfile(profileText));
    profile_ = std::make_unique<profile::Profile>(folder_->profilePath());
    found_.clear();
    nextWindow_ = {};
    qApp->installEventFilter(this);
}

void EveryWindowLanguageTest::cleanup() {
    qApp->removeEventFilter(this);
    window_.reset();
    profile_.reset();
    folder_.reset();
}

void EveryWindowLanguageTest::openMenu(const std::function<void(QMenu&)>& inside) {
    nextWindow_ = [inside](QWidget& menu) { inside(static_cast<QMenu&>(menu)); };
    const QPoint point(300, 300);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, window_->mapToGlobal(point));
    QApplication::sendEvent(window_.get(), &event);
}

void EveryWindowLanguageTest::chooseFromMenu(const QString& entry,
                                             const std::function<void(QWidget&)>& inWindow) {
    openMenu([this, entry, inWindow](QMenu& menu) {
        QList<QMenu*> menus = menu.findChildren<QMenu*>();
        menus << &menu;
        QAction* chosen = nullptr;
        for (const QMenu* in : menus) {
            for (QAction* action : in->actions()) {
                chosen = action->text() == entry ? action : chosen;
            }
        }
        QVERIFY2(chosen != nullptr, qPrintable(entry));
        nextWindow_ = inWindow;
        // The menu is walked once the entry's window is done.
        menu.close();
        chosen->trigger();
    });
}

void EveryWindowLanguageTest::doSteps(QWidget& window, const std::array<Step, 2>& steps) {
    for (const Step& step : steps) {
        if (step.control == 0) {
            continue;
        }
        auto* control = window.findChild<QWidget*>(QString::number(step.control));
        QVERIFY2(control != nullptr, qPrintable(QString::number(step.control)));
        if (step.typed != nullptr) {
            auto* edit = qobject_cast<QLineEdit*>(control);
            QVERIFY(edit != nullptr);
            edit->clear();
            QTest::keyClicks(edit, QString::fromUtf8(step.typed));
        } else {
            QTest::mouseClick(control, Qt::LeftButton);
        }
    }
}

bool EveryWindowLanguageTest::reached(const QString& text) const {
    return std::ranges::any_of(found_, [&](const Found& found) { return found.text == text; });
}

void EveryWindowLanguageTest::everyTextIsInTheWindowsLanguage_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("language");
    for (std::size_t row = 0; row < windows.size(); ++row) {
        for (const text::Language language : text::languages) {
            QTest::addRow("%s, %s", windows[row].name,
                          std::string(text::CodeOfLanguage(language)).c_str())
                << static_cast<int>(row) << static_cast<int>(language);
        }
    }
}

void EveryWindowLanguageTest::everyTextIsInTheWindowsLanguage() {
    QFETCH(int, window);
    QFETCH(int, language);
    const Window& row = windows.at(static_cast<std::size_t>(window));
    const auto shown = static_cast<text::Language>(language);
    const auto other =
        shown == text::Language::english ? text::Language::japanese : text::Language::english;
    const test::LanguageInUse inUse(row.way == Way::languageMenu ? other : shown);

    window_ = std::make_unique<MainWindow>(*profile_, messages_);
    window_->start();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const auto steps = [this, &row](QWidget& opened) { doSteps(opened, row.steps); };
    switch (row.way) {
    case Way::languageMenu: {
        const TextId entry =
            shown == text::Language::english ? TextId::languageEnglish : TextId::languageJapanese;
        chooseFromMenu(ToQString(text::Text(entry)), {});
        QCOMPARE(text::CurrentLanguage(), shown);
        found_.clear();
        [[fallthrough]];
    }
    case Way::mainWindow:
        WalkWindow(*window_, found_);
        openMenu([](QMenu&) {});
        break;
    case Way::button:
        nextWindow_ = steps;
        QTest::mouseClick(window_->findChild<QWidget*>(QString::number(row.button)),
                          Qt::LeftButton);
        break;
    case Way::menu:
        chooseFromMenu(ToQString(text::Text(row.entry)), steps);
        break;
    }
    // A window that does not show is told after the faults of those that did.
    const QString expected = ToQString(text::Text(row.reached, shown));
    const bool wasReached = QTest::qWaitFor([&] { return reached(expected); }, deadlineMs);
    const QStringList faults = Faults(found_, shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(wasReached, qPrintable(expected));
}

QTEST_MAIN(EveryWindowLanguageTest)
#include "EveryWindowLanguageTest.moc"
