#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Zorbel and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Every tracked C++ file as the repository's .clang-format lays it out.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
cmake --preset default
# The whole match played through the accessibility tree waits on the game's real clock for some
# minutes, and the network match's faults on real delays and reconnections. They start once the
# game and the headless runner are built, in a process group of its own, while the rest of the
# build, the fuzzers and the other tests take the processors; they go with the script should those
# fail.
cmake --build --preset default --target zorbel zorbel-headless
setsid --wait ctest --preset default --label-regex realtime > build/realtime-tests.log 2>&1 &
realtime=$!
trap 'kill -- -"$realtime" 2>/dev/null || true' EXIT
cmake --build --preset default
bash scripts/fuzz.sh
ctest --preset default --label-exclude realtime
status=0
wait "$realtime" || status=$?
cat build/realtime-tests.log
exit "$status"
