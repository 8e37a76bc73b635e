#!/usr/bin/env bash
# Builds Tessaro with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test;
# then builds the fuzz targets with clang in a build of their own and runs each of them.
#   ./test.sh              everything
#   ./test.sh --fuzz-only  only the fuzz targets
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
tessaro_install_missing $tessaro_test_packages

if [ "${1:-}" != "--fuzz-only" ]; then
  build=build-test
  # Line tables only (-g1): the sanitizers' stack traces still name file and line, and the
  # objects compile about a third faster than with full debug information. The test
  # programs compile in batches of sources (unity build) and link with lld.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARO_SANITIZE=ON -DTESSARO_BENCH=ON \
        -DCMAKE_CXX_FLAGS="-O1" -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DTESSARO_UNITY_TESTS=ON \
        -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld" >/dev/null
  cmake --build "$build" -j "$(tessaro_jobs)"
  (
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir "$build" --output-on-failure -j "$(tessaro_jobs)"
  )
fi

tessaro_run_fuzz_targets build-fuzz 20
