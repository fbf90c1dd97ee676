"""Shared levels in the web build, in headless Chromium, played by touch.

Serves the page with glissade-cards serve --web-root (so the page's card service is its own
origin) and checks: the page joins its service (an upload pass, never the service's key);
Community opens a level of the service's play list; a level test-played in the editor is
uploaded to the upload list; its "Copy link" copies the page's address with #level= and the
code, and that link opens the level, which is then won by touch. Screenshots land in the
output folder.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

WIDTH, HEIGHT = 540, 960
MAIN_MENU, LEVEL_EDITOR, TEST_PLAY, RANDOM_USER_LEVEL = 0, 1, 2, 3
SWIPE = 60
ROW4 = 48


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def one_swipe_level():
    """The cube, five coins, the goal and a wall in a row: one swipe right wins it."""
    code = ["0"] * 408
    code[ROW4] = "1"
    for column in range(1, 6):
        code[ROW4 + column] = "3"
    code[ROW4 + 6] = "2"
    code[ROW4 + 7] = "4"
    return "".join(code)


def card_names(address, list_id):
    with urllib.request.urlopen(f"{address}1/lists/{list_id}/cards") as reply:
        return [card["name"] for card in json.load(reply)]


class Game:
    """One tab of the game, read and driven as its player sees it."""

    def __init__(self, page):
        self.page = page
        page.set_phone_screen(WIDTH, HEIGHT)

    def open(self, url):
        self.page.navigate(url)
        self.page.wait_for("typeof glissade !== 'undefined' && glissade.frames > 30", timeout=60)

    def scene(self):
        return self.page.evaluate("glissade.scene")

    def wait_for_scene(self, index):
        self.page.wait_for(f"glissade.scene === {index}", timeout=20)

    def wait_for_shared_levels(self):
        self.page.wait_for("glissade.sharedLevels === true", timeout=20)

    def centre(self, name):
        text = self.page.evaluate(
            f"Module.ccall('glissade_page_rect', 'string', ['string'], [{name!r}])")
        check(text, f"{name} is not on screen")
        x, y, w, h = (float(v) for v in text.split(","))
        return x + w / 2, y + h / 2

    def wait_for_object(self, name):
        self.page.wait_for(
            f"Module.ccall('glissade_page_rect', 'string', ['string'], [{name!r}]) !== ''",
            timeout=20)

    def tap(self, name):
        self.page.tap(self.centre(name))

    def swipe(self, move):
        dx, dy = {"u": (0, -SWIPE), "d": (0, SWIPE), "l": (-SWIPE, 0), "r": (SWIPE, 0)}[move]
        start = (WIDTH / 2, HEIGHT / 2)
        self.page.swipe(start, (start[0] + dx, start[1] + dy))

    def wait_for_rest(self):
        self.page.wait_for("Module.ccall('glissade_cube_resting', 'number', [], []) === 1",
                           timeout=20)

    def stored_string(self, key):
        """The string the game stored under key, read from IndexedDB itself."""
        return self.page.evaluate("""new Promise((done) => {
            const open = indexedDB.open('glissade');
            open.onsuccess = () => {
                const get = open.result.transaction('prefs').objectStore('prefs')
                    .get(new TextEncoder().encode(%r).buffer);
                get.onsuccess = () => {
                    const bytes = get.result ? new Uint8Array(get.result) : null;
                    open.result.close();
                    done(bytes && bytes[0] === 115
                         ? new TextDecoder().decode(bytes.subarray(1)) : null);
                };
            };
        })""" % key)

    def store(self, strings, ints):
        """Writes saves as the game does, for the next load of the page to read."""
        self.page.evaluate("""new Promise((done) => {
            const strings = %s, ints = %s;
            const open = indexedDB.open('glissade');
            open.onsuccess = () => {
                const transaction = open.result.transaction('prefs', 'readwrite');
                const prefs = transaction.objectStore('prefs');
                const key = (name) => new TextEncoder().encode(name).buffer;
                for (const [name, text] of Object.entries(strings)) {
                    const body = new TextEncoder().encode(text);
                    const record = new Uint8Array(body.length + 1);
                    record[0] = 115;
                    record.set(body, 1);
                    prefs.put(record.buffer, key(name));
                }
                for (const [name, value] of Object.entries(ints)) {
                    const record = new Uint8Array(5);
                    record[0] = 105;
                    new DataView(record.buffer).setInt32(1, value, true);
                    prefs.put(record.buffer, key(name));
                }
                transaction.oncomplete = () => { open.result.close(); done(true); };
            };
        })""" % (json.dumps(strings), json.dumps(ints)))

    def record_clipboard(self):
        """What the game puts on the clipboard lands in glissadeCopied."""
        self.page.evaluate("""(() => {
            window.glissadeCopied = null;
            const record = (text) => { window.glissadeCopied = text; return Promise.resolve(); };
            Object.defineProperty(navigator, 'clipboard', {value: {writeText: record},
                                                           configurable: true});
            return true;
        })()""")


def test_community_opens_a_level_of_the_play_list(game, address, lists, out):
    game.wait_for_shared_levels()
    # The queue prepares a level as soon as the service answers.
    deadline = time.monotonic() + 20
    while not game.stored_string("NextLevel") and time.monotonic() < deadline:
        time.sleep(0.1)
    prepared = game.stored_string("NextLevel")
    check(prepared in card_names(address, lists["play"]),
          "the prepared level is not a card of the play list")
    time.sleep(3)  # the menu's drop-in animation settles
    game.tap("UserLevelButton")
    game.wait_for_scene(RANDOM_USER_LEVEL)
    check(game.stored_string("RandomSeed") == prepared, "Community did not open the prepared level")
    game.wait_for_rest()
    time.sleep(1)
    game.page.screenshot(os.path.join(out, "web_community_level.png"))


def test_an_upload_lands_and_its_link_opens_the_level(chromium, game, address, lists, out):
    code = one_swipe_level()
    game.store({"Seed": code}, {"CoinWallet": 30})
    game.open(address)
    game.wait_for_shared_levels()
    game.record_clipboard()
    time.sleep(3)
    game.tap("EditorButton")
    game.wait_for_scene(LEVEL_EDITOR)
    time.sleep(2)  # the editor's board drops in
    game.tap("TestPlayButton")
    game.wait_for_scene(TEST_PLAY)
    game.wait_for_rest()
    time.sleep(1)
    game.swipe("r")
    game.wait_for_object("PayCoinsButton")
    time.sleep(1.5)  # the victory panel settles
    game.tap("CopyLinkButton")
    game.page.wait_for("window.glissadeCopied !== null", timeout=10)
    link = game.page.evaluate("window.glissadeCopied")
    check(link == address + "#level=" + code, f"Copy link copied {link!r}")
    game.tap("PayCoinsButton")
    deadline = time.monotonic() + 20
    while code not in card_names(address, lists["upload"]) and time.monotonic() < deadline:
        time.sleep(0.2)
    check(code in card_names(address, lists["upload"]), "the upload did not reach the upload list")
    check(code not in card_names(address, lists["play"]), "the upload went to the play list")
    game.page.screenshot(os.path.join(out, "web_test_play_shared.png"))

    tab = Game(chromium.new_page("about:blank"))
    tab.open(link)
    tab.wait_for_scene(RANDOM_USER_LEVEL)
    tab.wait_for_rest()
    time.sleep(1)
    tab.swipe("r")
    tab.page.wait_for("Module.ccall('glissade_page_rect', 'string', ['string'], "
                      "['VictoryPanel']) !== ''", timeout=20)
    tab.page.screenshot(os.path.join(out, "web_copied_link_won.png"))
    chromium.close_page(tab.page)


def start_server(cards_tool, web_dir, data_dir):
    server = subprocess.Popen([cards_tool, "serve", "--data-dir", data_dir, "--web-root", web_dir],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline().strip()
    check(line.startswith("listening on http://127.0.0.1:"), f"the server said {line!r}")
    return server, line.split()[-1] + "/"


def read_lists(cards_tool, data_dir):
    text = subprocess.run([cards_tool, "lists", "--data-dir", data_dir], capture_output=True,
                          text=True, check=True).stdout
    return dict(line.split() for line in text.splitlines())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--web-dir", required=True)
    parser.add_argument("--bin-dir", required=True, help="the desktop build's bin/")
    parser.add_argument("--out", required=True, help="folder for the screenshots")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    cards_tool = os.path.join(args.bin_dir, "glissade-cards")
    failed = 0
    with tempfile.TemporaryDirectory(prefix="glissade-web-share-") as data_dir:
        server, address = start_server(cards_tool, args.web_dir, data_dir)
        try:
            lists = read_lists(cards_tool, data_dir)
            with browser.Browser(WIDTH, HEIGHT) as chromium:
                game = Game(chromium.first_page())
                game.open(address)
                steps = [
                    ("Community opens a level of the play list",
                     lambda: test_community_opens_a_level_of_the_play_list(
                         game, address, lists, args.out)),
                    ("a test play's upload lands in the upload list; its link opens the level",
                     lambda: test_an_upload_lands_and_its_link_opens_the_level(
                         chromium, game, address, lists, args.out)),
                ]
                for name, step in steps:
                    started = time.monotonic()
                    try:
                        step()
                        print(f"web: ok    {name} ({time.monotonic() - started:.1f} s)")
                    except (Failure, browser.BrowserError) as failure:
                        failed += 1
                        print(f"web: FAIL  {name}: {failure}")
                        print("      console: " + " | ".join(game.page.console[-8:]))
        finally:
            server.terminate()
            server.wait()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
