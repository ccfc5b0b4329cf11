#!/usr/bin/env bash
# Measures the program over the network link against the simulated transceiver's control unit:
# how long after the program is started the unit receives the first "st -l", and the processor
# time of the whole program (all its threads) over a minute of idling after a warm-up.
#
#   bash scripts/measure-tcp-link.sh [build folder, default build-rel] [idle seconds, default 60]
#
# Everything runs in a network namespace of its own with loopback alone, in a throw-away data
# folder and home. The program shows its window on a virtual X display (MEASURE_DISPLAY, :29
# unless set), started when it is not running, where the script closes the one notice a
# distress terminal shows at its first answer, as the crew would: the idle minute is that of
# the main window alone.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-rel}"
idle="${2:-60}"
warmup=20

display="${MEASURE_DISPLAY:-:29}"
if [ -z "${MEASURE_IN_NAMESPACE:-}" ]; then
    if ! [ -e "/tmp/.X11-unix/X${display#:}" ]; then
        Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
        sleep 1
    fi
    exec unshare -rn env MEASURE_IN_NAMESPACE=1 bash "$0" "$@"
fi
ip link set lo up

work="$(mktemp -d /tmp/brevanto-tcp-XXXXXX)"
trap 'kill "${program:-}" "${simulator:-}" "${stamper:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home"
cp "$build/src/brevanto" "$work/bin/"
printf '%s' "$work/data" > "$work/bin/DataPath.txt"

# Each command the unit receives, with the moment it arrived.
mkfifo "$work/sim.out"
while IFS= read -r line; do printf '%s %s\n' "$(date +%s.%N)" "$line"; done < "$work/sim.out" > "$work/sim.log" &
stamper=$!
"$build/tools/transceiver_sim/transceiver_sim" --tcp 0 > "$work/sim.out" &
simulator=$!
for _ in $(seq 50); do
    grep -q 'TCP: ' "$work/sim.log" 2>/dev/null && break
    sleep 0.1
done
port="$(sed -n 's/.*TCP: 127.0.0.1:\([0-9]*\).*/\1/p' "$work/sim.log")"
[ -n "$port" ] || { echo "The simulated transceiver did not start." >&2; exit 1; }

# A set-up as the crew leaves it: nothing on screen but the main window.
data="$work/data"
mkdir -p "$data"
printf '%s\r\n' \
    "[AS IS Accepted?]" "YES" "" \
    "[HOST Interface]" "LAN" "" \
    "[IP Settings]" "127.0.0.1:$port" "" \
    "[SETPCTIME]" "No" "" \
    "[working dir]" "$data/" "" \
    "[egc]" "$data/egc/" "" \
    "[inbox]" "$data/inbox/" "" \
    "[outbox]" "$data/sent items/" "" \
    "[addressbook]" "$data/addressbook/" "" \
    "[Drafts]" "$data/Drafts/" "" \
    "[Saved files]" "$data/Saved files/" "" \
    "[End Of File]" > "$data/Brevanto.ini"

start="$(date +%s.%N)"
HOME="$work/home" XDG_RUNTIME_DIR="$work/home" DISPLAY="$display" QT_QPA_PLATFORM=xcb "$work/bin/brevanto" >"$work/program.log" 2>&1 &
program=$!
for _ in $(seq 100); do
    grep -q ' < st -l$' "$work/sim.log" && break
    sleep 0.1
done
first="$(grep -m1 ' < st -l$' "$work/sim.log" | cut -d' ' -f1 || true)"
[ -n "$first" ] || { echo "The unit received no status command within 10 s." >&2; exit 1; }
echo "first status command received $(echo "$first - $start" | bc -l | xargs printf '%.3f') s after the program was started"

# The processor time of the program, all its threads (ended ones too), in clock ticks; how
# often its main thread, which runs the event loop and every timer, gave up the processor.
ticks_per_second="$(getconf CLK_TCK)"
cpu_ticks() { awk '{ print $14 + $15 }' /proc/"$program"/stat; }
wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' /proc/"$program"/status; }
sleep 3
windows() { DISPLAY="$display" xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l; }
for _ in 1 2 3; do
    [ "$(windows)" -le 1 ] && break
    DISPLAY="$display" xdotool key Return
    sleep 1
done
sleep "$warmup"
cpu_before="$(cpu_ticks)"
wakeups_before="$(wakeups)"
polls_before="$(grep -c ' < st -l$' "$work/sim.log")"
sleep "$idle"
cpu_after="$(cpu_ticks)"
wakeups_after="$(wakeups)"
polls_after="$(grep -c ' < st -l$' "$work/sim.log")"
cpu_ms="$(echo "($cpu_after - $cpu_before) * 1000 / $ticks_per_second" | bc)"
echo "idle over $idle s after $warmup s of warm-up: $cpu_ms ms of processor time," \
    "$(echo "$cpu_ms / ($idle * 10)" | bc -l | xargs printf '%.3f') % of a core," \
    "$(echo "($wakeups_after - $wakeups_before) / $idle" | bc -l | xargs printf '%.1f') voluntary context switches of the main thread a second," \
    "$((polls_after - polls_before)) status polls, $(windows) window(s) shown"
