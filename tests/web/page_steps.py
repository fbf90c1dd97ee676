"""The page around the game: a phone's screen filled at its pixel ratio, and a start without
the network once the page has been loaded, shared levels off."""

import time

from game_page import FIRST_LEVEL, HEIGHT, MAIN_MENU, WIDTH, GamePage, check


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


STEPS = [
    ("the page fills a phone's screen at its pixel ratio",
     test_the_page_fills_a_phone_screen_at_its_pixel_ratio),
    # Last: it stops the server.
    ("the game starts again without the network", test_the_game_starts_again_without_the_network),
]
