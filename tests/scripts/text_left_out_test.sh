#!/usr/bin/env bash
# An edition's texts as the compiler given first sees them: all given, they compile; one
# left out, or a list one short, stops the compiler, which names the text or shows the list.
set -uo pipefail
compiler="$1"
source_dir="$2"
fail() { echo "FAILED: $*" >&2; exit 1; }
compile() {
    "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -I "$source_dir/src" "$@" \
        "$source_dir/tests/scripts/text_left_out.cpp" 2>&1
}

out="$(compile)" || fail "the texts all given do not compile: $out"
if out="$(compile -DLEAVE_OUT_TEXT)"; then fail "a text left out compiles: $out"; fi
grep -q "meterFullTip" <<<"$out" || fail "the error does not name the text left out: $out"
if out="$(compile -DSHORT_LIST)"; then fail "a list one short compiles: $out"; fi
# GCC shows the list by its texts, clang by its field and its line.
grep -q '"three players"' <<<"$out" || fail "the error does not show the list one short: $out"
echo "A text left out of an edition stops $compiler, which names it."
