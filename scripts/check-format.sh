#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted by the root .clang-format, and names it.
set -euo pipefail
cd "${1:-$(cd "$(dirname "$0")/.." && pwd)}"
# Listed first, so that a git that fails (not a checkout, a folder of another owner)
# fails the check instead of leaving nothing to check.
files="$(git ls-files '*.cpp' '*.h')"
if [ -z "$files" ]; then
  echo "No C++ files found to check in $PWD." >&2
  exit 1
fi
unformatted=()
while IFS= read -r f; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done <<< "$files"
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted (run clang-format -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
