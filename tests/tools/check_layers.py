#!/usr/bin/env python3
"""Holds the tree to its layers (docs/developers.md, "The layers"): reads every #include of our
own folders, and the libraries each folder's CMakeLists.txt links, and names each one that runs
against the rule, with its file and line. Exits 1 when it finds one.

    check_layers.py CHECKOUT
"""
import os
import re
import sys
from pathlib import Path

PROGRAM = ["app", "calculator", "sheet", "toolkit", "numbers"]
OURS = PROGRAM + ["tools", "tests", "bench"]
# What each folder may include and link, itself included. numbers and toolkit are both at the
# bottom and know nothing of each other; a tool never needs the test tree.
MAY_USE = {
    "numbers": {"numbers"},
    "toolkit": {"toolkit"},
    "sheet": {"sheet", "toolkit", "numbers"},
    "calculator": {"calculator", "sheet", "toolkit", "numbers"},
    "app": set(PROGRAM),
    "tools": set(PROGRAM) | {"tools"},
    "tests": set(OURS),
    "bench": set(OURS),
}
SOURCES = {".h", ".cpp", ".hpp", ".cc", ".in"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
TARGET = re.compile(r"\badd_(?:library|executable)\s*\(\s*([\w.+-]+)")
LINKS = re.compile(r"\btarget_link_libraries\s*\(([^)]*)\)")


def folder_of(root, path):
    """The folder of ours a path of the checkout lies in, or None."""
    try:
        first = path.resolve().relative_to(root).parts[0]
    except (ValueError, IndexError):
        return None
    return first if first in OURS else None


def included_folder(root, source, quote, name):
    """The folder of ours an include names: beside the file first for "…", then from the top."""
    if quote == '"':
        beside = source.parent / name
        if beside.exists() or name.startswith("."):
            return folder_of(root, Path(os.path.normpath(beside)))
    first = Path(name).parts[0] if Path(name).parts else ""
    return first if first in OURS and first != ".." else None


def rule(folder):
    return ", ".join(sorted(MAY_USE[folder]))


def check_includes(root, faults):
    for folder in OURS:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in SOURCES or not source.is_file():
                continue
            lines = source.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                found = INCLUDE.match(line)
                if not found:
                    continue
                target = included_folder(root, source, found.group(1), found.group(2))
                if target and target not in MAY_USE[folder]:
                    faults.append(f'{source.relative_to(root)}:{number}: {folder}/ includes "{found.group(2)}" '
                                  f"of {target}/; {folder}/ may include only {rule(folder)}")


def cmake_files(root):
    return [root / "CMakeLists.txt"] + sorted(p for f in OURS for p in (root / f).rglob("CMakeLists.txt"))


def check_links(root, faults):
    # Which folder each target is made in, then what each of them links.
    made_in = {}
    texts = {}
    for cmake in cmake_files(root):
        if not cmake.is_file():
            continue
        texts[cmake] = cmake.read_text(encoding="utf-8")
        for found in TARGET.finditer(texts[cmake]):
            made_in[found.group(1)] = folder_of(root, cmake.parent)
    linked = {folder: set() for folder in OURS}
    for cmake, text in texts.items():
        for found in LINKS.finditer(text):
            words = found.group(1).split()
            if not words or words[0] not in made_in or made_in[words[0]] is None:
                continue
            folder = made_in[words[0]]
            number = text.count("\n", 0, found.start()) + 1
            for library in words[1:]:
                target = made_in.get(library)
                if target is None:
                    continue
                linked[folder].add(target)
                if target not in MAY_USE[folder]:
                    faults.append(f"{cmake.relative_to(root)}:{number}: {words[0]} of {folder}/ links {library} "
                                  f"of {target}/; {folder}/ may link only {rule(folder)}")
    return linked


def check_includes_linked(root, linked, faults):
    # A layer of the program, or a tool, that includes another layer links that layer's library
    # itself, so that the build files draw the same picture as the includes.
    for folder in PROGRAM + ["tools"]:
        if not (root / folder / "CMakeLists.txt").is_file():
            continue
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in SOURCES or not source.is_file():
                continue
            for number, line in enumerate(source.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                found = INCLUDE.match(line)
                if not found:
                    continue
                target = included_folder(root, source, found.group(1), found.group(2))
                if target and target != folder and target in MAY_USE[folder] and target not in linked[folder]:
                    faults.append(f'{source.relative_to(root)}:{number}: {folder}/ includes "{found.group(2)}" '
                                  f"of {target}/, but no target of {folder}/ links a library of {target}/")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(sys.argv[1]).resolve()
    faults = []
    check_includes(root, faults)
    linked = check_links(root, faults)
    check_includes_linked(root, linked, faults)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
