#!/usr/bin/env bash
# Sends messages through the program's forms server against the simulated transceiver and kills
# the program after an upload, after an answered "tx" or after the first report, 120 rounds by
# default, starting it again each time; then checks that nothing was transmitted twice, nothing
# transmitted is shown as not sent, no line carries another message's report and no line is
# lost or torn. Arguments go to the soak tool (--rounds N, --seed N, --keep).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build/tools/soak/send_soak build/src/brevanto "$@"
