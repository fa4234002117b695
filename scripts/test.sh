#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, starts the private PostgreSQL cluster, runs
# CTest (and, when present, the short fuzzing run). Exit status is non-zero when anything fails.
# Ends with the time each phase took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BALANCA_BUILD_DIR:-$root/build}

phases=()
started=$SECONDS
phase_done() { phases+=("$1 $((SECONDS - started)) s"); started=$SECONDS; }
report() { echo "== phase times: ${phases[*]/%/;}"; }
trap report EXIT

"$root/scripts/install-deps.sh"
phase_done install
BALANCA_DEPS_CHECKED=1 "$root/scripts/build.sh"
phase_done build
BALANCA_PG_ENV=$("$root/scripts/pgcluster.sh" start)
export BALANCA_PG_ENV
phase_done cluster
status=0
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@") || status=$?
phase_done tests
if [ -x "$root/scripts/fuzz.sh" ] && [ $# -eq 0 ]; then
  "$root/scripts/fuzz.sh" || status=$?
  phase_done fuzz
fi
exit $status
