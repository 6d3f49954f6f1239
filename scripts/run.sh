#!/usr/bin/env bash
# Builds the program and starts it; arguments go to the program (a data file
# to open, --nosplash).
set -eu

# Sets `program_args` to the arguments with every file name made absolute
# against the caller's folder, since the script changes folder before it
# starts the program. Options (starting with "-") stay as they are, and so
# does the value after a toolkit option that takes one (--display :1). A
# file that does not exist is made absolute too; the program reports it.
absolute_file_args() {
  program_args=()
  local value_next=0 arg
  for arg in "$@"; do
    if [ "$value_next" = 1 ]; then
      value_next=0
      program_args+=("$arg")
      continue
    fi
    case "$arg" in
      --display | --screen | --class | --name | --gtk-module | --gtk-debug | --gtk-no-debug | --gdk-debug | --gdk-no-debug)
        value_next=1
        program_args+=("$arg")
        ;;
      "" | -?* | /*) program_args+=("$arg") ;;
      *) program_args+=("$PWD/$arg") ;;
    esac
  done
}

main() {
  absolute_file_args "$@"
  cd "$(dirname "$0")/.."
  scripts/install-deps.sh
  local build=build
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j "$(nproc)"
  exec "$build/app/zorvex" ${program_args[@]+"${program_args[@]}"}
}

main "$@"
