"""The shop: a palette bought with the coins the levels won."""

import time

from game_page import MAIN_MENU, check

PALETTE = "Ocean Palette"
PALETTE_COST = 25


def test_the_shop_sells_a_palette(s):
    game = s.game
    check(game.scene() == MAIN_MENU, f"the shop step starts on scene {game.scene()}")
    wallet = game.stored("CoinWallet")
    check(wallet >= PALETTE_COST, f"only {wallet} coins to shop with")
    game.tap("ShopButton")
    game.wait_for_object(f"Palette {PALETTE}")
    time.sleep(1.5)  # the shop's panels slide in
    game.screenshot(s.out, "web_shop.png")
    game.tap(f"Palette {PALETTE}")
    game.wait_for_object("YesButton")
    game.tap("YesButton")
    check(game.stored_soon(PALETTE, 1) == 1, f"buying did not store {PALETTE}")
    check(game.stored("CoinWallet") == wallet - PALETTE_COST,
          f"buying took {wallet - game.stored('CoinWallet')} coins, not {PALETTE_COST}")
    game.tap("BackButton")
    time.sleep(1)  # the shop slides away


STEPS = [
    ("the shop sells a palette", test_the_shop_sells_a_palette),
]
