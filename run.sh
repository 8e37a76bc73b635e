#!/usr/bin/env bash
# Builds Tessaro optimised and starts it.
set -euo pipefail
# The program keeps settings.ini in the directory it starts in: start it where we were called.
caller_dir="$PWD"
cd "$(dirname "$0")"
repo_dir="$PWD"
. ./scripts_common.sh
tessaro_install_missing

build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARO_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(tessaro_jobs)" --target tessaro
cd "$caller_dir"
exec "$repo_dir/$build/tessaro"
