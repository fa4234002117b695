#!/usr/bin/env bash
# Builds the parser and packet-splitter fuzz targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 30; FUZZ_SECONDS works too)
# Exits non-zero when a target crashes, leaks or breaks one of its checks; the input that did it
# is left in the build folder (crash-*, leak-*, timeout-*).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-${FUZZ_SECONDS:-30}}
build=${FUZZ_BUILD_DIR:-${BALANCA_BUILD_DIR:-$root/build}/fuzz}
compiler=${FUZZ_CXX:-clang++}

cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2

status=0
for target in fuzz_processar_string fuzz_gera_string_leitura fuzz_pesagem_modelo fuzz_packet_splitter; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: ${seconds}s"
  log="$build/$target.log"
  # The run's progress lines go to a log; its last lines are shown when it fails.
  if (cd "$build" && "./$target" -max_total_time="$seconds" -max_len=70000 -len_control=200 \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "$root/tests/fuzz/seeds/$target") \
        >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | tr '\n' ' '; echo
  else
    tail -n 40 "$log" >&2
    echo "!! $target failed (full output: $log)" >&2
    status=1
  fi
done
exit $status
