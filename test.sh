#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
#   STAMPORA_SANITIZE=1 ./test.sh   builds and tests with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps

build_dir=build
options=()
if [ "${STAMPORA_SANITIZE:-0}" = 1 ]; then
  build_dir=build-asan
  options+=(-DSTAMPORA_SANITIZE=ON -DSTAMPORA_BUILD_BENCH=OFF)
fi

cmake -S . -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
