#!/usr/bin/env bash
# A kitchen run stopped by Ctrl+C (SIGINT) or SIGTERM ends at the end of its frame and goes out
# the normal way: exit 128 + the signal, the run report written and naming the signal, and
# every Logger line stderr showed kept in game_log.txt. The game in a window ends the same way on
# SIGTERM (on a private Xvfb display, when there is one).
# usage: stop_signal.sh BINARY SOURCE_DIR
set -euo pipefail
bin="$1"; src="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
python3 - "$bin" "$src" "$tmp" <<'PY'
import json, os, re, shutil, signal, subprocess, sys, time
binary, src, tmp = sys.argv[1:4]
logger_line = re.compile(r"^(\[warning\] |\[error\] )?\[\d{4}-\d\d-\d\d [\d:]{8}\] \[(INFO|WARNING|ERROR)\] \[")

def start(name, window=False):
    data = os.path.join(tmp, name)
    err = open(os.path.join(tmp, name + ".err"), "w")
    # Months of game time, far more than the fast headless run gets through in the minute it is
    # given: only the signal ends it. Started without the shell's ignored SIGINT.
    run = [binary, "--software"] if window else [binary, "--headless"]
    run = ([os.path.join(src, "tests/e2e/support/with_xvfb.sh")] if window else []) + run
    p = subprocess.Popen(run + ["--content-dir", os.path.join(src, "content"), "--data-dir", data,
                                "--scene", "Caribe", "--level", "1", "--seconds", "10000000",
                                "--report", os.path.join(tmp, name + ".json")],
                         stdout=subprocess.DEVNULL, stderr=err, restore_signals=True,
                         preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
    # The first frames have ended once the game's log has reached its file.
    log = os.path.join(data, "game_log.txt")
    deadline = time.time() + 60
    while not (os.path.exists(log) and os.path.getsize(log) > 0):
        if window and p.poll() == 97:
            return None, data  # no X server could start here
        if p.poll() is not None or time.time() > deadline:
            sys.exit(f"FAIL: the {name} run ended or never logged before the signal (exit {p.poll()})")
        time.sleep(0.02)
    time.sleep(0.2)  # well into the level
    return p, data

def game_process(p, window):
    if not window:
        return p.pid
    # The display's script runs the game as its child: the signal goes to the game itself.
    children = open(f"/proc/{p.pid}/task/{p.pid}/children").read().split()
    games = [c for c in children if os.path.basename(os.readlink(f"/proc/{c}/exe")) == os.path.basename(binary)]
    if len(games) != 1:
        sys.exit(f"FAIL: the window game's process was not found among {children}")
    return int(games[0])

runs = [(signal.SIGINT, False), (signal.SIGTERM, False)]
if shutil.which("Xvfb"):
    runs.append((signal.SIGTERM, True))
else:
    print("note: no Xvfb here, the window's run is not checked")
for sig, window in runs:
    name = sig.name + ("-window" if window else "")
    p, data = start(name, window)
    if p is None:
        print("note: Xvfb did not start, the window's run is not checked")
        continue
    game = game_process(p, window)
    os.kill(game, sig)
    try:
        rc = p.wait(timeout=60)
    except subprocess.TimeoutExpired:
        os.kill(game, signal.SIGKILL)  # the display's script then ends, and its display with it
        p.wait(timeout=30)
        sys.exit(f"FAIL: {name} did not end the run")
    if rc != 128 + sig:
        sys.exit(f"FAIL: {name} ended the run with {rc}, expected {128 + sig}")
    report_file = os.path.join(tmp, name + ".json")
    if not os.path.exists(report_file):
        sys.exit(f"FAIL: {name}: no run report")
    report = json.load(open(report_file))
    if report.get("stoppedBy") != sig.name:
        sys.exit(f"FAIL: {name}: the report says stoppedBy={report.get('stoppedBy')!r}")
    if not report.get("frames", 0) > 0:
        sys.exit(f"FAIL: {name}: the report counts no frame")
    shown = [l for l in open(os.path.join(tmp, name + ".err")) if logger_line.match(l)]
    kept = [l for l in open(os.path.join(data, "game_log.txt")) if logger_line.match(l.strip("\n"))]
    if not shown or len(shown) != len(kept):
        sys.exit(f"FAIL: {name}: stderr showed {len(shown)} Logger lines, game_log.txt holds {len(kept)}")

print("PASS")
PY
