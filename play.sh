#!/usr/bin/env bash
# Builds the game and starts it: `./play.sh` for the Norwegian edition, `./play.sh en`
# for the English one. The game keeps its high-score file in its data directory.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
exe=PlentaVexlo
case "${1:-}" in
  en|EN|english) exe=PlentaVexloE ;;
  ""|nb|no|norsk) ;;
  *) echo "usage: $0 [en]" >&2; exit 2 ;;
esac

source "$root/scripts/setup.sh"
plenta_install_missing
# Only what playing needs: the tests and the benchmark are built by test.sh.
plenta_build "$root" build PlentaVexlo PlentaVexloE media

# The game reads and writes its files in the current directory: run it in a data
# directory of its own, so the high-score file outlives rebuilds.
data="${XDG_DATA_HOME:-$HOME/.local/share}/PlentaVexlo"
mkdir -p "$data"
for f in Pop.WAV Terning.WAV Applaus.WAV FACE03.ICO; do
  cmp -s "$root/build/$f" "$data/$f" || cp "$root/build/$f" "$data/$f"
done
cd "$data"
exec "$root/build/$exe"
