#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the demo and the benchmarks need.
# Idempotent and quick when everything is present: only missing packages trigger apt-get.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qtbase5-dev qtwebengine5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
    nlohmann-json3-dev libzip-dev zipcmp zipmerge ziptool zlib1g-dev zip unzip
    xdelta3 bind9-dnsutils nginx openssl curl
    xvfb xauth x11-utils xdotool imagemagick libgl1-mesa-dri
    g++-mingw-w64-x86-64
    fonts-open-sans fonts-lato python3-fonttools librsvg2-bin
    hyperfine time
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
