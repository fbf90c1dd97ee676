"""Headless Chromium driven over the DevTools protocol: pages, script, touch and screenshots.

Chromium runs with WebGL 2 on its software renderer, with a fresh profile of its own, and
without any of its background network traffic.
"""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket


class BrowserError(RuntimeError):
    pass


class Page:
    """One tab, spoken to over its own DevTools connection."""

    def __init__(self, target):
        self.target_id = target["id"]
        self._ws = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=60,
                                               suppress_origin=True)
        self._next_id = 0
        self.console = []  # every console line and uncaught exception, in order
        self.call("Runtime.enable")
        self.call("Page.enable")

    def close(self):
        self._ws.close()

    def call(self, method, **params):
        self._next_id += 1
        message_id = self._next_id
        self._ws.send(json.dumps({"id": message_id, "method": method, "params": params}))
        while True:
            message = json.loads(self._ws.recv())
            if message.get("id") == message_id:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})
            self._note(message)

    def _note(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                         for a in params.get("args", [])))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            self.console.append("uncaught: " + details.get("exception", {}).get(
                "description", details.get("text", "")))

    def evaluate(self, expression):
        """The value of a script expression in the page (promises are awaited)."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails'].get('text')} "
                               f"{result['exceptionDetails'].get('exception', {}).get('description', '')}")
        return result.get("result", {}).get("value")

    def wait_for(self, expression, timeout=30.0, interval=0.05):
        """Polls a script expression until it is truthy; its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise BrowserError(f"timed out waiting for {expression}; console: "
                                   + " | ".join(self.console[-10:]))
            time.sleep(interval)

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def set_phone_screen(self, width, height, scale=1):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def touch(self, kind, points):
        """One touch event; points are (x, y) in CSS pixels, one per finger."""
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)])

    def swipe(self, start, end, steps=6, step_seconds=0.016):
        """One finger pressed at start, moved to end over a few frames, and lifted."""
        self.touch("touchStart", [start])
        for step in range(1, steps + 1):
            time.sleep(step_seconds)
            t = step / steps
            self.touch("touchMove", [(start[0] + (end[0] - start[0]) * t,
                                      start[1] + (end[1] - start[1]) * t)])
        time.sleep(step_seconds)
        self.touch("touchEnd", [])

    def tap(self, point):
        self.touch("touchStart", [point])
        time.sleep(0.05)
        self.touch("touchEnd", [])

    def key(self, kind, key, repeat=False):
        """One key event ("keyDown" or "keyUp"): a key that types itself, such as "=", or a
        named one, such as "Backspace"."""
        text = key if kind == "keyDown" and len(key) == 1 else ""
        self.call("Input.dispatchKeyEvent", type=kind, key=key, text=text, autoRepeat=repeat)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))


class Browser:
    """A headless Chromium with a fresh profile, removed when closed."""

    def __init__(self, width=540, height=960):
        self._profile = tempfile.mkdtemp(prefix="glissade-chromium-")
        arguments = [
            shutil.which("chromium") or "chromium",
            "--headless=new",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--no-first-run", "--no-default-browser-check",
            "--disable-features=Translate,MediaRouter",
            f"--user-data-dir={self._profile}",
            "--remote-debugging-port=0",
            f"--window-size={width},{height}",
            "about:blank",
        ]
        # Chromium's sandbox cannot start as root; an ordinary user keeps it.
        if os.geteuid() == 0:
            arguments.insert(2, "--no-sandbox")
        self._process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        self._port = self._read_port()
        self.pages = []

    def _read_port(self):
        port_file = os.path.join(self._profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self._process.poll() is not None:
                raise BrowserError("chromium exited at start")
            try:
                with open(port_file) as f:
                    return int(f.readline())
            except (FileNotFoundError, ValueError):
                time.sleep(0.05)
        raise BrowserError("chromium did not open its DevTools port")

    def _targets(self):  # the open tabs and workers
        with urllib.request.urlopen(f"http://127.0.0.1:{self._port}/json/list") as reply:
            return json.load(reply)

    def first_page(self):
        target = next(t for t in self._targets() if t["type"] == "page")
        page = Page(target)
        self.pages.append(page)
        return page

    def new_page(self, url="about:blank"):
        request = urllib.request.Request(
            f"http://127.0.0.1:{self._port}/json/new?{url}", method="PUT")
        with urllib.request.urlopen(request) as reply:
            target = json.load(reply)
        page = Page(target)
        self.pages.append(page)
        return page

    def close_page(self, page):
        page.close()
        self.pages.remove(page)
        urllib.request.urlopen(f"http://127.0.0.1:{self._port}/json/close/{page.target_id}").close()

    def close(self):
        for page in self.pages:
            page.close()
        self._process.terminate()
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        shutil.rmtree(self._profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
