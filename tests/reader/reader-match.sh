#!/usr/bin/env bash
# Plays a whole match of the game given through the accessibility tree alone (play_by_reader.py),
# on a private session bus, with the accessibility bus it starts on demand, and a virtual screen.
# The game runs from a folder of its own, so its Save/ is a fresh one. Exits 77 (skipped) only
# when a tool it needs is not installed.
set -euo pipefail

game=$1
here=$(cd "$(dirname "$0")" && pwd)
# The system's Python, which holds the accessibility bindings.
python=/usr/bin/python3

skip() {
  echo "skipped: $1"
  exit 77
}
command -v xvfb-run >/dev/null || skip "xvfb-run is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

# Nothing is written beside the script.
export PYTHONDONTWRITEBYTECODE=1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$game" "$folder/"
export XDG_RUNTIME_DIR="$folder/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A hard bound over everything the match's own waits already bound.
timeout --kill-after=10 1080 dbus-run-session -- \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$python" "$here/play_by_reader.py" "$folder/$(basename "$game")"
