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
# What only the tests need besides: the formatter version whose layout the suite checks,
# a PulseAudio server and a PipeWire one (with WirePlumber on a D-Bus of its own) for the
# sound output's tests to play into, every locale, so that dates and clocks are tried in
# the locales players have, and an X server for the message boxes' test under the
# desktops' themes.
PLENTA_TEST_PACKAGES=(clang-format-14 pulseaudio pipewire pipewire-pulse wireplumber dbus-daemon locales-all xvfb)

# The logs of the package install and of the builds, beside the builds themselves.
PLENTA_LOGS="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build"

# Installs the packages above that are missing, and those named as arguments. Says in one
# line what it installs; apt's own output goes to a log, whose end is shown on a failure.
plenta_install_missing() {
  local missing=()
  local p
  for p in "${PLENTA_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
    # Without sudo only root can install: say what to run as root, in one line.
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Packages are missing and sudo is not installed; as root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
  fi
  mkdir -p "$PLENTA_LOGS"
  local log="$PLENTA_LOGS/apt-get.log"
  echo "Installing with apt-get (a few minutes; output in build/apt-get.log): ${missing[*]}"
  # sudo clears the environment: the setting goes through env, so no package stops to ask.
  # The lock timeout lets an install that another apt-get holds up wait its turn.
  if ! { $sudo apt-get update -q && $sudo env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=600 install -y -q "${missing[@]}" </dev/null; } >"$log" 2>&1; then
    echo "Installing the packages failed. The end of build/apt-get.log:" >&2
    tail -n 20 "$log" >&2
    return 1
  fi
}

# Runs one build and keeps its whole output in <build>/build.log. On a terminal ninja's
# status shows as one line that updates in place and is cleared at the end; elsewhere
# (a pipe, CI) only one line tells what was built. Warnings and errors are shown either
# way. Ninja re-checks the source globs on every run; that, and an up-to-date tree, show
# nothing.
plenta_show_build() {
  local log="$1" dir="$2" shown="" steps=0 failed="" line width
  width="$(tput cols 2>/dev/null || echo 80)"
  : >"$log"
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    case "$line" in
      # CMake's own progress, when a new or removed source file makes it configure again.
      "[0/"*"] Re-checking globbed directories..." | "ninja: no work to do." | "-- "*) ;;
      "["[0-9]*/[0-9]*"] "*)
        steps=$((steps + 1))
        if [ -t 1 ]; then
          printf '\r\033[K%s' "${line:0:$((width - 1))}"
          shown=1
        fi
        ;;
      *)
        case "$line" in "FAILED: "* | "ninja: build stopped"*) failed=1 ;; esac
        if [ -n "$shown" ]; then printf '\r\033[K'; shown=""; fi
        printf '%s\n' "$line"
        ;;
    esac
  done
  if [ -n "$shown" ]; then printf '\r\033[K'; fi
  if [ ! -t 1 ] && [ "$steps" -gt 0 ] && [ -z "$failed" ]; then
    echo "Built $dir/ in $steps step$([ "$steps" -eq 1 ] || echo s) (output in $dir/build.log)."
  fi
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
    mkdir -p "$build"
    # shellcheck disable=SC2086 # the extra options are words of their own
    if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${PLENTA_CONFIGURE:-} \
        >"$build/configure.log" 2>&1; then
      cat "$build/configure.log" >&2
      return 1
    fi
  fi
  local targets=()
  if [ $# -gt 0 ]; then targets=(--target "$@"); fi
  local status=0
  cmake --build "$build" --parallel "$(nproc)" "${targets[@]}" 2>&1 | plenta_show_build "$build/build.log" "$dir" ||
    status=$?
  return "$status"
}
