"""The page in headless Chromium against the running program and the simulated unit: an
operator signs in, watches the needle follow the unit, taps the map, stops, turns to a preset;
a visitor watches without controls; a second operator takes the rotator over only when asked
to, which the first one sees; a browser closed, and one killed, while holding R stops the
rotator; signing out ends the session. The program runs with viewers=1
(tests/support/web_remote_session.sh)."""

import time

from web_browser import Browser
from web_remote import (ANSWER_SECONDS, TURN_SECONDS, Remote, Wire,
                        angle_between, expect, run_checks, wait_until)

remote = Remote()
wire = Wire()
# A go-to ends within [ObjectAD] th (10 AD, 3.75 degrees) and a poll's travel (200 ms at 20
# degrees a second) of its aim.
ARRIVAL_DEGREES = 8
# The page's bearing agrees with the unit's within its rounding, a poll's travel and the
# spacing of the states sent.
FOLLOW_DEGREES = 12
# A held turn stops 1.5 s after the page last confirmed it, seen at the next poll.
HELD_TURN_LIMIT = 1.5
POLL_SECONDS = 0.2
SLACK_SECONDS = 1.5
# The profile's presets: East turns to 90, JA1 to a locator.
PRESET_NAMES = ("East", "JA1")
PRESET_AIM = 90
TAP_BEARING = 220
STOP_TAP_BEARING = 20
people = {}
# The page's texts in its language: the names its controls go by.
texts = remote.texts()
STOP = (texts["stop"],)
RIGHT = (texts["moveRight"],)
LEFT = (texts["moveLeft"],)
TAKE_OVER = (texts["takeOver"],)
SIGN_OUT = (texts["signOut"],)


def page_follows(browser, bearing, within=FOLLOW_DEGREES):
    shown = browser.bearing()
    return shown is not None and angle_between(shown, bearing) <= within


def arrived(aim, since):
    """Waits until the unit, turned since, rests near aim; the bearing it rests at."""
    wait_until(lambda: any(text in ("R", "L") for _, text in wire.sent(since)), ANSWER_SECONDS,
               "a turn on the wire")
    wait_until(lambda: angle_between(wire.bearing(), aim) <= ARRIVAL_DEGREES, TURN_SECONDS,
               f"the unit near {aim}")
    resting = wire.resting_bearing()
    expect(angle_between(resting, aim) <= ARRIVAL_DEGREES, f"rested at {resting}, aim {aim}")
    return resting


def operator_signs_in():
    operator = people["operator"] = Browser(remote.url)
    operator.load()
    expect(operator.driver.find_element("css selector", "html").get_attribute("lang")
           in ("ja", "en"), "the page's language")
    operator.sign_in(remote.password)
    wait_until(lambda: page_follows(operator, wire.bearing(), 1.0), ANSWER_SECONDS,
               "#bearing showing the unit's bearing")
    operator.button(STOP)
    expect(operator.driver.find_element("id", "map").tag_name == "svg", "#map is an svg")
    return f"bearing {operator.bearing()}"


def preset_turns_and_needle_follows():
    operator = people["operator"]
    aim = PRESET_AIM
    since = time.time()
    start = operator.bearing()
    operator.button(PRESET_NAMES[:1]).click()
    seen = set()

    def followed_to_aim():
        shown = operator.bearing()
        if shown is not None:
            seen.add(round(shown))
        return page_follows(operator, wire.bearing()) and \
            angle_between(wire.bearing(), aim) <= ARRIVAL_DEGREES
    wait_until(followed_to_aim, TURN_SECONDS, f"the needle following the unit to {aim}")
    resting = arrived(aim, since)
    wait_until(lambda: page_follows(operator, resting, 1.0), ANSWER_SECONDS,
               "#bearing at the resting bearing")
    expect(len(seen) >= 3, f"#bearing jumped from {start} to {aim}: {sorted(seen)}")
    needle = operator.needle_angles()
    expect(any(angle_between(angle, resting) <= 1.0 for angle in needle),
           f"no needle on the map at {resting}: rotated by {needle}")
    return f"{start} -> {operator.bearing()} through {len(seen)} bearings"


def map_tap_turns_there():
    operator = people["operator"]
    since = time.time()
    operator.tap_map(TAP_BEARING)
    resting = arrived(TAP_BEARING, since)
    return f"tapped {TAP_BEARING}, rested at {resting:.1f}"


def stop_stops():
    operator = people["operator"]
    start = wire.bearing()
    since = time.time()
    operator.tap_map(STOP_TAP_BEARING)
    wait_until(lambda: angle_between(wire.bearing(), start) > 20, TURN_SECONDS,
               "the unit turning")
    pressed = time.time()
    operator.button(STOP).click()
    wait_until(lambda: wire.first_sent("A", pressed), ANSWER_SECONDS, "Stop on the wire")
    resting = wire.resting_bearing()
    expect(angle_between(resting, STOP_TAP_BEARING) > 20,
           f"the turn went on to {resting} after Stop")
    expect(any(text in ("R", "L") for _, text in wire.sent(since)), "no turn before Stop")
    return f"stopped at {resting:.1f} on the way to {STOP_TAP_BEARING}"


def visitor_watches_only():
    visitor = people["visitor"] = Browser(remote.url)
    visitor.load()
    wait_until(lambda: page_follows(visitor, wire.bearing(), 1.0), ANSWER_SECONDS,
               "the visitor's #bearing")
    expect(visitor.driver.find_element("id", "map").is_displayed(), "the visitor's map")
    controls = [name for name, element in visitor.buttons() if element.is_enabled() and
                name in STOP + RIGHT + LEFT + PRESET_NAMES]
    expect(not controls, f"the visitor is offered {controls}")
    since = time.time()
    refused = {path: visitor.fetch("POST", path, {}) for path in
               ("/api/stop", "/api/park", "/api/preset", "/api/lock")}
    expect(all(status in (401, 403) for status in refused.values()),
           f"the visitor's own commands: {refused}")
    forged = visitor.fetch("POST", "/api/turn", {"bearing": 10}, {"X-CSRF-Token": "forged"})
    expect(forged in (401, 403), f"a forged token: {forged}")
    expect(not [text for _, text in wire.sent(since) if text in ("R", "L", "A")],
           "a visitor's command reached the wire")
    state = remote.state()
    expect(state["watchers"] >= 2 and f"Web {state['watchers']}" in state["title"],
           f"the watchers in the title: {state['watchers']}, {state['title']!r}")
    return f"refused {sorted(set(refused.values()))}, title {state['title']!r}"


def refused_turn(browser, who):
    """A preset pressed by who is refused: the status line says so, and the wire stays still.
    The refusal is the answer to the command, so once it shows nothing more is to come."""
    since = time.time()
    before = browser.status()
    browser.button(("JA1",)).click()
    wait_until(lambda: browser.status() != before and browser.status().strip(), ANSWER_SECONDS,
               f"the refusal on the status line of {who}")
    expect(not [text for _, text in wire.sent(since) if text in ("R", "L")],
           f"{who} turned the rotator")


def holder():
    """Who holds the rotator, as the state tells every watcher."""
    return remote.state()["holder"]


def second_operator_takes_over_explicitly():
    operator = people["operator"]
    first = holder()
    expect(first, "nobody holds the rotator after the first operator's turns")
    second = people["second"] = Browser(remote.url)
    second.load()
    second.sign_in(remote.password)
    wait_until(lambda: texts["heldBy"].replace("%s", first) in second.text(), ANSWER_SECONDS,
               f"the second operator told that {first!r} holds the rotator")
    refused_turn(second, "the second operator, before taking over")
    expect(texts["holding"] in operator.text() and texts["holding"] not in second.text(),
           "the rotator changed hands without a take-over")
    second.button(TAKE_OVER).click()
    wait_until(lambda: texts["holding"] in second.text(), ANSWER_SECONDS,
               "the second operator told it holds the rotator")
    # Both operators are on this machine, so the holder's name alone may not tell them apart.
    taken = holder()
    wait_until(lambda: texts["heldBy"].replace("%s", taken) in operator.text() and
               texts["holding"] not in operator.text(), ANSWER_SECONDS,
               "the first operator shown who holds the rotator now")
    wait_until(lambda: texts["takenOverBy"].replace("%s", taken) in operator.status(),
               ANSWER_SECONDS, "the first operator told the rotator was taken over")
    operator.button(TAKE_OVER)
    refused_turn(operator, "the first operator, taken over")
    return f"{first!r} -> {taken!r}"


def held_turn_started(browser):
    """R pressed and held on the page of browser, until it reaches the wire; the time."""
    since = time.time()
    browser.hold(browser.button(RIGHT))
    wait_until(lambda: wire.first_sent("R", since), ANSWER_SECONDS, "R on the wire")
    return time.time()


def stop_after(gone, what):
    """The rotator stopped within the held turn's limit and a poll after gone; how soon."""
    stop = wait_until(lambda: wire.first_sent("A", gone), TURN_SECONDS, f"a stop after {what}")
    limit = HELD_TURN_LIMIT + POLL_SECONDS + SLACK_SECONDS
    expect(stop - gone <= limit, f"the stop came {stop - gone:.2f} s after {what}, "
           f"beyond {limit} s")
    resting = wire.resting_bearing()
    return f"stopped {stop - gone:.2f} s after {what}, at {resting:.1f}"


def closed_browser_stops_held_turn():
    second = people.pop("second")
    held_turn_started(second)
    closing = time.time()
    second.quit()
    return stop_after(closing, "the browser closed")


def crashed_browser_stops_held_turn():
    """The page cannot stop anything here: the program's own limit on an unconfirmed turn
    does."""
    operator = people.pop("operator")
    operator.button(TAKE_OVER).click()
    wait_until(lambda: texts["holding"] in operator.text(), ANSWER_SECONDS,
               "the first operator holding the rotator again")
    held_turn_started(operator)
    crashed = time.time()
    operator.crash()
    return stop_after(crashed, "the browser was killed")


def sign_out_ends_session():
    visitor = people["visitor"]
    visitor.sign_in(remote.password)
    visitor.button(STOP)
    session_cookie = visitor.cookies().get("quelvo_session")
    expect(session_cookie and session_cookie["httpOnly"], f"the cookie: {session_cookie}")
    visitor.button(SIGN_OUT).click()
    wait_until(visitor.password_field, ANSWER_SECONDS, "the sign-in shown again")
    expect(not visitor.has_button(STOP), "Stop still offered after signing out")
    reply = remote.request("POST", "/api/stop", {},
                           {"Cookie": f"quelvo_session={session_cookie['value']}"})
    expect(reply.status in (401, 403), f"the old cookie after signing out: {reply}")


def everyone_leaves():
    for browser in people.values():
        browser.quit()


if __name__ == "__main__":
    wait_until(wire.bearing, 30, "the program polling the unit")
    try:
        run_checks("the web remote in the browser", [
            operator_signs_in,
            preset_turns_and_needle_follows,
            map_tap_turns_there,
            stop_stops,
            visitor_watches_only,
            second_operator_takes_over_explicitly,
            closed_browser_stops_held_turn,
            crashed_browser_stops_held_turn,
            sign_out_ends_session,
        ])
    finally:
        everyone_leaves()
