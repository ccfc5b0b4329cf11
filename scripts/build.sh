#!/usr/bin/env bash
# Configures and builds everything into build/. A debug build compiles markedly faster, which
# is what the tests want; BREVANTO_BUILD_TYPE=Release gives figures worth comparing.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BREVANTO_BUILD_TYPE:-Debug}"
# moc does not look at a header that is new since the last build on its own; its step is
# cheap and checks every file itself, so let it run each time.
find build -path '*_autogen/timestamp' -delete
cmake --build build --parallel
