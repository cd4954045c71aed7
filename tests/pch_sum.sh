#!/usr/bin/env bash
# cmake/pch_sum and the compiler cache: two checkouts of the same sources in
# different folders, each making its own precompiled header. A unit compiled in
# the second hits what the first compiled; a changed header or other flags of the
# header miss; a failed header leaves no sum behind. All of it twice: with the
# cache running the preprocessor to hash a unit, and in its depend mode (the
# unit's dependency file instead, as scripts/setup has it).
#
#   tests/pch_sum.sh SOURCE_DIR
set -euo pipefail
pch_sum=$1/cmake/pch_sum
command -v ccache >/dev/null || { echo "pch_sum: no ccache, nothing to check"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CCACHE_NOHASHDIR=true CCACHE_PCH_EXTSUM=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
unset CCACHE_DISABLE CCACHE_RECACHE CCACHE_READONLY CCACHE_DEPEND

fail=0
check() { # what, expected, got
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: expected $2, got $3"; fail=1; fi
}

# checkout DIR: the sources of one clone (a header in the precompiled header, a unit;
# a small system header in both, which the sums hash as they do the big ones).
checkout() {
  mkdir -p "$1/src/lib" "$1/build/pch"
  printf '#pragma once\n#include <cstddef>\ninline int Twice(int v) { return 2 * v; }\n' >"$1/src/lib/twice.h"
  printf '#include <cstddef>\n#include "lib/twice.h"\n' >"$1/build/pch/cmake_pch.hxx"
  : >"$1/build/pch/cmake_pch.hxx.cxx"
  printf '#include "lib/twice.h"\nint Four() { return Twice(2); }\n' >"$1/src/unit.cpp"
}

# make_pch DIR [FLAGS...]: the header, as the build makes it (from the build folder).
make_pch() {
  local d=$1
  shift
  (cd "$d/build" && "$pch_sum" "$d" "$d/build" c++ -O1 "$@" -std=c++20 -I"$d/src" -x c++-header \
    -include "$d/build/pch/cmake_pch.hxx" -MD -MT pch/cmake_pch.hxx.gch -MF pch/cmake_pch.hxx.gch.d \
    -o pch/cmake_pch.hxx.gch -c "$d/build/pch/cmake_pch.hxx.cxx")
}

# unit DIR: compiles the unit through the cache (in $mode); prints hit or miss.
unit() {
  local d=$1 log=$work/ccache.log dep=()
  [ "$mode" = depend ] && dep=(-MD -MT unit.o -MF unit.o.d)
  rm -f "$log"
  (cd "$d/build" && CCACHE_BASEDIR=$d CCACHE_LOGFILE=$log ccache c++ -O1 -std=c++20 -I"$d/src" \
    -Winvalid-pch -include "$d/build/pch/cmake_pch.hxx" "${dep[@]}" -o unit.o -c "$d/src/unit.cpp")
  if grep -q 'Result: .*cache_hit' "$log"; then echo hit; else echo miss; fi
}

for mode in preprocessor depend; do
echo "-- $mode mode"
export CCACHE_DIR=$work/$mode/cache
if [ "$mode" = depend ]; then export CCACHE_DEPEND=true; else unset CCACHE_DEPEND; fi
a=$work/$mode/first/clone b=$work/$mode/second/elsewhere
checkout "$a"
checkout "$b"
make_pch "$a"
make_pch "$b"
check "the sums of equal headers in two folders are equal" same \
  "$(cmp -s "$a/build/pch/cmake_pch.hxx.gch.sum" "$b/build/pch/cmake_pch.hxx.gch.sum" && echo same || echo different)"
check "the sum names no folder of its checkout" none \
  "$(grep -l -e "$a" -e "$b" "$a/build/pch/cmake_pch.hxx.gch.sum" "$b/build/pch/cmake_pch.hxx.gch.sum" || echo none)"
check "first clone compiles the unit" miss "$(unit "$a")"
check "second clone hits it" hit "$(unit "$b")"

# A changed header in the precompiled header: the unit's text is the same, the sum is not.
printf '#pragma once\n#include <cstddef>\ninline int Twice(int v) { return v + v + 0; }\n' >"$b/src/lib/twice.h"
make_pch "$b"
check "a changed header misses" miss "$(unit "$b")"

# The header made with other flags.
checkout "$b"
make_pch "$b" -DOTHER
check "a header made with other flags misses" miss "$(unit "$b")"
make_pch "$b"
check "the same header again hits" hit "$(unit "$b")"

# A header that fails to compile leaves no sum (a stale one would let units hit).
printf '#pragma once\nthis is not C++\n' >"$b/src/lib/twice.h"
if make_pch "$b" 2>/dev/null; then check "a broken header fails" failed succeeded; fi
check "a failed header leaves no sum" absent "$([ -e "$b/build/pch/cmake_pch.hxx.gch.sum" ] && echo present || echo absent)"
done

exit $fail
