"""The web remote met by scripts and attackers with raw HTTP: what it refuses and how, sessions
that end when idle, a flood of connections the window does not feel, and a password guessed at
speed. The program runs with viewers=0 and idle_timeout=2 (tests/support/web_remote_session.sh);
each check that signs in comes from a loopback address of its own, so that no check's sign-ins
slow down another's."""

import re
import socket
import time

from web_remote import (ANSWER_SECONDS, Remote, Wire, expect, program_log,
                        run_checks, wait_until)

remote = Remote()
wire = Wire()

SECURITY_HEADERS = {
    "Cache-Control": "no-store",
    "X-Content-Type-Options": "nosniff",
    "Referrer-Policy": "no-referrer",
    "X-Frame-Options": "DENY",
}
PAGE_POLICY = ("default-src 'self'; img-src 'self' data:; style-src 'self'; script-src 'self'; "
               "connect-src 'self'; frame-ancestors 'none'")
# The profile's idle_timeout, and a little more.
IDLE_SECONDS = 2
# Beyond the transport's limits (HttpLimits).
BODY_LIMIT = 16 * 1024
HEADER_LIMIT = 8 * 1024
CONNECTION_LIMIT = 128
REQUEST_TIMEOUT = 10
FLOOD = 500
FLOOD_SOURCES = ["127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"]
# The window polls every [Read] period (2, x 100 ms); a poll later than this means its thread
# stalled.
POLL_GAP_SECONDS = 2.0
GUESSES = 100


def headers_of_a_page():
    page = remote.request("GET", "/")
    expect(page.status == 200 and page.header("Content-Type").startswith("text/html"),
           f"the page: {page}")
    for name, value in SECURITY_HEADERS.items():
        expect(page.header(name) == value, f"{name}: {page.header(name)!r}")
    expect(page.header("Content-Security-Policy") == PAGE_POLICY,
           f"Content-Security-Policy: {page.header('Content-Security-Policy')!r}")
    expect(page.header("Strict-Transport-Security") is None, "HSTS sent over plain HTTP")
    expect("<script>" not in page.body and " style=" not in page.body,
           "inline script or style on the page")


def watching_needs_sign_in():
    for path in ("/api/state", "/api/events"):
        reply = remote.request("GET", path)
        expect(reply.status == 401 and "error" in reply.json(), f"{path}: {reply}")
    session = remote.sign_in(source="127.0.0.10")
    expect(remote.state(session)["signedIn"] is True, "a signed-in state")


def command_needs_token():
    session = remote.sign_in(source="127.0.0.11")
    cookie_only = {"Cookie": f"quelvo_session={session.cookie}"}
    cases = [
        ("no token", cookie_only, 403),
        ("a wrong token", dict(cookie_only, **{"X-CSRF-Token": "x" + session.token}), 403),
        ("no session", {"X-CSRF-Token": session.token}, 401),
        ("a foreign origin", dict(session.headers(), Origin="http://evil.example"), 403),
        ("another port's origin",
         dict(session.headers(), Origin=f"http://127.0.0.1:{remote.port + 1}"), 403),
    ]
    since = time.time()
    for what, headers, status in cases:
        reply = remote.request("POST", "/api/park", {}, headers)
        expect(reply.status == status and reply.json().get("error"),
               f"a command with {what}: {reply}, not {status}")
    expect(not [text for _, text in wire.sent(since) if text in ("R", "L")],
           "a refused command turned the rotator")
    own = dict(session.headers(), Origin=remote.url)
    reply = remote.request("POST", "/api/stop", {}, own)
    expect(reply.status == 200 and reply.json().get("ok") is True, f"Stop: {reply}")
    wait_until(lambda: wire.first_sent("A", since), ANSWER_SECONDS, "the stop on the wire")


def bodies_are_json():
    session = remote.sign_in(source="127.0.0.12")
    reply = remote.request("POST", "/api/stop", b"{}",
                           dict(session.headers(), **{"Content-Type": "text/plain"}))
    expect(reply.status == 415, f"a text body: {reply}")
    reply = remote.request("POST", "/api/turn", b"{\"bearing\":", dict(
        session.headers(), **{"Content-Type": "application/json"}))
    expect(reply.status == 400, f"broken JSON: {reply}")


def idle_session_ends():
    session = remote.sign_in(source="127.0.0.13")
    expect(remote.command(session, "/api/stop").status == 200, "a fresh session's Stop")
    # The session must go unused for the idle time-out: only waiting shows that.
    time.sleep(IDLE_SECONDS + 1.5)
    reply = remote.command(session, "/api/stop")
    expect(reply.status == 401, f"a command after {IDLE_SECONDS + 1.5} s idle: {reply}")
    expect(remote.request("GET", "/api/session", headers=session.headers())
           .json() == {"signedIn": False}, "the idle session still signed in")


def raw_exchange(data, timeout=ANSWER_SECONDS):
    """What the server answers to data sent on a connection of its own, until it closes."""
    with socket.create_connection((remote.host, remote.port), timeout=timeout) as connection:
        try:
            connection.sendall(data)
        except OSError:
            pass  # refused half-way through: the answer is what counts
        answer = b""
        try:
            while chunk := connection.recv(65536):
                answer += chunk
        except OSError:
            pass
        return answer.decode("latin-1")


def status_of(answer):
    match = re.match(r"HTTP/1\.[01] (\d{3})", answer)
    return int(match.group(1)) if match else None


def oversized_requests_refused():
    session = remote.sign_in(source="127.0.0.14")
    big = b"{\"bearing\": 1" + b" " * (BODY_LIMIT + 1024) + b"}"
    reply = remote.request("POST", "/api/turn", big, dict(
        session.headers(), **{"Content-Type": "application/json"}))
    expect(reply.status == 413 and reply.json().get("error"), f"a {len(big)}-byte body: {reply}")
    huge_header = ("GET /api/session HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: "
                   + "a" * (HEADER_LIMIT + 1024) + "\r\n\r\n").encode()
    answer = raw_exchange(huge_header)
    expect(status_of(answer) == 431, f"a {len(huge_header)}-byte header: {answer[:120]!r}")
    expect(status_of(raw_exchange(b"NONSENSE\r\n\r\n")) == 400, "a line that is not HTTP")
    expect(remote.request("GET", "/api/session").status == 200, "served after the refusals")


def flood_connections():
    since = time.time()
    flood = []
    for index in range(FLOOD):
        connection = socket.socket()
        connection.bind((FLOOD_SOURCES[index % len(FLOOD_SOURCES)], 0))
        connection.settimeout(ANSWER_SECONDS)
        connection.connect((remote.host, remote.port))
        connection.setblocking(False)
        flood.append(connection)
    refusals = {}
    open_ones = set(flood)

    def shed_beyond_the_limit():
        for connection in list(open_ones):
            try:
                data = connection.recv(4096)
            except BlockingIOError:
                continue
            except OSError:
                data = b""
            if data:
                refusals[connection] = refusals.get(connection, "") + data.decode("latin-1")
            if not data or data.endswith(b"}"):
                open_ones.discard(connection)
        return len(open_ones) <= CONNECTION_LIMIT
    try:
        wait_until(shed_beyond_the_limit, ANSWER_SECONDS, f"at most {CONNECTION_LIMIT} kept")
        statuses = {status_of(answer) for answer in refusals.values()}
        expect(503 in statuses, f"no 503 among the refused: {statuses}")
        # A visitor meanwhile gets a prompt answer, and once the idle flood is dropped
        # (the request time-out), its page.
        def served():
            try:
                return remote.request("GET", "/api/session").status == 200
            except OSError:
                return False
        wait_until(served, REQUEST_TIMEOUT + 20, "a normal client served during the flood")
        held = len(open_ones)
    finally:
        for connection in flood:
            connection.close()
    until = time.time()
    polls = [moment for moment, text in wire.sent(since) if text == "C" and moment <= until]
    gaps = [later - earlier for earlier, later in zip(polls, polls[1:])]
    expect(polls and max(gaps, default=0) < POLL_GAP_SECONDS,
           f"the window's polls stalled: gaps up to {max(gaps, default=0):.2f} s")
    turned = [text for _, text in wire.sent(since) if text in ("R", "L")]
    expect(not turned, f"the flood turned the rotator: {turned}")
    return (f"{len(refusals)} refused at once, {held} held, polls every "
            f"{(polls[-1] - polls[0]) / max(len(gaps), 1):.2f} s during {until - since:.0f} s")


def guessed_password_slowed():
    source = "127.0.0.20"
    guesses = [f"guess-{index}-zq" for index in range(GUESSES)]
    answers = [remote.request("POST", "/api/session", {"password": guess}, source=source)
               for guess in guesses]
    statuses = [answer.status for answer in answers]
    expect(set(statuses) <= {401, 429}, f"the guesses answered {sorted(set(statuses))}")
    first_slowed = statuses.index(429) if 429 in statuses else None
    expect(first_slowed is not None and first_slowed <= 10,
           f"not slowed after a few guesses: {statuses[:12]}")
    waits = [answer.header("Retry-After") for answer in answers if answer.status == 429]
    expect(all(wait and wait.isdigit() and int(wait) >= 1 for wait in waits),
           f"Retry-After: {waits[:5]}")
    # Each refusal is logged, as a warning of the remote's category, before it is answered.
    refused_line = re.compile(rf"^quelvo\.web: .*refused .*\b{re.escape(source)}\b", re.MULTILINE)
    log = program_log()
    logged = len(refused_line.findall(log))
    expect(logged == GUESSES, f"{logged} of the {GUESSES} refused guesses logged as quelvo.web")
    leaked = [guess for guess in guesses if guess in log] + \
        ([remote.password] if remote.password in log else [])
    expect(not leaked, f"passwords in the program's log: {leaked[:3]}")
    # The owner, after the wait the program asks for, signs in.
    deadline = time.monotonic() + 70
    while True:
        reply = remote.request("POST", "/api/session", {"password": remote.password},
                               source=source)
        if reply.status == 200:
            break
        expect(reply.status == 429 and time.monotonic() < deadline,
               f"the right password after the waits: {reply}")
        time.sleep(int(reply.header("Retry-After")))
    return f"slowed from guess {first_slowed + 1}, {statuses.count(429)} of {GUESSES} refused"


if __name__ == "__main__":
    wait_until(wire.bearing, 30, "the program polling the unit")
    run_checks("the web remote over raw HTTP", [
        headers_of_a_page,
        watching_needs_sign_in,
        command_needs_token,
        bodies_are_json,
        idle_session_ends,
        oversized_requests_refused,
        flood_connections,
        guessed_password_slowed,
    ])
