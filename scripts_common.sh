# Shared set-up for run.sh and test.sh: installs what a fresh Debian machine lacks.
tessaro_packages="g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev python3-ezdxf fonts-dejavu-core"

tessaro_install_missing() {
  local missing=""
  for p in $tessaro_packages; do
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
