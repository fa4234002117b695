#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, starts the private PostgreSQL cluster, runs
# CTest (and, when present, the short fuzzing run). Exit status is non-zero when anything fails.
# Ends with the time each phase took.
#
# scripts/test.sh --sanitize [ctest arguments]: the same suite built in build-sanitize/ with
# AddressSanitizer and UndefinedBehaviorSanitizer; a report from the project's code fails its test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  shift
  export BALANCA_BUILD_DIR=${BALANCA_SANITIZE_BUILD_DIR:-$root/build-sanitize}
  export BALANCA_CMAKE_ARGS="-DBALANCA_SANITIZE=ON -DBALANCA_BENCH=OFF"
  # Reports are fatal; leaks are checked, less the ones inside the system's libraries (Qt's
  # plugins, fontconfig, the driver) that live until exit, which tests/sanitizer/lsan.supp lists.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/sanitizer/ubsan.supp}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0}
fi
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
# The fuzz targets are sanitized builds already: the sanitizer run leaves them out.
if [ -x "$root/scripts/fuzz.sh" ] && [ $# -eq 0 ] && [ -z "$sanitize" ]; then
  "$root/scripts/fuzz.sh" || status=$?
  phase_done fuzz
fi
exit $status
