#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, starts the private PostgreSQL cluster, runs
# CTest (and, when present, the short fuzzing run). Exit status is non-zero when anything fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BALANCA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
BALANCA_PG_ENV=$("$root/scripts/pgcluster.sh" start)
export BALANCA_PG_ENV
status=0
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@") || status=$?
if [ -x "$root/scripts/fuzz.sh" ] && [ $# -eq 0 ]; then
  "$root/scripts/fuzz.sh" || status=$?
fi
exit $status
