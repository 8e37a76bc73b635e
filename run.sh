#!/usr/bin/env bash
# Builds Tessaro optimised and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
tessaro_install_missing

build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARO_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(tessaro_jobs)" --target tessaro
exec "$build/tessaro" "$@"
