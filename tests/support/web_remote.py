"""What the web remote's tests share: the running program's web server as a script reaches it
(sign-in, commands, the state and its event stream), the serial wire beside it as
tests/support/wire_tap.py logs it, and a runner that prints one line per check.

The program, the simulated unit and the tap are started by tests/support/web_remote_session.sh,
which hands over what they are through the environment:
    QUELVO_WEB_URL        the server's origin, "http://127.0.0.1:PORT" (https with TLS)
    QUELVO_WEB_PASSWORD   the operator's password, whose hash is in the profile
    QUELVO_WEB_CA         with TLS: the certificate, which the checks trust
    QUELVO_WIRE_LOG       the tap's log of the serial line
    QUELVO_PROGRAM_LOG    what the program writes (its log lines)
Run by Debian's /usr/bin/python3, whose python3-selenium the browser checks use."""

import http.client
import json
import os
import socket
import ssl
import sys
import threading
import time
import traceback
import urllib.parse

# The starting profile's calibration (scripts/lib/starting-profile.sh): bearing from AD.
CALIBRATION_A0 = -11.25
CALIBRATION_A1 = 0.375
# Deadlines for what a real program, thread and pseudo-terminal do: generous, as a loaded
# machine with two cores needs.
ANSWER_SECONDS = 10
TURN_SECONDS = 60


class CheckFailed(Exception):
    pass


def wait_until(condition, seconds, what):
    """condition()'s first true value within seconds, polled every 50 ms; else CheckFailed."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise CheckFailed(f"not within {seconds} s: {what}")
        time.sleep(0.05)


def expect(condition, what):
    if not condition:
        raise CheckFailed(what)


def bearing_of_ad(ad):
    return CALIBRATION_A0 + CALIBRATION_A1 * ad


def angle_between(a, b):
    return abs((a - b + 180) % 360 - 180)


class Reply:
    def __init__(self, status, headers, body):
        self.status = status
        self.headers = headers
        self.body = body

    def header(self, name):
        return next((value for key, value in self.headers if key.lower() == name.lower()), None)

    def all(self, name):
        return [value for key, value in self.headers if key.lower() == name.lower()]

    def json(self):
        try:
            return json.loads(self.body)
        except ValueError as error:
            raise CheckFailed(f"not JSON ({error}): {self.body[:200]!r}")

    def __repr__(self):
        return f"{self.status} {self.body[:200]!r}"


class Session:
    """A signed-in operator as the page is: its cookie and its form token."""

    def __init__(self, cookie, token):
        self.cookie = cookie
        self.token = token

    def headers(self):
        return {"Cookie": f"quelvo_session={self.cookie}", "X-CSRF-Token": self.token}


class Remote:
    def __init__(self):
        self.url = os.environ["QUELVO_WEB_URL"]
        self.password = os.environ["QUELVO_WEB_PASSWORD"]
        parts = urllib.parse.urlsplit(self.url)
        self.secure = parts.scheme == "https"
        self.host = parts.hostname
        self.port = parts.port
        self.context = None
        if self.secure:
            self.context = ssl.create_default_context(cafile=os.environ["QUELVO_WEB_CA"])

    def connection(self, source=None, timeout=ANSWER_SECONDS):
        address = (source, 0) if source else None
        if self.secure:
            return http.client.HTTPSConnection(
                self.host, self.port, timeout=timeout, context=self.context,
                source_address=address)
        return http.client.HTTPConnection(self.host, self.port, timeout=timeout,
                                          source_address=address)

    def request(self, method, path, body=None, headers=None, source=None):
        """One request on a connection of its own; body, when not bytes, goes as JSON."""
        sent = {"Host": f"{self.host}:{self.port}"}
        if body is not None and not isinstance(body, bytes):
            body = json.dumps(body).encode()
            sent["Content-Type"] = "application/json"
        sent.update(headers or {})
        connection = self.connection(source)
        try:
            connection.request(method, path, body=body, headers=sent)
            answer = connection.getresponse()
            return Reply(answer.status, answer.getheaders(),
                         answer.read().decode("utf-8", "replace"))
        finally:
            connection.close()

    def sign_in(self, password=None, source=None):
        reply = self.request("POST", "/api/session",
                             {"password": self.password if password is None else password},
                             source=source)
        expect(reply.status == 200, f"sign-in answered {reply}")
        return self.session_of(reply)

    @staticmethod
    def session_of(reply):
        cookie = next((value for value in reply.all("Set-Cookie")
                       if value.startswith("quelvo_session=")), None)
        expect(cookie, f"no session cookie in {reply.headers}")
        return Session(cookie.split(";")[0].split("=", 1)[1], reply.json()["token"])

    def command(self, session, path, body=None, method="POST", headers=None, source=None):
        sent = dict(session.headers()) if session else {}
        sent.update(headers or {})
        return self.request(method, path, {} if body is None else body, sent, source)

    def texts(self):
        """The page's texts in its language, name -> text."""
        reply = self.request("GET", "/api/texts")
        expect(reply.status == 200, f"/api/texts answered {reply}")
        return reply.json()

    def state(self, session=None):
        reply = self.request("GET", "/api/state",
                             headers=session.headers() if session else None)
        expect(reply.status == 200, f"/api/state answered {reply}")
        return reply.json()


class EventStream:
    """/api/events read on a thread of its own: every state with the time it arrived."""

    def __init__(self, remote, session=None, source=None):
        self.states = []
        self.lock = threading.Lock()
        self.closed = False
        connection = remote.connection(source, timeout=None)
        headers = {"Host": f"{remote.host}:{remote.port}", "Accept": "text/event-stream"}
        if session:
            headers.update(session.headers())
        connection.request("GET", "/api/events", headers=headers)
        # The response takes the socket over from the connection; closing it ends the reading.
        self.socket = connection.sock
        self.response = connection.getresponse()
        self.connection = connection
        if self.response.status != 200:
            self.status = self.response.status
            connection.close()
            return
        self.status = 200
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        event, data = None, []
        try:
            for raw in self.response:
                line = raw.decode("utf-8").rstrip("\r\n")
                if line.startswith("event:"):
                    event = line[6:].strip()
                elif line.startswith("data:"):
                    data.append(line[5:].strip())
                elif not line:
                    if event == "state" and data:
                        state = json.loads("\n".join(data))
                        with self.lock:
                            self.states.append((time.time(), state))
                    event, data = None, []
        except (OSError, ValueError, http.client.HTTPException):
            pass
        self.closed = True

    def latest(self):
        with self.lock:
            return self.states[-1][1] if self.states else None

    def close(self):
        try:
            self.socket.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.connection.close()


class Wire:
    """The serial line as the tap logs it: (time, arrow, text), ">" from the program."""

    def __init__(self):
        self.path = os.environ["QUELVO_WIRE_LOG"]

    def lines(self, since=0.0):
        found = []
        with open(self.path, encoding="latin-1") as log:
            for line in log:
                stamp, arrow, text = (line.rstrip("\n").split(" ", 2) + ["", ""])[:3]
                try:
                    moment = float(stamp)
                except ValueError:
                    continue
                if moment >= since:
                    found.append((moment, arrow, text))
        return found

    def sent(self, since=0.0):
        return [(moment, text) for moment, arrow, text in self.lines(since) if arrow == ">"]

    def first_sent(self, command, since):
        return next((moment for moment, text in self.sent(since) if text == command), None)

    def bearing(self):
        """The unit's bearing from its latest AD reply, None before the first."""
        replies = [text for _, arrow, text in self.lines() if arrow == "<" and
                   text.startswith("AD=")]
        return bearing_of_ad(int(replies[-1][3:])) if replies else None

    def resting_bearing(self, look=1.5):
        """The bearing once two AD replies look apart agree within half a degree."""
        def rested():
            before = self.bearing()
            time.sleep(look)
            after = self.bearing()
            return before is not None and after is not None and \
                abs(after - before) < 0.5 and [after]
        return wait_until(rested, TURN_SECONDS, "the unit at rest")[0]


def program_log():
    with open(os.environ["QUELVO_PROGRAM_LOG"], encoding="utf-8", errors="replace") as log:
        return log.read()


def run_checks(title, checks):
    """Runs the checks in order, one line each; at the first failure prints what the program
    and the wire showed and exits 1."""
    print(f"--- {title}")
    for check in checks:
        started = time.monotonic()
        try:
            result = check()
        except Exception as error:  # a failure of any kind ends the run with its story
            print(f"FAIL {check.__name__}: {error}")
            if not isinstance(error, CheckFailed):
                traceback.print_exc()
            print("--- the wire (last lines):")
            try:
                for moment, arrow, text in Wire().lines()[-20:]:
                    print(f"{moment:.3f} {arrow} {text}")
            except OSError:
                pass
            print("--- the program (last lines):")
            print("\n".join(program_log().splitlines()[-40:]))
            sys.exit(1)
        print(f"ok   {check.__name__} ({time.monotonic() - started:.1f} s)"
              + (f": {result}" if result else ""))
