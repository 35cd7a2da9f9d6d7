#!/bin/bash
# Tests labelled "asan" or "tsan" run again in a build with that sanitizer.
set -euo pipefail
cd "$(dirname "$0")/../.."
for kind in asan:address tsan:thread; do
    label=${kind%%:*} sanitizer=${kind##*:}
    dir=build-$label
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJX_SANITIZE=$sanitizer >/dev/null
    if ! ctest --test-dir "$dir" -N -L "^$label\$" | grep -q 'Total Tests: [1-9]'; then
        echo "no $label tests"
        continue
    fi
    cmake --build "$dir"
    ASAN_OPTIONS=detect_leaks=1 TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/.ci/tsan.supp" \
        ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" -L "^$label\$"
done
