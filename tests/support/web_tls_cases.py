"""The web remote over TLS with a certificate of the test's own, trusted as an operator trusts
the station's certificate: the page and the API over HTTPS, a session cookie marked Secure, no
Strict-Transport-Security (a station's certificate may well be self-signed), and the page in
Chromium, which trusts this certificate's key alone."""

import os

from web_browser import Browser
from web_remote import ANSWER_SECONDS, Remote, Wire, angle_between, expect, run_checks, wait_until

remote = Remote()
wire = Wire()


def served_over_tls():
    expect(remote.secure, f"not an https origin: {remote.url}")
    page = remote.request("GET", "/")
    expect(page.status == 200, f"the page over HTTPS: {page}")
    expect(page.header("Strict-Transport-Security") is None, "HSTS sent")
    reply = remote.request("POST", "/api/session", {"password": remote.password})
    expect(reply.status == 200, f"sign-in over HTTPS: {reply}")
    cookie = next(value for value in reply.all("Set-Cookie")
                  if value.startswith("quelvo_session="))
    attributes = {part.strip().split("=")[0].lower() for part in cookie.split(";")[1:]}
    expect({"secure", "httponly", "samesite", "path"} <= attributes, f"the cookie: {cookie}")
    expect(remote.state(remote.session_of(reply))["secure"] is True, "the state's secure")
    return cookie.split(";", 1)[1].strip()


def page_in_browser():
    browser = Browser(remote.url, pin=os.environ["QUELVO_WEB_PIN"])
    try:
        browser.load()
        browser.sign_in(remote.password)
        browser.button((remote.texts()["stop"],))
        wait_until(lambda: browser.bearing() is not None and
                   angle_between(browser.bearing(), wire.bearing()) <= 1.0, ANSWER_SECONDS,
                   "#bearing over HTTPS")
        cookie = browser.cookies()["quelvo_session"]
        expect(cookie["secure"] and cookie["httpOnly"], f"the browser's cookie: {cookie}")
        return f"bearing {browser.bearing()}"
    finally:
        browser.quit()


if __name__ == "__main__":
    wait_until(wire.bearing, 30, "the program polling the unit")
    run_checks("the web remote over TLS", [served_over_tls, page_in_browser])
