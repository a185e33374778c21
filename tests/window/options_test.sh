#!/usr/bin/env bash
# The binary's answers to its command line, all given before any window opens.
#   options_test.sh BINARY [FIXTURE]: FIXTURE, a kept game, for --seed with --game
set -u
bin=$1 fixture=${2:-}
fail=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# expect STATUS STDOUT-PATTERN STDERR-PATTERN -- ARGS...: the status, the texts (an empty pattern
# wants nothing there), and at most one line on standard error
matches() { if [ -z "$2" ]; then [ ! -s "$1" ]; else grep -qE -- "$2" "$1"; fi; }
expect() {
  local status=$1 outpat=$2 errpat=$3; shift 4
  "$bin" "$@" >"$out" 2>"$err" </dev/null
  local rc=$?
  if [ "$rc" -ne "$status" ] || ! matches "$out" "$outpat" || ! matches "$err" "$errpat" ||
     [ "$(wc -l <"$err")" -gt 1 ]; then
    echo "FAIL: olmara $* -> status $rc (want $status)"
    echo "  stdout: $(cat "$out")"
    echo "  stderr: $(cat "$err")"
    fail=1
  fi
}

expect 2 '' '^olmara: неизвестный параметр «--bogus»; см. olmara --help$' -- --bogus
expect 2 '' '^olmara: неизвестный параметр «play»' -- play
expect 2 '' '^olmara: после --seed нужно число' -- --seed
expect 2 '' '^olmara: зерно — целое число от 0 до 18446744073709551615, а не «ten»$' -- --seed ten
expect 2 '' 'а не «-1»' -- --seed -1
# In English with --language en, before or after what is wrong.
expect 2 '' "^olmara: unknown option '--bogus'; see olmara --help$" -- --bogus --language en
expect 2 '' "unknown option 'play'" -- --language=en play
expect 2 '' '^olmara: --seed needs a number' -- --language en --seed
expect 2 '' "^olmara: the seed must be a whole number from 0 to 18446744073709551615, not 'ten'$" -- --seed ten --language en
expect 2 '' '--game needs a file' -- --language en --game
expect 2 '' '--game and --continue name two files' -- --game x --continue --language en
expect 2 '' '^olmara: зерно' -- --language en --language ru --seed ten
# The help speaks the game's language, Russian unless --language says otherwise, before or after.
expect 0 '^Запуск: olmara \[--seed N\] \[--game ФАЙЛ \| --continue\]' '' -- --help
expect 0 '^Запуск: olmara' '' -- --help --language ru
expect 0 'из папки Image в рабочей папке' '' -- --help
expect 0 '\.\./share/olmara/Image' '' -- --help
expect 0 '--language ЯЗЫК  язык игры: ru' '' -- --help
expect 0 '^Usage: olmara \[--seed N\] \[--game FILE \| --continue\]' '' -- --language en --help
expect 0 '^Usage: olmara' '' -- --help --language=en
expect 0 'Image in the working folder' '' -- --language en --help
expect 0 'Image beside this program' '' -- --language en --help
expect 0 '\.\./share/olmara/Image' '' -- --language en --help
expect 0 '--continue  the same with the file colony.olmara' '' -- --language en --help
# Whatever the system's language.
LANG=en_US.UTF-8 LANGUAGE=en expect 0 '^Запуск: olmara' '' -- --help
expect 2 '' '^olmara: языка «de» игра не знает; есть языки: ru en$' -- --language de
expect 2 '' '^olmara: после --language нужен язык' -- --language=
expect 2 '' '^olmara: после --language нужен язык; есть языки: ru en$' -- --language
expect 2 '' 'языка «EN» игра не знает' -- --help --language EN
expect 2 '' '^olmara: после --game нужен файл' -- --game
expect 2 '' '^olmara: --game и --continue называют два файла' -- --game x --continue
expect 0 '^olmara 1\.0$' '' -- --version
# An option error wins over a missing display: status 2 even without one.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --seed x >/dev/null 2>&1
[ $? -eq 2 ] || { echo "FAIL: a bad seed without a display is not status 2"; fail=1; }

# No display: one clear line and a failure, not a crash in the toolkit.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" >"$out" 2>"$err" </dev/null
rc=$?
if [ "$rc" -ne 1 ] || [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q 'нет экрана' "$err"; then
  echo "FAIL: without a display -> status $rc, stderr: $(cat "$err")"
  fail=1
fi
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --language en >"$out" 2>"$err" </dev/null
if [ $? -ne 1 ] || ! grep -q '^olmara: no display' "$err"; then
  echo "FAIL: without a display in English, stderr: $(cat "$err")"
  fail=1
fi
# Without --seed the seed comes from the clock, and is told all the same.
(cd "$(dirname "$bin")" && QT_QPA_PLATFORM=offscreen timeout 3 "$bin" >/dev/null 2>"$err" </dev/null)
if ! grep -qE '^olmara: seed [0-9]+$' "$err"; then
  echo "FAIL: no seed told without --seed: $(cat "$err")"
  fail=1
fi
# The build tree's binary started from another folder finds Image/ beside itself: nothing on
# standard error but the seed.
elsewhere=$(mktemp -d)
(cd "$elsewhere" && QT_QPA_PLATFORM=offscreen timeout 3 "$bin" --seed 7 >/dev/null 2>"$err" </dev/null)
if [ -d "$elsewhere/Image" ] || ! grep -qx 'olmara: seed 7' "$err" ||
   grep -v '^olmara: seed 7$' "$err" | grep -q '^olmara: '; then
  echo "FAIL: the built game, started from another folder: $(cat "$err")"
  fail=1
fi
rm -rf "$elsewhere"
# --seed with a kept game: the file's random numbers hold, and one line says so.
if [ -n "$fixture" ]; then
  kept=$(mktemp -d)
  cp "$fixture" "$kept/colony.olmara"
  (cd "$(dirname "$bin")" && QT_QPA_PLATFORM=offscreen timeout 3 "$bin" --seed 5 --game "$kept/colony.olmara" \
    >/dev/null 2>"$err" </dev/null)
  if ! grep -qx 'olmara: --seed 5 не действует: случайные числа идут дальше из файла .*colony.olmara' "$err" ||
     [ "$(grep -c -- '--seed' "$err")" -ne 1 ]; then
    echo "FAIL: --seed with a kept game is not told in one line: $(cat "$err")"
    fail=1
  fi
  (cd "$(dirname "$bin")" && QT_QPA_PLATFORM=offscreen timeout 3 "$bin" --language en --seed 5 \
    --game "$kept/colony.olmara" >/dev/null 2>"$err" </dev/null)
  if ! grep -qx 'olmara: --seed 5 is not used: the random numbers go on from .*colony.olmara' "$err"; then
    echo "FAIL: --seed with a kept game is not told in English: $(cat "$err")"
    fail=1
  fi
  cmp -s "$fixture" "$kept/colony.olmara" || { echo "FAIL: starting changed the kept game"; fail=1; }
  rm -rf "$kept"
fi
[ $fail -eq 0 ] && echo "options: every answer as expected"
exit $fail
