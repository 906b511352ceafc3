#!/usr/bin/env bash
# Times `fretwise-cli voicings` as a whole process for the worst selection
# (a 12-string tuning, 12 root strings, window 11, a 16-interval chord) on a
# large catalogue (800 chords, 100 tunings) in a scratch folder.
# Budget: at most 2 times a bare C++ hello-world built with the same flags,
# timed in the same run. Measured, never pass/fail.
#
#   bench/cli_voicings.sh        RUNS (default 30), BUILD_DIR (default build/)
set -euo pipefail
source "$(dirname "$0")/process_timing.sh"

bench_build fretwise-cli bench_hello_world
hello="$bench_build_dir/bench/yardsticks/bench_hello_world"
cli="$bench_build_dir/src/cli/fretwise-cli"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ini="$scratch/FRETWISE.INI"
# The worst case stands first, so that it is listed however full the lists get.
awk 'BEGIN {
  split("1 b3 3 5 b7 7 9 b9 #11 13 6 b5", iv, " ")
  split("B1 E2 A2 D3 G3 B3 E4 A4 D5 G5 B5 E6", note, " ")
  print "[Chords]"
  print "sixteen=1 b2 2 b3 3 4 b5 5 #5 6 b7 7 b9 9 #9 11"
  for (i = 0; i < 800; ++i) {
    line = sprintf("chord-%04d=", i)
    for (k = 0; k < 3 + i % 6; ++k) line = line (k ? " " : "") iv[(i + k * 5) % 12 + 1]
    print line
  }
  print ""
  print "[Tunings]"
  print "Twelve=12 E2 E3 A2 A3 D3 D4 G3 G4 B3 B3 E4 E4"
  for (i = 0; i < 100; ++i) {
    strings = 4 + i % 9
    line = "tuning " i "=" strings
    for (s = 1; s <= strings; ++s) line = line " " note[s]
    print line
  }
}' >"$ini"

selection=(--key C --chord sixteen --tuning Twelve --fd 11 --rs 12)
blocks=$("$cli" --ini "$ini" voicings "${selection[@]}" --json | awk -F'"root_string"' '{ print NF - 1 }')
if [ "$blocks" != 12 ]; then
  echo "fretwise-cli voicings did not show 12 root-string blocks for the worst case (got ${blocks:-none})" >&2
  exit 1
fi

read -r hello_ms median_ms ratio < <(bench_paired "$hello" -- "$cli" --ini "$ini" voicings "${selection[@]}")

echo
echo "hello-world, $bench_runs runs in turns with the command: median $hello_ms ms"
echo "fretwise-cli voicings, worst case, $bench_runs runs: median $median_ms ms"
echo "ratio $ratio, the median within pairs (budget 2): $(bench_verdict "$ratio" 2)"
