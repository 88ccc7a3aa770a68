#!/usr/bin/env bash
# Builds everything and runs every test twice: as built for play, and once more under
# AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/. Exits non-zero on
# any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/setup.sh"
plenta_install_missing "${PLENTA_TEST_PACKAGES[@]}"

# Only failures and the summary reach the terminal: ctest pads every line to the longest
# test name. The full list is in <build>/Testing/Temporary/LastTest.log. A test named in
# the file given second failed in the run before, which showed it in full: it is only
# counted in one line at the end, unless its output here holds a sanitizer's report.
run_tests() {
  (cd "$root/$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300 \
    --exclude-regex '^SourceFiles\.AreFormatted$') |
    awk -v known="${2:-/dev/null}" '
      BEGIN { while ((getline name < known) > 0) seen[name] = 1 }
      function squeeze(line) { sub(/ \.\.\.+ ?/, " ", line); return line }
      # The end of a held-back failure: shown after all if a sanitizer spoke, else counted.
      function settle() {
        if (held == "") return
        if (held ~ /(Address|Leak|UndefinedBehavior)Sanitizer|runtime error: /) printf "%s", held
        else { again = again (again == "" ? "" : ", ") heldName; ++count; counted[heldName] = 1 }
        held = ""; fflush()
      }
      /^ +Start +[0-9]+: / { settle(); next }
      /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: / {
        settle()
        name = $0; sub(/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
        if ($0 ~ / +Passed +[0-9.]+ sec$/) next
        if (name in seen) { held = squeeze($0) "\n"; heldName = name; next }
        print squeeze($0); fflush(); next
      }
      /^[0-9]+% tests passed/ { settle() }
      held != "" { held = held $0 "\n"; next }
      /^The following tests FAILED:$/ { header = $0; next }
      /^\t *[0-9]+ - .* \(/ {
        name = $0; sub(/^\t *[0-9]+ - /, "", name); sub(/ .*/, "", name)
        if (name in counted) next
        if (header != "") { print header; header = "" }
      }
      { print; fflush() }
      END {
        settle()
        if (count) printf "Failed here as well, as shown above (%d): %s\n", count, again
      }'
  return "${PIPESTATUS[0]}"
}

# A tree that play.sh configured may predate the test tools: look for them again.
if [ -f "$root/build/build.ninja" ]; then cmake "$root/build" >/dev/null; fi
plenta_build "$root" build
# A failure here still lets the sanitizer run show what it finds; the exit tells of both.
failed=0
run_tests build || failed=1

# The failures shown above are only counted in the sanitizer run.
shown="$(mktemp)"
trap 'rm -f "$shown"' EXIT
if [ "$failed" -ne 0 ] && [ -f "$root/build/Testing/Temporary/LastTestsFailed.log" ]; then
  cut -d: -f2- "$root/build/Testing/Temporary/LastTestsFailed.log" >"$shown"
fi

# The format check looks at the sources, not at a build, so it runs once, here, instead
# of in each tree's tests; skipped, it says in one line which formatter it wants.
if [ -e "$root/.git" ]; then
  bash "$root/scripts/check-format.sh" "$root" || { [ $? -eq 77 ] || failed=1; }
fi
echo "The same tests under AddressSanitizer and UndefinedBehaviorSanitizer:"
PLENTA_CONFIGURE="-DCMAKE_BUILD_TYPE=Debug -DPLENTA_SANITIZE=ON -DPLENTA_BUILD_BENCH=OFF" \
  plenta_build "$root" build-sanitize
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_tests build-sanitize "$shown" || failed=1
exit "$failed"
