"""The web build in headless Chromium, played by touch as a phone's player would, in one browser.

Serves the built page with glissade-cards serve --web-root, opens it at 540x960, and goes through
the game as a player does: the menu and a level in the desktop's colours; sound that waits for
the first touch; built-in levels won by touch through the victory panel, each win stored, with
the coins' vibrations reaching navigator.vibrate; the pause menu's sound switch; progress kept
over a reload; a second tab of the game beside the first; share links good and bad; the editor's
two-finger zoom and pan; the day's level from its link and the endless climb; and last, the page
starting again with the server gone. Screenshots land in the output folder for a person to look
at.

It plays the first four built-in levels, or all of them with --all-levels.
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import builtin_levels  # noqa: E402
import editor_steps  # noqa: E402
import generated_steps  # noqa: E402
import page_steps  # noqa: E402
import phone_steps  # noqa: E402
import saves_steps  # noqa: E402
import transfer_steps  # noqa: E402
import shop_steps  # noqa: E402
from game_page import (FIRST_LEVEL, LEVEL_EDITOR, MAIN_MENU, RANDOM_USER_LEVEL, WIDTH, Failure,  # noqa: E402
                       GamePage, builtin_codes, check, solve, start_server)

import png  # noqa: E402

# Enough for every step between (the shop needs their coins), few enough for a quick run.
LEVELS_PLAYED = 4


@dataclass
class Session:
    """What every step may use: the browser, the first tab, the server and the tools."""
    chromium: browser.Browser
    game: GamePage
    address: str
    bin_dir: str
    codes: list
    out: str
    data_dir: str
    server: object
    levels_played: int
    web_dir: str

    def tool(self, name):
        return os.path.join(self.bin_dir, name)

    def open_tab(self, url):
        tab = GamePage(self.chromium.new_page("about:blank"))
        tab.open(url)
        return tab

    def close_tab(self, tab):
        self.chromium.close_page(tab.page)
        self.game.page.call("Page.bringToFront")


def desktop_screenshot(s, scene, name):
    path = os.path.join(s.out, name)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    subprocess.run([s.tool("glissade"), "--data-dir", os.path.join(s.data_dir, "desktop"),
                    "--scene", str(scene), "--size", "540x960", "--frames", "240",
                    "--screenshot", path], env=env, check=True, stderr=subprocess.DEVNULL)
    return png.read_png(path)


def check_colours(s, web_name, scene, desktop_name, what):
    desktop = desktop_screenshot(s, scene, desktop_name)
    agreement = png.shared_colours(png.read_png(os.path.join(s.out, web_name)), desktop)
    check(agreement > 0.8, f"{what}'s colours agree with the desktop's by {agreement:.2f} only")


def test_menu_draws_the_desktop_colours(s):
    check(s.game.scene() == MAIN_MENU, f"the page opened scene {s.game.scene()}")
    time.sleep(3)  # the menu's drop-in animation settles
    s.game.screenshot(s.out, "web_menu.png")
    check_colours(s, "web_menu.png", MAIN_MENU, "desktop_menu.png", "the menu")


def test_sound_waits_for_the_first_touch(s):
    # Browsers keep Web Audio silent until the player touches the page, so it opens then.
    check(s.game.evaluate("glissadeSound.context") is None, "sound opened before any touch")
    check(s.game.stored("Level") in (None, FIRST_LEVEL), "a fresh browser already has progress")
    s.game.tap("PlayButton")
    s.game.wait_for_scene(FIRST_LEVEL)
    s.game.page.wait_for("glissadeSound.context.state === 'running'", timeout=5)


def test_the_first_level_is_won_by_touch(s):
    s.game.wait_for_rest()
    time.sleep(1.5)
    s.game.screenshot(s.out, "web_level1.png")
    check_colours(s, "web_level1.png", FIRST_LEVEL, "desktop_level1.png", "the first level")
    builtin_levels.play_level(s.game, 1, solve(s.tool("glissade-level"), s.codes[0]), s.out)
    probe = s.game.probe()
    # Each of the five coins and the goal give one short buzz.
    check(probe["vibrations"] == [[50]] * 6, f"the vibrator was asked for {probe['vibrations']}")
    check(probe["sounds"] >= 6, f"only {probe['sounds']} sounds played for a won level")


def test_a_test_video_pays_for_a_hint(s):
    builtin_levels.close_test_ad(s.game)
    s.game.tap("NextLevelButton")
    s.game.wait_for_scene(FIRST_LEVEL + 1)
    s.game.wait_for_rest()
    wallet = s.game.stored("CoinWallet")
    s.game.tap("HintButton")
    s.game.tap("VideoHintButton")
    s.game.wait_for_object("BadgeLabel", timeout=5)
    time.sleep(1)
    s.game.screenshot(s.out, "web_test_ad.png")
    # The rewarded test video plays for five seconds, closes itself and the hint shows.
    s.game.wait_for_object("HintArrow", timeout=15)
    check(not s.game.rect("BadgeLabel"), "the test video is still showing")
    check(s.game.stored("CoinWallet") == wallet, "a hint paid for by a video took coins")


def test_the_pause_menu_switches_sound_off(s):
    moves = solve(s.tool("glissade-level"), s.codes[1])
    s.game.tap("PauseButton")
    s.game.wait_for_object("SoundToggleButton")
    s.game.screenshot(s.out, "web_pause.png")
    s.game.tap("SoundToggleButton")
    check(s.game.stored_soon("Sound", 0) == 0, "the sound switch did not store Sound 0")
    # Paused, a swipe does not move the cube (one below the panel, clear of its buttons).
    cube = s.game.cube_position()
    s.game.swipe(moves[0], start=(WIDTH / 2, 850))
    time.sleep(0.5)
    check(s.game.cube_position() == cube, "the cube moved under the pause menu")
    s.game.tap("CloseButton")
    sounds = s.game.probe()["sounds"]
    builtin_levels.play_level(s.game, 2, moves)
    check(s.game.probe()["sounds"] == sounds, "sounds played with the sound switched off")


def test_more_levels_are_won_through_the_victory_panel(s):
    builtin_levels.close_test_ad(s.game)
    s.game.tap("NextLevelButton")
    builtin_levels.play_levels(s.game, s.tool("glissade-level"), s.codes, 3, s.levels_played)


def test_a_reload_keeps_the_progress(s):
    level = s.game.stored("Level")
    s.game.reload()
    check(s.game.stored("Level") == level, "the reload lost the progress")
    check(s.game.stored("Sound") == 0, "the reload lost the sound setting")
    if level < FIRST_LEVEL + len(s.codes):
        s.game.tap("PlayButton")
        s.game.wait_for_scene(level)
        s.game.tap("PauseButton")
        s.game.wait_for_object("MenuButton")
        s.game.tap("MenuButton")
        s.game.wait_for_scene(MAIN_MENU)


def test_a_share_link_opens_in_a_second_tab(s):
    """A link opened beside the running game: the level plays at once, and what each tab
    changes is kept key by key, the other tab's records left whole."""
    code = s.codes[1]
    wallet = s.game.stored("CoinWallet")
    tab = s.open_tab(s.address + "#level=" + code)
    tab.wait_for_scene(RANDOM_USER_LEVEL)
    check(tab.evaluate("location.hash") == "", "the link's code stayed in the address")
    tab.play(solve(s.tool("glissade-level"), code))
    tab.wait_for_object("NextLevelButton")
    tab.screenshot(s.out, "web_shared_level_won.png")
    check(tab.scene() == RANDOM_USER_LEVEL, "the shared level did not stay")
    check(tab.stored("CoinWallet") == wallet + 5, "the second tab's win did not store its coins")

    s.game.page.call("Page.bringToFront")
    s.game.tap("VibrateButton")
    check(s.game.stored_soon("vibrate", 0) == 0, "the first tab's vibration switch was not stored")
    check(s.game.stored("CoinWallet") == wallet + 5, "the first tab undid the second's coins")
    damaged = tab.evaluate(DAMAGED_RECORDS)
    check(not damaged, f"records no longer read back: {damaged}")
    s.close_tab(tab)
    s.game.reload()
    check(s.game.stored("CoinWallet") == wallet + 5, "a reload lost the second tab's coins")


# The keys whose records are not one of the store's own kinds: an int or a float of five bytes,
# or a string.
DAMAGED_RECORDS = """new Promise((done) => {
    const open = indexedDB.open('glissade');
    open.onsuccess = () => {
        const store = open.result.transaction('prefs').objectStore('prefs');
        const keys = store.getAllKeys(), values = store.getAll();
        values.onsuccess = () => {
            open.result.close();
            done(keys.result.filter((key, i) => {
                const bytes = new Uint8Array(values.result[i]);
                const kind = String.fromCharCode(bytes[0]);
                return !(kind === 's' || ((kind === 'i' || kind === 'f') && bytes.length === 5));
            }).map((key) => new TextDecoder().decode(key)));
        };
    };
})"""


def test_a_bad_share_link_says_why(s):
    # From the editor, so that the menu coming up is the link's doing.
    s.game.tap("EditorButton")
    s.game.wait_for_scene(LEVEL_EDITOR)
    page = s.game.page
    page.navigate(page.evaluate("location.href.split('#')[0]") + "#level=123")
    s.game.wait_for_scene(MAIN_MENU)
    s.game.wait_for_object("MenuNotice", timeout=10)
    said = [line for line in page.console if "cannot be played" in line and "408" in line]
    check(said, "the game did not say why: " + " | ".join(page.console[-5:]))
    s.game.screenshot(s.out, "web_bad_link.png")
    # The message belongs to the menu: the shop opened over it does not show it.
    s.game.tap("ShopButton")
    s.game.wait_for_object("BackButton")
    time.sleep(1.5)  # the shop's panels slide in
    check(s.game.rect("MenuNotice") is None, "the link's message shows over the shop")
    s.game.screenshot(s.out, "web_bad_link_shop.png")
    s.game.tap("BackButton")
    s.game.wait_for_object("ShopButton")
    time.sleep(1)  # the shop slides away
    check(s.game.rect("MenuNotice") is None, "the link's message came back with the menu")


def test_debug_lines_show_in_the_console_only_when_asked(s):
    """The game's trace lines stay out of the console unless the address asks for them."""
    traced = ("trying level: ", "level complete. next level: ")
    shown = [line for line in s.game.page.console if line.startswith(traced)]
    check(not shown, "debug lines in the console by default: " + " | ".join(shown[:3]))
    tab = s.open_tab(s.address + "?log=debug")
    tab.wait_for_scene(MAIN_MENU)
    deadline = time.monotonic() + 10
    while not any(line.startswith(traced) for line in tab.page.console):
        check(time.monotonic() < deadline,
              "?log=debug showed no debug line: " + " | ".join(tab.page.console[-5:]))
        tab.evaluate("1")  # takes in the console's messages
        time.sleep(0.1)
    s.close_tab(tab)


# Each group of steps beyond the first lives in a module of its own with a STEPS list of
# (name, step) pairs; a step takes the Session. The order matters: later steps find the saves
# the earlier ones made.
STEPS = [
    ("the menu draws the desktop's colours", test_menu_draws_the_desktop_colours),
    ("sound waits for the first touch", test_sound_waits_for_the_first_touch),
    ("the first level is won by touch, with vibration and sound",
     test_the_first_level_is_won_by_touch),
    ("a test video pays for a hint", test_a_test_video_pays_for_a_hint),
    ("the pause menu switches sound off", test_the_pause_menu_switches_sound_off),
    ("more levels are won through the victory panel",
     test_more_levels_are_won_through_the_victory_panel),
    ("a reload keeps the progress", test_a_reload_keeps_the_progress),
    ("a share link opens in a second tab, saves kept per key",
     test_a_share_link_opens_in_a_second_tab),
    ("a bad share link says why and shows the menu", test_a_bad_share_link_says_why),
    ("debug lines show in the console only when the address asks",
     test_debug_lines_show_in_the_console_only_when_asked),
    *shop_steps.STEPS,
    *saves_steps.STEPS,
    *phone_steps.STEPS,
    *transfer_steps.STEPS,
    *editor_steps.STEPS,
    *generated_steps.STEPS,
    *page_steps.STEPS,  # last: it stops the server
]


def run_steps(s, steps):
    failed = 0
    for name, step in steps:
        started = time.monotonic()
        try:
            step(s)
            print(f"web: ok    {name} ({time.monotonic() - started:.1f} s)", flush=True)
        except (Failure, browser.BrowserError) as failure:
            failed += 1
            print(f"web: FAIL  {name}: {failure}")
            print("      console: " + " | ".join(s.game.page.console[-8:]), flush=True)
    return failed


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--web-dir", required=True)
    parser.add_argument("--bin-dir", required=True, help="the desktop build's bin/")
    parser.add_argument("--levels", required=True, help="assets/levels/builtin.txt")
    parser.add_argument("--out", required=True, help="folder for the screenshots")
    parser.add_argument("--all-levels", action="store_true",
                        help=f"play every built-in level, not the first {LEVELS_PLAYED}")
    parser.add_argument("--only", metavar="TEXT",
                        help="run only the steps whose names contain TEXT (they may need the "
                             "saves of the steps before them)")
    args = parser.parse_args()
    # A stopped run still closes its browser and its server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    os.makedirs(args.out, exist_ok=True)
    codes = builtin_codes(args.levels)
    levels_played = len(codes) if args.all_levels else LEVELS_PLAYED
    with tempfile.TemporaryDirectory(prefix="glissade-web-test-") as data_dir:
        server, address = start_server(os.path.join(args.bin_dir, "glissade-cards"),
                                       args.web_dir, os.path.join(data_dir, "cards"))
        try:
            with browser.Browser() as chromium:
                game = GamePage(chromium.first_page())
                game.open(address)
                session = Session(chromium, game, address, args.bin_dir, codes, args.out,
                                  data_dir, server, levels_played, args.web_dir)
                steps = [(name, step) for name, step in STEPS
                         if not args.only or args.only in name]
                failed = run_steps(session, steps)
        finally:
            server.terminate()
            server.wait()
    print(f"web: screenshots in {args.out}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
