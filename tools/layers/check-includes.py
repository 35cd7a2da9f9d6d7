#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder above its own.

The folders, lowest first. A folder may include its own headers and those of
folders below it; the windows share the skin from below them, and the shell
(app) sits on top because it hosts every window.
"""
import os
import re
import sys

LAYERS = [
    "tags",
    "common",
    "platform/desktop",
    "platform/update",
    "platform/jxcodec",
    "core",
    "toolkit_b",
    "toolkit_a",
    "appstyle",
    "player",
    "editor",
    "format",
    "convertlist",
    "app",
]

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    best = None
    for folder in LAYERS:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def upward_includes(root):
    found = []
    for folder in LAYERS:
        for base, _dirs, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".c", ".cpp", ".h", ".hpp", ".mm")):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, root)
                own = layer_of(rel)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = layer_of(match.group(1))
                        if target and LAYERS.index(target) > LAYERS.index(own):
                            found.append(f"{rel}:{number}: {own} includes {match.group(1)} from {target}, above it")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    found = upward_includes(os.path.abspath(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
