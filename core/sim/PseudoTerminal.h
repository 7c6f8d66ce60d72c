#pragma once
// A pseudo-terminal pair in raw mode: the unit keeps the master, a client opens the slave
// path as it would a serial adapter.

#include <filesystem>
#include <optional>
#include <string>

namespace quelvo::sim {

class PseudoTerminal {
public:
    // A new pair, or nullopt with the reason in whyNot.
    static std::optional<PseudoTerminal> open(std::string& whyNot);

    PseudoTerminal(PseudoTerminal&& other) noexcept;
    PseudoTerminal& operator=(PseudoTerminal&& other) noexcept;
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    // Closing the master hangs up every client of the slave.
    ~PseudoTerminal();

    // Non-blocking, close-on-exec.
    int master() const { return master_; }
    const std::filesystem::path& slavePath() const { return slavePath_; }

    // Readable when a client has closed the slave (-1 when the system cannot tell).
    int closeEvents() const { return closeWatch_; }
    // Ends a departed client's exclusive claim (TIOCEXCL). A serial port drops the claim at its
    // last close, a pseudo-terminal keeps it while the master lives, and the client could not
    // open the unit again unless it is root.
    void clientClosed();

private:
    PseudoTerminal(int master, int heldSlave, std::filesystem::path slavePath, int closeWatch);
    void close();

    int master_ = -1;
    // Held open so that a client closing the slave does not hang up the master: the unit
    // waits for the next client as a real unit does.
    int heldSlave_ = -1;
    std::filesystem::path slavePath_;
    int closeWatch_ = -1;
};

} // namespace quelvo::sim
