#!/usr/bin/env bash
# Times `fretwise-cli batch` as a whole process on the starter catalogue:
# 10,000 voicing lines, then 10,000 identify lines, each set against a bare
# C++ hello-world in the same run. Budget: each set well under a second.
# Measured, never pass/fail.
#
#   bench/cli_batch.sh           RUNS (default 10), BUILD_DIR (default build/)
set -euo pipefail
RUNS=${RUNS:-10}
source "$(dirname "$0")/process_timing.sh"

bench_build fretwise-cli bench_hello_world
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
for set in voicings identify; do
  ms=$(bench_median_ms sh -c 'exec "$0" --ini "$1" batch <"$2"' "$cli" "$ini" "$scratch/$set.jsonl")
  echo "batch, 10,000 $set lines, $bench_runs runs: median $ms ms ($(awk -v t="$ms" 'BEGIN { printf "%.1f", t / 10 }') us a line)"
done
