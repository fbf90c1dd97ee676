"""The page on the phones players hold: the whole board and every control inside the safe area
at each size, swipes measured in points, a page at rest that draws nothing, and Z or Backspace
undoing in a desktop browser."""

import time

from game_page import MAIN_MENU, MOVES, RANDOM_USER_LEVEL, GamePage, check, solve

# Width and height in CSS points, the pixel ratio, and the safe area a phone of that shape has
# (a notch or an island on top, the home indicator below; in landscape, the notch's side).
PHONES = [
    ("360x640@2", 360, 640, 2, {"top": 24, "bottom": 0, "left": 0, "right": 0}),
    ("390x844@3", 390, 844, 3, {"top": 47, "bottom": 34, "left": 0, "right": 0}),
    ("412x915@2.625", 412, 915, 2.625, {"top": 32, "bottom": 24, "left": 0, "right": 0}),
    ("430x932@3", 430, 932, 3, {"top": 59, "bottom": 34, "left": 0, "right": 0}),
    ("landscape 844x390@3", 844, 390, 3, {"top": 0, "bottom": 21, "left": 47, "right": 47}),
]
# The 33rd built-in level uses the board's outer columns.
WIDE_LEVEL = 33
LEVEL_CONTROLS = ["PauseButton", "ResetButton", "CoinDisplay"]
# Shown where the level has them (a linked level may have no name, count or aids).
LEVEL_EXTRAS = ["LevelName", "SwipeCounter", "UndoButton", "HintButton", "SkipButton"]
SHOP_CONTROLS = ["BackButton", "PalettesTab", "ColoursTab", "TrailsTab"]

CANVAS_RECT = """(() => {
    const r = document.getElementById('game').getBoundingClientRect();
    return [r.x, r.y, r.width, r.height];
})()"""


def inside(inner, outer, slack=0.5):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return (x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack
            and y + h <= oy + oh + slack)


def overlap(a, b, slack=0.5):
    """Whether two rectangles share more than a rounding's worth: edges that touch do not."""
    return (a[0] + slack < b[0] + b[2] and b[0] + slack < a[0] + a[2]
            and a[1] + slack < b[1] + b[3] and b[1] + slack < a[1] + a[3])


def phone_tab(s, width, height, scale, insets):
    tab = GamePage(s.chromium.new_page("about:blank"))
    tab.page.set_phone_screen(width, height, scale)
    tab.page.call("Emulation.setSafeAreaInsetsOverride", insets=insets)
    return tab


def check_safe_canvas(tab, name, width, height, insets):
    safe = (insets["left"], insets["top"], width - insets["left"] - insets["right"],
            height - insets["top"] - insets["bottom"])
    canvas = tuple(tab.evaluate(CANVAS_RECT))
    check(all(abs(a - b) < 1 for a, b in zip(canvas, safe)),
          f"{name}: the canvas covers {canvas}, not the safe area {safe}")
    return canvas


def check_apart(name, rects):
    names = list(rects)
    for i, first in enumerate(names):
        for second in names[i + 1:]:
            check(not overlap(rects[first], rects[second]),
                  f"{name}: {first} {rects[first]} and {second} {rects[second]} overlap")


def check_level_layout(s, tab, name, canvas):
    tab.wait_for_scene(RANDOM_USER_LEVEL)
    tab.wait_for_rest()
    tab.screenshot(s.out, f"web_phone_{name.replace(' ', '_')}_level{WIDE_LEVEL}.png")
    board = tuple(tab.evaluate("glissade.rectOf()"))
    check(inside(board, canvas), f"{name}: the board {board} is not all inside {canvas}")
    rects = {"board": board}
    for control in LEVEL_CONTROLS:
        rect = tab.still_rect(control)
        check(inside(rect, canvas), f"{name}: {control} {rect} is outside {canvas}")
        rects[control] = rect
    for control in LEVEL_EXTRAS:
        rect = tab.rect(control)
        if rect:
            check(inside(rect, canvas), f"{name}: {control} {rect} is outside {canvas}")
            rects[control] = rect
    check_apart(name, rects)


def check_shop_layout(s, tab, name, canvas):
    tab.open(s.address)
    tab.wait_for_scene(MAIN_MENU)
    tab.tap("ShopButton")
    tab.wait_for_object("TrailsTab")
    time.sleep(2)  # the back arrow bounces in last
    tab.screenshot(s.out, f"web_phone_{name.replace(' ', '_')}_shop.png")
    rects = {}
    for control in SHOP_CONTROLS:
        rect = tab.still_rect(control)
        check(inside(rect, canvas), f"{name}: {control} {rect} is outside {canvas}")
        rects[control] = rect
    check_apart(name, rects)
    # A tap on the tab's middle opens the tab; the shop stays.
    tab.tap("TrailsTab")
    time.sleep(1)
    check(tab.rect("BackButton") is not None, f"{name}: tapping the Trails tab closed the shop")


def test_every_phone_shows_the_board_and_controls_apart(s):
    for name, width, height, scale, insets in PHONES:
        tab = phone_tab(s, width, height, scale, insets)
        try:
            tab.open(s.address + "#level=" + s.codes[WIDE_LEVEL - 1])
            canvas = check_safe_canvas(tab, name, width, height, insets)
            check_level_layout(s, tab, name, canvas)
            check_shop_layout(s, tab, name, canvas)
        finally:
            s.close_tab(tab)


def cube_moves_after(tab, start, end):
    before = tab.cube_position()
    tab.page.swipe(start, end, steps=4)
    time.sleep(0.6)
    return tab.cube_position() != before


def test_a_swipe_is_measured_in_points(s):
    """At ratio 3, a 4-point wobble is a tap, not a swipe; 20 points are a swipe."""
    code = s.codes[0]
    move = solve(s.tool("glissade-level"), code)[0]
    dx, dy = MOVES[move]
    unit = (dx / max(abs(dx), abs(dy)), dy / max(abs(dx), abs(dy)))
    tab = phone_tab(s, 390, 844, 3, {"top": 0, "bottom": 0, "left": 0, "right": 0})
    try:
        tab.open(s.address + "#level=" + code)
        tab.wait_for_scene(RANDOM_USER_LEVEL)
        tab.wait_for_rest()
        middle = (195, 422)
        for points, moves in [(4, False), (20, True)]:
            end = (middle[0] + unit[0] * points, middle[1] + unit[1] * points)
            check(cube_moves_after(tab, middle, end) == moves,
                  f"a {points}-point swipe at ratio 3 {'did not move' if moves else 'moved'} "
                  "the cube")
    finally:
        s.close_tab(tab)


def frames_drawn_in(game, seconds):
    before = game.evaluate("glissade.frames")
    time.sleep(seconds)
    return game.evaluate("glissade.frames") - before


def test_a_page_at_rest_draws_nothing(s):
    game = s.game
    for where in ("the menu", "a level"):
        if where == "a level":
            game.tap("PlayButton")
            game.page.wait_for(f"glissade.scene !== {MAIN_MENU}")
            game.wait_for_rest()
        # The drop-in, the hints and the tweens end; then nothing is drawn at all.
        game.page.wait_for("performance.now() - glissade.lastDrawnMs > 1000", timeout=15)
        check(frames_drawn_in(game, 2) == 0, f"{where} at rest still draws frames")
        ticks = game.evaluate("glissade.ticks")
        check(ticks > 0, "the game stopped running")
    # Input wakes it at once.
    game.swipe("l")
    check(frames_drawn_in(game, 0.5) > 0, "a swipe on a resting page drew nothing")
    game.tap("PauseButton")
    game.wait_for_object("MenuButton")
    game.tap("MenuButton")
    game.wait_for_scene(MAIN_MENU)


def test_z_and_backspace_undo_in_a_desktop_browser(s):
    game = s.game
    tab = GamePage(s.chromium.new_page("about:blank"))
    tab.page.call("Emulation.setDeviceMetricsOverride", width=540, height=960,
                  deviceScaleFactor=1, mobile=False)
    try:
        tab.open(s.address)
        tab.tap("PlayButton")
        tab.page.wait_for(f"glissade.scene !== {MAIN_MENU}")
        level = tab.scene()
        moves = solve(s.tool("glissade-level"), s.codes[level - 4])
        for key in ("z", "Backspace"):
            tab.wait_for_rest()
            start = tab.cube_position()
            tab.play(moves[:1])
            tab.wait_for_rest()
            tab.page.key("keyDown", key)
            tab.page.key("keyUp", key)
            tab.page.wait_for("Module.ccall('glissade_cube_resting', 'number', [], []) === 1")
            deadline = time.monotonic() + 3
            while tab.cube_position() != start and time.monotonic() < deadline:
                time.sleep(0.05)
            check(tab.cube_position() == start, f"{key} did not undo the swipe")
    finally:
        s.close_tab(tab)
        game.page.call("Page.bringToFront")


STEPS = [
    ("every phone shows the whole board and every control apart",
     test_every_phone_shows_the_board_and_controls_apart),
    ("a swipe is measured in points", test_a_swipe_is_measured_in_points),
    ("a page at rest draws nothing", test_a_page_at_rest_draws_nothing),
    ("Z and Backspace undo in a desktop browser", test_z_and_backspace_undo_in_a_desktop_browser),
]
