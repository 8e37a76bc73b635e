# Shared set-up for run.sh and test.sh: installs what a fresh Debian machine lacks.
tessaro_packages="g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev python3-ezdxf fonts-dejavu-core libfreetype-dev libfontconfig-dev"
# What test.sh needs on top: clang and its sanitizer and fuzzer runtimes for the fuzz build,
# and lld, the faster linker of the sanitized test build.
tessaro_test_packages="clang libclang-rt-14-dev lld"

# Installs the packages of tessaro_packages, and any given as arguments, that are missing.
tessaro_install_missing() {
  local missing=""
  for p in $tessaro_packages "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
  done
  if [ -n "$missing" ]; then
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
  fi
}

tessaro_jobs() {
  nproc 2>/dev/null || echo 2
}

# The fuzz targets of tests/fuzz: configures and builds them with clang in the build folder
# $1 (no Qt), writes their seed corpora with the program's own writers, and runs each target
# for $2 seconds. Fails on any crash, hang (5 s for one input), leak, memory limit or broken
# property, printing the finding; prints each target's number of executions.
tessaro_fuzz_targets="settings_ini parameter_file number_text transfer_file mesh_dxf"

tessaro_run_fuzz_targets() {
  local build="$1" seconds="$2" failed=0
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARO_FUZZ=ON \
        -DCMAKE_CXX_FLAGS="-O1" >/dev/null
  cmake --build "$build" -j "$(tessaro_jobs)"
  rm -rf "$build/fuzz-seeds" "$build/fuzz-corpus" "$build"/fuzz-finding-*
  "$build/tests/fuzz/fuzz_seeds" "$build/fuzz-seeds"
  for t in $tessaro_fuzz_targets; do
    local corpus="$build/fuzz-corpus/$t" log="$build/fuzz-$t.log" secs="$seconds" limit=5
    mkdir -p "$corpus"
    if ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
       UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$build/tests/fuzz/fuzz_$t" -max_total_time="$secs" -timeout="$limit" -rss_limit_mb=2048 \
         -print_final_stats=1 -artifact_prefix="$build/fuzz-finding-$t-" \
         "$corpus" "$build/fuzz-seeds/$t" >"$log" 2>&1; then
      local runs
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
      echo "fuzz_$t: ${runs:-?} executions in ${secs} s, no finding"
    else
      echo "fuzz_$t: FINDING (log $log)"
      tail -n 60 "$log"
      failed=1
    fi
  done
  return "$failed"
}
