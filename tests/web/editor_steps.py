"""The editor by touch: two fingers spread to zoom the camera in and moved together to pan it;
by keyboard: a held + or D moves it on until let go, or until the page loses the focus; and the
conditions window judging the board."""

import math
import time

from game_page import LEVEL_EDITOR, MAIN_MENU, GamePage, check

PIXELS_PER_HEIGHT = 20.0  # finger spread per unit of camera height
PIXELS_PER_PAN = 60.0  # finger movement per unit of camera travel
ZOOM_STEP = 2.0  # camera height a tap of + or - moves
FIELD_OF_VIEW = 60.0  # the editor camera's, vertical, in degrees
COLUMNS, SLOTS = 12, 204
WALL = "4"  # the block kind's digit in a level code
PHONE = (390, 844, 3)  # CSS points wide and high, device pixels per point
# Corners, edges and the middle of the board, each tapped on its centre and a quarter of a
# tile inside each of its corners.
TAPPED_CELLS = [0, 11, 84, 95, 101, 192, 203]
POINTS_ON_A_TILE = [(0.0, 0.0), (0.25, 0.25), (0.25, -0.25), (-0.25, 0.25), (-0.25, -0.25)]


def camera(game):
    text = game.evaluate("Module.ccall('glissade_camera_position', 'string', [], [])")
    check(text, "no camera")
    return tuple(float(v) for v in text.split(","))


def two_finger_gesture(page, starts, ends, steps=8, step_seconds=0.02):
    """Two fingers down together, moved over several frames, lifted together."""
    page.touch("touchStart", starts)
    time.sleep(step_seconds)
    for step in range(1, steps + 1):
        t = step / steps
        page.touch("touchMove", [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                                 for a, b in zip(starts, ends)])
        time.sleep(step_seconds)
    page.touch("touchEnd", [])
    time.sleep(0.1)


def hold_key(page, key, seconds, repeat_seconds=0.05):
    """A key pressed and held, with the system's repeats, but not yet released."""
    page.key("keyDown", key)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(repeat_seconds)
        page.key("keyDown", key, repeat=True)


def settled(game):
    """The camera's position once it has stopped moving; fails when it does not stop."""
    first = camera(game)
    time.sleep(0.3)
    second = camera(game)
    check(first == second, f"the camera went on moving from {first} to {second}")
    return second


def blur(game):
    game.evaluate("window.dispatchEvent(new FocusEvent('blur')), true")


def test_held_keys_move_the_camera_until_released(game):
    start = settled(game)[1]
    # A tap zooms one step of 2 units; held for 0.6 s it goes on well past that.
    hold_key(game.page, "-", 0.6)
    game.page.key("keyUp", "-")
    zoomed_out = settled(game)[1]
    check(zoomed_out > start + ZOOM_STEP,
          f"held - only zoomed from {start:.2f} to {zoomed_out:.2f}")
    # The page losing the focus hears no release: the hold must end there.
    hold_key(game.page, "=", 0.3)
    blur(game)
    zoomed_in = settled(game)[1]
    check(zoomed_in < zoomed_out - ZOOM_STEP, f"held + only zoomed to {zoomed_in:.2f}")
    game.page.key("keyUp", "=")
    # A pan key is held the same way, and let go the same way.
    x = camera(game)[0]
    hold_key(game.page, "d", 0.3)
    blur(game)
    panned = settled(game)[0]
    check(abs(panned - x) > 1.0, f"held D only panned from {x:.2f} to {panned:.2f}")
    game.page.key("keyUp", "d")


def drawn_tile_point(camera_at, slot, size, offset=(0.0, 0.0)):
    """Where the top of a slot's tile is drawn, in CSS points from the page's top left: the
    tile's centre (x = 5.5 - column, z = row - 8, y = 0), moved by offset tiles along x and z,
    seen by the camera looking straight down, the screen's right towards -x, its bottom +z."""
    x = 5.5 - slot % COLUMNS + offset[0]
    z = slot // COLUMNS - 8 + offset[1]
    half_height = camera_at[1] * math.tan(math.radians(FIELD_OF_VIEW / 2))
    half_width = half_height * size[0] / size[1]
    return (size[0] / 2 * (1 - (x - camera_at[0]) / half_width),
            size[1] / 2 * (1 + (z - camera_at[2]) / half_height))


def test_taps_on_the_drawn_tiles_fill_them_on_a_phone(s):
    width, height, ratio = PHONE
    tab = GamePage(s.chromium.new_page("about:blank"))
    tab.page.set_phone_screen(width, height, ratio)
    tab.open(s.address)
    tab.tap("EditorButton")
    tab.wait_for_scene(LEVEL_EDITOR)
    time.sleep(1)
    tab.tap("ResetBoardButton")
    tab.tap("ConfirmReset")
    tab.tap("Block Wall")
    at = camera(tab)
    for cell in TAPPED_CELLS:
        for offset in POINTS_ON_A_TILE:
            tab.page.tap(drawn_tile_point(at, cell, (width, height), offset))
            time.sleep(0.05)
    tab.screenshot(s.out, "web_editor_phone_taps.png")
    # Going back to the menu stores the board.
    tab.tap("EditorMenuButton")
    tab.wait_for_scene(MAIN_MENU)
    expected = "".join(WALL if slot in TAPPED_CELLS else "0" for slot in range(SLOTS)) + \
        "0" * SLOTS
    seed = tab.stored_soon("Seed", expected)
    walls = [slot for slot, kind in enumerate((seed or "")[:SLOTS]) if kind == WALL]
    check(walls == TAPPED_CELLS, f"taps on the tiles {TAPPED_CELLS} put walls on {walls}")
    s.close_tab(tab)


def close_to(value, expected, what):
    check(abs(value - expected) < 0.25, f"{what} is {value:.2f}, not {expected:.2f}")


def test_two_fingers_zoom_and_pan_the_editor(s):
    game = s.game
    check(game.scene() == MAIN_MENU, f"the editor step starts on scene {game.scene()}")
    game.tap("EditorButton")
    game.wait_for_scene(LEVEL_EDITOR)
    time.sleep(1)
    x, y, z = camera(game)
    # Spread from 100 to 200 pixels apart: the camera comes 100 / 20 units closer.
    two_finger_gesture(game.page, [(220, 400), (320, 400)], [(170, 400), (370, 400)])
    zoomed = camera(game)
    close_to(zoomed[1], y - 100 / PIXELS_PER_HEIGHT, "the camera's height after spreading")
    close_to(zoomed[0], x, "the camera's x after spreading")
    game.screenshot(s.out, "web_editor_zoomed.png")
    # Both fingers 90 pixels right and 90 up the screen: the camera follows by 1.5 units each.
    two_finger_gesture(game.page, [(220, 400), (320, 400)], [(310, 310), (410, 310)])
    panned = camera(game)
    close_to(panned[0], x + 90 / PIXELS_PER_PAN, "the camera's x after panning")
    close_to(panned[2], z + 90 / PIXELS_PER_PAN, "the camera's z after panning")
    close_to(panned[1], zoomed[1], "the camera's height after panning")
    # One finger alone draws, it does not move the camera.
    game.page.swipe((270, 300), (300, 300))
    check(camera(game) == panned, "one finger moved the camera")
    test_held_keys_move_the_camera_until_released(game)
    # The conditions window judges the board with the solver: in the page it has no thread of
    # its own to run on, and must still answer.
    game.tap("ConditionsButton")
    game.wait_for_object("CloseConditions")
    time.sleep(1)
    frames = game.evaluate("glissade.frames")
    time.sleep(0.3)
    check(game.evaluate("glissade.frames") > frames, "the game stopped judging the board")
    game.screenshot(s.out, "web_editor_conditions.png")
    game.tap("CloseConditions")
    game.tap("EditorMenuButton")
    game.wait_for_scene(MAIN_MENU)


STEPS = [
    ("two fingers zoom and pan the editor's camera", test_two_fingers_zoom_and_pan_the_editor),
    ("taps on the drawn tiles fill them on a phone",
     test_taps_on_the_drawn_tiles_fill_them_on_a_phone),
]
