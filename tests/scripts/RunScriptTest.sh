#!/usr/bin/env bash
# scripts/run.sh started from another folder: the file arguments reach the
# program as absolute paths, options and their values as they were. The
# script runs in a copy of the checkout whose build tools and program are
# stubs; the stub program writes its arguments, one a line.
set -eu
script=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/run-script.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
checkout=$scratch/checkout
mkdir -p "$checkout/scripts" "$checkout/build/app" "$scratch/bin" "$scratch/work/sub"
cp "$script" "$checkout/scripts/run.sh"
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/install-deps.sh"
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/cmake"
printf '#!/bin/sh\nfor a; do printf "%%s\\n" "$a"; done\n' >"$checkout/build/app/zorvex"
chmod +x "$checkout/scripts/install-deps.sh" "$scratch/bin/cmake" "$checkout/build/app/zorvex"

cd "$scratch/work"
work=$PWD
actual=$(PATH="$scratch/bin:$PATH" bash "$checkout/scripts/run.sh" full.vdl --nosplash "my radio.vdl" \
  sub/../x.vdl /abs/y.vdl --display :1 --name=n missing.vdl "")
expected=$(printf '%s\n' "$work/full.vdl" --nosplash "$work/my radio.vdl" "$work/sub/../x.vdl" /abs/y.vdl \
  --display :1 --name=n "$work/missing.vdl" "")
if [ "$actual" != "$expected" ]; then
  echo "program arguments differ"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
echo "ok"
