#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are there.
set -euo pipefail
# fonts-liberation: the fonts of Arial's and Arial Narrow's widths, which the main window's
# buttons ask for; without the narrow one the long Russian captions shrink to fit.
packages=(cmake ninja-build g++ lld qt6-base-dev qt6-serialport-dev qt6-multimedia-dev libgtest-dev libgmock-dev libbenchmark-dev dbus-daemon qt6-webengine-dev qt6-translations-l10n fonts-liberation)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
run_as_root=()
[ "$(id -u)" -ne 0 ] && run_as_root=(sudo)
"${run_as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y "${missing[@]}"
