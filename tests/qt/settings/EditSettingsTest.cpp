// The settings flow of the main window against a real profile: filling, accepting,
// cancelling, the port reopened only on a change, and the poll restarted with the stored
// period on a fake clock.

#include "qt/settings/EditSettings.h"

#include "control/MainState.h"
#include "control/PollSchedule.h"
#include "profile/ProfileKeys.h"
#include "tests/qt/settings/SettingsTestSupport.h"
#include "tests/support/FakeTimers.h"
#include "tests/support/RecordingPorts.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace quelvo::testing {

using namespace std::chrono_literals;

// Each test calls EditSettings with hooks in place of the main window: runDialog edits the dialog
// in code and reports whether it was accepted, and the other hooks note their names in calls. The
// tests then compare the order of those calls, the state and the profile.
class EditSettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempProfile> temp;
    // Lives through all the tests; init sets only the port number back, so a test must set up
    // whatever else it reads from here.
    control::MainState state;
    RecordingSettingsMessages messages;
    std::vector<std::string> calls;

    // Hooks that record what the flow asks of the window; run edits the dialog.
    qt::SettingsWindowHooks hooks(std::function<bool(qt::SettingsDialog&)> run) {
        qt::SettingsWindowHooks made;
        // run is captured by value because the hook is called after hooks has returned. The hooks
        // also hold this, so they must not outlive the test object.
        made.runDialog = [this, run](qt::SettingsDialog& dialog) {
            calls.push_back("run");
            // The dialog is shown without an event loop of its own; run clicks and types directly,
            // then its result goes back to the flow as the answer.
            dialog.show();
            return run(dialog);
        };
        made.showMapSelection = [this] { calls.push_back("showMapSelection"); };
        made.takeMapSelection = [this] { calls.push_back("takeMapSelection"); };
        made.reopenPort = [this] { calls.push_back("reopenPort"); };
        made.restartPoll = [this] { calls.push_back("restartPoll"); };
        made.renewCaptions = [this] { calls.push_back("renewCaptions"); };
        made.repaint = [this] { calls.push_back("repaint"); };
        return made;
    }

    // Returns the dialog's own result, so a click on OK that does not close the dialog as accepted
    // counts as not accepted.
    static bool accept(qt::SettingsDialog& dialog) {
        QTest::mouseClick(ControlOf<QPushButton>(dialog, settingsId::ok), Qt::LeftButton);
        return dialog.result() == QDialog::Accepted;
    }

    // The same question as in accept, here expected to be false; the flow then has to leave out
    // everything after the dialog.
    static bool cancel(qt::SettingsDialog& dialog) {
        QTest::mouseClick(ControlOf<QPushButton>(dialog, settingsId::cancel), Qt::LeftButton);
        return dialog.result() == QDialog::Accepted;
    }

private slots:
    // Port 1 is the starting point from which a change of port is judged.
    void init() {
        temp = std::make_unique<TempProfile>();
        messages.shown.clear();
        calls.clear();
        state.comPortNumber = 1;
    }

    void acceptingWithNoPeriodStoresTwoAndPollsEvery200ms() {
        FakeTimers timers;
        RecordingCommands commands(timers);
        RecordingMessages pollMessages;
        RecordingRepaints repaints;
        // Runs the real poll schedule on the fake clock. The tick handler has to be connected
        // before time advances, or due ticks would not reach the schedule.
        control::PollSchedule poll(state, commands, timers, temp->profile(), pollMessages,
                                   repaints);
        timers.onTick([&](control::TimerId id) { poll.OnTimer(id); });
        poll.start();
        // With no period in the profile the first tick is due after 500 ms.
        QCOMPARE(timers.due(control::TimerId::poll), std::optional(500ms));

        qt::SettingsWindowHooks made = hooks([](qt::SettingsDialog& dialog) {
            // QCOMPARE leaves its function with a plain return, which does not compile in a lambda
            // that returns bool, so it gets a void lambda of its own.
            [&] { QCOMPARE(TextOf(dialog, settingsId::readPeriod), QStringLiteral("2")); }();
            return accept(dialog);
        });
        // Replaces the recording hook, so accepting restarts the real schedule.
        made.restartPoll = [&] { poll.start(); };
        // Stops halfway to the first tick, so the restart happens while the tick for 500 ms is
        // still pending.
        timers.advance(250ms);
        QVERIFY(qt::EditSettings(temp->profile(), state, messages, made, nullptr));

        QCOMPARE(temp->profile().GetProfileInt("Read", "period", -1), 2);
        // Restarted at 250 ms: the next tick one full new period later.
        QCOMPARE(timers.due(control::TimerId::poll), std::optional(450ms));
        // Moves the clock to 650 ms. Period 2 means 200 ms, so ticks fall at 450 and 650, and a
        // leftover tick at 500 would show up as a third command.
        timers.advance(400ms);
        QCOMPARE(commands.sent, (std::vector<SentCommand>{{'C', 450ms}, {'C', 650ms}}));
    }

    void acceptedFlowCallsTheWindowInOrder_data() {
        QTest::addColumn<int>("chosenPort");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("port unchanged")
            << 1 << QStringList{"showMapSelection", "run",           "takeMapSelection",
                                "restartPoll",      "renewCaptions", "repaint"};
        // The port is reopened before the poll is restarted, so polling starts again on the new
        // port.
        QTest::newRow("port changed")
            << 4
            << QStringList{"showMapSelection", "run",           "takeMapSelection", "reopenPort",
                           "restartPoll",      "renewCaptions", "repaint"};
    }
    void acceptedFlowCallsTheWindowInOrder() {
        QFETCH(int, chosenPort);
        QFETCH(QStringList, expected);
        state.comPortNumber = 1;
        const bool accepted = qt::EditSettings(
            temp->profile(), state, messages, hooks([&](qt::SettingsDialog& dialog) {
                auto* combo = ControlOf<QComboBox>(dialog, settingsId::comPort);
                // setCurrentIndex does not emit activated, which QComboBox keeps for choices by
                // the user, so the signal is sent by hand. The index is also the port number.
                combo->setCurrentIndex(chosenPort);
                emit combo->activated(chosenPort);
                return accept(dialog);
            }),
            nullptr);
        QVERIFY(accepted);
        QStringList got;
        for (const auto& call : calls) {
            got.append(QString::fromStdString(call));
        }
        QCOMPARE(got, expected);
        // The new port has to arrive both in the running state and in the profile.
        QCOMPARE(state.comPortNumber, chosenPort);
        QCOMPARE(temp->profile().readInt(profile::keys::comPort), chosenPort);
    }

    void cancellingStoresNothing() {
        temp->profile().writeInt(profile::keys::needleWidth, 4);
        // Taken after the needle width is written, so the comparison starts from a profile with a
        // value that the typed 7 could overwrite.
        const std::string before = temp->bytes();
        QVERIFY(!qt::EditSettings(temp->profile(), state, messages,
                                  hooks([](qt::SettingsDialog& dialog) {
                                      TypeInto(dialog, settingsId::needleWidth, "7");
                                      TypeInto(dialog, settingsId::mapCaption[0], "north");
                                      return cancel(dialog);
                                  }),
                                  nullptr));
        QCOMPARE(temp->bytes(), before);
        // The map selection is shown before the dialog runs, so that call remains even on a
        // cancel; none of the later ones may follow.
        QCOMPARE(calls, (std::vector<std::string>{"showMapSelection", "run"}));
        QCOMPARE(state.comPortNumber, 1);
    }

    void cancellingAfterAFitKeepsTheEquation() {
        temp->profile().writeInt(profile::keys::needleWidth, 4);
        QVERIFY(!qt::EditSettings(temp->profile(), state, messages,
                                  hooks([](qt::SettingsDialog& dialog) {
                                      TypeInto(dialog, settingsId::minAd, "0");
                                      TypeInto(dialog, settingsId::maxAd, "1023");
                                      TypeInto(dialog, settingsId::ad[0], "100");
                                      TypeInto(dialog, settingsId::bearing[0], "0");
                                      TypeInto(dialog, settingsId::ad[1], "900");
                                      TypeInto(dialog, settingsId::bearing[1], "350");
                                      TypeInto(dialog, settingsId::needleWidth, "7");
                                      // Called directly instead of through its button. The fit
                                      // stores its equation at once, before the dialog is
                                      // cancelled.
                                      dialog.OnInterpolate();
                                      return cancel(dialog);
                                  }),
                                  nullptr));
        // Two rows fix the line: 350 / 800 = 0.4375 and -0.4375 * 100 = -43.75. The slope is exact
        // in binary, and the profile holds both with six decimals.
        QCOMPARE(state.equation.linear().a1, 0.4375);
        QCOMPARE(temp->profile().readText(profile::keys::equationA1), std::string("4.375000e-01"));
        QCOMPARE(temp->profile().readText(profile::keys::equationA0), std::string("-4.375000e+01"));
        // Every other edit is discarded.
        QCOMPARE(temp->profile().readInt(profile::keys::needleWidth), 4);
        // The typed rows are dropped even though the equation computed from them stays.
        QCOMPARE(temp->profile().GetProfileString("AZ", "0", "absent"), std::string("absent"));
    }
};

} // namespace quelvo::testing

QTEST_MAIN(quelvo::testing::EditSettingsTest)
#include "EditSettingsTest.moc"
