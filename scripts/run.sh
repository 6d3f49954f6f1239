#!/usr/bin/env bash
# Builds the program and starts it; arguments go to the program (a data file
# to open, --nosplash).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
exec "$build/app/zorvex" "$@"
