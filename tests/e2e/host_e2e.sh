#!/usr/bin/env bash
# Runs the real vexlow executable on the X display of xvfb-run.
#   host_e2e.sh <vexlow> <x11_window tool> <library without entry point> <library whose entry fails>
set -uo pipefail
VEXLOW="$1"
WINDOW_TOOL="$2"
NO_ENTRY_APP="$3"
FAILING_APP="$4"
MESSAGE="Failed to create view controller."
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# shellcheck source=window_session.sh
source "$(dirname "$0")/window_session.sh"

enter_sandbox

# 1. It starts with its window and icon, creates the database, and closing it gives exit code 0.
check_window_session "$VEXLOW" "$WINDOW_TOOL" "$sandbox/out.txt"

# 2. A second start while it runs hands over to the first and exits 0 at once; the first keeps its one
#    window. Killed, the first leaves its socket behind, and that must not block the next start.
"$VEXLOW" >"$sandbox/first.txt" 2>&1 &
pid=$!
if "$WINDOW_TOOL" wait "$TITLE" 20000 >/dev/null; then
  started=$(date +%s%N)
  timeout 20 "$VEXLOW" >"$sandbox/second.txt" 2>&1
  code=$?
  elapsed_ms=$((($(date +%s%N) - started) / 1000000))
  [ "$code" -eq 0 ] || { fail "the second start exited with $code"; cat "$sandbox/second.txt"; }
  [ "$elapsed_ms" -lt 5000 ] || fail "the second start took $elapsed_ms ms to hand over"
  kill -0 "$pid" 2>/dev/null || fail "the first instance ended when the second started"
  count=$("$WINDOW_TOOL" count "$TITLE")
  [ "$count" = "1" ] || fail "$count windows titled '$TITLE' after a second start, expected 1"

  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  for _ in $(seq 50); do [ "$("$WINDOW_TOOL" count "$TITLE")" = "0" ] && break; sleep 0.1; done
  socket="${TMPDIR:-/tmp}/vexlow-$(printf %s "$XDG_DATA_HOME/Orvane/Vexlow" | sha256sum | cut -c1-16)"
  [ -S "$socket" ] || fail "the killed instance left no socket at $socket, so the stale case is untested"
  "$VEXLOW" >"$sandbox/after_crash.txt" 2>&1 &
  pid=$!
  if "$WINDOW_TOOL" wait "$TITLE" 20000 >/dev/null; then
    "$WINDOW_TOOL" close "$TITLE"
  else
    fail "no window after a start that found a stale socket"
    kill "$pid" 2>/dev/null
  fi
  wait "$pid"
  code=$?
  [ "$code" -eq 0 ] || { fail "exit code after the stale-socket start was $code"; cat "$sandbox/after_crash.txt"; }
else
  fail "no window titled '$TITLE' appeared for the single-instance check"
  kill "$pid" 2>/dev/null
  wait "$pid"
fi

# 3. Without data/libapp.so, or with a library that fails, it exits 1 with the message and no window.
expect_start_failure() {
  local label="$1" folder="$2"
  cp "$VEXLOW" "$folder/vexlow"
  "$folder/vexlow" >"$sandbox/stdout.txt" 2>"$sandbox/stderr.txt"
  local status=$?
  [ "$status" -eq 1 ] || fail "$label: exit code $status, expected 1"
  grep -qxF "$MESSAGE" "$sandbox/stderr.txt" || fail "$label: stderr lacks '$MESSAGE'"
  "$WINDOW_TOOL" wait "$TITLE" 0 >/dev/null 2>&1 && fail "$label: a window was left behind"
}

mkdir -p "$sandbox/missing"
expect_start_failure "missing library" "$sandbox/missing"

mkdir -p "$sandbox/noentry/data"
cp "$NO_ENTRY_APP" "$sandbox/noentry/data/libapp.so"
expect_start_failure "library without the entry point" "$sandbox/noentry"

mkdir -p "$sandbox/failing/data"
cp "$FAILING_APP" "$sandbox/failing/data/libapp.so"
expect_start_failure "entry point reports failure" "$sandbox/failing"

if [ "$failures" -eq 0 ]; then echo "host end-to-end: all checks passed"; fi
exit "$failures"
