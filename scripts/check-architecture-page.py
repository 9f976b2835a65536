#!/usr/bin/env python3
"""Checks that docs/architecture.md names what exists: every path it writes in backticks (a file
or folder below the repository or below src/) exists, and every name in the first column of its
glossary is found, in any case, in one of the files its row names. Prints what it did not find and exits with 1
then, else 0.
Usage: scripts/check-architecture-page.py
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
page = root / "docs" / "architecture.md"

CODE = re.compile(r"`([^`]+)`")
# A path: at least one folder and a file or a folder's trailing slash; no blanks or wildcards.
PATH = re.compile(r"^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*/([A-Za-z0-9_.-]+\.[a-z]+)?$")


def resolve(text):
    """The file or folder a path of the page means, or None."""
    for base in (root, root / "src"):
        candidate = base / text
        if candidate.exists():
            return candidate
    return None


def paths_of(text):
    return [code for code in CODE.findall(text) if PATH.match(code) and code.count("/") >= 1]


def glossary_rows(lines):
    """The table rows of the section "## Glossary", as lists of cells."""
    inside = False
    for line in lines:
        if line.startswith("## "):
            inside = line.strip() == "## Glossary"
            continue
        if inside and line.startswith("|") and not re.match(r"^\|[\s|:-]+\|$", line.strip()):
            yield [cell.strip() for cell in line.strip().strip("|").split("|")]


def main():
    text = page.read_text(encoding="utf-8")
    problems = []
    for code in sorted(set(paths_of(text))):
        # A bare folder such as `win32/` or `ui/` is named relative to the row it stands in.
        if code.endswith("/") and code.count("/") == 1:
            continue
        if resolve(code) is None:
            problems.append(f"no such file or folder: {code}")
    rows = list(glossary_rows(text.splitlines()))
    for cells in rows[1:]:  # the first row is the header
        if len(cells) < 3:
            problems.append(f"glossary row without its files: {' | '.join(cells)}")
            continue
        names = [name.split("::")[-1].strip('"') for name in CODE.findall(cells[0])]
        files = [resolve(code) for code in paths_of(cells[2])]
        files = [file for file in files if file is not None and file.is_file()]
        if not files:
            problems.append(f"glossary row names no existing file: {cells[0]}")
            continue
        contents = "\n".join(file.read_text(encoding="utf-8", errors="replace") for file in files)
        for name in names:
            # The code may keep a name in another case or inside a longer one (FittedBrowsers as
            # fittedBrowsers_, ScanTimer as kScanTimerId).
            if name.lower() not in contents.lower():
                problems.append(f"{name} is not in {', '.join(str(f.relative_to(root)) for f in files)}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
