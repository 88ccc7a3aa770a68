#!/usr/bin/env bash
# Builds everything and runs every test twice: as built for play, and once more under
# AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/. Exits non-zero on
# any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/setup.sh"
plenta_install_missing "${PLENTA_TEST_PACKAGES[@]}"

# Only failures and the summary reach the terminal: ctest pads every line to the longest
# test name. The full list is in <build>/Testing/Temporary/LastTest.log.
run_tests() {
  (cd "$root/$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300) |
    sed -u -E -e '/^ +Start +[0-9]+: /d' \
      -e '/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: .* +Passed +[0-9.]+ sec$/d' \
      -e 's/ \.{3,} ?/ /'
}

# A tree that play.sh configured may predate the test tools: look for them again.
if [ -f "$root/build/build.ninja" ]; then cmake "$root/build" >/dev/null; fi
plenta_build "$root" build
# A failure here still lets the sanitizer run show what it finds; the exit tells of both.
failed=0
run_tests build || failed=1

echo "The same tests under AddressSanitizer and UndefinedBehaviorSanitizer:"
PLENTA_CONFIGURE="-DCMAKE_BUILD_TYPE=Debug -DPLENTA_SANITIZE=ON -DPLENTA_BUILD_BENCH=OFF" \
  plenta_build "$root" build-sanitize
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_tests build-sanitize || failed=1
exit "$failed"
