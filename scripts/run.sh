#!/usr/bin/env bash
# Installs what is missing, builds the project and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting veskar on the offscreen platform (nothing is shown;" \
         "Ctrl-C ends it)." >&2
    export QT_QPA_PLATFORM=offscreen
fi
exec build/bin/veskar "$@"
