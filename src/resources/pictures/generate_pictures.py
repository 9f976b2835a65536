"""Writes the icon, the cursor and the thumbnails that quadrelle.rc embeds.

Usage: generate_pictures.py OUTPUT_FOLDER   write every picture file
       generate_pictures.py --list          print the file names, one a line

Only the standard library is used, so the build needs nothing but Python 3.
Files are written whole to a temporary name and then renamed, so an interrupted
build never leaves a truncated picture for the resource compiler.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import app_icon  # noqa: E402
import pencil_cursor  # noqa: E402
import thumbnails  # noqa: E402
from picture_files import bitmap_file, cursor_file, icon_file  # noqa: E402

# Thumbnail names by picture: patterns 0..7, then the user pattern.
THUMBNAIL_NAMES = [
    "none",
    "two_columns",
    "two_rows",
    "three_columns",
    "three_rows",
    "left_split",
    "right_split",
    "quadrants",
    "user",
]


def pictures():
    """Every picture file as (file name, bytes)."""
    files = [
        ("app.ico", icon_file(app_icon.icon_images())),
        ("pencil.cur", cursor_file(pencil_cursor.pencil_cursor(), *pencil_cursor.HOT_SPOT)),
    ]
    for number, name in enumerate(THUMBNAIL_NAMES):
        plain = thumbnails.user_thumbnail() if name == "user" else thumbnails.pattern_thumbnail(number)
        files.append(("thumbnail_%s.bmp" % name, bitmap_file(plain)))
        files.append(("thumbnail_%s_framed.bmp" % name, bitmap_file(thumbnails.framed(plain))))
    return files


def file_names():
    return [name for name, _data in pictures()]


def write_pictures(folder):
    os.makedirs(folder, exist_ok=True)
    for name, data in pictures():
        path = os.path.join(folder, name)
        temporary = path + ".tmp"
        with open(temporary, "wb") as out:
            out.write(data)
        os.replace(temporary, path)


def main(arguments):
    if len(arguments) != 1:
        sys.stderr.write(__doc__)
        return 2
    if arguments[0] == "--list":
        print("\n".join(file_names()))
    else:
        write_pictures(arguments[0])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
