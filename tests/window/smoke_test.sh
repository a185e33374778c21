#!/usr/bin/env bash
# Starts the real binary under Xvfb from the folder that holds its pictures and looks at its
# window: the title, the size, and the seed it tells on standard error.
#   smoke_test.sh BINARY
set -u
bin=$1
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is missing (scripts/setup test)"; exit 1; }
command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (scripts/setup test)"; exit 1; }
command -v xwininfo >/dev/null || { echo "FAIL: xwininfo is missing (scripts/setup test)"; exit 1; }

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Xvfb takes a free display itself and tells which: two test runs at once never share one.
err=$(mktemp) displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 & xvfb=$!
cleanup() { [ -n "${app:-}" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -f "$err" "$displayfile"; }
trap cleanup EXIT
for i in $(seq 1 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$displayfile")

cd "$(dirname "$bin")"
"./$(basename "$bin")" --seed 4242 2>"$err" & app=$!
win=""
for i in $(seq 1 100); do
  win=$(xdotool search --name '^Ольмара - Версия 1\.0$' 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "FAIL: no window titled 'Ольмара - Версия 1.0'"; cat "$err"; exit 1; }
sleep 0.5
kill -0 "$app" 2>/dev/null || { echo "FAIL: the game ended on its own"; cat "$err"; exit 1; }

info=$(xwininfo -id "$win")
width=$(sed -n 's/^ *Width: //p' <<<"$info")
height=$(sed -n 's/^ *Height: //p' <<<"$info")
# The menu bar above the 692 x 425 client area.
[ "$width" = 692 ] || { echo "FAIL: width $width, not 692"; exit 1; }
[ "$height" -gt 425 ] && [ "$height" -lt 470 ] || { echo "FAIL: height $height"; exit 1; }
grep -qx 'olmara: seed 4242' "$err" || { echo "FAIL: the seed is not told"; cat "$err"; exit 1; }
# Without a window manager the window is where the game put it: in the middle of the screen.
x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
[ $((x + width / 2)) -ge 511 ] && [ $((x + width / 2)) -le 513 ] || { echo "FAIL: not centred: x $x"; exit 1; }
echo "smoke: window $width x $height at x $x, seed told"
