#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the demo and the benchmarks need.
# Idempotent and quick when everything is present: only missing packages trigger apt-get.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang-format
    qtbase5-dev qtwebengine5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
    nlohmann-json3-dev libzip-dev zipcmp zipmerge ziptool zlib1g-dev zip unzip libsodium-dev libdeflate-dev
    xdelta3 bind9-dnsutils nginx openssl curl
    xvfb xauth x11-utils xdotool imagemagick libgl1-mesa-dri
    g++-mingw-w64-x86-64 wine64 nsis osslsigncode
    dpkg-dev file desktop-file-utils appstream
    fonts-open-sans fonts-lato python3-fonttools librsvg2-bin
    fonts-noto-core fonts-noto-cjk
    hyperfine rclone time
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

# Node.js and npm run the local S3-compatible server of the release upload test; a Node.js installed
# another way than from Debian is used as it is.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    missing+=(nodejs npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
