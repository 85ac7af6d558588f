#!/usr/bin/env python3
"""Soak run: the autoplay bot plays every level with many seeds, in parallel, and each run is sorted
by how it ended.

    tools/soak.py                      # every level x seeds 1-50, sanitizer build, 6 jobs
    tools/soak.py --build build/release --seeds 50 -j 4
    tools/soak.py --levels 1 --first-seed 9 --seeds 1 --keep out/   # one run, files kept

A run is, in this order of precedence:
  crash      killed by a signal, or ended without writing its report
  sanitizer  AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer wrote a report
  stall      the soldier stood on one spot, landing no shot, for --stall-seconds of game time while
             the level ran
  loss       the soldier died and was not revived
  win        every enemy (and the boss) died
  unfinished --max-seconds of game time passed with neither a win nor a loss

It prints one row a level and a total, then every run that did not win with the command that repeats
it. Not part of CI: 1 000 runs (20 levels x 50 seeds) take about a minute in the release build and
many more in the sanitizer build.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

CLASSES = ["win", "loss", "stall", "unfinished", "crash", "sanitizer"]
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer")


def parse_args():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--build", default=os.path.join(root, "build", "asan"),
                   help="build folder holding src/app/korvane (default: build/asan)")
    p.add_argument("--levels", default="all",
                   help="comma-separated level indices (default: all, every assets/levels/level_N.tmj)")
    p.add_argument("--seeds", type=int, default=50, help="seeds a level (default: 50)")
    p.add_argument("--first-seed", type=int, default=1, help="first seed (default: 1)")
    p.add_argument("-j", "--jobs", type=int, default=6, help="runs at once (default: 6)")
    p.add_argument("--max-seconds", type=float, default=600.0,
                   help="game seconds a run may last (default: 600)")
    p.add_argument("--stall-seconds", type=float, default=60.0,
                   help="game seconds standing on one spot that make a stall (default: 60)")
    p.add_argument("--keep", metavar="DIR",
                   help="keep every run's report and error output in DIR (default: only the runs that "
                        "did not win, in a temporary folder that is printed)")
    args = p.parse_args()
    if args.levels == "all":
        levels = os.path.join(root, "assets", "levels")
        args.levels = []
        while os.path.exists(os.path.join(levels, f"level_{len(args.levels)}.tmj")):
            args.levels.append(len(args.levels))
    try:
        if isinstance(args.levels, str):
            args.levels = [int(x) for x in args.levels.split(",") if x.strip()]
    except ValueError:
        p.error("--levels takes numbers such as 0,1,2")
    if args.seeds < 1 or args.jobs < 1 or args.max_seconds <= 0:
        p.error("--seeds, --jobs and --max-seconds must be positive")
    args.game = os.path.join(args.build, "src", "app", "korvane")
    if not os.access(args.game, os.X_OK):
        p.error(f"no game at {args.game}: build it first (cmake --build --preset ... --target korvane)")
    return args


def command(args, level, seed, report):
    return [args.game, "--headless", "--autoplay", "--level", str(level), "--seed", str(seed),
            "--max-seconds", str(args.max_seconds), "--report", report, "--loadout", "expected"]


def classify(returncode, stderr, report, stall_seconds):
    """The class of one run and a short note."""
    if returncode < 0 or returncode > 128:
        return "crash", f"signal {-returncode if returncode < 0 else returncode - 128}"
    if any(mark in stderr for mark in SANITIZER_MARKS):
        return "sanitizer", next(l for l in stderr.splitlines() if any(m in l for m in SANITIZER_MARKS))
    if report is None:
        return "crash", f"exit {returncode}, no report"
    still = float(report.get("still_seconds", 0.0))
    if still >= stall_seconds:
        return "stall", f"still for {still:.0f} s"
    result = report.get("result")
    if result == "lose":
        return "loss", ""
    if result == "win":
        return "win", ""
    return "unfinished", f"{report.get('kills')}/{report.get('kill_target')} kills"


def run_one(args, out_dir, level, seed):
    stem = os.path.join(out_dir, f"level{level}_seed{seed}")
    report_path = stem + ".json"
    with tempfile.TemporaryDirectory(prefix="ks_soak_") as data_dir:
        cmd = command(args, level, seed, report_path) + ["--data-dir", data_dir]
        env = dict(os.environ)
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
        proc = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env,
                              text=True, errors="replace")
    report = None
    try:
        with open(report_path, encoding="utf-8") as f:
            report = json.load(f)
    except (OSError, ValueError):
        pass
    kind, note = classify(proc.returncode, proc.stderr, report, args.stall_seconds)
    if kind != "win" or args.keep:
        with open(stem + ".stderr", "w", encoding="utf-8") as f:
            f.write(proc.stderr)
    elif os.path.exists(report_path):
        os.remove(report_path)
    return level, seed, kind, note


def main():
    args = parse_args()
    out_dir = args.keep or tempfile.mkdtemp(prefix="ks_soak_out_")
    os.makedirs(out_dir, exist_ok=True)
    seeds = range(args.first_seed, args.first_seed + args.seeds)
    jobs = [(level, seed) for level in args.levels for seed in seeds]
    counts = {level: dict.fromkeys(CLASSES, 0) for level in args.levels}
    misses = []
    print(f"{len(jobs)} runs of {args.game}, {args.jobs} at a time", flush=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_one, args, out_dir, level, seed) for level, seed in jobs]
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            level, seed, kind, note = future.result()
            counts[level][kind] += 1
            if kind != "win":
                misses.append((level, seed, kind, note))
            if done % 100 == 0:
                print(f"  {done}/{len(jobs)}", flush=True)

    print()
    print("level " + "".join(f"{c:>11}" for c in CLASSES))
    for level in args.levels:
        print(f"{level:>5} " + "".join(f"{counts[level][c]:>11}" for c in CLASSES))
    total = {c: sum(counts[level][c] for level in args.levels) for c in CLASSES}
    print("total " + "".join(f"{total[c]:>11}" for c in CLASSES))
    for level, seed, kind, note in sorted(misses):
        print(f"{kind:>10}  level {level} seed {seed}  {note}")
        print(f"{'':>10}  {' '.join(command(args, level, seed, 'r.json'))}")
    if misses or args.keep:
        print(f"reports and error output: {out_dir}")
    else:
        shutil.rmtree(out_dir, ignore_errors=True)
    return 0 if not misses else 1


if __name__ == "__main__":
    sys.exit(main())
