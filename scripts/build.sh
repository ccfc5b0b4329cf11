#!/usr/bin/env bash
# Configures and builds everything into build/. A debug build compiles markedly faster, which
# is what the tests want; BREVANTO_BUILD_TYPE=Release gives figures worth comparing.
# BREVANTO_BUILD_DIR names another build folder, and BREVANTO_SANITIZE=ON builds with
# AddressSanitizer and UndefinedBehaviorSanitizer and without the benchmarks, as the tests do.
# BREVANTO_TARGETS names the only targets to build (blank-separated); the tests and the
# benchmarks are then left out of the configuration as well.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BREVANTO_BUILD_DIR:-build}"
sanitize="${BREVANTO_SANITIZE:-OFF}"
read -ra targets <<< "${BREVANTO_TARGETS:-}"
tests=ON
benchmarks=ON
[ "$sanitize" = "ON" ] && benchmarks=OFF
if [ ${#targets[@]} -gt 0 ]; then
    tests=OFF
    benchmarks=OFF
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BREVANTO_BUILD_TYPE:-Debug}" \
    -DBREVANTO_SANITIZE="$sanitize" -DBREVANTO_BUILD_TESTS="$tests" -DBREVANTO_BUILD_BENCHMARKS="$benchmarks"
# moc does not look at a header that is new since the last build on its own; its step is
# cheap and checks every file itself, so let it run each time.
find "$dir" -path '*_autogen/timestamp' -delete
# Ninja runs as many jobs as the machine has processors (and two more) unless
# CMAKE_BUILD_PARALLEL_LEVEL says otherwise.
build=(cmake --build "$dir")
[ ${#targets[@]} -eq 0 ] || build+=(--target "${targets[@]}")
"${build[@]}"
