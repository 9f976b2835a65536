"""The pattern thumbnails of the pattern settings dialog's list view.

Each thumbnail is a grey monitor on a stand whose screen shows the layout areas
of one built-in pattern as coloured blocks; one more shows the word "User" and
stands for every pattern of the user's own. Each picture also exists inside a
blue frame, which marks the pattern applied to the chosen monitor.
"""

from picture_files import Canvas

WIDTH = 68
HEIGHT = 53

BACKGROUND = (255, 255, 255)
FRAME_BLUE = (0, 102, 204)
FRAME_THICKNESS = 2
BEZEL = (150, 150, 150)
BEZEL_EDGE = (80, 80, 80)
SCREEN_GAP = (48, 48, 48)
SCREEN_BLANK = (240, 240, 240)
TEXT = (20, 20, 120)
AREA_COLOURS = [(220, 40, 40), (40, 170, 60), (40, 90, 220), (240, 200, 30)]

# The monitor sits inside the frame's margin so a framed picture hides nothing.
BEZEL_RECT = (7, 4, 61, 39)
SCREEN_RECT = (10, 7, 58, 36)
NECK_RECT = (31, 39, 37, 44)
BASE_RECT = (22, 44, 46, 47)

# Layout areas of patterns 0..7 in their area order, as (left, top, right,
# bottom) in sixths of the screen: sixths express both halves and thirds.
PATTERN_AREAS = [
    [(0, 0, 6, 6)],
    [(0, 0, 3, 6), (3, 0, 6, 6)],
    [(0, 0, 6, 3), (0, 3, 6, 6)],
    [(0, 0, 2, 6), (2, 0, 4, 6), (4, 0, 6, 6)],
    [(0, 0, 6, 2), (0, 2, 6, 4), (0, 4, 6, 6)],
    [(0, 0, 3, 3), (0, 3, 3, 6), (3, 0, 6, 6)],
    [(0, 0, 3, 6), (3, 0, 6, 3), (3, 3, 6, 6)],
    [(0, 0, 3, 3), (3, 0, 6, 3), (0, 3, 3, 6), (3, 3, 6, 6)],
]
SIXTHS = 6

# 5 x 7 glyphs for the word on the user pattern's screen.
GLYPHS = {
    "U": ["X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    "s": [".....", ".....", ".XXXX", "X....", ".XXX.", "....X", "XXXX."],
    "e": [".....", ".....", ".XXX.", "X...X", "XXXXX", "X....", ".XXXX"],
    "r": [".....", ".....", "X.XX.", "XX..X", "X....", "X....", "X...."],
}
GLYPH_WIDTH = 5
GLYPH_HEIGHT = 7
GLYPH_SPACING = 1


def _monitor():
    canvas = Canvas(WIDTH, HEIGHT, BACKGROUND)
    canvas.fill_rect(*NECK_RECT, BEZEL)
    canvas.fill_rect(*BASE_RECT, BEZEL)
    canvas.frame_rect(*BASE_RECT, BEZEL_EDGE)
    canvas.fill_rect(*BEZEL_RECT, BEZEL)
    canvas.frame_rect(*BEZEL_RECT, BEZEL_EDGE)
    canvas.fill_rect(*SCREEN_RECT, SCREEN_GAP)
    return canvas


def _screen_x(sixths):
    left, _top, right, _bottom = SCREEN_RECT
    return left + (right - left) * sixths // SIXTHS


def _screen_y(sixths):
    _left, top, _right, bottom = SCREEN_RECT
    return top + (bottom - top) * sixths // SIXTHS


def pattern_thumbnail(pattern_number):
    """The monitor showing the areas of built-in pattern 0..7.

    Each block leaves one pixel of the dark screen around it, so neighbouring
    areas stay apart even where two colours would look alike.
    """
    canvas = _monitor()
    for index, (left, top, right, bottom) in enumerate(PATTERN_AREAS[pattern_number]):
        canvas.fill_rect(
            _screen_x(left) + 1,
            _screen_y(top) + 1,
            _screen_x(right) - 1,
            _screen_y(bottom) - 1,
            AREA_COLOURS[index % len(AREA_COLOURS)],
        )
    return canvas


def user_thumbnail(word="User"):
    """The monitor with a blank screen showing the word, centred."""
    canvas = _monitor()
    left, top, right, bottom = SCREEN_RECT
    canvas.fill_rect(left + 1, top + 1, right - 1, bottom - 1, SCREEN_BLANK)
    text_width = len(word) * (GLYPH_WIDTH + GLYPH_SPACING) - GLYPH_SPACING
    x = left + (right - left - text_width) // 2
    y = top + (bottom - top - GLYPH_HEIGHT) // 2
    for letter in word:
        for row, line in enumerate(GLYPHS[letter]):
            for column, mark in enumerate(line):
                if mark == "X":
                    canvas.set(x + column, y + row, TEXT)
        x += GLYPH_WIDTH + GLYPH_SPACING
    return canvas


def framed(canvas):
    """A copy of the picture with a blue frame along its edges."""
    copy = Canvas(canvas.width, canvas.height)
    copy.rows = [list(row) for row in canvas.rows]
    copy.frame_rect(0, 0, canvas.width, canvas.height, FRAME_BLUE, FRAME_THICKNESS)
    return copy
