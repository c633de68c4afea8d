#!/usr/bin/env bash
# Plays a few turns in the real main window on a virtual display and writes a picture after each
# step into the folder given (default: screenshots/), for people to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
cmake --build --preset default --target zorbel-screenshots
xvfb-run -a ./build/tools/zorbel-screenshots "$out"
echo "pictures in $out/"
