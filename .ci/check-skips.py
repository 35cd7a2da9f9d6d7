#!/usr/bin/env python3
"""Fails when a test of the last ctest run reported a skip that
.ci/allowed-skips.txt does not list.

    check-skips.py BUILD_DIR [ALLOWED_LIST]

Reads ctest's log of the run (Testing/Temporary/LastTest.log), which holds
every test's whole output, passed or not. Qt Test prints a skip as
"SKIP   : Class::function(tag) reason"."""
import os
import re
import sys

build = sys.argv[1]
allowed_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), 'allowed-skips.txt')

allowed = set()
with open(allowed_path, encoding='utf-8') as f:
    for line in f:
        line = line.split('#', 1)[0].split()
        if len(line) >= 2:
            allowed.add((line[0], line[1]))

log = os.path.join(build, 'Testing', 'Temporary', 'LastTest.log')
try:
    text = open(log, encoding='utf-8', errors='replace').read()
except OSError as e:
    print(f'check-skips: cannot read {log}: {e}')
    sys.exit(1)

test_re = re.compile(r'^\d+/\d+ Test: (\S+)$')
skip_re = re.compile(r'^SKIP\s*:\s*(\S+?)(\(.*?\))?\s(.*)$')
test = '?'
found, tests = [], 0
for line in text.splitlines():
    m = test_re.match(line)
    if m:
        test = m.group(1)
        tests += 1
        continue
    m = skip_re.match(line)
    if m:
        found.append((test, m.group(1), (m.group(2) or '') + ' ' + m.group(3).strip()))

if tests == 0:
    print(f'check-skips: no test in {log}')
    sys.exit(1)
bad = [s for s in found if (s[0], s[1]) not in allowed]
for test, function, why in found:
    mark = 'allowed' if (test, function) in allowed else 'NOT ALLOWED'
    print(f'skip ({mark}): {test} {function}{why}')
if bad:
    print(f'check-skips: {len(bad)} skip(s) not in {allowed_path}: a skip is not a pass')
    sys.exit(1)
print(f'check-skips: {tests} tests, {len(found)} allowed skip(s)')
