#pragma once
// What the Hamlib driver's window-thread logic (HamlibRotator) asks of a controller that lives
// on a worker thread of its own (HamlibWorker implements it; tests fake it). Every call returns
// at once and never waits for the controller. The worker runs the calls in order and coalesces
// what is still pending:
//   - stop() goes before everything pending and cancels pending moves and set-positions;
//   - setPosition() replaces a pending set-position, and a pending move; move() likewise;
//   - readPosition() is pending at most once.
// Its results come back through Events, each run on the window's thread (posted through
// base::Dispatcher); none runs after close() has returned or the link has gone.

#include <chrono>
#include <functional>
#include <string>

namespace quelvo::rotator {

// What Hamlib says a model can do; the driver offers what the model has, not a list of ours.
struct ControllerCaps {
    std::string maker;     // "Yaesu"
    std::string modelName; // "GS-232B"
    bool canReadPosition = false;
    bool canSetPosition = false;
    bool canMove = false;
    bool canStop = false;
    double minAzimuth = 0.0;
    double maxAzimuth = 360.0;
};

// Where the controller is: Hamlib's model number, the path Hamlib opens (a device, a COM port
// or host:port) and the serial speed.
struct ControllerPlace {
    int model = 1;
    std::string path;
    int speed = 9600;

    bool operator==(const ControllerPlace&) const = default;
};

class ControllerLink {
public:
    struct Events {
        // The controller opened and was sent a stop before any other command.
        std::function<void(const ControllerCaps& caps)> opened;
        // A position read back, in the controller's degrees (no offset applied).
        std::function<void(double azimuth)> position;
        // The controller could not be opened, stopped answering (time-out, I/O error, a lost
        // connection) or refused a read; the worker has closed it. The text is ours, for the title
        // and the R box.
        std::function<void(const std::string& error)> failed;
    };

    virtual ~ControllerLink() = default;
    // Opens the controller (or reopens it after a failure); a stop is sent first once it answers.
    virtual void open(const ControllerPlace& place) = 0;
    virtual void readPosition() = 0;
    virtual void setPosition(double azimuth) = 0;
    // direction is rotator::moveLeft or moveRight; the move starts delay after the commands
    // before it (the reversal pause after a stop), and a stop meanwhile cancels it.
    virtual void move(int direction, std::chrono::milliseconds delay) = 0;
    virtual void stop() = 0;
    // A stop, then the controller is closed.
    virtual void close() = 0;
    // The window's heartbeat: a move left running while the window's thread has not answered
    // for a while is stopped by the worker, since the stall check and the nudge run there.
    virtual void windowAnswered() = 0;
};

} // namespace quelvo::rotator
