#!/usr/bin/env python3
"""Prints the table of src/platform/file_name_case.cpp: the simple (one unit to one unit)
upper-case mappings of the Basic Multilingual Plane, from this Python's Unicode data, as runs
{first, last, step, delta}: every step-th unit from first to last maps to itself plus delta."""
import unicodedata

mappings = []
for unit in range(0x10000):
    if 0xD800 <= unit <= 0xDFFF:
        continue
    upper = chr(unit).upper()
    if len(upper) == 1 and ord(upper) != unit:
        mappings.append((unit, ord(upper) - unit))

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
