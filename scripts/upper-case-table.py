#!/usr/bin/env python3
"""Prints the table of src/platform/file_name_case.cpp: the upper-case mappings of the Basic
Multilingual Plane that Windows applies to file names, from this Python's Unicode data, as runs
{first, last, step, delta}: every step-th unit from first to last maps to itself plus delta.

Windows maps a unit only to the capital whose own lower case is that unit again, so that
upper-casing never joins two letters that differ in lower case: "\u00b5" (micro), "\u0131"
(dotless i), "\u017f" (long s), final sigma, the title-case digraphs and the symbol variants
keep their form, and a unit whose full upper case is two units takes a capital only where one
has the same full upper case ("\u1f80" becomes "\u1f88", "\u00df" stays)."""
import unicodedata

BMP = [unit for unit in range(0x10000) if not 0xD800 <= unit <= 0xDFFF]
capitals_of = {}  # lower-case unit -> the capitals whose lower case it is
for unit in BMP:
    lower = chr(unit).lower()
    if len(lower) == 1 and ord(lower) != unit:
        capitals_of.setdefault(ord(lower), []).append(unit)

mappings = []
for unit in BMP:
    capitals = capitals_of.get(unit, [])
    upper = chr(unit).upper()
    if len(upper) == 1 and ord(upper) in capitals:
        mappings.append((unit, ord(upper) - unit))
    elif len(upper) > 1 and len(capitals) == 1 and chr(capitals[0]).upper() == upper:
        # Its capital has the same full upper case ("\u1f88" for "\u1f80"; none for "\u00df").
        mappings.append((unit, capitals[0] - unit))

runs = []
for unit, delta in mappings:
    if runs:
        first, last, step, run_delta = runs[-1]
        if run_delta == delta and ((step == 0 and unit - last in (1, 2)) or (step and unit - last == step)):
            runs[-1] = (first, unit, unit - last if step == 0 else step, delta)
            continue
    runs.append((unit, unit, 0, delta))

print(f"// Unicode {unicodedata.unidata_version}: {len(mappings)} units in {len(runs)} runs.")
cells = [f"{{0x{f:04X}, 0x{l:04X}, {max(s, 1)}, {d}}}" for f, l, s, d in runs]
line = " "
for cell in cells:
    if len(line) + len(cell) + 2 > 110:
        print(line.rstrip())
        line = " "
    line += " " + cell + ","
print(line.rstrip())
