#!/usr/bin/env bash
# Installs what is missing, builds the editor and the demo images (not the tests or the
# benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quorvin demo_images
exec build/bin/quorvin "$@"
