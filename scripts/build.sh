#!/usr/bin/env bash
# Configures and builds everything into build/. A debug build compiles markedly faster, which
# is what the tests want; BREVANTO_BUILD_TYPE=Release gives figures worth comparing.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BREVANTO_BUILD_TYPE:-Debug}"
cmake --build build --parallel
