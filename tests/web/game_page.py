"""The game's page as a player's fingers meet it: taps on what is on screen, swipes over the
board, and what the game stored in the browser, read from IndexedDB itself."""

import os
import subprocess
import time

WIDTH, HEIGHT = 540, 960
MAIN_MENU, LEVEL_EDITOR, TEST_PLAY, RANDOM_USER_LEVEL, FIRST_LEVEL = 0, 1, 2, 3, 4
SWIPE = 60  # CSS pixels, as far as the desktop tests swipe
MOVES = {"u": (0, -SWIPE), "d": (0, SWIPE), "l": (-SWIPE, 0), "r": (SWIPE, 0)}

# Installed before the game's own scripts in every page: records what the game asks of the
# vibrator and the speakers, so that a test can see calls a headless browser cannot feel.
PROBE = """
window.glissadeProbe = {vibrations: [], sounds: 0};
navigator.vibrate = (pattern) => {
  glissadeProbe.vibrations.push(Array.isArray(pattern) ? pattern : [pattern]);
  return true;
};
const glissadeStartSource = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function (...args) {
  glissadeProbe.sounds += 1;
  return glissadeStartSource.apply(this, args);
};
"""


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def builtin_codes(path):
    with open(path) as f:
        return [line.split("#")[0].strip() for line in f if line.split("#")[0].strip()]


def solve(level_tool, code):
    answer = subprocess.run([level_tool, "solve", code], capture_output=True, text=True,
                            check=True).stdout.strip()
    return [token for token in answer.split(",") if token]


def start_server(cards_tool, web_dir, data_dir):
    """glissade-cards serving the page beside its API; the process and the page's address."""
    server = subprocess.Popen([cards_tool, "serve", "--data-dir", data_dir, "--web-root", web_dir],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline().strip()
    check(line.startswith("listening on http://127.0.0.1:"), f"the server said {line!r}")
    return server, line.split()[-1] + "/"


class GamePage:
    """One tab of the game at a phone's size, with the probe installed."""

    def __init__(self, page, scale=1):
        self.page = page
        page.set_phone_screen(WIDTH, HEIGHT, scale)
        page.call("Page.addScriptToEvaluateOnNewDocument", source=PROBE)

    def evaluate(self, expression):
        return self.page.evaluate(expression)

    def open(self, url):
        self.page.navigate(url)
        self.wait_until_drawing()

    def reload(self):
        """Loads the page again and waits for the new page's game to draw."""
        self.evaluate("window.glissadeBeforeReload = true")
        self.page.reload()
        self.page.wait_for("typeof glissadeBeforeReload === 'undefined'", timeout=30)
        self.wait_until_drawing()

    def wait_until_drawing(self, ticks=30):
        """Until the game has drawn and run a few frames (a page at rest draws none)."""
        self.page.wait_for("typeof glissade !== 'undefined' && glissade.frames > 0 && "
                           "glissade.ticks > %d" % ticks, timeout=60)

    def scene(self):
        return self.evaluate("glissade.scene")

    def wait_for_scene(self, index, timeout=20):
        self.page.wait_for(f"glissade.scene === {index}", timeout=timeout)

    def rect(self, name):
        """The named object's on-screen rectangle (x, y, width, height) in CSS pixels, or None."""
        rect = self.evaluate(f"glissade.rectOf({name!r})")
        return tuple(rect) if rect else None

    def wait_for_object(self, name, timeout=20):
        self.page.wait_for(
            f"glissade.rectOf({name!r})",
            timeout=timeout)

    def still_rect(self, name, timeout=10.0):
        """The named object's rectangle once it is on screen and has stopped moving, as a
        player waits for a panel to slide in before touching it."""
        deadline = time.monotonic() + timeout
        previous = None
        while True:
            rect = self.rect(name)
            if rect and rect == previous:
                return rect
            check(time.monotonic() < deadline, f"{name} is not on screen and still ({rect})")
            previous = rect
            time.sleep(0.1)

    def tap(self, name):
        """A finger on the middle of what the player sees as the named object."""
        x, y, width, height = self.still_rect(name)
        self.page.tap((x + width / 2, y + height / 2))

    def cube_resting(self):
        return self.evaluate("Module.ccall('glissade_cube_resting', 'number', [], [])") == 1

    def wait_for_rest(self, timeout=20):
        self.page.wait_for("Module.ccall('glissade_cube_resting', 'number', [], []) === 1",
                           timeout=timeout)

    def swipe(self, move, start=(WIDTH / 2, HEIGHT / 2)):
        dx, dy = MOVES[move]
        self.page.swipe(start, (start[0] + dx, start[1] + dy), steps=3)

    def cube_position(self):
        text = self.evaluate("Module.ccall('glissade_cube_position', 'string', [], [])")
        return tuple(float(v) for v in text.split(",")) if text else None

    def play(self, moves):
        """Swipes each move once the cube rests, as a player waits for the slide to end."""
        for move in moves:
            self.wait_for_rest()
            before = self.cube_position()
            self.swipe(move)
            # The cube has left its cell (a short slide may be over already), or the level is
            # over (the last move ends in the goal, which takes the cube).
            deadline = time.monotonic() + 5
            while self.cube_position() == before and self.cube_resting():
                check(time.monotonic() < deadline, f"the swipe {move!r} did not move the cube")
                time.sleep(0.02)

    def stored(self, key):
        """The value the game stored under key: an int, a float, a string, or None."""
        return self.evaluate("""new Promise((done) => {
            const open = indexedDB.open('glissade');
            open.onsuccess = () => {
                const get = open.result.transaction('prefs').objectStore('prefs')
                    .get(new TextEncoder().encode(%r).buffer);
                get.onsuccess = () => {
                    open.result.close();
                    if (!get.result) return done(null);
                    const bytes = new Uint8Array(get.result);
                    const view = new DataView(bytes.buffer, bytes.byteOffset);
                    const kind = String.fromCharCode(bytes[0]);
                    done(kind === 'i' ? view.getInt32(1, true)
                         : kind === 'f' ? view.getFloat32(1, true)
                         : kind === 's' ? new TextDecoder().decode(bytes.subarray(1)) : null);
                };
            };
        })""" % key)

    def stored_soon(self, key, expected, timeout=5.0):
        """The value under key once it is `expected`, or what it is when the time is up: a tap
        takes effect in a frame after the touch ends."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.stored(key)
            if value == expected or time.monotonic() > deadline:
                return value
            time.sleep(0.05)

    def probe(self):
        return self.evaluate("glissadeProbe")

    def screenshot(self, out, name):
        path = os.path.join(out, name)
        self.page.screenshot(path)
        return path
