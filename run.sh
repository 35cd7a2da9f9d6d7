#!/bin/bash
# Installs what the program needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash .ci/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
exec build/bin/VeltranoVideoConverter
