"""The generated levels in the browser: the day's level is the desktop's, opened by its link
and won by touch, and the endless climb starts from the menu."""

import datetime
import json
import subprocess
import time

from game_page import MAIN_MENU, check, solve

DAILY_LEVEL, ENDLESS_LEVEL = -2, -3


def desktop_daily_code(s, date):
    return subprocess.run([s.tool("glissade-level"), "daily", date], capture_output=True,
                          text=True, check=True).stdout.split("\n")[0]


def test_the_daily_link_plays_the_desktops_level(s):
    """The desktop's shortest solution of the date's level wins it in the browser in par,
    which it does only on the same board."""
    game = s.game
    today = datetime.datetime.now(datetime.timezone.utc).date().isoformat()
    wallet = game.stored("CoinWallet") or 0
    page = game.page
    page.navigate(page.evaluate("location.href.split('#')[0]") + "#daily=" + today)
    game.wait_for_scene(DAILY_LEVEL)
    game.wait_for_object("UndoButton", timeout=30)
    time.sleep(1.5)  # the blocks drop in
    game.screenshot(s.out, "web_daily.png")
    game.play(solve(s.tool("glissade-level"), desktop_daily_code(s, today)))
    game.wait_for_object("ShareResultButton")
    check(game.stored_soon(f"DailyStars{today}", 3) == 3,
          "the desktop's solution did not win the day's level in par")
    check(game.stored("CoinWallet") == wallet + 5, "the day's first win did not pay 5 coins")
    game.tap("ShareResultButton")
    time.sleep(0.3)
    game.screenshot(s.out, "web_daily_shared.png")
    game.tap("VictoryMenuButton")
    game.wait_for_scene(MAIN_MENU)


# Stands for another tab's win: integer records, as the game stores them (a type letter and
# four little-endian bytes), written past the tab under test.
STORE_RESULT = """new Promise((done) => {
    const open = indexedDB.open('glissade');
    open.onsuccess = () => {
        const transaction = open.result.transaction('prefs', 'readwrite');
        for (const [key, number] of Object.entries(%s)) {
            const record = new Uint8Array(5);
            record[0] = 0x69;
            new DataView(record.buffer).setInt32(1, number, true);
            transaction.objectStore('prefs').put(record, new TextEncoder().encode(key).buffer);
        }
        transaction.oncomplete = () => done(true);
    };
})"""


def test_a_tab_opened_earlier_keeps_the_best_daily_result(s):
    """A tab that has seen no result for a day stores its win; another tab's better result
    for that day, stored meanwhile, stays."""
    date = (datetime.datetime.now(datetime.timezone.utc).date()
            - datetime.timedelta(days=1)).isoformat()
    moves = solve(s.tool("glissade-level"), desktop_daily_code(s, date))
    swipes, stars = f"DailySwipes{date}", f"DailyStars{date}"
    game = s.game
    stale = s.open_tab(game.evaluate("location.href.split('#')[0]") + "#daily=" + date)
    stale.wait_for_scene(DAILY_LEVEL)
    stale.wait_for_object("UndoButton", timeout=30)
    check(stale.stored(swipes) is None, f"the level of {date} is won in this browser already")
    fewer = len(moves) - 1
    check(game.evaluate(STORE_RESULT % json.dumps({swipes: fewer, stars: 3})),
          "the other tab's result was not stored")
    stale.play(moves)
    stale.wait_for_object("ShareResultButton")
    time.sleep(0.5)  # the win's records are committed with its frame
    check(stale.stored(swipes) == fewer,
          f"the earlier tab's win put {stale.stored(swipes)} swipes over {fewer}")
    check(stale.stored(stars) == 3, f"the day's stars went to {stale.stored(stars)}")
    s.close_tab(stale)


def test_the_endless_climb_starts_from_the_menu(s):
    game = s.game
    game.wait_for_object("EndlessButton")
    game.tap("EndlessButton")
    game.wait_for_scene(ENDLESS_LEVEL)
    game.wait_for_object("UndoButton", timeout=30)
    time.sleep(1.5)
    check(game.stored("EndlessStep") == 0, "a new climb did not start at its first step")
    game.screenshot(s.out, "web_endless.png")


STEPS = [
    ("a daily link plays the desktop's level of the day",
     test_the_daily_link_plays_the_desktops_level),
    ("a tab opened earlier keeps the best daily result",
     test_a_tab_opened_earlier_keeps_the_best_daily_result),
    ("the endless climb starts from the menu", test_the_endless_climb_starts_from_the_menu),
]
