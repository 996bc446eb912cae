#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Packages already present are skipped; apt-get runs only when something is missing.
set -eu

PACKAGES="cmake g++ make pkg-config python3 qt6-base-dev qt6-svg-dev qt6-translations-l10n \
fonts-dejavu-core libbenchmark-dev \
xvfb xauth xdotool libxfixes3"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "Missing packages:$missing (run as root or install sudo)" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -o DPkg::Lock::Timeout=120 -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=120 $missing
