#!/usr/bin/env bash
# Builds the fuzzers (and nothing else of the game) and runs each for a short while over its seeds
# in fuzz/seeds/; any crash fails the run. The run is the same every time (a fixed seed and a fixed
# number of inputs), so what it finds can be found again. Each fuzzer stops at 20 s, which keeps the
# whole run within a few minutes on two cores; ZORBEL_FUZZ_SEED=0 lets libFuzzer pick a fresh seed,
# and more runs and seconds make a longer hunt.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${ZORBEL_FUZZ_RUNS:-300000}
seconds=${ZORBEL_FUZZ_SECONDS:-20}
seed=${ZORBEL_FUZZ_SEED:-1}
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz --target fuzzers
for seeds in fuzz/seeds/*/; do
  fuzzer=$(basename "$seeds")
  echo "Fuzzing ${fuzzer}: ${runs} inputs, at most ${seconds} s"
  log="build-fuzz/fuzz_${fuzzer}.log"
  seed_files=$(printf '%s,' "$seeds"*)
  if ! "./build-fuzz/fuzz/fuzz_${fuzzer}" -runs="$runs" -max_total_time="$seconds" -seed="$seed" \
    -seed_inputs="${seed_files%,}" -artifact_prefix=build-fuzz/ > "$log" 2>&1; then
    cat "$log"
    exit 1
  fi
  tail -n 1 "$log"
done
