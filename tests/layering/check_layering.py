#!/usr/bin/env python3
"""Checks every include of the tree against its layers, and each target against its links.

Rules:
  1. A core folder includes only itself and the core's folders below it (the order CMake
     declares in QUELVO_CORE_LAYERS); never a shell, a test or a benchmark.
  2. A shell (and its tests and benchmarks) includes the core and itself, never the other shell;
     the program's code includes no test or benchmark.
  3. A target's sources include only the folders of what it links (its own folder, and what
     every target it links offers on); a folder's headers only what one of its targets links.
  4. The core includes no toolkit (Qt) and the Win32 API only in a Win32 back-end, a file
     whose name says Win32 (FooWin32.cpp, Win32Error.cpp) and that the build picks.
  5. A target's include path holds the include roots of exactly those folders: nothing of the
     source tree itself.

Usage: check_layering.py SOURCE_DIR BUILD_DIR "base;text;..."  (BUILD_DIR holds layering-map.txt)
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.MULTILINE)
TOOLKIT_HEADER = re.compile(r"^Q|^qt|^Qt")
WIN32_HEADER = re.compile(r"^(windows|winsock2|ws2tcpip|shlobj|shlwapi|setupapi|objbase|"
                          r"commctrl|devguid|initguid|knownfolders|mswsock)\.h$", re.IGNORECASE)
SOURCE_SUFFIXES = {".h", ".cpp", ".in"}
TREES = ("core", "qt", "win32", "tests", "bench")
SHELLS = ("qt", "win32")


class Target:
    def __init__(self, line, source):
        fields = line.split("|")
        self.name, self.folder, source_dir = fields[0], fields[1], Path(fields[2])
        self.sources = [
            (source_dir / s).resolve().relative_to(source)
            for s in split(fields[3])
            if (source_dir / s).resolve().is_relative_to(source)
        ]
        self.links = split(fields[4])
        self.interface_links = split(fields[5])
        self.includes = split(fields[6])


def split(field):
    return [item for item in field.split(";") if item]


def side(path):
    """core, qt or win32: which part of the program a file belongs to or tests."""
    parts = path.parts
    if parts[0] in SHELLS:
        return parts[0]
    if parts[0] in ("tests", "bench") and len(parts) > 1 and parts[1] in SHELLS:
        return parts[1]
    return "core"


def included_file(name, source):
    """The tree's file that an include names, or None for a system or generated header."""
    first = name.split("/")[0]
    path = Path(name) if first in TREES else Path("core") / name
    return path if (source / path).is_file() else None


def folder_of(path, folders):
    for parent in [path.parent, *path.parent.parents]:
        if parent.as_posix() in folders:
            return parent.as_posix()
    return None


def main():
    source = Path(sys.argv[1]).resolve()
    binary = Path(sys.argv[2]).resolve()
    targets = [
        Target(line, source)
        for line in (binary / "layering-map.txt").read_text().splitlines()
        if line
    ]
    layers = split(sys.argv[3])
    by_name = {t.name: t for t in targets}
    folders = {t.folder for t in targets}
    rank = {f"core/{layer}": i for i, layer in enumerate(layers)}
    errors = []

    files = sorted(
        p.relative_to(source)
        for tree in TREES
        for p in (source / tree).rglob("*")
        if p.suffix in SOURCE_SUFFIXES and p.is_file()
    )
    includes = {}
    for path in files:
        text = (source / path).read_text(encoding="utf-8", errors="replace")
        if path.parts[0] == "core":
            for header in SYSTEM_INCLUDE.findall(text):
                if TOOLKIT_HEADER.match(header):
                    errors.append(f"{path}: the core includes the toolkit's <{header}>")
                elif WIN32_HEADER.match(header) and "Win32" not in path.name:
                    errors.append(f"{path}: includes <{header}> outside a Win32 back-end")
        includes[path] = [
            (name, found) for name in INCLUDE.findall(text)
            if (found := included_file(name, source)) is not None
        ]

    # Rules 1 and 2: layers and shells, file by file.
    for path, names in includes.items():
        own_side = side(path)
        own_folder = folder_of(path, folders)
        for name, found in names:
            target_side = side(found)
            if target_side != "core" and target_side != own_side:
                errors.append(f"{path}: includes {name}, of the {target_side} shell")
            if path.parts[0] in ("core", *SHELLS) and found.parts[0] in ("tests", "bench"):
                errors.append(f"{path}: the program includes {name}, a test's file")
            if path.parts[0] == "core":
                theirs = folder_of(found, folders)
                if theirs in rank and own_folder in rank and rank[theirs] > rank[own_folder]:
                    errors.append(f"{path}: includes {name}, a layer above {own_folder}")

    # Rule 3: what a target's files include, against what it links.
    def offered(name, seen):
        """The folders a target offers its dependants: its own, and its interface's."""
        target = by_name.get(name)
        if target is None or name in seen:
            return set()
        seen.add(name)
        result = {target.folder}
        for link in target.interface_links:
            result |= offered(link, seen)
        return result

    allowed = {}
    for target in targets:
        visible = {target.folder}
        for link in target.links + target.interface_links:
            visible |= offered(link, set())
        allowed[target.name] = visible
        for path in target.sources:
            for name, found in includes.get(path, []):
                theirs = folder_of(found, folders)
                if theirs is not None and theirs not in visible:
                    errors.append(
                        f"{path}: target {target.name} includes {name} but does not link "
                        f"{theirs}"
                    )
    by_folder = {}
    for target in targets:
        by_folder.setdefault(target.folder, set()).update(allowed[target.name])
    for path, names in includes.items():
        if path.suffix != ".h":
            continue
        own_folder = folder_of(path, folders)
        if own_folder is None:
            continue
        for name, found in names:
            theirs = folder_of(found, folders)
            if theirs is not None and theirs not in by_folder[own_folder]:
                errors.append(
                    f"{path}: includes {name}, but no target of {own_folder} links {theirs}"
                )

    # Rule 5: the include path itself.
    roots = {binary / "include" / folder.replace("/", "-"): folder for folder in folders}
    for target in targets:
        for directory in map(Path, target.includes):
            folder = roots.get(directory)
            if folder is not None and folder not in allowed[target.name]:
                errors.append(f"target {target.name}: the include path offers {folder}, which it "
                              "does not link")
            elif folder is None and directory.is_relative_to(source) and not (
                directory.is_relative_to(binary) or directory.is_relative_to(source / "third_party")
            ):
                errors.append(f"target {target.name}: the source folder {directory} is on its "
                              "include path")

    for error in errors:
        print(error)
    print(f"{len(files)} files, {len(targets)} targets: {len(errors)} faults")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
