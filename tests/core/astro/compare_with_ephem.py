#!/usr/bin/python3
"""Holds core/astro against an independent ephemeris, PyEphem (Debian's python3-ephem).

For a table of stations and dates, astro_values (our code) and ephem compute:
  - the Sun's and the Moon's apparent topocentric azimuth and elevation through a standard
    atmosphere (1013.25 hPa, 15 C), compared where the body stands between 5 and 85 degrees
    up: lower, the two programs' models of refraction differ more than their ephemerides;
    higher, the azimuth means little. They must agree within 0.05 degrees for the Sun and
    0.1 for the Moon (an arc on the sky: the azimuth's difference times the cosine of the
    elevation), and their distances from the station within 1000 km and 100 km;
  - the next rise and set within 48 hours: the upper limb on the horizon with the 34' of
    refraction there (for ephem no air and a horizon 34' down). Each must be found by both or
    by neither, and agree within two minutes;
  - the subsolar point, from ephem's geocentric apparent place of the Sun and the apparent
    sidereal time at Greenwich, within 0.05 degrees.

Usage: compare_with_ephem.py ASTRO_VALUES
"""

import math
import subprocess
import sys

import ephem

STATIONS = {
    # name: latitude, longitude, height (m)
    "Tokyo": (35.6895, 139.6917, 40),
    "London": (51.5074, -0.1278, 11),
    "Sydney": (-33.8688, 151.2093, 58),
    "Quito": (-0.1807, -78.4678, 2850),
    "Longyearbyen": (78.2232, 15.6267, 10),
}
DATES = [
    "2000-01-01 12:00:00",
    # Either side of the leap second at the end of 2016.
    "2016-12-31 23:59:59",
    "2017-01-01 00:00:00",
    "2021-12-21 06:00:00",
    "2024-03-20 03:06:00",
    "2025-06-21 18:00:00",
    "2031-09-10 09:30:00",
]
HOURS = range(0, 24, 3)
BODIES = {"sun": ephem.Sun, "moon": ephem.Moon}
POSITION_TOLERANCE = {"sun": 0.05, "moon": 0.1}
DISTANCE_TOLERANCE_KM = {"sun": 1000, "moon": 100}
AU_KM = 149597870.7
RISE_SET_TOLERANCE_S = 120
SUBSOLAR_TOLERANCE = 0.05
SEARCH_SPAN_S = 48 * 3600
UNIX_EPOCH = ephem.Date("1970/1/1")


def unix(date):
    return round((float(date) - float(UNIX_EPOCH)) * 86400, 3)


def to_ephem(seconds):
    return ephem.Date(float(UNIX_EPOCH) + seconds / 86400)


def observer(station, seconds, refracting):
    lat, lon, height = STATIONS[station]
    o = ephem.Observer()
    o.lat, o.lon, o.elevation = math.radians(lat), math.radians(lon), height
    o.date = to_ephem(seconds)
    o.epoch = o.date
    o.temp = 15
    o.pressure = 1013.25 if refracting else 0
    return o


def ephem_crossing(station, body, seconds, rising):
    """ephem's first rise (or set) within the span, or None; ephem looks along one circuit of
    the sky at a time and says so when the body does not cross in it."""
    o = observer(station, seconds, refracting=False)
    o.horizon = "-0:34"
    target = BODIES[body]()
    end = seconds + SEARCH_SPAN_S
    start = seconds
    while start < end:
        o.date = to_ephem(start)
        try:
            found = unix((o.next_rising if rising else o.next_setting)(target))
            return found if found < end else None
        except ephem.CircumpolarError:
            o.date = to_ephem(start)
            start = unix(o.next_antitransit(target)) + 60
    return None


def ours(tool, requests):
    result = subprocess.run([tool], input="".join(line + "\n" for line in requests),
                            capture_output=True, text=True, check=True)
    answers = [line.split() for line in result.stdout.splitlines()]
    if len(answers) != len(requests):
        sys.exit(f"{tool} answered {len(answers)} of {len(requests)} requests")
    return answers


def main():
    tool = sys.argv[1]
    starts = [unix(ephem.Date(d.replace("-", "/"))) for d in DATES]
    instants = [s + h * 3600 for s in starts for h in HOURS]
    failures = []

    cases = [(station, body, t) for station in STATIONS for body in BODIES for t in instants]
    requests = [f"position {body} {' '.join(map(str, STATIONS[station]))} {int(t)}"
                for station, body, t in cases]
    compared = 0
    for (station, body, t), (az, el, km) in zip(cases, ours(tool, requests)):
        target = BODIES[body]()
        target.compute(observer(station, t, refracting=True))
        their_az, their_el = math.degrees(target.az), math.degrees(target.alt)
        if not 5 < their_el < 85:
            continue
        compared += 1
        az_diff = (float(az) - their_az + 180) % 360 - 180
        arc = math.hypot(az_diff * math.cos(math.radians(their_el)), float(el) - their_el)
        # ephem's distance from the Earth is from the observer when it has one.
        their_km = target.earth_distance * AU_KM
        if (arc > POSITION_TOLERANCE[body]
                or abs(float(km) - their_km) > DISTANCE_TOLERANCE_KM[body]):
            failures.append(f"{body} from {station} at {to_ephem(t)}: ours az {az} el {el} "
                            f"{km} km, ephem az {their_az:.4f} el {their_el:.4f} "
                            f"{their_km:.0f} km ({arc:.3f} apart)")

    cases = [(station, body, t) for station in STATIONS for body in BODIES for t in starts]
    requests = [f"riseset {body} {' '.join(map(str, STATIONS[station]))} {int(t)}"
                for station, body, t in cases]
    for (station, body, t), times in zip(cases, ours(tool, requests)):
        for what, mine in zip(("rise", "set"), times):
            theirs = ephem_crossing(station, body, t, rising=what == "rise")
            mine = None if mine == "none" else float(mine)
            if (mine is None) != (theirs is None) or (
                    mine is not None and abs(mine - theirs) > RISE_SET_TOLERANCE_S):
                failures.append(f"{body} {what} at {station} after {to_ephem(t)}: ours "
                                f"{mine and to_ephem(mine)}, ephem {theirs and to_ephem(theirs)}")

    requests = [f"subsolar {int(t)}" for t in instants]
    greenwich = ephem.Observer()
    greenwich.pressure = 0
    for t, (lat, lon) in zip(instants, ours(tool, requests)):
        greenwich.date = greenwich.epoch = to_ephem(t)
        sun = ephem.Sun(greenwich)
        their_lat = math.degrees(sun.g_dec)
        their_lon = (math.degrees(sun.g_ra - greenwich.sidereal_time()) + 180) % 360 - 180
        lon_diff = (float(lon) - their_lon + 180) % 360 - 180
        arc = math.hypot(lon_diff * math.cos(math.radians(their_lat)), float(lat) - their_lat)
        if arc > SUBSOLAR_TOLERANCE:
            failures.append(f"subsolar point at {to_ephem(t)}: ours {lat} {lon}, "
                            f"ephem {their_lat:.4f} {their_lon:.4f}")

    for failure in failures:
        print(failure)
    print(f"{compared} positions, {len(starts) * len(STATIONS) * len(BODIES)} rise and set "
          f"searches and {len(instants)} subsolar points compared; {len(failures)} disagree")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
