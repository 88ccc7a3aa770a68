#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted by the root .clang-format, and names it.
set -euo pipefail
cd "${1:-$(cd "$(dirname "$0")/.." && pwd)}"
unformatted=()
while IFS= read -r f; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done < <(git ls-files '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted (run clang-format -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
