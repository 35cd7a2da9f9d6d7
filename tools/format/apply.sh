#!/bin/bash
# Puts every tracked C and C++ file into the house format: include guards
# become #pragma once, then clang-format rewrites the file in place with
# .clang-format. The CI stage .ci/stages/05-format.sh checks the same.
set -euo pipefail
cd "$(dirname "$0")/../.."
git ls-files -z '*.h' | xargs -0 -r python3 tools/format/pragma_once.py || true
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 -r -n 50 -P 4 clang-format -i
