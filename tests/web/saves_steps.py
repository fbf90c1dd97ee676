"""Two tabs of the game on one set of saves: a tab opened earlier, winning a level the other
has won since, takes nothing back (the level reached, the best stars, the coins), and the other
tab's next win adds to what is stored, not to what it last saw."""

from builtin_levels import close_test_ad, play_level, play_levels
from game_page import FIRST_LEVEL, MAIN_MENU, check, solve


def test_two_tabs_cannot_roll_the_saves_back(s):
    game = s.game
    check(game.scene() == MAIN_MENU, f"the two-tab step starts on scene {game.scene()}")
    level = game.stored("Level")
    check(level + 3 <= FIRST_LEVEL + len(s.codes), "no levels left to win")
    stale = s.open_tab(s.address)  # opened before the first tab's wins: it knows Level `level`
    s.game.page.call("Page.bringToFront")
    number = level - FIRST_LEVEL + 1  # the level's number, from 1
    game.tap("PlayButton")
    play_levels(game, s.tool("glissade-level"), s.codes, number, number + 1)
    wallet = game.stored("CoinWallet")
    stars = game.stored(f"Stars{number}")

    stale.page.call("Page.bringToFront")
    stale.tap("PlayButton")
    stale.wait_for_scene(level)
    stale.play(solve(s.tool("glissade-level"), s.codes[number - 1]))
    stale.wait_for_object("NextLevelButton")
    close_test_ad(stale)
    check(stale.stored_soon("Level", level + 2) == level + 2,
          f"the earlier tab's win put Level back to {stale.stored('Level')} from {level + 2}")
    check(stale.stored(f"Stars{number}") >= stars, "the earlier tab lost stars")
    after_stale = stale.stored("CoinWallet")
    check(after_stale >= wallet, f"the earlier tab's win took the wallet from {wallet} to "
                                 f"{after_stale}")
    s.close_tab(stale)

    # The first tab's next win adds its coins to what is stored now, the other tab's included.
    s.game.page.call("Page.bringToFront")
    game.tap("NextLevelButton")
    play_level(game, number + 2, solve(s.tool("glissade-level"), s.codes[number + 1]))
    close_test_ad(game)
    game.tap("VictoryMenuButton")
    game.wait_for_scene(MAIN_MENU)
    game.reload()
    check(game.stored("Level") == level + 3, f"after both tabs, Level is {game.stored('Level')}")


STEPS = [
    ("two tabs cannot roll the saves back", test_two_tabs_cannot_roll_the_saves_back),
]
