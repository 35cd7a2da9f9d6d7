#!/bin/bash
# Every tracked C and C++ file is in the house format (.clang-format) and
# every header says #pragma once. tools/format/apply.sh puts the tree right.
set -euo pipefail
cd "$(dirname "$0")/../.."
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror
missing=$(git ls-files '*.h' | while read -r h; do grep -q '^#pragma once' "$h" || echo "$h"; done)
if [ -n "$missing" ]; then
    echo "headers without #pragma once:"
    echo "$missing"
    exit 1
fi
