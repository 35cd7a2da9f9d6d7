#!/bin/bash
# Bounded libFuzzer runs of the tag parsers under AddressSanitizer, seeded
# with small files of every container; any crash, leak or sanitizer report
# fails the stage.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=build-fuzz
seconds=${JX_FUZZ_SECONDS:-20}
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJX_TAGS_FUZZ=ON >/dev/null
cmake --build "$dir" --target fuzz_tags

seeds="$dir/fuzz-seeds"
if [ ! -d "$seeds" ]; then
    mkdir -p "$seeds"
    tone=(-v error -y -f lavfi -i sine=duration=0.1 -metadata title=Seed -metadata artist=Seed)
    ffmpeg "${tone[@]}" -c:a libmp3lame -id3v2_version 3 -write_id3v1 1 "$seeds/a.mp3"
    ffmpeg "${tone[@]}" -c:a pcm_s16le "$seeds/a.wav"
    ffmpeg "${tone[@]}" -c:a flac "$seeds/a.flac"
    ffmpeg "${tone[@]}" -c:a libvorbis "$seeds/a.ogg"
    ffmpeg "${tone[@]}" -c:a aac -movflags +faststart "$seeds/a.m4a"
    ffmpeg "${tone[@]}" -c:a wmav2 "$seeds/a.wma"
    ffmpeg "${tone[@]}" -c:a aac -f adts "$seeds/a.aac"
fi

for target in "$dir"/bin/fuzz_tags_*; do
    name=$(basename "$target")
    corpus="$dir/fuzz-corpus/$name"
    mkdir -p "$corpus"
    echo "fuzzing $name for ${seconds}s"
    ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=0 "$corpus" "$seeds" 2>"$dir/$name.log" || {
        tail -n 60 "$dir/$name.log"
        exit 1
    }
done
