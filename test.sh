#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/setup.sh"
plenta_install_missing
plenta_build "$root"
cd "$root/build"
# Only failures and the summary reach the terminal: ctest pads every line to the longest
# test name. The full list is in build/Testing/Temporary/LastTest.log.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300 |
  sed -u -E -e '/^ +Start +[0-9]+: /d' \
    -e '/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: .* +Passed +[0-9.]+ sec$/d' \
    -e 's/ \.{3,} ?/ /'
