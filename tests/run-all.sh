#!/usr/bin/env bash
# Runs a test binary (or, with a filter, some of its suites) once through
# run-test.sh and keeps its XML report, from which CTest then reports every
# case on its own (case-result.awk), so a failure names its test without a
# process per case. --gui runs it under a display of its own (--a11y: with
# the accessibility bridge on, see run-test.sh).
#
#   run-all.sh [--gui [--a11y]] XML BINARY [ARGS...]
#
# Fails only when the run left no report, or failed although every case
# passed (a crash or a leak report at exit); failed cases fail on their own.
set -u
here=$(dirname "$0")
gui=()
if [ "${1:-}" = "--gui" ]; then gui=(--gui); shift; fi
if [ "${#gui[@]}" -gt 0 ] && [ "${1:-}" = "--a11y" ]; then gui+=(--a11y); shift; fi
xml=$1 binary=$2
shift 2
rm -f "$xml"
mkdir -p "$(dirname "$xml")"
"$here/run-test.sh" "${gui[@]}" "$binary" "--gtest_output=xml:$xml" "$@"
rc=$?
if [ ! -s "$xml" ]; then
  echo "no test report from $binary $* (exit code $rc)" >&2
  exit $((rc == 0 ? 1 : rc))
fi
if [ "$rc" -ne 0 ] && grep -q '<testsuites [^>]*failures="0"' "$xml"; then
  echo "$binary $* failed (exit code $rc) although every case passed" >&2
  exit "$rc"
fi
exit 0
