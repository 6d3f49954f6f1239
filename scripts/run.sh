#!/usr/bin/env bash
# Builds the program in the checkout and starts it in the folder the script
# was started from, so its file dialogs begin there and file names on the
# command line are taken from there. Arguments go to the program (a data
# file to open, --nosplash). ZORVEX_JOBS caps the build's parallel jobs.
set -eu

main() {
  local checkout
  checkout=$(cd "$(dirname "$0")/.." >/dev/null && pwd)
  local build=build
  (
    cd "$checkout"
    . scripts/build-jobs.sh
    scripts/install-deps.sh
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" -j "$build_jobs"
  )
  exec "$checkout/$build/app/zorvex" "$@"
}

main "$@"
