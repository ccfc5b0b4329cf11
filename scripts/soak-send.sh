#!/usr/bin/env bash
# Sends messages through the program's forms server against the simulated transceiver and kills
# the program after an upload, after its "tx" or after the first report on it, after a "tx" the
# unit refused, after a "tx" the unit never heard (and a second message sent once it hears
# again), or after the unit restarted in the middle of the send; other rounds bring a restart
# just before a "tx", a name the unit gives again after a restart, reports that go to a killed
# program, a lost answer before an unheard "tx", text left on the line, a "tx" into a silent
# unit followed by three more sends, takes the unit does not report, and takes it reports one or
# more status answers after the "tx". 120 rounds by default,
# starting the program again each time; then checks that nothing was transmitted twice, nothing
# transmitted is shown as not sent, nothing is shown sent that was not, no line carries another
# message's report and no line is lost or torn. Takes about 45 minutes. Arguments go to the soak
# tool (--rounds N, --seed N, --keep, --model N, --prompt TEXT, --link tcp).
#
# The program and the tool come from BREVANTO_BUILD_DIR (default build/). A folder that
# already holds both is used as it is, with only what changed built again; a missing one is
# set up as scripts/build.sh does, after installing what the build needs.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BREVANTO_BUILD_DIR:-build}"
if [ -x "$dir/src/brevanto" ] && [ -x "$dir/tools/soak/send_soak" ]; then
    cmake --build "$dir" --parallel --target brevanto send_soak
else
    scripts/install-deps.sh
    BREVANTO_BUILD_DIR="$dir" scripts/build.sh
fi
run=("$dir/tools/soak/send_soak" "$dir/src/brevanto" "$@")
case " $* " in
*" --link tcp "* | *" --link=tcp "*)
    # On the network link the program looks for units on the network: it is given a network
    # of its own that holds only the loopback device (which needs root).
    exec unshare -n sh -c 'ip link set lo up && exec "$@"' sh "${run[@]}"
    ;;
esac
exec "${run[@]}"
