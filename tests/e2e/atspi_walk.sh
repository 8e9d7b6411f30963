#!/usr/bin/env bash
# Starts the real vexlow with the demo data on its own accessibility bus and walks it with atspi_walk.py.
#   atspi_walk.sh <vexlow> <vexlow-cli> <dump file>
# Exits 77 (skipped) only when the accessibility packages are not installed.
set -uo pipefail
VEXLOW="$1"
CLI="$2"
DUMP="$3"
HERE="$(dirname "$0")"

LAUNCHER=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && LAUNCHER="$candidate" && break
done
# Debian's python3-pyatspi is for the system's Python, which another Python on the PATH may hide.
PYTHON=""
for candidate in /usr/bin/python3 python3; do
  "$candidate" -c 'import pyatspi' 2>/dev/null && PYTHON="$candidate" && break
done
if [ -z "$LAUNCHER" ] || [ -z "$PYTHON" ] || ! command -v dbus-run-session >/dev/null; then
  echo "SKIPPED: the accessibility walk needs at-spi2-core, python3-pyatspi and dbus (scripts/setup installs them)"
  exit 77
fi

# shellcheck source=window_session.sh
source "$HERE/window_session.sh"
enter_sandbox
database="$XDG_DATA_HOME/Orvane/Vexlow/vexlow.db"
mkdir -p "$(dirname "$database")"
"$CLI" demo install --db "$database" >"$sandbox/demo.txt" 2>&1 || { echo "FAIL: demo install"; cat "$sandbox/demo.txt"; exit 1; }

export VEXLOW SANDBOX="$sandbox" HERE DUMP database LAUNCHER PYTHON
dbus-run-session -- bash -c '
  "$LAUNCHER" --launch-immediately >"$SANDBOX/bus.txt" 2>&1 &
  launcher=$!
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$VEXLOW" >"$SANDBOX/app.txt" 2>&1 &
  app=$!
  "$PYTHON" "$HERE/atspi_walk.py" "$DUMP" "$database"
  code=$?
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
  kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null
  [ "$code" -eq 0 ] || { echo "--- application output"; tail -40 "$SANDBOX/app.txt"; }
  exit "$code"
'
