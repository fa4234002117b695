#!/usr/bin/env bash
# Configures (first time) and builds the project in build/. Extra arguments go to cmake --build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -n "${BALANCA_DEPS_CHECKED:-}" ] || "$root/scripts/install-deps.sh"
build=${BALANCA_BUILD_DIR:-$root/build}
# Let ccache serve compilations that use the precompiled headers.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
# CI=true (as CI services set it): warnings are errors.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
if [ ! -f "$build/build.ninja" ]; then
  # shellcheck disable=SC2086 # BALANCA_CMAKE_ARGS holds several options
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBALANCA_WERROR=$werror ${BALANCA_CMAKE_ARGS:-} >/dev/null
elif [ "$werror" = ON ] || grep -q '^BALANCA_WERROR:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake -B "$build" -DBALANCA_WERROR=$werror >/dev/null
fi
cmake --build "$build" -j"$(nproc)" "$@"
