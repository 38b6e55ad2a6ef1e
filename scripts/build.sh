#!/usr/bin/env bash
# Configures and builds the whole project into build/ on all cores: optimised, with debug information and
# with assertions on (the way the tests run).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARDEN_WERROR="${VARDEN_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
