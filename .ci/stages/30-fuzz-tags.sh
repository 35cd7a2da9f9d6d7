#!/bin/bash
# Bounded libFuzzer runs of the tag parsers under AddressSanitizer; any
# crash, leak or sanitizer report fails the stage.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=build-fuzz
seconds=${JX_FUZZ_SECONDS:-25}
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJX_TAGS_FUZZ=ON >/dev/null
cmake --build "$dir" --target fuzz_tags
for target in "$dir"/bin/fuzz_tags_*; do
    name=$(basename "$target")
    corpus="$dir/fuzz-corpus/$name"
    mkdir -p "$corpus"
    echo "fuzzing $name for ${seconds}s"
    ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=0 "$corpus" 2>"$dir/$name.log" || {
        tail -n 60 "$dir/$name.log"
        exit 1
    }
done
