#!/usr/bin/env bash
# The game started where the display it is given does not answer: one line that says so,
# and exit 1, whatever named the display, in each edition.
set -uo pipefail
fail() { echo "FAILED: $*" >&2; exit 1; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
for exe in "$@"; do
    name="$(basename "$exe")"
    # No X server runs at display 97 nor any compositor on that socket: each is a fresh
    # name under this test's own runtime folder.
    while IFS='|' read -r settings expected; do
        # shellcheck disable=SC2086 # the settings are words of their own
        out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$dir" $settings "$exe" 2>&1)"
        status=$?
        [ "$status" -eq 1 ] || fail "$name with $settings: exit $status: $out"
        [ "$(wc -l <<<"$out")" -eq 1 ] || fail "$name with $settings: not one line: $out"
        grep -qF "$name: needs a graphical desktop, and $expected" <<<"$out" ||
            fail "$name with $settings: $out"
    done <<'CASES'
DISPLAY=:97|the X server of DISPLAY=:97 does not answer.
DISPLAY=:97 WAYLAND_DISPLAY=wayland-97|the X server of DISPLAY=:97 does not answer.
WAYLAND_DISPLAY=wayland-97|no Wayland compositor answers at WAYLAND_DISPLAY=wayland-97
QT_QPA_PLATFORM=xcb DISPLAY=:97|could not start on QT_QPA_PLATFORM=xcb.
DISPLAY=|found none
CASES
done
echo "A display that does not answer is told in one line, and the game exits with 1."
