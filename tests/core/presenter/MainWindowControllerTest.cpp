// The main window driving a simulated GS-232B through Hamlib on a real pseudo-terminal: the
// window's timers on the fake clock, the worker and the controller on real threads. A silent
// controller and an unplugged adapter are shown and reopened, and stopped when they answer.

#include "dialog/MainTemplate.h"
#include "rotator/hamlib/HamlibWorker.h"
#include "sim/SimulatedUnit.h"
#include "tests/core/presenter/MainWindowRig.h"
#include "tests/support/WaitUntil.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quelvo {
namespace {

namespace id = dialog::mainId;
using namespace std::chrono_literals;

class MainWindowControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::UnitConfig config;
        config.protocol = sim::Protocol::gs232b;
        config.motor.speedDegreesPerSecond = 30.0;
        config.link = rig.folder.path() / "gs232b";
        controller = std::make_unique<sim::SimulatedUnit>(config);
        ASSERT_TRUE(controller->start()) << controller->errorText();
        // A reply that a loaded machine answers late costs Hamlib a retry, which holds back the
        // go-to behind it; a generous stall time keeps that from stopping the turn these tests
        // watch (the stall check has tests of its own on a fake link).
        std::ofstream(rig.folder.path() / "quelvo.ini")
            << "[Read]\nperiod=2\n[Timeout]\ntime=30\n[Rotator]\ndriver=hamlib\nmodel=603\nport="
            << config.link.string() << "\n";
        rig.presenter->setControllerLinkFactory([this](rotator::ControllerLink::Events events) {
            return std::make_unique<rotator::HamlibWorker>(rig.dispatcher, std::move(events));
        });
        rig.presenter->start();
    }

    // Runs the window's side until condition holds, its clock kept in step with the real one
    // that the controller turns by.
    template <class Condition> bool runUntil(Condition condition) {
        auto last = std::chrono::steady_clock::now();
        return test::WaitUntil([&] {
            const auto now = std::chrono::steady_clock::now();
            rig.timers.advance(std::chrono::duration_cast<std::chrono::milliseconds>(now - last));
            last = now;
            rig.dispatcher.runAll();
            return condition();
        });
    }
    bool titleEnds(const std::string& end) const {
        const std::string& title = rig.shell.title;
        return title.size() >= end.size() &&
               title.compare(title.size() - end.size(), end.size(), end) == 0;
    }
    bool titleSays(const std::string& part) const {
        return rig.shell.title.find(part) != std::string::npos;
    }

    testing::MainWindowRig rig{""};
    std::unique_ptr<sim::SimulatedUnit> controller;
};

TEST_F(MainWindowControllerTest, AClickTurnsTheControllerToTheBearingAndStopStopsIt) {
    ASSERT_TRUE(runUntil([&] { return titleEnds(" open"); })) << rig.shell.title;
    EXPECT_TRUE(titleSays("GS-232B")) << rig.shell.title;
    const auto stopsAtOpen = controller->snapshot().stops;
    EXPECT_GE(stopsAtOpen, 1U) << "a stop before anything else";

    rig.presenter->paint({430, 493}, presenter::PixelSize{400, 400});
    const presenter::PixelPoint centre = presenter::MapCentre({400, 400});
    rig.presenter->onClick({centre.x + 100, centre.y});
    EXPECT_TRUE(runUntil([&] {
        return std::abs(controller->snapshot().positionDegrees - 90.0) < 1.0 &&
               rig.presenter->state().currentBearing == 90;
    })) << controller->snapshot().positionDegrees;

    rig.presenter->onButton(id::right);
    ASSERT_TRUE(runUntil([&] { return controller->snapshot().turning; }));
    rig.presenter->onButton(id::stop);
    EXPECT_TRUE(runUntil([&] { return !controller->snapshot().turning; }));
}

TEST_F(MainWindowControllerTest, ASilentControllerIsShownReopenedAndStoppedWhenItAnswers) {
    ASSERT_TRUE(runUntil([&] { return titleEnds(" open"); })) << rig.shell.title;
    controller->setFault(sim::Fault::silent, true);
    const auto silentAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(runUntil([&] { return titleSays("reconnecting: "); })) << rig.shell.title;
    // Hamlib's wait for an answer, with its one retry and the next poll.
    EXPECT_LT(std::chrono::steady_clock::now() - silentAt, 5s);
    // The window never waited: a button returns while the worker would block.
    const auto pressedAt = std::chrono::steady_clock::now();
    rig.presenter->onButton(id::right);
    EXPECT_LT(std::chrono::steady_clock::now() - pressedAt, 100ms);

    const auto stopsBefore = controller->snapshot().stops;
    controller->setFault(sim::Fault::silent, false);
    EXPECT_TRUE(runUntil([&] { return titleEnds(" open"); })) << rig.shell.title;
    EXPECT_GT(controller->snapshot().stops, stopsBefore) << "stopped on reopening";
}

TEST_F(MainWindowControllerTest, AnUnpluggedAdapterIsShownAndTheControllerStoppedWhenItIsBack) {
    ASSERT_TRUE(runUntil([&] { return titleEnds(" open"); })) << rig.shell.title;
    rig.presenter->onButton(id::right);
    ASSERT_TRUE(runUntil([&] { return controller->snapshot().turning; }));
    controller->hangUp();
    ASSERT_TRUE(runUntil([&] { return titleSays("reconnecting: "); })) << rig.shell.title;
    // Unplugged, the controller turns on: the stop must wait for the adapter.
    ASSERT_TRUE(controller->reappear()) << controller->errorText();
    EXPECT_TRUE(runUntil([&] { return titleEnds(" open") && !controller->snapshot().turning; }))
        << rig.shell.title;
}

} // namespace
} // namespace quelvo
