#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, one 1280x1024 screen) managed
# by a window manager, with Qt on its xcb platform, and ends both afterwards.
# Each run gets a display of its own, so that tests can run side by side.
#   [X11_WM=openbox|fluxbox] run-under-x.sh COMMAND [ARGUMENTS...]
# openbox unless X11_WM names the other one.
set -euo pipefail

wm_name=${X11_WM:-openbox}
case $wm_name in
  openbox | fluxbox) ;;
  *)
    echo "run-under-x.sh: no window manager '$wm_name' (openbox or fluxbox)" >&2
    exit 2
    ;;
esac

work=$(mktemp -d)
xvfb=""
wm=""
finish() {
  local status=$? pid
  set +e
  for pid in $wm $xvfb; do
    kill "$pid" 2>/dev/null
    # fluxbox can hang in its own handler of the signal.
    for _ in {1..50}; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  if [ "$status" -ne 0 ] && [ -s "$work/wm.log" ]; then
    echo "--- $wm_name:" >&2
    cat "$work/wm.log" >&2
  fi
  rm -rf "$work"
  exit "$status"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The server picks a free display itself and writes its number once it
# accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
display_ready() { grep -q '^[0-9]' "$work/display" || ! kill -0 "$xvfb" 2>/dev/null; }
if ! wait_for 60 display_ready || ! kill -0 "$xvfb" 2>/dev/null; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

# The window manager keeps its session, cache and settings files in the
# run's own folder. fluxbox leaves the root window's background alone: its
# style's wallpaper wants a setter program that may be missing, whose
# failure shows a message window.
case $wm_name in
  openbox) HOME="$work" XDG_CACHE_HOME="$work" openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
  fluxbox)
    mkdir "$work/.fluxbox"
    echo "background: none" >"$work/.fluxbox/overlay"
    HOME="$work" XDG_CACHE_HOME="$work" fluxbox >"$work/wm.log" 2>&1 &
    ;;
esac
wm=$!
# The window manager is in charge once it names its check window on the root.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if ! wait_for 60 wm_ready; then
  echo "$wm_name did not take over $DISPLAY" >&2
  exit 1
fi

unset WAYLAND_DISPLAY
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$work/runtime"
"$@"
