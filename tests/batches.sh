#!/usr/bin/env bash
# cmake/batches.cmake on a small project of its own: the units of a target are
# compiled in one batch; a unit being edited leaves it for the batch's edits file
# and compiles alone, and comes back once committed; a batch file the build leaves
# as it was is not compiled again; the names every unit declares alike stay apart.
#
#   tests/batches.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail=0
check() { # what, then a command that must succeed
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; fail=1; fi
}

p=$work/proj
mkdir -p "$p/cmake" "$p/lib"
cp "$src/cmake/batches.cmake" "$src/cmake/batches_refresh.cmake" "$p/cmake/"
cat >"$p/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(batches_test CXX)
set(VEL_BATCH_SIZE 1000 CACHE STRING "")
include(cmake/batches.cmake)
add_library(lib STATIC lib/a.cpp lib/b.cpp lib/c.cpp)
add_executable(prog lib/main.cpp)
target_link_libraries(prog PRIVATE lib)
vel_batch_all()
EOF
# Each unit has its own kLayout (one of the names told apart) and a function.
for u in a b c; do
  printf 'namespace {\nconst int kLayout[] = {1, 2};\n}\nint %s() { return kLayout[1]; }\n' "$u" >"$p/lib/$u.cpp"
done
printf 'int a();\nint b();\nint c();\nint main() { return a() + b() + c() == 6 ? 0 : 1; }\n' >"$p/lib/main.cpp"
git -C "$p" init -q
git -C "$p" -c user.name=t -c user.email=t@t add -A
git -C "$p" -c user.name=t -c user.email=t@t commit -q -m start

b=$p/build
cmake -S "$p" -B "$b" -G Ninja >/dev/null
batch=$b/lib_batches/b0.cpp
edits=$b/lib_batches/b0_edits.cpp
units() { grep -c '^#include "lib/' "$1" || true; }
built() { ninja -C "$b" >"$work/log" 2>&1 && "$b/prog"; }

check "a clean checkout builds its three units in one batch" built
check "the batch holds the three units" test "$(units "$batch")" = 3
check "the edits file is empty" test "$(units "$edits")" = 0
check "the batch names its units from the source folder" grep -q '^#include "lib/a.cpp"' "$batch"
ninja -C "$b" >"$work/log" 2>&1
check "nothing is compiled again" bash -c "! grep -q '\\.o\$' '$work/log' && ! grep -q 'Building' '$work/log'"

printf '\n// edited\n' >>"$p/lib/b.cpp"
check "the build with an edited unit" built
check "the edited unit left its batch" test "$(units "$batch")" = 2
check "and compiles in the edits file" grep -q '^#include "lib/b.cpp"' "$edits"
printf '\n// edited again\n' >>"$p/lib/b.cpp"
ninja -C "$b" >"$work/log" 2>&1
check "a second edit compiles the edits file, not the batch" \
  bash -c "grep -q 'b0_edits.cpp.o' '$work/log' && ! grep -q 'b0.cpp.o' '$work/log'"

git -C "$p" -c user.name=t -c user.email=t@t commit -q -am edit
check "the build after the commit" built
check "the committed unit is back in its batch" test "$(units "$batch")" = 3

printf 'int d() { return 0; }\n' >"$p/lib/d.cpp"
sed -i 's#lib/c.cpp)#lib/c.cpp lib/d.cpp)#' "$p/CMakeLists.txt"
check "a new unit, not yet committed" built
check "compiles in the edits file" grep -q '^#include "lib/d.cpp"' "$edits"

exit $fail
