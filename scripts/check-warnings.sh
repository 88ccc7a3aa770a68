#!/usr/bin/env bash
# Builds every target with GCC and with clang, Release and Debug, each from clean in a
# folder of its own, and fails naming every warning the compilers print. The fuzz target
# is built with clang where its libFuzzer is installed. Four whole builds take a while, so
# the test suite does not run this: run it before a change that could warn lands.
#   scripts/check-warnings.sh [folder for the four builds] [parallel jobs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-${TMPDIR:-/tmp}/plenta-warnings}"
jobs="${2:-$(nproc)}"
mkdir -p "$out"

fuzz=()
if printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' |
  clang++ -x c++ -fsanitize=fuzzer -o /dev/null - >/dev/null 2>&1; then
  fuzz=(-DPLENTA_BUILD_FUZZ=ON)
else
  echo "The fuzz target is left out: clang's libFuzzer is not installed (libclang-rt-14-dev)."
fi

failed=0
for compiler in g++ clang++; do
  for type in Release Debug; do
    build="$out/$compiler-$type"
    extra=()
    if [ "$compiler" = clang++ ]; then extra=("${fuzz[@]}"); fi
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE="$type" \
      "${extra[@]}" >"$build.configure.log" 2>&1 || {
      cat "$build.configure.log" >&2
      exit 1
    }
    if ! cmake --build "$build" --clean-first --parallel "$jobs" >"$build.log" 2>&1; then
      echo "$compiler $type: the build failed, see $build.log" >&2
      failed=1
    fi
    warnings="$(grep -c 'warning:' "$build.log" || true)"
    echo "$compiler $type: $warnings warnings"
    if [ "$warnings" -ne 0 ]; then
      grep 'warning:' "$build.log"
      failed=1
    fi
  done
done
exit "$failed"
