"""A first visit in few bytes: the build's precompressed files (.br and .gz), sent as they are
by glissade-cards serve, reach a fresh browser compressed and start the game."""

import browser
from game_page import MAIN_MENU, GamePage, check

COMPRESSED = ["glissade.wasm", "glissade.js", "glissade.data", "glissade-page.js", "index.html"]
FIRST_VISIT_LIMIT = 800 * 1024

ENCODINGS = """Promise.all(%r.map((name) => fetch(name, {cache: 'no-store'})
    .then((reply) => reply.arrayBuffer().then((body) =>
        [name, reply.headers.get('content-encoding'), body.byteLength]))))"""
WIRE_BYTES = """performance.getEntriesByType('navigation').concat(
    performance.getEntriesByType('resource')).reduce((sum, entry) => sum + entry.transferSize, 0)"""


def test_a_first_visit_comes_compressed(s):
    # A browser of its own: the session's has the page's files in its caches already.
    with browser.Browser() as fresh:
        tab = GamePage(fresh.first_page(), scale=3)
        tab.open(s.address)
        tab.wait_for_scene(MAIN_MENU)
        wire = tab.evaluate(WIRE_BYTES)
        check(wire <= FIRST_VISIT_LIMIT,
              f"the first visit took {wire / 1024:.0f} KiB on the wire, more than "
              f"{FIRST_VISIT_LIMIT // 1024} KiB")
        for name, encoding, size in tab.evaluate(ENCODINGS % COMPRESSED):
            check(encoding in ("br", "gzip"), f"{name} came with Content-Encoding {encoding!r}")
            check(size > 0, f"{name} came empty")
        uncaught = [line for line in tab.page.console if line.startswith("uncaught")]
        check(not uncaught, f"the compressed page threw: {uncaught}")


FIRST_PAINT_AND_GAME_FETCH = """[performance.getEntriesByName('first-contentful-paint')[0],
    performance.getEntriesByName(new URL('glissade.wasm', location.href).href)[0]]
    .map((entry) => entry ? entry.startTime : null)"""


def test_the_loading_screen_shows_before_the_game_loads(s):
    # The game's start is the page's longest task: it must come after the first picture.
    with browser.Browser() as fresh:
        tab = GamePage(fresh.first_page(), scale=3)
        tab.open(s.address)
        painted, fetched = tab.evaluate(FIRST_PAINT_AND_GAME_FETCH)
        check(painted is not None and fetched is not None,
              f"first paint at {painted}, the game's code asked for at {fetched}")
        check(painted <= fetched, f"the game's code was asked for at {fetched:.0f} ms, before "
                                  f"the loading screen was shown at {painted:.0f} ms")
        check(tab.evaluate("document.getElementById('loading') === null"),
              "the loading screen stayed over the game")


STEPS = [
    ("a first visit comes compressed", test_a_first_visit_comes_compressed),
    ("the loading screen shows before the game loads",
     test_the_loading_screen_shows_before_the_game_loads),
]
