#!/usr/bin/env bash
# Installs what is missing, builds Zorbel and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/fuzz.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
