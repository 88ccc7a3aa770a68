#!/usr/bin/env bash
# Installs what building, playing and testing need on a fresh Debian machine, and
# nothing when everything is there already. Sourced by play.sh and test.sh.
set -euo pipefail

PLENTA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libsdl2-mixer-dev libpulse-dev libasound2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 fonts-wine
)
# What only the tests need besides: the formatter whose layout the suite checks, and a
# PulseAudio server for the sound output's test to play into.
PLENTA_TEST_PACKAGES=(clang-format pulseaudio)

# Installs the packages above that are missing, and those named as arguments.
plenta_install_missing() {
  local missing=()
  local p
  for p in "${PLENTA_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  # sudo clears the environment: the setting goes through env, so no package stops to ask.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null
}

# Configures (once) and builds into a build directory of the source root: everything, or
# only the targets named after it. Says nothing when nothing changed; a failing step
# shows its output. PLENTA_CONFIGURE holds extra options for the first configure.
plenta_build() {
  local root="$1" dir="$2"
  shift 2
  local build="$root/$dir"
  if [ ! -f "$build/build.ninja" ]; then
    echo "Building into $dir/ for the first time: this takes a minute or two."
    local log
    log="$(mktemp)"
    # shellcheck disable=SC2086 # the extra options are words of their own
    if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${PLENTA_CONFIGURE:-} >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    rm -f "$log"
  fi
  local targets=()
  if [ $# -gt 0 ]; then targets=(--target "$@"); fi
  # Ninja re-checks the source globs and reports an up-to-date tree on every run: only
  # the lines of real work get through.
  local status=0
  cmake --build "$build" --parallel "$(nproc)" "${targets[@]}" 2>&1 |
    { grep --line-buffered -v -e '^\[0/[0-9]*\] Re-checking globbed directories\.\.\.$' \
        -e '^ninja: no work to do\.$' || true; } || status=$?
  return "$status"
}
