"""The page around the game: a phone's screen filled at its pixel ratio, and a start without
the network once the page has been loaded, shared levels off."""

import os
import re
import shutil
import tempfile
import time

from game_page import FIRST_LEVEL, HEIGHT, MAIN_MENU, WIDTH, GamePage, check, start_server


def test_the_page_fills_a_phone_screen_at_its_pixel_ratio(s):
    tab = GamePage(s.chromium.new_page("about:blank"), scale=2)
    tab.open(s.address)
    canvas = tab.evaluate("""(() => {
        const canvas = document.getElementById('game');
        const style = getComputedStyle(canvas);
        return {width: canvas.width, height: canvas.height, touch: style.touchAction,
                scrolls: document.scrollingElement.scrollHeight > innerHeight,
                select: getComputedStyle(document.body).userSelect};
    })()""")
    check((canvas["width"], canvas["height"]) == (WIDTH * 2, HEIGHT * 2),
          f"the canvas draws {canvas['width']}x{canvas['height']} pixels at a pixel ratio of 2")
    check(canvas["touch"] == "none", "the browser may pan or zoom under a swipe")
    check(not canvas["scrolls"] and canvas["select"] == "none", "the page scrolls or selects")
    tab.page.set_phone_screen(HEIGHT, WIDTH, 2)  # turned to landscape
    tab.page.wait_for("document.getElementById('game').height === %d" % (WIDTH * 2))
    tab.screenshot(s.out, "web_menu_landscape.png")
    s.close_tab(tab)


def test_the_game_starts_again_without_the_network(s):
    game = s.game
    game.page.wait_for("navigator.serviceWorker.ready.then((r) => !!r.active)", timeout=30)
    game.reload()
    check(game.evaluate("!!navigator.serviceWorker.controller"),
          "the service worker does not serve the page")
    level = game.stored("Level")
    s.server.terminate()
    s.server.wait()
    check(game.evaluate("fetch('manifest.webmanifest').then((r) => r.ok, () => false)"),
          "the kept files do not answer without the server")
    check(game.evaluate("fetch('cards').then(() => false, () => true)"), "the server still answers")
    game.reload()
    check(game.scene() == MAIN_MENU, f"offline, the page opened scene {game.scene()}")
    check(game.stored("Level") == level, "offline, the saves are gone")
    game.screenshot(s.out, "web_menu_offline.png")
    # Shared levels wait for the card service, which is gone. Community says so, and does not
    # replay the level it fetched ahead while online.
    time.sleep(2)
    check(game.evaluate("glissade.sharedLevels !== true"), "shared levels are on offline")
    game.tap("UserLevelButton")
    game.wait_for_object("OfflineMessage", timeout=5)
    game.screenshot(s.out, "web_community_offline.png")
    time.sleep(1)
    check(game.scene() == MAIN_MENU, f"offline, Community opened scene {game.scene()}")
    if level < FIRST_LEVEL + len(s.codes):
        game.tap("PlayButton")
        game.wait_for_scene(level)
        game.wait_for_rest()
    uncaught = [line for line in game.page.console if line.startswith("uncaught")]
    check(not uncaught, f"the page threw: {uncaught}")
    ticks = game.evaluate("glissade.ticks")
    time.sleep(0.5)
    check(game.evaluate("glissade.ticks") > ticks, "the game stopped running offline")


NOTICE_SHOWN = """(() => {
    const notice = document.getElementById('notice');
    return getComputedStyle(notice).display !== 'none' && notice.textContent;
})()"""


def test_a_new_version_says_so(s):
    """A version installed while the page runs offers a restart, on a copy of the page served
    by a server of its own, whose worker is then replaced."""
    with tempfile.TemporaryDirectory(prefix="glissade-web-update-") as folder:
        site = os.path.join(folder, "web")
        shutil.copytree(s.web_dir, site)
        server, address = start_server(s.tool("glissade-cards"), site, os.path.join(folder, "d"))
        tab = GamePage(s.chromium.new_page("about:blank"))
        try:
            tab.open(address)
            tab.page.wait_for("navigator.serviceWorker.ready.then((r) => !!r.active)", timeout=30)
            tab.reload()
            check(tab.evaluate("!!navigator.serviceWorker.controller"), "no worker serves the page")
            check(not tab.evaluate(NOTICE_SHOWN), "a first install was announced as an update")
            worker = os.path.join(site, "sw.js")
            with open(worker) as f:
                text = re.sub(r"glissade-([0-9a-f]+)", r"glissade-\1-next", f.read(), count=1)
            for sibling in (worker + ".gz", worker + ".br"):
                if os.path.exists(sibling):
                    os.remove(sibling)
            with open(worker, "w") as f:
                f.write(text)
            tab.evaluate("navigator.serviceWorker.getRegistration().then((r) => r.update())")
            said = tab.page.wait_for(NOTICE_SHOWN, timeout=30)
            check(said == "Updated: tap to restart", f"the update said {said!r}")
            tab.evaluate("window.glissadeBeforeReload = true")
            x, y, width, height = tab.evaluate(
                "(() => { const r = document.getElementById('notice').getBoundingClientRect();"
                " return [r.x, r.y, r.width, r.height]; })()")
            tab.page.tap((x + width / 2, y + height / 2))
            tab.page.wait_for("typeof glissadeBeforeReload === 'undefined'", timeout=30)
            tab.wait_until_drawing()
        finally:
            s.close_tab(tab)
            server.terminate()
            server.wait()


STEPS = [
    ("the page fills a phone's screen at its pixel ratio",
     test_the_page_fills_a_phone_screen_at_its_pixel_ratio),
    ("a new version offers a restart", test_a_new_version_says_so),
    # Last: it stops the server.
    ("the game starts again without the network", test_the_game_starts_again_without_the_network),
]
