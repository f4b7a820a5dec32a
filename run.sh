#!/usr/bin/env bash
# Installs what is missing, builds Stampora and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
cmake -S . -B build -G Ninja >/dev/null
cmake --build build

if [ -x build/shell/stampora ]; then
  exec build/shell/stampora "$@"
fi
cat <<'MSG'
Stampora has no window yet. What is built so far is the composition engine
(pixel surface, blending, placement, the layer model and the text layer) and
its Qt canvas; ./test.sh runs their tests and build/bench/ holds the
benchmark programs.
MSG
