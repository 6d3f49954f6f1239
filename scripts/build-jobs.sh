# shellcheck shell=bash
# Sourced by run.sh and test.sh: sets `build_jobs` to the number of parallel
# build jobs, ZORVEX_JOBS when set (a whole number from 1 up), else one per
# processor.
build_jobs=${ZORVEX_JOBS:-$(nproc)}
case "$build_jobs" in
  "" | *[!0-9]* | 0*)
    echo "ZORVEX_JOBS must be a whole number from 1 up (the build's parallel jobs), not '$build_jobs'" >&2
    exit 2
    ;;
esac
