#!/usr/bin/env python3
"""Start-up benchmark: the program against an empty wxWidgets frame.

Starts each program N times under Xvfb, every time with a fresh profile
(HOME and XDG_CONFIG_HOME in a new temporary folder), and measures from just
before the process is started to the main window being mapped and to its
first paint. Both programs report those two moments themselves when
ZORVEX_STARTUP_TRACE is set (platform/wx/StartupTrace.h), on the same
monotonic clock this script starts its timer on.

Two rounds: "warm" runs everything on one X server (after one discarded run
of each program), "cold" starts a fresh X server for every run. Runs of the
two programs alternate, so a load change on the machine touches both.

    tools/bench-startup.py [--build build-release] [--runs 15] [--round warm|cold|both]
                           [--program PATH] [--empty PATH]

Build first: cmake --build build-release --target zorvex bench_empty_frame
"""
import argparse
import os
import selectors
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TIMEOUT_S = 30


class XServer:
    """An Xvfb on a free display; ready once it has written its number."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()


def start_once(program, display):
    """Runs the program until its first paint; returns (mapped, painted) in ms."""
    home = tempfile.mkdtemp(prefix="bench-startup-")
    env = dict(os.environ)
    env.pop("GDK_GL", None)  # measure what a user gets by default
    env.update(DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               ZORVEX_STARTUP_TRACE="1")
    marks = {}
    start = time.monotonic_ns()
    child = subprocess.Popen([program], env=env, cwd=home, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        selector = selectors.DefaultSelector()
        selector.register(child.stderr, selectors.EVENT_READ)
        pending = b""
        deadline = time.monotonic() + TIMEOUT_S
        while len(marks) < 2 and time.monotonic() < deadline:
            if not selector.select(timeout=deadline - time.monotonic()):
                continue
            chunk = os.read(child.stderr.fileno(), 4096)
            if not chunk:
                break
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                parts = line.decode(errors="replace").split()
                if len(parts) == 3 and parts[0] == "startup-trace":
                    marks[parts[1]] = (int(parts[2]) - start) / 1e6
    finally:
        child.kill()
        child.wait()
        child.stderr.close()
        shutil.rmtree(home, ignore_errors=True)
    if "mapped" not in marks or "painted" not in marks:
        raise RuntimeError(f"{program}: no start-up marks (is it built from this tree?)")
    return marks["mapped"], marks["painted"]


def run_round(name, programs, runs):
    results = {label: [] for label, _ in programs}
    server = None
    if name == "warm":
        server = XServer()
        for _, path in programs:
            start_once(path, server.display)  # discarded: fills the caches
    try:
        for _ in range(runs):
            for label, path in programs:
                if name == "cold":
                    cold = XServer()
                    try:
                        results[label].append(start_once(path, cold.display))
                    finally:
                        cold.stop()
                else:
                    results[label].append(start_once(path, server.display))
    finally:
        if server:
            server.stop()
    return results


def summary(values):
    return min(values), statistics.median(values), max(values)


def report(name, results, runs):
    print(f"{name} display, {runs} runs each (ms from process start):")
    medians = {}
    for label, samples in results.items():
        for index, what in enumerate(("mapped", "painted")):
            low, median, high = summary([sample[index] for sample in samples])
            medians[(label, what)] = median
            print(f"  {label:12} {what:8} min {low:7.1f}  median {median:7.1f}  max {high:7.1f}")
    labels = list(results)
    for what in ("mapped", "painted"):
        ratio = medians[(labels[1], what)] / medians[(labels[0], what)]
        print(f"  ratio {labels[1]} / {labels[0]} ({what}, medians): {ratio:.3f}")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(root, "build-release"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--round", choices=("warm", "cold", "both"), default="both")
    parser.add_argument("--program", help="the program (default: <build>/app/zorvex)")
    parser.add_argument("--empty", help="the empty frame (default: <build>/tools/bench_startup/bench_empty_frame)")
    args = parser.parse_args()
    programs = [("empty frame", args.empty or os.path.join(args.build, "tools/bench_startup/bench_empty_frame")),
                ("zorvex", args.program or os.path.join(args.build, "app/zorvex"))]
    for label, path in programs:
        if not os.access(path, os.X_OK):
            sys.exit(f"bench-startup: {path} is missing; build the targets zorvex and bench_empty_frame")
    rounds = ("warm", "cold") if args.round == "both" else (args.round,)
    for name in rounds:
        report(name, run_round(name, programs, args.runs), args.runs)


if __name__ == "__main__":
    main()
