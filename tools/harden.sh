#!/usr/bin/env bash
# The second CI step, after ./test.sh:
# 1. the whole test suite built with AddressSanitizer and
#    UndefinedBehaviorSanitizer, leaks included;
# 2. a bounded libFuzzer run on the calculator edit's parse and format,
#    from the seed corpus in fuzz/corpus;
# 3. what `cmake --install` puts where, and that the desktop entry is valid.
set -euo pipefail
cd "$(dirname "$0")"/..
source tools/packages.sh
ensure_packages "${HARDEN_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled:
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIPROFIL_SANITIZE=ON >/dev/null
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

echo "== Fuzzing the calculator edit's parse and format"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTRIPROFIL_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target fuzz_calcedit
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
# New inputs go to a scratch folder; the seed corpus in the tree is only read.
build-fuzz/fuzz/fuzz_calcedit -max_total_time=60 -max_len=256 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ "$corpus" fuzz/corpus

echo "== Installation"
prefix=$(mktemp -d)
trap 'rm -rf "$corpus" "$prefix"' EXIT
cmake --install build-asan --prefix "$prefix" >/dev/null
for file in bin/triprofil share/applications/triprofil.desktop \
  share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/triprofil.png; do
  [ -s "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
[ -x "$prefix/bin/triprofil" ] || { echo "bin/triprofil is not executable"; exit 1; }
# Hints count too: the entry must check clean.
hints=$(desktop-file-validate "$prefix/share/applications/triprofil.desktop" 2>&1) || { echo "$hints"; exit 1; }
[ -z "$hints" ] || { echo "$hints"; exit 1; }
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
