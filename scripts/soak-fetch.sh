#!/usr/bin/env bash
# Kills the program at random points of message and EGC fetches against the simulated transceiver,
# 200 rounds by default, among texts that look like the unit speaking, pauses just under the
# time-out, texts past their listed length, report files, restarts of the unit and text left on
# the line, and checks that every message and EGC is stored exactly once and nothing of a text is
# read as the unit's. Takes more than an hour. Arguments go to the soak tool (--rounds N, --seed N,
# --keep, --model N, --prompt TEXT, --prompts, --link tcp).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
run=(build/tools/soak/fetch_soak build/src/brevanto "$@")
case " $* " in
*" --link tcp "* | *" --link=tcp "*)
    # On the network link the program looks for units on the network: it is given a network
    # of its own that holds only the loopback device (which needs root).
    exec unshare -n sh -c 'ip link set lo up && exec "$@"' sh "${run[@]}"
    ;;
esac
exec "${run[@]}"
