"""The page in Debian's headless Chromium through its chromedriver, as an operator or a visitor
sees it: controls found by their role and accessible name, #map and #bearing by id. Nothing is
downloaded: the driver's path is given, so Selenium never looks for one of its own."""

import math
import os
import re
import shutil
import signal
import tempfile

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from web_remote import ANSWER_SECONDS, CheckFailed, expect, wait_until

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def descendants(pid):
    """The processes pid started, and theirs, from /proc."""
    found = []
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/children") as children:
                for child in map(int, children.read().split()):
                    found += [child] + descendants(child)
        except OSError:
            pass  # gone meanwhile
    return found


class Browser:
    """One browser with a profile of its own: one person at the page."""

    def __init__(self, url, pin=None):
        self.url = url
        self.profile = tempfile.mkdtemp(prefix="quelvo-chromium.")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", "--no-first-run",
                         "--window-size=1000,900", f"--user-data-dir={self.profile}"):
            options.add_argument(argument)
        if pin:
            # The server's key alone is trusted (its SHA-256 pin), as an operator's browser
            # that was told to trust the station's own certificate.
            options.add_argument(f"--ignore-certificate-errors-spki-list={pin}")
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.set_script_timeout(ANSWER_SECONDS)
        self.open = True

    def quit(self):
        if self.open:
            self.open = False
            try:
                self.driver.quit()
            except WebDriverException:
                pass  # a crashed browser's driver ends all the same
            finally:
                shutil.rmtree(self.profile, ignore_errors=True)

    def crash(self):
        """The browser ended outright, as a crash or a pulled plug would end it: every one of
        its processes frozen at once, then killed, so that its page sends nothing more. Then
        its driver is ended."""
        processes = descendants(self.driver.service.process.pid)
        for pid in processes:
            os.kill(pid, signal.SIGSTOP)
        for pid in processes:
            os.kill(pid, signal.SIGKILL)
        self.quit()

    def load(self):
        self.driver.get(self.url + "/")
        wait_until(lambda: self.bearing() is not None or self.password_field(),
                   ANSWER_SECONDS * 2, "the page showing a bearing or the sign-in")

    def visible(self, element):
        try:
            return element.is_displayed()
        except WebDriverException:
            return False

    def buttons(self):
        found = []
        for element in self.driver.find_elements(By.CSS_SELECTOR, "button, [role=button]"):
            if self.visible(element):
                try:
                    found.append((element.accessible_name.strip(), element))
                except WebDriverException:
                    continue
        return found

    def button(self, names, seconds=ANSWER_SECONDS):
        """The visible, enabled button named one of names."""
        def find():
            return next((element for name, element in self.buttons()
                         if name in names and element.is_enabled()), None)
        try:
            return wait_until(find, seconds, f"a button named {names}")
        except CheckFailed:
            shown = [name for name, _ in self.buttons()]
            raise CheckFailed(f"no button named {names}; the page shows {shown}")

    def has_button(self, names):
        return any(name in names and element.is_enabled() for name, element in self.buttons())

    def password_field(self):
        fields = [field for field in
                  self.driver.find_elements(By.CSS_SELECTOR, "input[type=password]")
                  if self.visible(field)]
        return fields[0] if fields else None

    def sign_in(self, password):
        field = wait_until(self.password_field, ANSWER_SECONDS, "the password field")
        expect(field.accessible_name.strip(), "the password field has no label")
        field.clear()
        field.send_keys(password + "\n")
        wait_until(lambda: not self.password_field(), ANSWER_SECONDS, "signed in")

    def bearing(self):
        """The bearing #bearing shows, None while it shows none."""
        try:
            text = self.driver.find_element(By.ID, "bearing").text
        except WebDriverException:
            return None
        match = re.search(r"-?\d+(\.\d+)?", text)
        return float(match.group()) if match else None

    def status(self):
        return " ".join(element.text for element in
                        self.driver.find_elements(By.CSS_SELECTOR, "[role=status]"))

    def text(self):
        return self.driver.find_element(By.TAG_NAME, "body").text

    def needle_angles(self):
        """The angles by which the visible elements on #map are rotated: the needle's is the
        bearing."""
        transforms = self.driver.execute_script(
            """return Array.from(document.querySelectorAll('#map [transform]'))
                .filter((element) => getComputedStyle(element).visibility === 'visible')
                .map((element) => element.getAttribute('transform'));""")
        return [float(match) for transform in transforms
                for match in re.findall(r"rotate\(\s*(-?[\d.]+)", transform)]

    def map_point(self, bearing, share=0.3):
        """Offsets from the centre of #map, the station, of a point at bearing (north up)."""
        box = self.driver.find_element(By.ID, "map").rect
        radius = share * min(box["width"], box["height"])
        return (round(radius * math.sin(math.radians(bearing))),
                round(-radius * math.cos(math.radians(bearing))))

    def tap_map(self, bearing):
        dx, dy = self.map_point(bearing)
        element = self.driver.find_element(By.ID, "map")
        ActionChains(self.driver).move_to_element_with_offset(element, dx, dy).click().perform()

    def hold(self, element):
        ActionChains(self.driver).click_and_hold(element).perform()

    def fetch(self, method, path, body=None, headers=None):
        """A request made by the page's own context (its cookies, its origin): the status."""
        return self.driver.execute_async_script(
            """const [method, path, body, headers, done] = arguments;
            const init = {method, headers: Object.assign(
                {"Content-Type": "application/json"}, headers || {})};
            if (body !== null) init.body = JSON.stringify(body);
            fetch(path, init).then(r => done(r.status), e => done(String(e)));""",
            method, path, body, headers)

    def cookies(self):
        return {cookie["name"]: cookie for cookie in self.driver.get_cookies()}

