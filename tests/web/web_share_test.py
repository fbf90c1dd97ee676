"""Shared levels in the web build, in headless Chromium, played by touch.

Serves the page with glissade-cards serve --web-root (so the page's card service is its own
origin) and checks: the page joins its service (an upload pass, never the service's key, and
no address names it); Community opens a level of the service's play list; a level test-played
in the editor is uploaded to the upload list; its "Copy link" copies the page's address with
#level= and the code, and that link opens the level, which is then won by touch; a copy of the
page on another web server draws levels from the service its glissade-config.json names.
Screenshots land in the output folder.
"""

import argparse
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from game_page import (HEIGHT, LEVEL_EDITOR, RANDOM_USER_LEVEL, TEST_PLAY, WIDTH, Failure,  # noqa: E402
                       GamePage, check, start_server)

ROW4 = 48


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


def wait_for_shared_levels(game):
    game.page.wait_for("glissade.sharedLevels === true", timeout=20)


def store(game, strings, ints):
    """Writes saves as the game does, for the next load of the page to read."""
    game.evaluate("""new Promise((done) => {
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


def record_clipboard(game):
    """What the game puts on the clipboard lands in glissadeCopied."""
    game.evaluate("""(() => {
        window.glissadeCopied = null;
        const record = (text) => { window.glissadeCopied = text; return Promise.resolve(); };
        Object.defineProperty(navigator, 'clipboard', {value: {writeText: record},
                                                       configurable: true});
        return true;
    })()""")


def test_community_opens_a_level_of_the_play_list(game, address, lists, out):
    wait_for_shared_levels(game)
    # The queue prepares a level as soon as the service answers.
    deadline = time.monotonic() + 20
    while not game.stored("NextLevel") and time.monotonic() < deadline:
        time.sleep(0.1)
    prepared = game.stored("NextLevel")
    check(prepared in card_names(address, lists["play"]),
          "the prepared level is not a card of the play list")
    game.tap("UserLevelButton")
    game.wait_for_scene(RANDOM_USER_LEVEL)
    check(game.stored("RandomSeed") == prepared, "Community did not open the prepared level")
    game.wait_for_rest()
    time.sleep(1)
    game.screenshot(out, "web_community_level.png")


def test_an_upload_lands_and_its_link_opens_the_level(chromium, game, address, lists, out):
    code = one_swipe_level()
    store(game, {"Seed": code}, {"CoinWallet": 30})
    game.open(address)
    wait_for_shared_levels(game)
    record_clipboard(game)
    game.tap("EditorButton")
    game.wait_for_scene(LEVEL_EDITOR)
    game.tap("TestPlayButton")
    game.wait_for_scene(TEST_PLAY)
    game.play("r")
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
    # Addresses end up in caches and server logs: the pass travels in the card's form only.
    addresses = game.page.evaluate("performance.getEntriesByType('resource').map(e => e.name)")
    named = [a for a in addresses if "key=" in a or "token=" in a]
    check(not named, f"an address named the upload pass: {named}")
    game.screenshot(out, "web_test_play_shared.png")

    tab = GamePage(chromium.new_page("about:blank"))
    tab.open(link)
    tab.wait_for_scene(RANDOM_USER_LEVEL)
    tab.play("r")
    tab.wait_for_object("VictoryPanel")
    tab.screenshot(out, "web_copied_link_won.png")
    chromium.close_page(tab.page)


def serve_static_copy(web_dir, copy):
    """A copy of the page on a plain web server of its own; the server and the page's address."""
    shutil.copytree(web_dir, copy)
    handler = functools.partial(QuietHandler, directory=copy)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


# The browser, not the service, enforces the cross-origin rules, so only a page from another
# origin shows that the service's replies let it in.
def test_a_static_copy_elsewhere_uses_the_service_its_config_names(chromium, s):
    data_dir = os.path.join(s["folder"], "elsewhere-cards")
    copy = os.path.join(s["folder"], "static")
    static, page_address = serve_static_copy(s["web_dir"], copy)
    service = subprocess.Popen([s["cards_tool"], "serve", "--data-dir", data_dir,
                                "--page-origin", page_address.rstrip("/")],
                               stdout=subprocess.PIPE, text=True)
    try:
        line = service.stdout.readline().strip()
        check(line.startswith("listening on http://127.0.0.1:"), f"the service said {line!r}")
        with open(os.path.join(copy, "glissade-config.json"), "w") as config:
            json.dump({"cardService": line.split()[-1]}, config)
        lists = read_lists(s["cards_tool"], data_dir)
        tab = GamePage(chromium.new_page("about:blank"))
        tab.open(page_address)
        wait_for_shared_levels(tab)
        deadline = time.monotonic() + 20
        while not tab.stored("NextLevel") and time.monotonic() < deadline:
            time.sleep(0.1)
        check(tab.stored("NextLevel") in card_names(line.split()[-1] + "/", lists["play"]),
              "the page on another origin did not draw a level from the service")
        chromium.close_page(tab.page)
    finally:
        service.terminate()
        service.wait()
        static.shutdown()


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
                game = GamePage(chromium.first_page())
                game.open(address)
                steps = [
                    ("Community opens a level of the play list",
                     lambda: test_community_opens_a_level_of_the_play_list(
                         game, address, lists, args.out)),
                    ("a test play's upload lands in the upload list; its link opens the level",
                     lambda: test_an_upload_lands_and_its_link_opens_the_level(
                         chromium, game, address, lists, args.out)),
                    ("a static copy on another origin uses the service its config names",
                     lambda: test_a_static_copy_elsewhere_uses_the_service_its_config_names(
                         chromium, {"folder": data_dir, "web_dir": args.web_dir,
                                    "cards_tool": cards_tool})),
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
