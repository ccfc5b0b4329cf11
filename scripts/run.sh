#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Without a transceiver attached
# (no USB serial adapter, and BREVANTO_UNIT not set to "attached") it runs against the
# simulated transceiver, in a data folder of its own with its own per-user settings, so a real
# set-up is never touched.
#
# It builds, optimised, only what running needs (the program, its form browser and the
# simulated transceiver), in a folder of its own: build/ holds scripts/build.sh's debug build
# of everything, tests and benchmarks included, which the soak scripts use, and sharing it
# would compile every file again each time one build followed the other.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-run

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
BREVANTO_BUILD_DIR="$dir" BREVANTO_BUILD_TYPE=Release BREVANTO_SANITIZE=OFF BREVANTO_TARGETS="brevanto transceiver_sim" \
    scripts/build.sh

if [ "${BREVANTO_UNIT:-}" = "attached" ] || compgen -G "/dev/ttyUSB*" >/dev/null || compgen -G "/dev/ttyACM*" >/dev/null; then
    exec "$dir/src/brevanto" "$@"
fi

folder="$PWD/$dir/simulated-unit"
device="$folder/transceiver"
# The simulated unit's folder is the program's data folder: what is made for it here is
# private to the user, as what the program makes there is (folders 0700, files 0600).
umask 077
mkdir -p "$folder"
# The program keeps its files beside itself unless told otherwise: a copy here works in this
# folder, with the alarm sound it plays from its own folder.
cp "$dir/src/brevanto" "$dir/src/alarm.wav" "$folder/"

# The sample message and EGC wait on the unit at every start until the program has fetched each
# once, as the simulator notes in the folder, so that the inbox gathers no copies of them and a
# first start closed at the disclaimer loses neither. A folder made before the note was kept
# holds what its first start fetched.
fetched="$folder/samples-fetched"
if [ -f "$folder/Brevanto.ini" ] && [ ! -e "$fetched" ]; then
    if grep -rqs "Welcome aboard." "$folder/inbox"; then echo message >> "$fetched"; fi
    if grep -rqs "NAVAREA I WARNING 001" "$folder/egc"; then echo egc >> "$fetched"; fi
    touch "$fetched"
fi
"$dir/tools/transceiver_sim/transceiver_sim" --link "$device" --control "$folder/control" \
    --samples-until-fetched "$fetched" &
simulator=$!
trap 'kill "$simulator" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [ -e "$device" ] && break
    sleep 0.1
done
[ -e "$device" ] || { echo "The simulated transceiver did not start." >&2; exit 1; }

# The whole settings file a first start needs, as the program writes its own default but for
# the simulator's device and the serial link, so the start asks nothing but the disclaimer;
# then, as at every start on a unit with distress functions, a notice asks to keep the PC's
# sound on and its sleep off, and the sample message waiting on the unit is announced when it
# is fetched. The simulated unit's clock is the PC's, so there is no PC time to adjust. The
# unit is in the East Atlantic region, where it serves LES 121: the default provider is the
# built-in one that reaches its e-mail through that station, and the default LES of each
# region is the provider's station there, as Setup > Default ISP leaves them with "Set Default
# LES's to ISP settings." ticked, so the first message goes out.
if [ ! -f "$folder/Brevanto.ini" ]; then
    printf '%s\r\n' \
        "[Version]" "1. 0. 4" "" \
        "[Default ISP]" "Vizada SkyFile C 21" "" \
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
        "[Default LES East]" "121" "" \
        "[Default LES Pacific]" "221" "" \
        "[Default LES Indian]" "321" "" \
        "[Default LES West]" "021" "" \
        "[Preferred Ocean]" "None" "" \
        "[SETPCTIME]" "No" "" \
        "[Signature]" "[End Of Signature]" "" \
        "[End Of File]" \
        > "$folder/Brevanto.ini"
fi
# The language, the window sizes and the other per-user settings of this set-up, Qt's own too,
# stay in its folder: the user's real set-up keeps its own.
BREVANTO_SETTINGS_FOLDER="$folder/user-settings" "$folder/brevanto" "$@"
