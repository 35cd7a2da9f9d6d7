#!/bin/bash
# Tests labelled "asan" or "tsan" run again in a build with that sanitizer.
# Only the executables those tests run are built there.
set -euo pipefail
cd "$(dirname "$0")/../.."
# The media fixtures are the same in every build: made once, in the main one's folder.
fixtures=${JX_BUILD_DIR:-build}/fixtures
[[ $fixtures = /* ]] || fixtures=$PWD/$fixtures
for kind in asan:address tsan:thread; do
    label=${kind%%:*} sanitizer=${kind##*:}
    dir=build-$label
    # The tag tests run under UndefinedBehaviorSanitizer too, in the address build.
    ubsan=OFF
    [ "$label" = asan ] && ubsan=ON
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJX_SANITIZE=$sanitizer -DJX_TAGS_UBSAN=$ubsan \
        -DJX_FIXTURE_DIR="$fixtures" >/dev/null
    # The executables the labelled tests run: what run-test.sh gets after "--".
    targets=$(ctest --test-dir "$dir" -L "^$label\$" --show-only=json-v1 |
        python3 -c '
import json, os, sys
tests = json.load(sys.stdin).get("tests", [])
names = set()
for t in tests:
    cmd = t.get("command", [])
    if "--" in cmd:
        names.add(os.path.basename(cmd[cmd.index("--") + 1]))
print(" ".join(sorted(names)))')
    if [ -z "$targets" ]; then
        echo "no $label tests"
        continue
    fi
    cmake --build "$dir" --target $targets dvdtitles jx_resources
    # The sanitizer options and suppressions come with each test (JxHelpers).
    ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" -L "^$label\$"
    python3 .ci/check-skips.py "$dir"
done
