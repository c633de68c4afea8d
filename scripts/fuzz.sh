#!/usr/bin/env bash
# Builds the save-file readers' fuzzers and runs each for a short while; any crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ZORBEL_FUZZ_SECONDS:-20}
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz
for reader in profile setup table; do
  echo "Fuzzing the ${reader} reader for ${seconds} s"
  log="build-fuzz/fuzz_${reader}.log"
  if ! ./build-fuzz/fuzz/fuzz_${reader}_reader -max_total_time="$seconds" -seed_inputs="fuzz/seeds/${reader}" \
    -artifact_prefix=build-fuzz/ > "$log" 2>&1; then
    cat "$log"
    exit 1
  fi
  tail -n 1 "$log"
done
