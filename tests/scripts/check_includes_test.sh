#!/usr/bin/env bash
# The include check on small trees of its own: one-way folders pass, and a circle fails
# naming the include that closes it, by file and line, once.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

mkdir -p "$tree"/{platform,program,game,dice,scoring}
printf '#pragma once\n' >"$tree/platform/form.h"
printf '#include "platform/form.h"\n' >"$tree/program/program.h"
printf '#include "program/program.h"\n#include "dice/dice.h"\n' >"$tree/game/game.cpp"
printf '#include "program/program.h"\n' >"$tree/dice/dice.h"
printf '#include "dice/dice.h"\n#include "program/program.h"\n' >"$tree/scoring/rows.cpp"
printf '#include "dice/dice.h"\n' >"$tree/scoring/evaluation.cpp"
bash "$check" "$tree" >/dev/null || fail "a one-way tree is reported as a circle"

# Against the folders' order: the one include from program/ to game/ closes two circles.
printf '// why\n#include <string>\n#include "game/new_day.h"\n' >"$tree/program/dates.cpp"
if out="$(bash "$check" "$tree" 2>&1)"; then fail "a circle through program/ and game/ passed"; fi
grep -qxF '  src/program/dates.cpp:3: #include "game/new_day.h"' <<<"$out" ||
    fail "the closing include is not named by file and line: $out"
[ "$(grep -c 'dates.cpp' <<<"$out")" = 1 ] || fail "the closing include is named more than once: $out"
grep -q 'game/game.cpp\|dice/dice.h' <<<"$out" && fail "an include in the folders' order is named: $out"
rm "$tree/program/dates.cpp"

# Between two subsystems: the side with fewer includes closes it.
printf '#include "scoring/rows.h"\n' >"$tree/dice/roll.cpp"
if out="$(bash "$check" "$tree" 2>&1)"; then fail "a circle between dice/ and scoring/ passed"; fi
grep -qxF '  src/dice/roll.cpp:1: #include "scoring/rows.h"' <<<"$out" ||
    fail "the closing include between subsystems is not named: $out"
grep -q 'scoring/rows.cpp' <<<"$out" && fail "the side with more includes is named: $out"
echo "The include check names the include that closes a circle."
