#!/usr/bin/env bash
# Builds the project and runs its main job: a codeplug read from the radio simulator.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
exec build/bin/link_read "$@"
