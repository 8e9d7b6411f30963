# Sourced by the end-to-end scripts, which define fail().
TITLE="Vexlow. by Orvane"

# enter_sandbox: a temporary folder in $sandbox, removed on exit, holding the HOME the application sees.
enter_sandbox() {
  sandbox=$(mktemp -d)
  trap 'rm -rf "$sandbox"' EXIT
  export HOME="$sandbox/home" XDG_DATA_HOME="$sandbox/home/.local/share" XDG_CONFIG_HOME="$sandbox/home/.config"
  mkdir -p "$HOME"
  unset QT_QPA_PLATFORM
}

# check_window_session <vexlow> <x11_window tool> <output file>
# It starts, its window appears with the title, the size and an icon, the database is created, and closing
# the window gives exit code 0.
check_window_session() {
  local vexlow="$1" window_tool="$2" output="$3" pid code size icons
  "$vexlow" >"$output" 2>&1 &
  pid=$!
  if "$window_tool" wait "$TITLE" 20000 >/dev/null; then
    size=$("$window_tool" size "$TITLE")
    [ "$size" = "960x620" ] || fail "window size is $size, expected 960x620"
    # The icon is set once the first frame is up, a moment after the window appears.
    for _ in $(seq 50); do
      icons=$("$window_tool" icon "$TITLE")
      case " $icons " in *" 32x32 "*) break ;; esac
      sleep 0.1
    done
    case " $icons " in *" 32x32 "*) ;; *) fail "the window has no 32x32 icon (icon sizes: '$icons')" ;; esac
    for _ in $(seq 50); do [ -f "$XDG_DATA_HOME/Orvane/Vexlow/vexlow.db" ] && break; sleep 0.1; done
    [ -f "$XDG_DATA_HOME/Orvane/Vexlow/vexlow.db" ] || fail "the database was not created on first start"
    "$window_tool" close "$TITLE"
  else
    fail "no window titled '$TITLE' appeared"
    kill "$pid" 2>/dev/null
  fi
  wait "$pid"
  code=$?
  [ "$code" -eq 0 ] || { fail "exit code after closing was $code"; cat "$output"; }
}
