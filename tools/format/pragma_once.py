#!/usr/bin/env python3
"""Turns classic include guards into #pragma once.

Only a header whose first directive is "#ifndef NAME", whose next line is
"#define NAME" and whose last directive is the "#endif" closing that #ifndef
is changed; anything else is left as it is and named on stderr.
Usage: pragma_once.py header...
"""
import re
import sys

DIRECTIVE = re.compile(r"^\s*#\s*(\w+)\s*(.*)$")


def convert(text):
    lines = text.split("\n")
    directives = [(i, m.group(1), m.group(2).strip()) for i, l in enumerate(lines) if (m := DIRECTIVE.match(l))]
    if not directives or directives[0][1] != "ifndef":
        return None
    first, _, name = directives[0]
    if first + 1 >= len(lines) or not re.fullmatch(r"\s*#\s*define\s+%s\s*" % re.escape(name), lines[first + 1]):
        return None
    # The #endif that closes the guard must be the last directive.
    depth = 0
    closing = None
    for i, kind, _ in directives:
        if kind in ("if", "ifdef", "ifndef"):
            depth += 1
        elif kind == "endif":
            depth -= 1
            if depth == 0:
                closing = i
                break
    if closing is None or closing != directives[-1][0]:
        return None
    if any(l.strip() for l in lines[closing + 1:]):
        return None
    body = lines[:first] + ["#pragma once"] + lines[first + 2:closing]
    while body and not body[-1].strip():
        body.pop()
    return "\n".join(body) + "\n"


def main():
    status = 0
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if re.search(r"^\s*#\s*pragma\s+once", text, re.M):
            continue
        converted = convert(text)
        if converted is None:
            print(f"{path}: no include guard of the usual shape, left alone", file=sys.stderr)
            status = 1
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(converted)
    return status


if __name__ == "__main__":
    sys.exit(main())
