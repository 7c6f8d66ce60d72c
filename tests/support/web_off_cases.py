"""With no [Web] section the program, running and polling its unit, listens on no TCP port:
not the web remote's default 8073, nor any other."""

import os
import socket
import subprocess

from web_remote import Wire, expect, run_checks, wait_until

DEFAULT_PORT = 8073
wire = Wire()


def listening_ports(pid):
    """The TCP ports the process pid listens on, from ss's process column."""
    lines = subprocess.run(["ss", "-Hltnp"], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    return [line.split()[3].rsplit(":", 1)[1] for line in lines if f"pid={pid}," in line]


def nothing_listens():
    wait_until(lambda: len([t for _, t in wire.sent() if t == "C"]) >= 3, 30,
               "the program polling its unit")
    ports = listening_ports(os.environ["QUELVO_PROGRAM_PID"])
    expect(not ports, f"the program listens on {ports}")
    try:
        socket.create_connection(("127.0.0.1", DEFAULT_PORT), timeout=2).close()
        reachable = True
    except OSError:
        reachable = False
    # Another program of this machine may hold 8073; the program's own sockets tell above.
    return f"no listening socket; 8073 {'taken by another' if reachable else 'refused'}"


if __name__ == "__main__":
    run_checks("the web remote off by default", [nothing_listens])
