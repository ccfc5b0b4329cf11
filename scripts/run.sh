#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Without a transceiver attached
# (no USB serial adapter, and BREVANTO_UNIT not set to "attached") it runs against the
# simulated transceiver, in a data folder of its own so a real set-up is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."

# The program is a desktop application: without a display Qt aborts at its first window, so
# say so before the long build. A platform other than X11 or Wayland (offscreen, vnc) needs none.
needs_display() {
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        return 1
    fi
    local platform platforms
    IFS=';' read -ra platforms <<< "${QT_QPA_PLATFORM:-xcb}"
    for platform in "${platforms[@]}"; do
        platform="${platform%%:*}"
        [ "$platform" = "xcb" ] || [[ "$platform" == wayland* ]] || return 1
    done
}
if needs_display; then
    echo "No desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set): start the program from a desktop session." >&2
    exit 1
fi

scripts/install-deps.sh
scripts/build.sh

if [ "${BREVANTO_UNIT:-}" = "attached" ] || compgen -G "/dev/ttyUSB*" >/dev/null || compgen -G "/dev/ttyACM*" >/dev/null; then
    exec build/src/brevanto "$@"
fi

folder="$PWD/build/simulated-unit"
device="$folder/transceiver"
mkdir -p "$folder"
# The program keeps its files beside itself unless told otherwise: a copy here works in this
# folder, with the alarm sound it plays from its own folder.
cp build/src/brevanto build/src/alarm.wav "$folder/"

build/tools/transceiver_sim/transceiver_sim --link "$device" --control "$folder/control" --samples &
simulator=$!
trap 'kill "$simulator" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [ -e "$device" ] && break
    sleep 0.1
done
[ -e "$device" ] || { echo "The simulated transceiver did not start." >&2; exit 1; }

# The whole settings file a first start needs, as the program writes its own default but for
# the simulator's device and the serial link, so the start asks and announces nothing but the
# disclaimer. The simulated unit's clock is the PC's, so there is no PC time to adjust.
if [ ! -f "$folder/Brevanto.ini" ]; then
    printf '%s\r\n' \
        "[Version]" "1. 0. 4" "" \
        "[Default ISP]" "" "" \
        "[AS IS Accepted?]" "NO" "" \
        "[COM port]" "$device" "" \
        "[COM Settings]" "115200,n,8,1" "" \
        "[HOST Interface]" "COM" "" \
        "[working dir]" "$folder/" "" \
        "[egc]" "$folder/egc/" "" \
        "[inbox]" "$folder/inbox/" "" \
        "[outbox]" "$folder/sent items/" "" \
        "[addressbook]" "$folder/addressbook/" "" \
        "[Drafts]" "$folder/Drafts/" "" \
        "[Saved files]" "$folder/Saved files/" "" \
        "[Default LES East]" "000" "" \
        "[Default LES Pacific]" "000" "" \
        "[Default LES Indian]" "000" "" \
        "[Default LES West]" "000" "" \
        "[Preferred Ocean]" "None" "" \
        "[SETPCTIME]" "No" "" \
        "[Signature]" "[End Of Signature]" "" \
        "[End Of File]" \
        > "$folder/Brevanto.ini"
fi
"$folder/brevanto" "$@"
