#!/usr/bin/env bash
# Fails when two folders of src/ include each other, directly or round a circle, and
# names the include (file and line) that closes each circle.
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

# Every include of another folder: "<from> <to> <file>:<line> <header>".
includes="$(cd "$src" && grep -rHn '^#include "[a-z_]*/' --include='*.h' --include='*.cpp' . |
    sed -E 's|^\./(([a-z_]+)/[^:]*):([0-9]+):#include "(([a-z_]+)/[^"]*)".*$|\2 \5 src/\1:\3 \4|' |
    awk '$1 != $2' | sort -k1,1 -k2,2 -k3,3V)"
edges="$(printf '%s\n' "$includes" | cut -d' ' -f1,2 | sort -u)"

# tsort reports each loop on its error stream, one folder a line, each including the next
# and the last the first.
if loops="$( { printf '%s\n' "$edges" | tsort >/dev/null; } 2>&1 )" && [ -z "$loops" ]; then
    echo "src/ folders include each other in one direction only:"
    printf '%s\n' "$edges" | sed 's/^/  /; s/ \([a-z_]*\)$/ -> \1/'
    exit 0
fi

# The include that closes a circle is one that runs against the folders' order (platform,
# texts, forms, program, the subsystems, app); within the subsystems, or where several do,
# the step of the circle made by the fewest includes: the odd one out.
printf '%s\n' "$loops" | INCLUDES="$includes" awk '
    BEGIN {
        split("platform texts forms program", low, " ")
        for (i in low) rank[low[i]] = i
        rank["app"] = 9
        n = split(ENVIRON["INCLUDES"], lines, "\n")
        for (i = 1; i <= n; ++i) {
            split(lines[i], f, " ")
            step = f[1] " " f[2]
            at[step] = at[step] "  " f[3] ": #include \"" f[4] "\"\n"
            ++count[step]
        }
    }
    function level(folder) { return folder in rank ? rank[folder] : 5 }
    function report(   i, from, to, against, fewest, fresh) {
        if (size == 0) return
        against = 0
        for (i = 1; i <= size; ++i) {
            from = member[i]; to = member[i % size + 1]
            steps[i] = from " " to
            upward[i] = level(from) < level(to)
            against += upward[i]
        }
        fewest = -1
        for (i = 1; i <= size; ++i)
            if ((!against || upward[i]) && (fewest < 0 || count[steps[i]] < fewest)) fewest = count[steps[i]]
        # A circle closed by an include already named is not named again.
        fresh = 0
        for (i = 1; i <= size; ++i) {
            closing[i] = (!against || upward[i]) && count[steps[i]] == fewest
            if (closing[i] && !(steps[i] in named)) fresh = 1
        }
        if (fresh) {
            printf "src/ folders include each other in a circle: "
            for (i = 1; i <= size; ++i) printf "%s -> ", member[i]
            print member[1]
            for (i = 1; i <= size; ++i)
                if (closing[i]) {
                    named[steps[i]] = 1
                    split(steps[i], f, " ")
                    printf "It closes where %s includes %s:\n%s", f[1], f[2], at[steps[i]]
                }
        }
        size = 0
    }
    /input contains a loop:$/ { report(); next }
    { sub(/^tsort: /, ""); member[++size] = $0 }
    END { report() }
' >&2
exit 1
