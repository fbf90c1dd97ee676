"""The generated levels in the browser: the day's level is the desktop's, opened by its link
and won by touch, and the endless climb starts from the menu."""

import datetime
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
    ("the endless climb starts from the menu", test_the_endless_climb_starts_from_the_menu),
]
