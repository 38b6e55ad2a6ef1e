#!/usr/bin/env bash
# Configures and builds the whole project (Release, all cores) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVARDEN_WERROR="${VARDEN_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
