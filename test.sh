#!/usr/bin/env bash
# Builds the program and its tests and runs every test on Qt's offscreen
# platform.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
ensure_packages
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled:
ctest --test-dir build --output-on-failure -j "$(nproc)"
