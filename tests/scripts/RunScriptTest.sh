#!/usr/bin/env bash
# scripts/run.sh started from another folder: it builds in the checkout and
# starts the program in the caller's folder, with the arguments as they were
# given (so a relative file name names the caller's file). The script runs
# in a copy of the checkout whose build tools and program are stubs; the
# stub program writes its working folder and then its arguments, one a line.
set -eu
scripts=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/run-script.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
checkout=$scratch/checkout
mkdir -p "$checkout/scripts" "$checkout/build/app" "$scratch/bin" "$scratch/work/sub"
cp "$scripts/run.sh" "$scripts/build-jobs.sh" "$checkout/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/install-deps.sh"
printf '#!/bin/sh\necho "$PWD" >>"%s"\n' "$scratch/cmake-folders" >"$scratch/bin/cmake"
printf '#!/bin/sh\npwd\nfor a; do printf "%%s\\n" "$a"; done\n' >"$checkout/build/app/zorvex"
chmod +x "$checkout/scripts/install-deps.sh" "$scratch/bin/cmake" "$checkout/build/app/zorvex"

cd "$scratch/work"
work=$PWD
actual=$(PATH="$scratch/bin:$PATH" bash ../checkout/scripts/run.sh full.vdl --nosplash "my radio.vdl" \
  sub/../x.vdl /abs/y.vdl --display :1 missing.vdl "")
expected=$(printf '%s\n' "$work" full.vdl --nosplash "my radio.vdl" sub/../x.vdl /abs/y.vdl --display :1 \
  missing.vdl "")
if [ "$actual" != "$expected" ]; then
  echo "the program's folder and arguments differ (folder first)"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
if [ "$(sort -u "$scratch/cmake-folders")" != "$checkout" ]; then
  echo "the build did not run in the checkout but in: $(cat "$scratch/cmake-folders")"
  exit 1
fi
echo "ok"
