#!/usr/bin/env bash
# Times `fretwise-cli batch` as a whole process on the starter catalogue:
# 10,000 voicing lines, then 10,000 identify lines, each set against a bare
# C++ hello-world in the same run, and each line against the same work done in
# one process without reading requests or writing answers (one_process_bench:
# a search of a selection; the clicks, result line and readings of picks).
# Budgets: at most 10 us a voicings line and 4 us an identify line, at most
# twice the work in one process. Measured, never pass/fail.
#
#   bench/cli_batch.sh           RUNS (default 10), BUILD_DIR (default build/)
set -euo pipefail
RUNS=${RUNS:-10}
source "$(dirname "$0")/process_timing.sh"

bench_build fretwise-cli bench_hello_world bench_one_process_bench
cli="$bench_build_dir/src/cli/fretwise-cli"
hello="$bench_build_dir/bench/yardsticks/bench_hello_world"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ini="$scratch/FRETWISE.INI"
cp "$bench_root/resources/FRETWISE.INI" "$ini"
chords=$("$cli" --ini "$ini" list chords | paste -sd' ')

# Varied selections: every key, every chord, the six-string tunings.
awk -v chords="$chords" 'BEGIN {
  split("C C# D D# E F F# G G# A Bb B", key, " ")
  n = split(chords, chord, " ")
  split("Standard|Drop D|Open G|DADGAD", tuning, "|")
  for (i = 0; i < 10000; ++i)
    printf "{\"voicings\": {\"key\": \"%s\", \"chord\": \"%s\", \"tuning\": \"%s\", \"fd\": %d, \"rs\": %d}}\n",
      key[i % 12 + 1], chord[int(i / 12) % n + 1], tuning[i % 4 + 1], 1 + i % 11, 1 + i % 6
}' >"$scratch/voicings.jsonl"
awk 'BEGIN {
  srand(12)
  for (i = 0; i < 10000; ++i) {
    root = 4 + i % 3
    line = sprintf("{\"identify\": {\"tuning\": \"Standard\", \"picks\": [\"%d:%d\"", root, int(rand() * 12))
    for (s = root - 1; s >= 1; --s) if (rand() < 0.75) line = line sprintf(", \"%d:%d\"", s, int(rand() * 12))
    print line "]}}"
  }
}' >"$scratch/identify.jsonl"

for set in voicings identify; do
  answers=$("$cli" --ini "$ini" batch <"$scratch/$set.jsonl" | grep -c -v '"error"' || true)
  if [ "$answers" != 10000 ]; then
    echo "batch answered $answers of 10000 $set lines without an error" >&2
    exit 1
  fi
done

hello_ms=$(bench_median_ms "$hello")
echo
echo "hello-world: median $hello_ms ms"
# Microseconds an item of each one-process benchmark, by name.
one_process=$("$bench_build_dir/bench/bench_one_process_bench" --benchmark_filter='^BM_(VoicingSearch|ClicksToReadings)$' \
  --benchmark_format=json 2>/dev/null |
  awk -F'[:,]' '/"name"/ { gsub(/[" ]/, "", $2); name = $2 } /"items_per_second"/ { printf "%s %.3f\n", name, 1e6 / $2 }')
declare -A work=([voicings]=BM_VoicingSearch [identify]=BM_ClicksToReadings)
declare -A budget=([voicings]=10 [identify]=4)
for set in voicings identify; do
  ms=$(bench_median_ms sh -c 'exec "$0" --ini "$1" batch <"$2"' "$cli" "$ini" "$scratch/$set.jsonl")
  us=$(awk -v t="$ms" 'BEGIN { printf "%.1f", t / 10 }')
  one=$(awk -v name="${work[$set]}" '$1 == name { print $2 }' <<<"$one_process")
  echo "batch, 10,000 $set lines, $bench_runs runs: median $ms ms ($us us a line, $(bench_verdict "$us" "${budget[$set]}"))"
  echo "  in one process (${work[$set]}): $one us a line; ratio $(awk -v b="$us" -v o="$one" 'BEGIN { printf "%.1f", b / o }')"
done
