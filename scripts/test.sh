#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-tests/ and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BREVANTO_BUILD_DIR=build-tests BREVANTO_SANITIZE=ON scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-tests --output-on-failure --parallel "$(nproc)"
