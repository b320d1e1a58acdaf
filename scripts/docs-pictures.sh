#!/usr/bin/env bash
# Makes the README's pictures in docs/ again: the window tests that show each main window on a
# sample radio save their pictures, which are copied into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target window_pictures_test shell_test
rm -rf build/snapshots
export VESKAR_SNAPSHOTS=1 QT_QPA_PLATFORM=offscreen
build/bin/window_pictures_test
build/bin/shell_test --gtest_filter='ShellMainWindow.PictureAfterStartUp'
cp build/snapshots/main-window.png docs/main-window.png
for picture in build/snapshots/docs-*.png; do
    name=$(basename "$picture")
    cp "$picture" "docs/${name#docs-}"
done
