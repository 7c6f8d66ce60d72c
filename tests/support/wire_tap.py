#!/usr/bin/env python3
"""Sits on the serial line between the program and the simulated unit or controller and writes
down what passes, as a logic analyser on the wire would:
    wire_tap.py [--rot2prog] LINK UNIT LOG
LINK becomes a symbolic link to the tap's own terminal, which the program opens as its port;
UNIT is the device's terminal (quelvo-sim --link UNIT), or, when nothing is there yet, a second
terminal of the tap's own that a peer opens (a null-modem cable between two programs).
LOG gets one line per line on the wire, with the time (seconds since 1970):
"1765900000.123 > C" for what the program sent, "1765900000.125 < AD=510" for what the device
answered. A line ends at a line feed or a carriage return; empty lines are left out.
With --rot2prog the wire carries SPID Rot2Prog packets instead (13 bytes from the program,
12 back), logged decoded: "> set 120.5", "> stop", "> status", "< 120.5".
When the device's terminal hangs up (an unplugged adapter), the tap hangs up the program's
terminal too and logs "- hang-up"; once the device's link names a terminal again, the tap
opens it, makes LINK a new terminal of its own and logs "- reappeared". Runs until killed."""

import argparse
import os
import select
import time
import tty

ROT2PROG_COMMANDS = {0x0F: "stop", 0x1F: "status"}
ROT2PROG_SET = 0x2F
ROT2PROG_COMMAND_SIZE = 13
ROT2PROG_REPLY_SIZE = 12
LINK_POLL_SECONDS = 0.05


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


def open_device(path):
    device = os.open(path, os.O_RDWR | os.O_NOCTTY)
    tty.setraw(device)
    return device


def split_lines(pending):
    """The complete lines in pending and what is left of it."""
    *lines, rest = pending.replace(b"\r", b"\n").split(b"\n")
    return [line.decode("latin-1") for line in lines if line], rest


def rot2prog_angle(digits, scale):
    return f"{int(digits) / scale - 360:.1f}"


def rot2prog_command(packet):
    kind = packet[11]
    if kind in ROT2PROG_COMMANDS:
        return ROT2PROG_COMMANDS[kind]
    pulses = packet[5]
    if kind == ROT2PROG_SET and packet[1:5].isdigit() and pulses > 0:
        return "set " + rot2prog_angle(packet[1:5].decode(), pulses)
    return "unknown " + packet.hex(" ")


def rot2prog_reply(packet):
    return rot2prog_angle("".join(str(digit) for digit in packet[1:5]), 10)


def split_packets(pending, size, decode):
    """The complete packets in pending, decoded, and what is left of it."""
    packets = []
    while True:
        start = pending.find(b"W")
        if start < 0:
            return packets, b""
        pending = pending[start:]
        if len(pending) < size:
            return packets, pending
        packets.append(decode(pending[:size]))
        pending = pending[size:]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rot2prog", action="store_true")
    parser.add_argument("link")
    parser.add_argument("unit")
    parser.add_argument("log")
    options = parser.parse_args()
    if options.rot2prog:
        framing = {
            ">": lambda data: split_packets(data, ROT2PROG_COMMAND_SIZE, rot2prog_command),
            "<": lambda data: split_packets(data, ROT2PROG_REPLY_SIZE, rot2prog_reply),
        }
    else:
        framing = {">": split_lines, "<": split_lines}

    program, program_far = own_terminal(options.link)
    follows_device = os.path.exists(options.unit)
    if follows_device:
        unit = open_device(options.unit)
    else:
        unit, _ = own_terminal(options.unit)
    with open(options.log, "w", encoding="latin-1") as log:

        def write(arrow, text):
            log.write(f"{time.time():.3f} {arrow} {text}\n")
            log.flush()

        pending = {">": b"", "<": b""}
        while True:
            arrows = {program: ">", unit: "<"}
            peer = {program: unit, unit: program}
            ready, _, _ = select.select([program, unit], [], [])
            for source in ready:
                try:
                    data = os.read(source, 4096)
                except OSError:
                    data = b""
                if not data and source == unit and follows_device:
                    break
                if not data:
                    continue
                os.write(peer[source], data)
                arrow = arrows[source]
                lines, pending[arrow] = framing[arrow](pending[arrow] + data)
                for line in lines:
                    write(arrow, line)
            else:
                continue
            # The device's terminal hung up: so does the program's, until the device is back.
            write("-", "hang-up")
            for end in (program, program_far, unit):
                os.close(end)
            os.remove(options.link)
            pending = {">": b"", "<": b""}
            while not os.path.exists(options.unit):
                time.sleep(LINK_POLL_SECONDS)
            unit = open_device(options.unit)
            program, program_far = own_terminal(options.link)
            write("-", "reappeared")


if __name__ == "__main__":
    main()
