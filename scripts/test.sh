#!/usr/bin/env bash
# Builds the program and every test (with AddressSanitizer and UBSan) and runs
# all tests. GUI tests run under Xvfb. ZORVEX_JOBS caps the build's parallel
# jobs.
set -eu
cd "$(dirname "$0")/.."
. scripts/build-jobs.sh
scripts/install-deps.sh
# A comma-decimal locale lets the tests prove that numbers ignore the locale.
if [ "$(id -u)" -eq 0 ] && ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: could not generate de_DE.UTF-8; the locale test will skip"
fi
build=build-tests
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVEX_TESTS=ON -DZORVEX_SANITIZE=ON
cmake --build "$build" -j "$build_jobs"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
