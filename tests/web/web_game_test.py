"""The web build in headless Chromium, played by touch as a phone's player would.

Serves the built page with glissade-cards serve --web-root, opens it at 540x960, and checks:
the menu and a level draw the same colours as the desktop game; tapping Play and swiping the
first built-in level's solution wins it and stores the progress in the browser; a reload
keeps the progress; a share link opens its level; a bad share link says why and shows the
menu. Screenshots land in the output folder for a person to look at.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import png  # noqa: E402

WIDTH, HEIGHT = 540, 960
MAIN_MENU, RANDOM_USER_LEVEL, FIRST_LEVEL = 0, 3, 4
SWIPE = 60  # CSS pixels, as far as the desktop tests swipe


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def builtin_codes(path):
    with open(path) as f:
        return [line.split("#")[0].strip() for line in f if line.split("#")[0].strip()]


def start_server(cards_tool, web_dir, data_dir):
    server = subprocess.Popen([cards_tool, "serve", "--data-dir", data_dir, "--web-root", web_dir],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline().strip()
    check(line.startswith("listening on http://127.0.0.1:"), f"the server said {line!r}")
    return server, line.split()[-1] + "/"


def desktop_screenshot(game, scene, path, data_dir):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    subprocess.run([game, "--data-dir", data_dir, "--scene", str(scene), "--size",
                    f"{WIDTH}x{HEIGHT}", "--frames", "240", "--screenshot", path],
                   env=env, check=True, stderr=subprocess.DEVNULL)
    return png.read_png(path)


def stored_int(page, key):
    """The integer the game stored under key, read from IndexedDB itself."""
    return page.evaluate("""new Promise((done) => {
        const open = indexedDB.open('glissade');
        open.onsuccess = () => {
            const get = open.result.transaction('prefs').objectStore('prefs')
                .get(new TextEncoder().encode(%r).buffer);
            get.onsuccess = () => {
                const bytes = get.result ? new Uint8Array(get.result) : null;
                open.result.close();
                done(bytes && bytes[0] === 105
                     ? new DataView(bytes.buffer, bytes.byteOffset).getInt32(1, true) : null);
            };
        };
    })""" % key)


def wait_until_drawing(page, frames=30):
    page.wait_for("typeof glissade !== 'undefined' && glissade.frames > %d" % frames, timeout=60)


def scene(page):
    return page.evaluate("glissade.scene")


def wait_for_scene(page, index):
    page.wait_for(f"glissade.scene === {index}", timeout=20)


def rect_of(page, name):
    text = page.evaluate(f"Module.ccall('glissade_page_rect', 'string', ['string'], [{name!r}])")
    check(text, f"{name} is not on screen")
    x, y, w, h = (float(v) for v in text.split(","))
    return x + w / 2, y + h / 2


def cube_resting(page):
    return page.evaluate("Module.ccall('glissade_cube_resting', 'number', [], [])") == 1


def wait_for_rest(page, timeout=20):
    page.wait_for("Module.ccall('glissade_cube_resting', 'number', [], []) === 1", timeout=timeout)


def swipe(page, move):
    start = (WIDTH / 2, HEIGHT / 2)
    dx, dy = {"u": (0, -SWIPE), "d": (0, SWIPE), "l": (-SWIPE, 0), "r": (SWIPE, 0)}[move]
    page.swipe(start, (start[0] + dx, start[1] + dy))


def play_solution(page, moves):
    for move in moves:
        wait_for_rest(page)
        swipe(page, move)
        # The cube sets off, or the level is over (the last move ends in the goal).
        deadline = time.monotonic() + 5
        while cube_resting(page) and time.monotonic() < deadline:
            time.sleep(0.02)


def solve(level_tool, code):
    answer = subprocess.run([level_tool, "solve", code], capture_output=True, text=True,
                            check=True).stdout.strip()
    return [token for token in answer.split(",") if token]


def test_menu_draws_the_desktop_colours(page, game, out, data_dir):
    wait_until_drawing(page)
    check(scene(page) == MAIN_MENU, f"the page opened scene {scene(page)}")
    time.sleep(3)  # the menu's drop-in animation settles
    page.screenshot(os.path.join(out, "web_menu.png"))
    desktop = desktop_screenshot(game, MAIN_MENU, os.path.join(out, "desktop_menu.png"), data_dir)
    agreement = png.shared_colours(png.read_png(os.path.join(out, "web_menu.png")), desktop)
    check(agreement > 0.8, f"the menu's colours agree with the desktop's by {agreement:.2f} only")


def test_a_level_is_won_by_touch_and_kept(page, level_tool, codes, game, out, data_dir):
    fresh = stored_int(page, "Level")
    check(fresh in (None, FIRST_LEVEL), f"a fresh browser already has progress: Level {fresh}")
    page.tap(rect_of(page, "PlayButton"))
    wait_for_scene(page, FIRST_LEVEL)
    wait_for_rest(page)
    time.sleep(1.5)
    page.screenshot(os.path.join(out, "web_level1.png"))
    desktop = desktop_screenshot(game, FIRST_LEVEL, os.path.join(out, "desktop_level1.png"),
                                 data_dir)
    agreement = png.shared_colours(png.read_png(os.path.join(out, "web_level1.png")), desktop)
    check(agreement > 0.8, f"the level's colours agree with the desktop's by {agreement:.2f} only")

    play_solution(page, solve(level_tool, codes[0]))
    page.wait_for("Module.ccall('glissade_page_rect', 'string', ['string'], ['NextLevelButton'])",
                  timeout=20)
    page.screenshot(os.path.join(out, "web_level1_won.png"))
    check(stored_int(page, "Level") == FIRST_LEVEL + 1,
          f"winning stored Level {stored_int(page, 'Level')}")
    check(stored_int(page, "CoinWallet") == 5, "winning did not store its 5 coins")

    page.reload()
    wait_until_drawing(page)
    check(stored_int(page, "Level") == FIRST_LEVEL + 1, "the reload lost the progress")
    page.tap(rect_of(page, "PlayButton"))
    wait_for_scene(page, FIRST_LEVEL + 1)


def test_a_share_link_opens_its_level(browser_, address, level_tool, codes, out):
    code = codes[1]
    page = browser_.new_page("about:blank")
    page.set_phone_screen(WIDTH, HEIGHT)
    page.navigate(address + "#level=" + code)
    wait_until_drawing(page)
    wait_for_scene(page, RANDOM_USER_LEVEL)
    check(page.evaluate("location.hash") == "", "the link's code stayed in the address")
    play_solution(page, solve(level_tool, code))
    time.sleep(1)
    page.screenshot(os.path.join(out, "web_shared_level_won.png"))
    check(page.evaluate("glissade.scene") == RANDOM_USER_LEVEL, "the shared level did not stay")
    browser_.close_page(page)


def test_a_bad_share_link_says_why(page, out):
    page.call("Page.bringToFront")
    page.navigate(page.evaluate("location.href.split('#')[0]") + "#level=123")
    page.wait_for("document.getElementById('message').classList.contains('shown')", timeout=10)
    message = page.evaluate("document.getElementById('message').textContent")
    check("cannot be played" in message and "408" in message, f"the message was {message!r}")
    wait_for_scene(page, MAIN_MENU)
    page.screenshot(os.path.join(out, "web_bad_link.png"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--web-dir", required=True)
    parser.add_argument("--bin-dir", required=True, help="the desktop build's bin/")
    parser.add_argument("--levels", required=True, help="assets/levels/builtin.txt")
    parser.add_argument("--out", required=True, help="folder for the screenshots")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    tool = lambda name: os.path.join(args.bin_dir, name)  # noqa: E731
    codes = builtin_codes(args.levels)
    with tempfile.TemporaryDirectory(prefix="glissade-web-test-") as data_dir:
        server, address = start_server(tool("glissade-cards"), args.web_dir,
                                       os.path.join(data_dir, "cards"))
        try:
            with browser.Browser(WIDTH, HEIGHT) as chromium:
                page = chromium.first_page()
                page.set_phone_screen(WIDTH, HEIGHT)
                page.navigate(address)
                steps = [
                    ("the menu draws the desktop's colours", lambda: test_menu_draws_the_desktop_colours(
                        page, tool("glissade"), args.out, os.path.join(data_dir, "desktop"))),
                    ("a level is won by touch and the progress kept", lambda: test_a_level_is_won_by_touch_and_kept(
                        page, tool("glissade-level"), codes, tool("glissade"), args.out,
                        os.path.join(data_dir, "desktop"))),
                    ("a share link opens its level", lambda: test_a_share_link_opens_its_level(
                        chromium, address, tool("glissade-level"), codes, args.out)),
                    ("a bad share link says why and shows the menu", lambda: test_a_bad_share_link_says_why(
                        page, args.out)),
                ]
                failed = 0
                for name, step in steps:
                    started = time.monotonic()
                    try:
                        step()
                        print(f"web: ok    {name} ({time.monotonic() - started:.1f} s)")
                    except (Failure, browser.BrowserError) as failure:
                        failed += 1
                        print(f"web: FAIL  {name}: {failure}")
                        print("      console: " + " | ".join(page.console[-8:]))
        finally:
            server.terminate()
            server.wait()
    print(f"web: screenshots in {args.out}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
