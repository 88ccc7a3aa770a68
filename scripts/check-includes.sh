#!/usr/bin/env bash
# Fails when two folders of src/ include each other, directly or round a circle, and
# prints the include lines between folders so a new circle is easy to find.
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

edges="$(cd "$src" && grep -rHo '^#include "[a-z_]*/' --include='*.h' --include='*.cpp' . |
    sed -E 's|^\./([a-z_]+)/.*#include "([a-z_]+)/$|\1 \2|' |
    awk '$1 != $2' | sort -u)"

# tsort reports a loop on its error stream when the folder graph has a circle.
if loops="$( { printf '%s\n' "$edges" | tsort >/dev/null; } 2>&1 )" && [ -z "$loops" ]; then
    echo "src/ folders include each other in one direction only:"
    printf '%s\n' "$edges" | sed 's/^/  /; s/ \([a-z_]*\)$/ -> \1/'
    exit 0
fi
echo "src/ folders include each other in a circle:" >&2
printf '%s\n' "$loops" >&2
exit 1
