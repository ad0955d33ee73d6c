#!/usr/bin/env bash
# Checks the format of every source, builds the program and its tests, and
# runs every test: on Qt's offscreen platform, those of tests/x11 under Xvfb
# and openbox.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
ensure_packages
# Every source in the one format of .clang-format.
find app bench data fuzz platform rules shell tests ui \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled:
ctest --test-dir build --output-on-failure -j "$(nproc)"
