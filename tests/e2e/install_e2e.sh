#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed vexlow on the X display of xvfb-run.
#   install_e2e.sh <build dir> <x11_window tool> <application library folder, relative to the prefix>
set -uo pipefail
BUILD_DIR="$1"
WINDOW_TOOL="$2"
APP_LIBDIR="$3"
APP_ID="uk.co.orvane.Vexlow"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# shellcheck source=window_session.sh
source "$(dirname "$0")/window_session.sh"
enter_sandbox
prefix="$sandbox/prefix"

if ! cmake --install "$BUILD_DIR" --prefix "$prefix" >"$sandbox/install.txt" 2>&1; then
  cat "$sandbox/install.txt"
  echo "FAIL: cmake --install failed"
  exit 1
fi

# 1. Everything in its place by the Linux conventions, and nothing of the build tree's layout.
expected=(bin/vexlow bin/vexlow-cli "$APP_LIBDIR/libapp.so"
  "share/applications/$APP_ID.desktop" "share/metainfo/$APP_ID.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$APP_ID.svg" share/man/man1/vexlow-cli.1)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"); done
for file in "${expected[@]}"; do [ -f "$prefix/$file" ] || fail "$file was not installed"; done
[ -e "$prefix/bin/data" ] && fail "bin/data was installed: the library belongs in $APP_LIBDIR"

# 2. The installed binaries neither point into nor load anything from the build tree.
build_real=$(cd "$BUILD_DIR" && pwd -P)
for binary in bin/vexlow bin/vexlow-cli "$APP_LIBDIR/libapp.so"; do
  [ -f "$prefix/$binary" ] || continue
  if command -v readelf >/dev/null; then
    readelf -d "$prefix/$binary" | grep -E 'RPATH|RUNPATH' | grep -qF "$build_real" &&
      fail "$binary keeps a run path into the build tree"
  fi
  ldd "$prefix/$binary" | grep -qF "$build_real" && fail "$binary loads a library from the build tree"
done

# 3. The launcher and the AppStream metadata pass their validators, where those are installed.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$APP_ID.desktop" || fail "desktop-file-validate refused the launcher"
else
  echo "desktop-file-validate not installed: launcher not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$APP_ID.metainfo.xml" ||
    fail "appstreamcli refused the metainfo"
else
  echo "appstreamcli not installed: metainfo not validated"
fi

# 4. The manual page describes every command the installed vexlow-cli offers.
commands=$("$prefix/bin/vexlow-cli" --help | sed -nE 's/^  ([a-z][a-z-]*( [a-z][a-z-]*)?)( |\[|--|<|$).*/\1/p')
[ -n "$commands" ] || fail "vexlow-cli --help listed no commands"
while IFS= read -r command; do
  grep -qE "^\.B $command( |$)" "$prefix/share/man/man1/vexlow-cli.1" || fail "the manual page lacks '$command'"
done <<<"$commands"

# 5. The installed program starts with its window and icon and creates the database.
check_window_session "$prefix/bin/vexlow" "$WINDOW_TOOL" "$sandbox/out.txt"

if [ "$failures" -eq 0 ]; then echo "install end-to-end: all checks passed"; fi
exit "$failures"
