#!/usr/bin/env bash
# Configures (first time) and builds the project in build/. Extra arguments go to cmake --build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -n "${BALANCA_DEPS_CHECKED:-}" ] || "$root/scripts/install-deps.sh"
build=${BALANCA_BUILD_DIR:-$root/build}
# Let ccache serve compilations that use the precompiled headers.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
if [ ! -f "$build/build.ninja" ]; then
  # shellcheck disable=SC2086 # BALANCA_CMAKE_ARGS holds several options
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${BALANCA_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build" -j"$(nproc)" "$@"
