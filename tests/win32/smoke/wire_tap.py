#!/usr/bin/env python3
"""Sits on the serial line between the program and the simulated unit and writes down what
passes, as a logic analyser on the wire would:
    wire_tap.py LINK UNIT LOG
LINK becomes a symbolic link to the tap's own terminal, which the program opens as its COM
port; UNIT is the unit's terminal (quelvo-sim --link UNIT), or, when nothing is there yet, a
second terminal of the tap's own that a peer opens (a null-modem cable between two programs).
LOG gets one line per line on the wire, with the time (seconds since 1970):
"1765900000.123 > C" for what the program sent, "1765900000.125 < AD=510" for what the unit
answered. Runs until killed."""

import os
import select
import sys
import time
import tty


def own_terminal(link):
    """A new pseudo-terminal with a symbolic link at link to its far end; both ends."""
    near, far = os.openpty()
    # Raw before the peer's first open, so nothing it writes is echoed back to it; the far end
    # stays open here, so the peer's closing never hangs up the line.
    tty.setraw(far)
    temporary = link + ".tap"
    os.symlink(os.ttyname(far), temporary)
    os.replace(temporary, link)
    return near, far


def main():
    link, unit_path, log_path = sys.argv[1:4]
    program, _ = own_terminal(link)
    if os.path.exists(unit_path):
        unit = os.open(unit_path, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(unit)
    else:
        unit, _ = own_terminal(unit_path)
    pending = {program: b"", unit: b""}
    peer = {program: unit, unit: program}
    arrow = {program: ">", unit: "<"}
    with open(log_path, "w", encoding="latin-1") as log:
        while True:
            ready, _, _ = select.select([program, unit], [], [])
            for source in ready:
                data = os.read(source, 4096)
                os.write(peer[source], data)
                pending[source] += data
                *lines, pending[source] = pending[source].split(b"\n")
                for line in lines:
                    stamp = time.time()
                    log.write(f"{stamp:.3f} {arrow[source]} {line.decode('latin-1')}\n")
                log.flush()


if __name__ == "__main__":
    main()
