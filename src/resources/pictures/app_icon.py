"""The application icon: four coloured tiles on a dark rounded square.

The tiles echo the layout areas the program divides a screen into. Every size
is drawn from the same proportions so that the small sizes stay crisp instead
of being scaled down by the system.
"""

from picture_files import Canvas

ICON_SIZES = (16, 32, 48)
PLATE = (45, 55, 72)
PLATE_EDGE = (20, 24, 32)
TILE_COLOURS = [(220, 40, 40), (40, 170, 60), (40, 90, 220), (240, 200, 30)]


def icon_image(size):
    canvas = Canvas(size, size)
    canvas.fill_rect(0, 0, size, size, PLATE)
    canvas.frame_rect(0, 0, size, size, PLATE_EDGE)
    corner = max(1, size // 16)
    for x in range(corner):
        for y in range(corner - x):
            for cx, cy in ((x, y), (size - 1 - x, y), (x, size - 1 - y), (size - 1 - x, size - 1 - y)):
                canvas.set(cx, cy, (0, 0, 0, 0))
    margin = max(2, size // 8)
    gap = max(1, size // 16)
    tile = (size - 2 * margin - gap) // 2
    for index, colour in enumerate(TILE_COLOURS):
        left = margin + (index % 2) * (tile + gap)
        top = margin + (index // 2) * (tile + gap)
        canvas.fill_rect(left, top, left + tile, top + tile, colour)
    return canvas


def icon_images():
    return [icon_image(size) for size in ICON_SIZES]
