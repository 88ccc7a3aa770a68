#!/usr/bin/env bash
# The package install as root, as a user with sudo and as one without: each installs the
# missing packages its way, and the last says in one line what to run as root instead.
set -uo pipefail
setup="$1"
fail() { echo "FAILED: $*" >&2; exit 1; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# A machine of stubs: no package installed, apt-get and sudo write down how they were
# called, and only the tools the script needs besides.
mkdir -p "$dir/bin"
for tool in grep mkdir tail env cat dirname; do ln -s "$(command -v "$tool")" "$dir/bin/$tool"; done
printf '#!/bin/sh\nexit 1\n' >"$dir/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*" >>"%s/calls"\n' "$dir" >"$dir/bin/apt-get"
printf '#!/bin/sh\necho "sudo $1" >>"%s/calls"\nexec "$@"\n' "$dir" >"$dir/bin/sudo"
chmod +x "$dir/bin/"*

# Runs the install as the user of this id, with or without sudo; its output and the calls.
install_as() {
  local uid="$1" with_sudo="$2"
  rm -f "$dir/calls" "$dir/bin/id"
  printf '#!/bin/sh\necho %s\n' "$uid" >"$dir/bin/id"
  chmod +x "$dir/bin/id"
  [ "$with_sudo" = yes ] || mv "$dir/bin/sudo" "$dir/sudo"
  out="$(PATH="$dir/bin" PLENTA_LOGS="$dir/logs" /bin/bash -c \
    "source '$setup'; PLENTA_LOGS='$dir/logs'; PLENTA_PACKAGES=(fonts-a qt-b); plenta_install_missing" 2>&1)"
  status=$?
  [ -e "$dir/sudo" ] && mv "$dir/sudo" "$dir/bin/sudo"
  calls="$(cat "$dir/calls" 2>/dev/null)"
}

install_as 0 no
[ "$status" -eq 0 ] || fail "root: exit $status: $out"
grep -q "^apt-get .*install .*fonts-a qt-b" <<<"$calls" || fail "root: apt-get not run: $calls"
grep -q "^sudo" <<<"$calls" && fail "root: sudo run: $calls"

install_as 1000 yes
[ "$status" -eq 0 ] || fail "a user with sudo: exit $status: $out"
grep -q "^sudo apt-get" <<<"$calls" || fail "a user with sudo: apt-get not run through sudo: $calls"

install_as 1000 no
[ "$status" -ne 0 ] || fail "a user without sudo: the install passed"
[ -z "$calls" ] || fail "a user without sudo: something was run: $calls"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "a user without sudo: not one line: $out"
grep -q "as root.*apt-get install fonts-a qt-b" <<<"$out" || fail "a user without sudo: no command to run: $out"
echo "The packages are installed as root, through sudo, or named in one line for root to install."
