#!/usr/bin/env python3
"""Sits on the serial line between the program and the simulated unit and writes down what
passes, as a logic analyser on the wire would:
    wire_tap.py LINK UNIT LOG
LINK becomes a symbolic link to the tap's own terminal, which the program opens as its COM
port; UNIT is the unit's terminal (quelvo-sim --link UNIT). LOG gets one line per line on the
wire, with the seconds since the tap started: "1.234 > C" for what the program sent,
"1.250 < AD=510" for what the unit answered. Runs until killed."""

import os
import select
import sys
import time
import tty


def main():
    link, unit_path, log_path = sys.argv[1:4]
    program, program_side = os.openpty()
    # Raw before the program's first open, so nothing it writes is echoed back to it.
    tty.setraw(program_side)
    temporary = link + ".tap"
    os.symlink(os.ttyname(program_side), temporary)
    os.replace(temporary, link)
    unit = os.open(unit_path, os.O_RDWR | os.O_NOCTTY)
    tty.setraw(unit)
    started = time.monotonic()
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
                    stamp = time.monotonic() - started
                    log.write(f"{stamp:.3f} {arrow[source]} {line.decode('latin-1')}\n")
                log.flush()


if __name__ == "__main__":
    main()
