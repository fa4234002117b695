#!/usr/bin/env bash
# tst_package: makes the Debian package from this build tree with CPack, then reads it back with
# dpkg-deb, a reader of its own: control fields, the files and their places, and the programs run
# from the unpacked tree. Needs no database.
#   check-package.sh CPACK BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 source=$3 version=$4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tst_package.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# Without symbolic links, as the host names its own folder.
tmp=$(cd "$tmp" && pwd -P)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

if ! "$cpack" -G DEB -B "$tmp/out" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  echo "FAIL: cpack" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$tmp/out/balanca_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made: $(cd "$tmp/out" && ls -- *.deb 2>/dev/null)" >&2
  exit 1
fi
pass "cpack made $(basename "$deb")"

# Control fields
expect_field() {
  local got; got=$(dpkg-deb -f "$deb" "$1")
  if [ "$got" = "$2" ]; then pass "$1: $got"; else fail "$1 is '$got', expected '$2'"; fi
}
expect_field Package balanca
expect_field Version "$version"
expect_field Architecture "$arch"
# Package names of a relation field, one a line (versions and alternatives dropped).
names() { dpkg-deb -f "$deb" "$1" | tr ',|' '\n' | sed -e 's/^ *//' -e 's/[ (].*//' | sed '/^$/d'; }
expect_names() {
  local field=$1; shift
  local have; have=$(names "$field")
  for p in "$@"; do
    if grep -qx -- "$p" <<<"$have"; then pass "$field holds $p"; else fail "$field lacks $p: $(dpkg-deb -f "$deb" "$field")"; fi
  done
}
# libqt6core6 and libpq5 come from dpkg-shlibdeps, the rest is declared.
expect_names Depends libqt6core6 libpq5 postgresql-client libqt6sql6-psql qt6-qpa-plugins qt6-translations-l10n
expect_names Recommends postgresql xvfb
# dpkg-shlibdeps writes versioned relations: a Depends without one means the scan did not run.
if dpkg-deb -f "$deb" Depends | grep -Eq 'libqt6core6 \(>= [0-9]'; then
  pass "Depends has libqt6core6 with a version"
else
  fail "libqt6core6 without a version: $(dpkg-deb -f "$deb" Depends)"
fi

# Files: path and mode, root-owned
dpkg-deb -c "$deb" | awk '{ sub(/^\.\//, "", $6); print $1, $2, $6 }' >"$tmp/list"
expect_file() {
  local mode=$1 path=$2 line has owner
  line=$(awk -v p="$path" '$3 == p' "$tmp/list")
  if [ -z "$line" ]; then fail "no $path"; return; fi
  read -r has owner _ <<<"$line"
  if [ "$has" = "$mode" ] && [ "$owner" = root/root ]; then pass "$path ($has $owner)"; else fail "$path is $has $owner, expected $mode root/root"; fi
}
for p in usr/bin/suite-host usr/bin/indicator-sim usr/bin/balanca-db usr/bin/balanca-demo \
         usr/share/balanca/scripts/pgcluster.sh; do
  expect_file -rwxr-xr-x "$p"
done
expect_file -rw-r--r-- usr/lib/balanca/libbalanca.so
expect_file -rw-r--r-- usr/lib/balanca/libbalanca.so.sha256
expect_file -rw-r--r-- usr/share/balanca/database/roles.sql
expect_file -rw-r--r-- usr/share/doc/balanca/README.md
dirs=$(awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")' "$tmp/list")
if [ -z "$dirs" ]; then pass "folders drwxr-xr-x root/root"; else fail "folders with other modes: $dirs"; fi
# The database folder, sub-folders kept, with its .sql files and READMEs and nothing else.
(cd "$source/database" && find . -type f \( -name '*.sql' -o -name 'README*' \) | sed 's|^\./||' | sort) >"$tmp/db.want"
awk '$1 ~ /^-/ && $3 ~ /^usr\/share\/balanca\/database\// { sub(/^usr\/share\/balanca\/database\//, "", $3); print $3 }' \
  "$tmp/list" | sort >"$tmp/db.have"
if [ "$(wc -l <"$tmp/db.want")" -gt 10 ] && diff "$tmp/db.want" "$tmp/db.have" >"$tmp/db.diff"; then
  pass "database/: the $(wc -l <"$tmp/db.want") files of the source, same folders"
else
  fail "database/ differs from the source (< source, > package):"; cat "$tmp/db.diff" >&2
fi
# Nothing from the build or the tests: every file lies in a place named above.
stray=$(awk '$1 ~ /^-/ { print $3 }' "$tmp/list" | grep -Ev '^usr/(bin/(suite-host|indicator-sim|balanca-db|balanca-demo)|lib/balanca/libbalanca\.so(\.sha256)?|share/balanca/(database|scripts)/.*|share/doc/balanca/.*)$' || true)
if [ -z "$stray" ]; then pass "no file outside the layout"; else fail "files outside the layout: $stray"; fi

# The unpacked tree: programs run from it, find nothing of the build tree, the module exports
# the host's entry points once stripped.
dpkg-deb -x "$deb" "$tmp/root"
for p in usr/bin/suite-host usr/bin/indicator-sim usr/lib/balanca/libbalanca.so; do
  if readelf -d "$tmp/root/$p" | grep -Eq '\((RPATH|RUNPATH)\)'; then
    fail "$p keeps a library search path: $(readelf -d "$tmp/root/$p" | grep -E 'R(UN)?PATH')"
  else
    pass "$p has no RPATH/RUNPATH"
  fi
  if readelf -S "$tmp/root/$p" | grep -q '\.debug_info'; then fail "$p is not stripped"; else pass "$p is stripped"; fi
done
exports=$(nm -D --defined-only "$tmp/root/usr/lib/balanca/libbalanca.so" | awk '{ print $3 }')
for s in DBSync Ex_F_Balancao LibExit; do
  if grep -qx "$s" <<<"$exports"; then pass "libbalanca.so exports $s"; else fail "libbalanca.so does not export $s"; fi
done
# The recorded checksum is that of the module as shipped, after stripping.
want=$(cut -d' ' -f1 "$tmp/root/usr/lib/balanca/libbalanca.so.sha256")
have=$(sha256sum "$tmp/root/usr/lib/balanca/libbalanca.so" | cut -d' ' -f1)
if [ -n "$want" ] && [ "$want" = "$have" ]; then pass "libbalanca.so.sha256 matches the shipped module"; else fail "libbalanca.so.sha256 holds '$want', the module is $have"; fi
# Without --module the unpacked host finds the module in lib/balanca, and it is the one the
# package recorded.
out=$("$tmp/root/usr/bin/suite-host" --version 2>&1) || true
if grep -qxF "Módulo de balança $version: $tmp/root/usr/lib/balanca/libbalanca.so" <<<"$out" \
   && grep -qx "confere com a soma do build" <<<"$out"; then
  pass "suite-host --version finds the installed module, checksum confirmed"
else
  fail "suite-host --version: $out"
fi
run_help() {
  local prog=$1 want=$2 out status=0
  out=$(QT_QPA_PLATFORM=offscreen "$tmp/root/usr/bin/$prog" --help 2>&1) || status=$?
  if [ $status -eq 0 ] && grep -q -- "$want" <<<"$out"; then
    pass "$prog --help"
  else
    fail "$prog --help: exit $status, no '$want' in: $out"
  fi
}
run_help suite-host --module
run_help indicator-sim --tcp
# The tool finds the scripts beside it and carries the package's version.
out=$("$tmp/root/usr/bin/balanca-db" --version 2>&1) || true
if grep -q "^balanca-db $version " <<<"$out"; then pass "balanca-db --version: $out"; else fail "balanca-db --version: $out"; fi
for p in usr/bin/balanca-db usr/bin/balanca-demo usr/share/balanca/scripts/pgcluster.sh; do
  if bash -n "$tmp/root/$p"; then pass "$p parses"; else fail "$p does not parse"; fi
done

[ $failures -eq 0 ] || { echo "tst_package: $failures failure(s)" >&2; exit 1; }
echo "tst_package: all checks passed"
