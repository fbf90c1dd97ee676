"""Built-in levels played by touch in one page, as a player goes through them: Play on the menu,
each level's shortest solution swiped, the victory panel's Next level tapped. Each win must be
stored in the browser: the next level, three stars (the solution is par) and five coins."""

import time

from game_page import FIRST_LEVEL, check, solve

COINS_FOR_A_WIN = 5
FULL_STARS = 3


def close_test_ad(game, timeout=15):
    """Taps the test interstitial's close button until it lets go (it locks for a moment)."""
    deadline = time.monotonic() + timeout
    while game.rect("BadgeLabel"):
        check(time.monotonic() < deadline, "the test ad did not close")
        if game.rect("Close"):
            game.tap("Close")
        time.sleep(0.3)


def play_level(game, number, moves, out=None):
    """Plays built-in level `number` (from 1), open on screen, and checks what its win stored."""
    scene = FIRST_LEVEL + number - 1
    game.wait_for_scene(scene)
    coins = game.stored("CoinWallet") or 0
    game.play(moves)
    game.wait_for_object("NextLevelButton")
    if out:
        game.screenshot(out, f"web_level{number}_won.png")
    check(game.stored("Level") == scene + 1,
          f"level {number}: winning stored Level {game.stored('Level')}, not {scene + 1}")
    stars = game.stored(f"Stars{number}")
    check(stars == FULL_STARS, f"level {number}: a win in par stored {stars} stars")
    wallet = game.stored("CoinWallet")
    check(wallet == coins + COINS_FOR_A_WIN, f"level {number}: the wallet went {coins} -> {wallet}")


def play_levels(game, level_tool, codes, first, last, out=None):
    """Plays levels first..last (from 1) in turn through the victory panel, from the first one
    already open. Returns the seconds each level took."""
    seconds = []
    for number in range(first, last + 1):
        started = time.monotonic()
        play_level(game, number, solve(level_tool, codes[number - 1]), out)
        close_test_ad(game)
        if number < last:
            game.tap("NextLevelButton")
        seconds.append(time.monotonic() - started)
        print(f"web: level {number} won by touch and stored ({seconds[-1]:.1f} s)", flush=True)
    return seconds
