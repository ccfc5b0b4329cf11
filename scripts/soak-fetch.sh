#!/usr/bin/env bash
# Kills the program at random points of message and EGC fetches against the simulated transceiver,
# 200 rounds by default, and checks that every message and EGC is stored exactly once. Takes about
# an hour. Arguments go to the soak tool (--rounds N, --seed N, --keep).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build/tools/soak/fetch_soak build/src/brevanto "$@"
