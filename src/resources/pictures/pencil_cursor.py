"""The pencil cursor of the divider editor: a pencil pointing to the upper left.

The hot spot is the graphite tip at (2, 3). The pencil is drawn along the
diagonal from the tip with a black outline so that it shows on both the dark
overlay and light windows.
"""

import math

from picture_files import Canvas

SIZE = 32
HOT_SPOT = (2, 3)
HALF_WIDTH = 3.6
GRAPHITE_END = 3.5
CONE_END = 9.0
BODY_END = 27.0
FERRULE_END = 30.0
ERASER_END = 34.0

GRAPHITE = (40, 40, 40)
WOOD = (222, 184, 135)
BODY = (250, 200, 40)
BODY_SHADE = (205, 150, 20)
FERRULE = (170, 170, 180)
ERASER = (240, 130, 150)
OUTLINE = (0, 0, 0)


def _material(along, across):
    """Colour at a point given along the pencil's axis and across it, or None."""
    if along < 0 or along > ERASER_END:
        return None
    if along < CONE_END:
        if abs(across) > HALF_WIDTH * along / CONE_END + 0.5:
            return None
        return GRAPHITE if along < GRAPHITE_END else WOOD
    if abs(across) > HALF_WIDTH:
        return None
    if along < BODY_END:
        return BODY_SHADE if across > HALF_WIDTH / 3 else BODY
    return FERRULE if along < FERRULE_END else ERASER


def pencil_cursor():
    canvas = Canvas(SIZE, SIZE)
    tip_x = HOT_SPOT[0] + 0.5
    tip_y = HOT_SPOT[1] + 0.5
    axis = 1 / math.sqrt(2)
    for y in range(SIZE):
        for x in range(SIZE):
            dx = x + 0.5 - tip_x
            dy = y + 0.5 - tip_y
            colour = _material((dx + dy) * axis, (dx - dy) * axis)
            if colour is not None:
                canvas.set(x, y, colour)
    canvas.set(*HOT_SPOT, GRAPHITE)
    _outline(canvas)
    return canvas


def _outline(canvas):
    """Paints every transparent pixel next to the pencil black.

    Nothing is painted beyond the tip, so the hot spot stays the pencil's point.
    """
    drawn = [[pixel[3] != 0 for pixel in row] for row in canvas.rows]
    for y in range(canvas.height):
        for x in range(canvas.width):
            if drawn[y][x] or x < HOT_SPOT[0] or y < HOT_SPOT[1]:
                continue
            near = any(
                0 <= x + dx < canvas.width and 0 <= y + dy < canvas.height and drawn[y + dy][x + dx]
                for dx in (-1, 0, 1)
                for dy in (-1, 0, 1)
            )
            if near:
                canvas.set(x, y, OUTLINE)
