#!/usr/bin/env bash
# Runs one test executable with a throw-away HOME and XDG_CONFIG_HOME, so no
# test touches a real profile. With --gui it runs under its own Xvfb server;
# with --gui --a11y also with GTK's accessibility bridge on, on a session bus
# of its own (the accessibility bus starts from it when the bridge asks).
set -eu
gui=0
a11y=0
if [ "${1:-}" = "--gui" ]; then gui=1; shift; fi
if [ "$gui" = 1 ] && [ "${1:-}" = "--a11y" ]; then a11y=1; shift; fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zorvex-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# The test runs as a child the script waits for (not exec), so the scratch
# folder goes when it ends. A test CTest stops at its time-out (it stops the
# test's whole process tree) or Ctrl-C stops leaves nothing behind either.
trap 'exit 143' TERM
trap 'exit 130' INT
run() {
  status=0
  "$@" || status=$?
  exit "$status"
}
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" TMPDIR="$scratch"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
unset ZORVEX_COM1 ZORVEX_COM2
if [ "$gui" = 1 ]; then
  # GTK keeps caches for the life of the process; leak reports there are noise.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  export NO_AT_BRIDGE=1 GDK_BACKEND=x11
  if [ "$a11y" = 1 ]; then
    # The buses' sockets go in the scratch folder, never beside a desktop's
    # own; the buses end with the session.
    unset NO_AT_BRIDGE DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    set -- dbus-run-session -- "$@"
  fi
  # The scroll bars the program shows (app/ShellLogic.cpp sets the same
  # before GTK starts): classic bars that take room beside the rows, not
  # GTK's overlay bars.
  export GTK_OVERLAY_SCROLLING=0
  # GUI tests run in parallel: start each search for a free display at its
  # own number, so two servers do not race for the same one.
  run xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
fi
run "$@"
