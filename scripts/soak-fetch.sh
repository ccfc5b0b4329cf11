#!/usr/bin/env bash
# Kills the program at random points of message and EGC fetches against the simulated transceiver,
# 200 rounds by default, among texts that look like the unit speaking, pauses just under the
# time-out, texts past their listed length, report files, restarts of the unit and text left on
# the line, and checks that every message and EGC is stored exactly once and nothing of a text is
# read as the unit's. Takes more than an hour. Arguments go to the soak tool (--rounds N, --seed N,
# --keep, --model N, --prompt TEXT, --prompts).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build/tools/soak/fetch_soak build/src/brevanto "$@"
