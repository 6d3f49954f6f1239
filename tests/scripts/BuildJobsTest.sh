#!/usr/bin/env bash
# scripts/run.sh and scripts/test.sh build with ZORVEX_JOBS parallel jobs,
# one per processor when it is unset or empty, and refuse anything but a
# whole number from 1 up before they build. Each runs in a copy of the
# checkout whose build tools, test runner and program are stubs; the stub
# cmake writes its arguments on one line.
set -eu
scripts=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/build-jobs.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
checkout=$scratch/checkout
mkdir -p "$checkout/scripts" "$checkout/build/app" "$scratch/bin"
cp "$scripts/run.sh" "$scripts/test.sh" "$scripts/build-jobs.sh" "$checkout/scripts/"
stub() {
  printf '#!/bin/sh\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
stub "$checkout/scripts/install-deps.sh" 'exit 0'
stub "$checkout/build/app/zorvex" 'exit 0'
stub "$scratch/bin/cmake" "echo \"\$*\" >>'$scratch/cmake-calls'"
stub "$scratch/bin/ctest" 'exit 0'
stub "$scratch/bin/locale" 'echo de_DE.utf8'  # test.sh makes no locale
processors=$(nproc)

failures=0
while read -r script jobs expected; do
  [ "$jobs" = "-" ] && jobs=""
  rm -f "$scratch/cmake-calls"
  status=0
  if [ "$jobs" = "unset" ]; then
    env -u ZORVEX_JOBS PATH="$scratch/bin:$PATH" bash "$checkout/scripts/$script" >/dev/null 2>&1 || status=$?
  else
    ZORVEX_JOBS=$jobs PATH="$scratch/bin:$PATH" bash "$checkout/scripts/$script" >/dev/null 2>&1 || status=$?
  fi
  build=$(grep -- '--build' "$scratch/cmake-calls" 2>/dev/null || true)
  if [ "$expected" = "refused" ]; then
    if [ "$status" = 0 ] || [ -e "$scratch/cmake-calls" ]; then
      echo "$script with ZORVEX_JOBS='$jobs': not refused before the build (status $status)"
      failures=$((failures + 1))
    fi
    continue
  fi
  [ "$expected" = "nproc" ] && expected=$processors
  if [ "$status" != 0 ] || [ "${build##* -j }" != "$expected" ]; then
    echo "$script with ZORVEX_JOBS='$jobs': status $status, build '$build', expected -j $expected"
    failures=$((failures + 1))
  fi
done <<'CASES'
run.sh unset nproc
run.sh - nproc
run.sh 2 2
run.sh 0 refused
run.sh 02 refused
run.sh two refused
run.sh -3 refused
test.sh unset nproc
test.sh 3 3
test.sh 0 refused
test.sh 1.5 refused
CASES
[ "$failures" = 0 ] || exit 1
echo "ok"
