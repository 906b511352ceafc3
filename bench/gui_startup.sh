#!/usr/bin/env bash
# Times the window's start-up as whole processes: a Qt main window drawing one
# line of text, shown maximized, up to its first paint, against fretwise up to its first
# calculated view (FRETWISE_EXIT_AFTER_FIRST_VIEW=1) on the starter catalogue
# in a scratch folder, with documented Qt API only. Budget: at most 1.6 times
# that window in time (the goal 1.5), and 1.5 times in peak memory (when GNU
# time is installed). Measured, never pass/fail: the script fails only when a
# program does.
#
#   bench/gui_startup.sh [--xvfb]
#
# Offscreen by default; --xvfb uses a virtual X screen instead when xvfb-run is
# there. RUNS (default 30) and BUILD_DIR (default build/, configured with the
# gui) as in cli_voicings.sh.
set -euo pipefail
source "$(dirname "$0")/process_timing.sh"

if [ "${1:-}" = "--xvfb" ] && [ -z "${FRETWISE_BENCH_IN_XVFB:-}" ]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    # One X server for every run, so that its start-up is in neither figure.
    exec env FRETWISE_BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x860x24" bash "$0" --xvfb
  fi
  echo "xvfb-run is not installed: timing offscreen" >&2
fi
if [ -n "${FRETWISE_BENCH_IN_XVFB:-}" ]; then
  export QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi

bench_build fretwise bench_one_line_window
one_line_window="$bench_build_dir/bench/yardsticks/bench_one_line_window"
fretwise="$bench_build_dir/src/gui/fretwise"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export FRETWISE_EXIT_AFTER_FIRST_VIEW=1
cd "$scratch"

# The first start writes the starter catalogue; the timed runs are ordinary starts.
ini="$scratch/FRETWISE.INI"
if ! timeout 60 "$fretwise" --ini "$ini" >/dev/null 2>&1 || [ ! -s "$ini" ]; then
  echo "fretwise did not reach its first calculated view on the starter catalogue" >&2
  exit 1
fi

read -r window_ms view_ms ratio < <(bench_paired "$one_line_window" -- "$fretwise" --ini "$ini")

echo
echo "platform: $QT_QPA_PLATFORM, $bench_runs runs each, in turns"
echo "one-line window to first paint:          median $window_ms ms"
echo "fretwise to first calculated view:       median $view_ms ms"
echo "ratio $ratio, the median within pairs (budget 1.6, goal 1.5): $(bench_verdict "$ratio" 1.6)"
if window_kb=$(bench_peak_kb "$one_line_window") && view_kb=$(bench_peak_kb "$fretwise" --ini "$ini"); then
  memory=$(awk -v a="$view_kb" -v b="$window_kb" 'BEGIN { printf "%.2f", a / b }')
  echo "peak memory: one-line window $window_kb kB, fretwise $view_kb kB"
  echo "ratio $memory (budget 1.5): $(bench_verdict "$memory" 1.5)"
fi
