#!/usr/bin/env bash
# radiosim --link PATH: a simulator that ends removes PATH only while PATH
# still points at its own terminal. Two simulators on one link: the newer
# takes the link over, the older ends and leaves it alone; the newer ends
# and removes it.
set -eu
radiosim=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/radiosim-link.XXXXXX")
running=()
cleanup() {
  local p
  for p in ${running[@]+"${running[@]}"}; do kill "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
link=$scratch/radio

fail() {
  echo "$1"
  exit 1
}

# Starts simulator `name` on the link; sets `pid` and `device` (the device
# it prints once the link is made).
start() {
  local out=$scratch/$1.out
  "$radiosim" --link "$link" >"$out" &
  pid=$!
  running+=("$pid")
  local _
  for _ in $(seq 200); do
    [ -s "$out" ] && break
    kill -0 "$pid" 2>/dev/null || fail "simulator $1 ended at start"
    sleep 0.05
  done
  device=$(head -n 1 "$out")
  [ -n "$device" ] || fail "simulator $1 printed no device"
}

# Ends a simulator (SIGTERM, which it takes as it takes Ctrl-C); it must
# end cleanly.
stop() {
  kill -TERM "$1"
  local status=0
  wait "$1" || status=$?
  [ "$status" = 0 ] || fail "simulator $1 ended with status $status"
}

expect_link() {
  [ -L "$link" ] || fail "$1: no link"
  [ "$(readlink "$link")" = "$2" ] || fail "$1: the link points at $(readlink "$link"), not $2"
}

start older
older=$pid older_device=$device
expect_link "older started" "$older_device"
start newer
newer=$pid newer_device=$device
[ "$newer_device" != "$older_device" ] || fail "both simulators have $device"
expect_link "newer started" "$newer_device"

stop "$older"
expect_link "older ended" "$newer_device"
stop "$newer"
if [ -e "$link" ] || [ -L "$link" ]; then fail "newer ended: the link is still there"; fi

# A file put in the link's place is not the simulator's to remove.
start alone
alone=$pid
rm "$link"
echo "someone else's" >"$link"
stop "$alone"
[ "$(cat "$link" 2>/dev/null)" = "someone else's" ] || fail "a file in the link's place was removed"
echo "ok"
