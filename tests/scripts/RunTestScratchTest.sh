#!/usr/bin/env bash
# tests/run-test.sh gives each test a scratch HOME, XDG_CONFIG_HOME and
# TMPDIR and removes the folder when the test ends: passed, failed or stopped by a
# signal. It passes the test's exit status on.
set -eu
runner=$1
parent=$(mktemp -d "${TMPDIR:-/tmp}/run-test-check.XXXXXX")
trap 'rm -rf "$parent"' EXIT

# The test writes into its scratch folder and reports where it was.
probe='echo "$HOME" >"$0"; touch "$TMPDIR/left"; exit "$1"'
for status in 0 3; do
  actual=0
  TMPDIR=$parent bash "$runner" bash -c "$probe" "$parent/home-$status" "$status" || actual=$?
  if [ "$actual" != "$status" ]; then
    echo "exit status $actual, the test's was $status"
    exit 1
  fi
  if [ ! -s "$parent/home-$status" ]; then
    echo "the test did not run"
    exit 1
  fi
done
# A test stopped by CTest's time-out, which stops the test's process tree.
TMPDIR=$parent setsid bash "$runner" bash -c 'echo "$HOME" >"$0"; sleep 30' "$parent/home-stopped" &
group=$!
for _ in $(seq 100); do [ -s "$parent/home-stopped" ] && break; sleep 0.1; done
kill -TERM -- "-$group"
wait "$group" || true
left=$(find "$parent" -mindepth 1 -maxdepth 1 -name 'zorvex-test.*')
if [ -n "$left" ]; then
  echo "scratch folders left behind: $left"
  exit 1
fi
echo "ok"
