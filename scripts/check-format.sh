#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted by the root .clang-format, and names it.
# The tree is formatted by clang-format 14 (Debian 12's): later versions lay out a few
# constructs differently (pointers to members, braced initializers), so the check runs
# with exactly that version, and is skipped (exit 77) when only another one is installed.
set -euo pipefail
cd "${1:-$(cd "$(dirname "$0")/.." && pwd)}"
readonly wanted=14
readonly skipped=77

major_of() { "$1" --version 2>/dev/null | sed -nE 's/.*clang-format version ([0-9]+).*/\1/p' | head -n 1; }

formatter=""
for candidate in "clang-format-$wanted" clang-format; do
  if command -v "$candidate" >/dev/null && [ "$(major_of "$candidate")" = "$wanted" ]; then
    formatter="$candidate"
    break
  fi
done
if [ -z "$formatter" ]; then
  found="$(command -v clang-format >/dev/null && echo "clang-format $(major_of clang-format)" || echo "none")"
  echo "Format check skipped: it needs clang-format $wanted (package clang-format-$wanted), found $found." >&2
  exit "$skipped"
fi

# Listed first, so that a git that fails (not a checkout, a folder of another owner)
# fails the check instead of leaving nothing to check.
files="$(git ls-files '*.cpp' '*.h')"
if [ -z "$files" ]; then
  echo "No C++ files found to check in $PWD." >&2
  exit 1
fi
unformatted=()
while IFS= read -r f; do
  "$formatter" --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done <<< "$files"
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted (run $formatter -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
