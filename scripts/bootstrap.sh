#!/usr/bin/env bash
# Installs the Debian packages the game needs (only the missing ones), configures and builds.
#   scripts/bootstrap.sh play [game options...]   build the release game and start it
#   scripts/bootstrap.sh test                     check the include order, build release and sanitizer
#                                                 builds, run every test and every fuzz target for 20 s
#   scripts/bootstrap.sh fuzz [SECONDS] [TARGET...]  build the fuzz targets and run them longer
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core python3)
# Only the test command's format check needs this.
CHECK_PACKAGES=(clang-format)
# Only the fuzz build needs these: clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# Installs the missing ones of the packages given (default: PACKAGES).
install_missing() {
  local wanted=("$@") missing=()
  [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "error: these packages are missing and there is no apt-get to install them: ${missing[*]}" >&2
    exit 1
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "error: not root and no sudo; install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
  fi
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

build() {
  local preset=$1; shift
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(jobs)" "$@"
}

mode=${1:-}
shift || true
case "$mode" in
  play)
    install_missing
    build release --target korvane
    exec build/release/src/app/korvane "$@"
    ;;
  test)
    install_missing
    # The include order first: it takes a moment and names the file and line at fault.
    python3 tools/include_order/check_include_order.py
    # Every C++ file as the repo's .clang-format lays it out.
    install_missing "${CHECK_PACKAGES[@]}"
    find src tests bench tools -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror
    build release
    ctest --preset release -j "$(jobs)"
    build asan
    ctest --preset asan -j "$(jobs)"
    # Fuzz targets: 20 s each, failing on a crash (scripts/fuzz.sh).
    install_missing "${FUZZ_PACKAGES[@]}"
    build fuzz
    scripts/fuzz.sh 20
    ;;
  fuzz)
    install_missing
    install_missing "${FUZZ_PACKAGES[@]}"
    build fuzz
    exec scripts/fuzz.sh "$@"
    ;;
  *)
    echo "usage: scripts/bootstrap.sh play [options] | test | fuzz [seconds] [targets]" >&2
    exit 2
    ;;
esac
