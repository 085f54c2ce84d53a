#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The app's window on a real X11 server carries its icon (_NET_WM_ICON, which a shell or task
# bar reads) and the window class the desktop entry names in StartupWMClass.
#   X11WindowIcon.sh APP DESKTOP_ENTRY WORK_DIR
set -euo pipefail
app=$1 desktop=$2 work=$3
rm -rf "$work" && mkdir -p "$work"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")

QT_QPA_PLATFORM=xcb PELORAMA_DATA_DIR="$work/data" "$app" >"$work/app.log" 2>&1 &
app_pid=$!
window=""
for _ in $(seq 200); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Pelorama": \(/ && !/ 1x1\+/ {print $1; exit}')
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "no Pelorama window came up"; cat "$work/app.log"; exit 1; }

fail=0
wm_class=$(xprop -id "$window" WM_CLASS)
want_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$want_class" ] || { echo "the desktop entry names no StartupWMClass"; fail=1; }
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
if [ "$class" != "$want_class" ]; then
  echo "window class '$class' ($wm_class), the desktop entry says StartupWMClass=$want_class"
  fail=1
fi
icon=$(xprop -id "$window" _NET_WM_ICON)
for size in 16 32 48 64 128; do
  grep -q "Icon ($size x $size):" <<<"$icon" || { echo "no $size px icon in _NET_WM_ICON: ${icon:0:200}"; fail=1; }
done
[ $fail -eq 0 ] && echo "window $window: $wm_class, icon sizes: $(grep -o 'Icon ([0-9]* x [0-9]*)' <<<"$icon" | tr '\n' ' ')"
exit $fail
