# Shared by the whole-process benchmarks in bench/ (gui_startup.sh,
# cli_voicings.sh): builds the programs and times a command line to its
# median. Sourced, not run.

bench_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench_build_dir="${BUILD_DIR:-$bench_root/build}"
# The scripts change folder before they time anything.
bench_build_dir="$(mkdir -p "$bench_build_dir" && cd "$bench_build_dir" && pwd)"
bench_runs="${RUNS:-30}"

# bench_build TARGET...: builds the targets in the build folder, configuring
# it first when it is new.
bench_build() {
  if [ ! -f "$bench_build_dir/CMakeCache.txt" ]; then
    cmake -S "$bench_root" -B "$bench_build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$bench_build_dir" -j "$(nproc 2>/dev/null || echo 2)" --target "$@" >/dev/null ||
    { echo "cannot build $* in $bench_build_dir" >&2; return 1; }
}

# bench_median_ms COMMAND [ARG...]: the median wall time of the command as a
# whole process, in milliseconds, over $bench_runs runs after 3 warm-up runs.
# Its output is thrown away; a run that fails stops the script. hyperfine's
# summary goes to standard error when hyperfine is there.
bench_median_ms() {
  if command -v hyperfine >/dev/null 2>&1; then
    local csv
    csv=$(mktemp)
    # No shell in between: the figure is the program's own.
    hyperfine --shell=none --style basic --warmup 3 --runs "$bench_runs" \
      --command-name "$(basename "$1")" --export-csv "$csv" "$(printf '%q ' "$@")" >&2 ||
      { rm -f "$csv"; return 1; }
    awk -F, 'NR == 2 { printf "%.2f\n", $4 * 1000 }' "$csv"
    rm -f "$csv"
    return
  fi
  local i start end times=()
  for ((i = 0; i < 3; ++i)); do
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
  done
  for ((i = 0; i < bench_runs; ++i)); do
    start=${EPOCHREALTIME//[.,]/}
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
    end=${EPOCHREALTIME//[.,]/}
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n |
    awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.2f\n", m / 1000 }'
}

# bench_paired YARDSTICK [ARG...] -- COMMAND [ARG...]: times the two as whole
# processes in turns, the yardstick first in one pair and the command first in
# the next, $bench_runs pairs after 3 warm-up pairs, so that a machine that
# slows down or speeds up meanwhile weighs on both alike (timed one block after
# the other, the second block took the blame for a busier machine). Prints the
# yardstick's median and the command's, in milliseconds, and the median of the
# ratio within each pair. Outputs are thrown away; a run that fails stops the
# script.
bench_paired() {
  local yardstick=() command=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    yardstick+=("$1")
    shift
  done
  shift
  command=("$@")
  local i start middle end first second times=()
  for ((i = -3; i < bench_runs; ++i)); do
    if ((i % 2 == 0)); then first=yardstick second=command; else first=command second=yardstick; fi
    local -n one="$first" other="$second"
    start=${EPOCHREALTIME//[.,]/}
    "${one[@]}" >/dev/null 2>&1 || { echo "failed: ${one[*]}" >&2; return 1; }
    middle=${EPOCHREALTIME//[.,]/}
    "${other[@]}" >/dev/null 2>&1 || { echo "failed: ${other[*]}" >&2; return 1; }
    end=${EPOCHREALTIME//[.,]/}
    unset -n one other
    ((i < 0)) && continue
    if [ "$first" = yardstick ]; then
      times+=("$((middle - start)) $((end - middle))")
    else
      times+=("$((end - middle)) $((middle - start))")
    fi
  done
  printf '%s\n' "${times[@]}" | awk '
    function median(v, n,   i, j, t) {
      for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    { y[NR] = $1; c[NR] = $2; r[NR] = $2 / $1 }
    END { printf "%.2f %.2f %.2f\n", median(y, NR) / 1000, median(c, NR) / 1000, median(r, NR) }'
}

# bench_verdict FIGURE BUDGET: "within budget" or "over budget".
bench_verdict() {
  awk -v figure="$1" -v budget="$2" 'BEGIN { print (figure + 0 <= budget + 0) ? "within budget" : "over budget" }'
}

# bench_peak_kb COMMAND [ARG...]: the median peak resident memory of the
# command in kB over 5 runs, from GNU time; fails when GNU time is missing.
bench_peak_kb() {
  [ -x /usr/bin/time ] || return 1
  local i kbs=()
  for ((i = 0; i < 5; ++i)); do
    kbs+=("$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1)")
  done
  printf '%s\n' "${kbs[@]}" | sort -n | awk '{ k[NR] = $1 } END { print k[int((NR + 1) / 2)] }'
}
