#!/usr/bin/env python3
"""Startup of the application against a floor application.

The floor is a bare Material window of the home screen's shape
(bench/startup/floor). Both are started in interleaved pairs (the one that goes
first alternates; each round runs a pair of every data size) under the same display, with the first-frame probe preloaded
(first_frame_probe.cpp): it reports the time from just before the start to the
first presented frame, and the peak resident memory (VmHWM) at that moment.
Each start gets a fresh temporary data, runtime and temporary folder; the
application's data folder holds no file, or a preferences file with 10 or 100
years of daily history. Every case runs with OpenGL (the default) and with the
software backend.

This is a measurement: goals that are missed are printed, not failed. Only a
start that yields no measurement makes the run fail.

Run under a display, e.g.
  xvfb-run -a -s "-screen 0 1280x900x24" python3 bench/startup/startup_bench.py --build build
and, to measure with a session bus running as on a desktop, under dbus-run-session.
"""

import argparse
import datetime
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PRAYERS = ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"]
# Where the application keeps its file under XDG_DATA_HOME: company, product.
DATA_SUBFOLDER = os.path.join("Qada Counter Project", "Qada Counter")
DATA_SIZES = [("no data", None), ("10 years", 10), ("100 years", 100)]
BACKENDS = ["opengl", "software"]

FRAME_GOAL = 0.90  # first frame, application / floor
GROWTH_GOAL = 1.05  # first frame at 100 years / no data
MEMORY_GOAL = 1.00  # VmHWM, application / floor


def history_file(years):
    """The application's preferences file after `years` years of one completion
    total per day (five prayers a day) and one month count per prayer and month,
    in the form the application writes it."""
    start = datetime.date(2025 - years, 1, 1)
    daily = []
    months = {}
    for offset in range(years * 365):
        day = start + datetime.timedelta(days=offset)
        daily.append(f"{day.isoformat()}:5")
        key = day.year * 100 + day.month
        months[key] = months.get(key, 0) + 1
    month_text = ",".join(f"{key}:{count}" for key, count in months.items())
    data = {"qada_counter.daysRemaining": 1000}
    for name in PRAYERS:
        data[f"qada_counter.prayer_{name}"] = 3650
        data[f"qada_counter.analytics_{name}"] = month_text
    data["qada_counter.analytics_daily_totals"] = ",".join(daily)
    return json.dumps(data, separators=(",", ":"))


class Runner:
    def __init__(self, probe, scratch, timeout):
        self.probe = probe
        self.scratch = scratch
        self.timeout = timeout
        self.serial = 0

    def start(self, exe, backend, history):
        """One start: (first frame ms, VmHWM KiB, libraries loaded ms, application
        constructed ms, window exposed ms, first sync ms, first render ms, QObjects)."""
        self.serial += 1
        home = os.path.join(self.scratch, f"run{self.serial}")
        os.makedirs(home, mode=0o700)
        data_home = os.path.join(home, "data")
        runtime = os.path.join(home, "runtime")
        temp = os.path.join(home, "tmp")
        for folder in (data_home, runtime, temp):
            os.makedirs(folder, mode=0o700)
        if history is not None:
            app_folder = os.path.join(data_home, DATA_SUBFOLDER)
            os.makedirs(app_folder)
            shutil.copyfile(history, os.path.join(app_folder, "preferences.json"))
        out = os.path.join(home, "probe.txt")
        env = dict(os.environ)
        env.update(XDG_DATA_HOME=data_home, XDG_RUNTIME_DIR=runtime, TMPDIR=temp,
                   LD_PRELOAD=self.probe, QADA_PROBE_OUT=out)
        env.pop("QT_QUICK_BACKEND", None)
        if backend == "software":
            env["QT_QUICK_BACKEND"] = "software"
        try:
            for _attempt in range(2):
                env["QADA_PROBE_T0_NS"] = str(time.clock_gettime_ns(time.CLOCK_MONOTONIC))
                try:
                    subprocess.run([exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   timeout=self.timeout, check=False)
                except subprocess.TimeoutExpired:
                    continue
                if os.path.exists(out):
                    with open(out, encoding="ascii") as f:
                        fields = f.read().split()
                    return (float(fields[0]), int(fields[1])) + tuple(float(v) for v in fields[2:7]) + (int(fields[7]),)
            raise RuntimeError(f"{exe} ({backend}) reported no first frame")
        finally:
            shutil.rmtree(home, ignore_errors=True)


def median(values):
    return statistics.median(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True, help="build folder")
    parser.add_argument("--pairs", type=int, default=20)
    parser.add_argument("--timeout", type=float, default=30.0)
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    apps = {"floor": os.path.join(build, "bench", "qada_floor"), "app": os.path.join(build, "qada-counter")}
    probe = os.path.join(build, "bench", "libqada_first_frame_probe.so")
    for path in list(apps.values()) + [probe]:
        if not os.path.exists(path):
            sys.exit(f"missing {path}: build the tree first")
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        sys.exit("no display: run under xvfb-run")

    scratch = tempfile.mkdtemp(prefix="qada-startup-")
    try:
        histories = {}
        for label, years in DATA_SIZES:
            if years is not None:
                path = os.path.join(scratch, f"history-{years}.json")
                with open(path, "w", encoding="ascii") as f:
                    f.write(history_file(years))
                histories[label] = path
            else:
                histories[label] = None
        runner = Runner(probe, scratch, args.timeout)

        # One unmeasured start of each, so that both find their files in the page cache.
        for backend in BACKENDS:
            for exe in apps.values():
                runner.start(exe, backend, histories["100 years"])

        # The data sizes take turns within each round, in a rotating order, so
        # that a machine that speeds up or slows down over the run weighs on
        # every size alike, not on the one that happened to run then.
        results = {(backend, label): {"floor": [], "app": []} for backend in BACKENDS for label, _ in DATA_SIZES}
        began = time.monotonic()
        floor_first = True
        for backend in BACKENDS:
            for round_ in range(args.pairs):
                shift = round_ % len(DATA_SIZES)
                for label, _years in DATA_SIZES[shift:] + DATA_SIZES[:shift]:
                    order = ["floor", "app"] if floor_first else ["app", "floor"]
                    floor_first = not floor_first
                    for name in order:
                        results[(backend, label)][name].append(runner.start(apps[name], backend, histories[label]))
        elapsed = time.monotonic() - began
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    print(f"\nStartup: first presented frame and peak memory (VmHWM) at it, {args.pairs} interleaved pairs "
          f"per case, medians ({elapsed:.0f} s)")
    if os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("A session bus runs, as on a desktop.")
    else:
        print("No session bus runs (as under xvfb-run): D-Bus starts one on demand for each start.")
    print("ratio = median of the per-pair ratios application / floor; "
          "'libs' = time until every library is loaded")
    header = (f"{'backend':<9} {'data':<10} {'floor ms':>9} {'app ms':>8} {'ratio':>6}   "
              f"{'floor MiB':>9} {'app MiB':>8} {'ratio':>6}   {'libs floor/app ms':>17}")
    print(header)
    print("-" * len(header))
    summary = {}
    for (backend, label), case in results.items():
        floor, app = case["floor"], case["app"]
        frame_ratio = median([a[0] / f[0] for f, a in zip(floor, app)])
        memory_ratio = median([a[1] / f[1] for f, a in zip(floor, app)])
        row = dict(floor_ms=median([r[0] for r in floor]), app_ms=median([r[0] for r in app]),
                   frame_ratio=frame_ratio, floor_mib=median([r[1] for r in floor]) / 1024,
                   app_mib=median([r[1] for r in app]) / 1024, memory_ratio=memory_ratio,
                   floor_libs=median([r[2] for r in floor]), app_libs=median([r[2] for r in app]))
        summary[(backend, label)] = row
        print(f"{backend:<9} {label:<10} {row['floor_ms']:>9.1f} {row['app_ms']:>8.1f} {frame_ratio:>5.2f}x   "
              f"{row['floor_mib']:>9.1f} {row['app_mib']:>8.1f} {memory_ratio:>5.2f}x   "
              f"{row['floor_libs']:>8.1f}/{row['app_libs']:.1f}")

    print("\nWhere the time goes: ms from the start until each stage, medians, floor / application")
    stages = [("libs", 2), ("app obj", 3), ("exposed", 4), ("sync", 5), ("render", 6), ("frame", 0),
              ("QObjects", 7)]
    header = f"{'backend':<9} {'data':<10} " + " ".join(f"{name:>13}" for name, _ in stages)
    print(header)
    print("-" * len(header))
    for (backend, label), case in results.items():
        cells = [f"{median([r[i] for r in case['floor']]):>6.0f}/{median([r[i] for r in case['app']]):<6.0f}"
                 for _, i in stages]
        print(f"{backend:<9} {label:<10} " + " ".join(cells))

    print("\nGoals:")
    missed = 0

    def goal(text, value, limit):
        nonlocal missed
        held = value <= limit
        missed += 0 if held else 1
        print(f"  {'held  ' if held else 'MISSED'}  {text}: {value:.3f}x (goal <= {limit:.2f}x)")

    for (backend, label), row in summary.items():
        goal(f"first frame, {backend}, {label}, application / floor", row["frame_ratio"], FRAME_GOAL)
    for backend in BACKENDS:
        # The application against itself, start by start within a round: the
        # floor's own spread would only add to the spread of this ratio.
        hundred = results[(backend, "100 years")]["app"]
        none = results[(backend, "no data")]["app"]
        growth = median([h[0] / n[0] for h, n in zip(hundred, none)])
        goal(f"first frame, {backend}, 100 years / no data (median of the per-round ratios)", growth, GROWTH_GOAL)
    for (backend, label), row in summary.items():
        goal(f"peak memory, {backend}, {label}, application / floor", row["memory_ratio"], MEMORY_GOAL)
    print(f"\n{missed} goal(s) missed." if missed else "\nEvery goal held.")


if __name__ == "__main__":
    main()
