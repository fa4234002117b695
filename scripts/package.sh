#!/usr/bin/env bash
# Builds the project (scripts/build.sh, in build/) and makes the Debian package there with CPack
# (cmake/Packaging.cmake); prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BALANCA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" >&2
# cpack talks on stdout; only the package's path goes there.
(cd "$build" && cpack -G DEB) >&2
name=$(sed -n 's/^set(CPACK_DEBIAN_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -f "$build/$name" ] || { echo "package.sh: cpack made no $name" >&2; exit 1; }
echo "$build/$name"
