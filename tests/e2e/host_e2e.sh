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

# 2. Without data/libapp.so, or with a library that fails, it exits 1 with the message and no window.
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
