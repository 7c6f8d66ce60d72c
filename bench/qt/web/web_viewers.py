"""Watchers of the web remote while an operator drives the simulated unit: each watcher an
event stream of its own (a visitor's page: the program runs with viewers=1), the operator a
script turning the unit back and forth through the API, the window polling ten times a second
([Read] period=1). Prints
  - the latency from each AD reply that changed the bearing shown (whole degrees), as the wire
    tap stamped it, to each watcher's first state showing that bearing: median and p99 over
    all watchers; and the same from the window's next poll, when the window shows the reply
    it got (its needle follows the poll timer), which leaves the web remote's own share;
  - the states a watcher got a second (at most ten: the remote spaces them 100 ms apart);
  - the window's polls a second on the wire, alone before the watchers and while they watch.
Run by bench/qt/web/web-viewers-bench.sh, which starts the program, the unit and the tap."""

import os
import statistics
import time

from web_remote import EventStream, Remote, Wire, bearing_of_ad, wait_until

SECONDS = float(os.environ.get("QUELVO_BENCH_SECONDS", "30"))
WATCHERS = int(os.environ.get("QUELVO_BENCH_WATCHERS", "50"))
BASELINE_SECONDS = 5
# The operator's turns: far enough apart that the unit is turning most of the time.
AIMS = (60, 300)
# A state showing a reply's bearing arrives within this, or the reply was coalesced away.
MATCH_SECONDS = 2.0

remote = Remote()
wire = Wire()


def polls_per_second(start, end):
    polls = [moment for moment, text in wire.sent(start) if text == "C" and moment <= end]
    return len(polls) / (end - start)


def bearing_changes(start, end):
    """(reply time, time of the next poll, bearing in whole degrees as the window shows it) of
    each AD reply that changed the bearing shown."""
    changes, last, waiting = [], None, None
    for moment, arrow, text in wire.lines(start):
        if moment > end:
            break
        if arrow == ">" and text == "C" and waiting:
            changes.append((waiting[0], moment, waiting[1]))
            waiting = None
        if arrow == "<" and text.startswith("AD="):
            bearing = round(bearing_of_ad(int(text[3:])))
            if bearing != last:
                waiting = (moment, bearing)
            last = bearing
    return changes


def latencies(changes, states):
    """For each change a watcher saw: (from the reply, from the next poll) in seconds."""
    found = []
    index = 0
    for replied, polled, bearing in changes:
        while index < len(states) and states[index][0] < replied:
            index += 1
        for arrived, state in states[index:]:
            if arrived > replied + MATCH_SECONDS:
                break
            if round(state["bearing"]) == bearing:
                found.append((arrived - replied, arrived - polled))
                break
    return found


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    wait_until(lambda: wire.bearing() and abs(remote.state()["bearing"] - wire.bearing()) < 1,
               30, "the program showing the unit's bearing")
    start = time.time()
    time.sleep(BASELINE_SECONDS)
    baseline = polls_per_second(start, time.time())

    watchers = [EventStream(remote) for _ in range(WATCHERS)]
    refused = [stream.status for stream in watchers if stream.status != 200]
    if refused:
        raise SystemExit(f"watchers refused: {refused[:5]}")
    session = remote.sign_in()
    watched = time.time()
    turn = 0
    while time.time() < watched + SECONDS:
        aim = AIMS[turn % len(AIMS)]
        reply = remote.command(session, "/api/turn", {"bearing": aim})
        if reply.status != 200:
            raise SystemExit(f"the operator's turn: {reply}")
        wait_until(lambda: abs(wire.bearing() - aim) < 8 or time.time() > watched + SECONDS,
                   SECONDS + 60, "the unit turning")
        turn += 1
    ended = time.time()
    remote.command(session, "/api/stop")
    during = polls_per_second(watched, ended)
    changes = bearing_changes(watched, ended)
    samples, rates = [], []
    for stream in watchers:
        with stream.lock:
            states = [entry for entry in stream.states if watched <= entry[0] <= ended + 1]
        samples += latencies(changes, states)
        rates.append(len([entry for entry in states if entry[0] <= ended]) / (ended - watched))
        stream.close()

    print(f"web remote: {WATCHERS} watchers, {ended - watched:.0f} s of turns "
          f"({turn} go-tos), {len(changes)} bearing changes on the wire")
    for name, column in (("AD reply", 0), ("window's next poll", 1)):
        values = [sample[column] for sample in samples]
        if values:
            print(f"  {name} to watcher: median {statistics.median(values) * 1000:.1f} ms, "
                  f"p99 {percentile(values, 0.99) * 1000:.1f} ms")
    print(f"  {len(samples)} receipts of {len(changes) * WATCHERS} changes x watchers "
          "(the rest coalesced)")
    print(f"  states a watcher got a second: median {statistics.median(rates):.1f}, "
          f"least {min(rates):.1f}")
    print(f"  window's polls a second: {baseline:.2f} alone, {during:.2f} while watched")


if __name__ == "__main__":
    main()
