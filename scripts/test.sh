#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Zorbel and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Every tracked C++ file as the repository's .clang-format lays it out.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
bash scripts/fuzz.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
