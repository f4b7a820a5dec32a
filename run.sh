#!/usr/bin/env bash
# Installs what is missing, builds Stampora and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
cmake -S . -B build -G Ninja >/dev/null
cmake --build build

exec build/shell/stampora "$@"
