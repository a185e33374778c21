#!/usr/bin/env bash
# A manual page: man formats it without a single warning, every substitution of the build is
# filled in, and it tells of every option that olmara --help lists, in English and in Russian
# alike, and of the same installed pictures folder, in the page's language. PAGE may be
# compressed, as installed.
#   manual_test.sh PAGE BINARY [LANG]
set -u
page=$1 bin=$2 lang=${3:-en}
case $lang in
  en) sections=(NAME SYNOPSIS DESCRIPTION OPTIONS FILES 'EXIT STATUS' ENVIRONMENT) after=', taken' ;;
  ru) sections=(НАЗВАНИЕ ОБЗОР ОПИСАНИЕ ПАРАМЕТРЫ ФАЙЛЫ 'КОД ВЫХОДА' ОКРУЖЕНИЕ) after=' от папки' ;;
  *) echo "FAIL: no page language $lang"; exit 1 ;;
esac
command -v man >/dev/null || { echo "FAIL: man is missing (scripts/setup test)"; exit 1; }
fail=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# As lintian checks it: UTF-8 text of 80 columns.
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$out" 2>"$err"
rc=$?
if [ $rc -ne 0 ] || [ -s "$err" ]; then
  echo "FAIL: man --warnings -l $page: status $rc"
  cat "$err"
  fail=1
fi
for section in "${sections[@]}"; do
  grep -qx "$section" "$out" || { echo "FAIL: no section $section"; fail=1; }
done
# The whatis line that mandb and lintian read from the name's section.
lexgrog "$page" | grep -qF -- '"olmara - ' || { echo "FAIL: lexgrog finds no name line"; fail=1; }
# A substitution left as it was, or one that came out empty ("the installed folder , taken").
zcat -f "$page" | grep -nE '@[A-Za-z_]+@' && { echo "FAIL: a substitution not made"; fail=1; }
grep -nE '[^ ] +[,.;:]( |$)' "$out" && { echo "FAIL: an empty substitution before a comma or stop"; fail=1; }
folder=$("$bin" --language en --help | grep -oE 'installed ones, [^ ]+' | sed 's/.*ones, //')
[ -n "$folder" ] || { echo "FAIL: olmara --help names no installed pictures folder"; fail=1; }
# man justifies its lines with spaces of its own.
tr -s ' ' <"$out" | grep -qF -- " $folder$after" ||
  { echo "FAIL: the page does not name the installed pictures folder '$folder'"; fail=1; }
# Each option of the help text, as the page shows it.
options=$("$bin" --language en --help | grep -oE '^ +--[a-z-]+' | tr -d ' ')
[ -n "$options" ] || { echo "FAIL: no options found in olmara --help"; fail=1; }
[ "$("$bin" --help | grep -oE '^ +--[a-z-]+' | tr -d ' ')" = "$options" ] ||
  { echo "FAIL: the Russian olmara --help lists other options than the English one"; fail=1; }
for option in $options; do
  grep -qE -- "(^|[ ,])$option( |,|=|$)" "$out" || { echo "FAIL: the page does not tell of $option"; fail=1; }
done
[ $fail -eq 0 ] && echo "manual ($lang): formats cleanly and tells of $(echo $options | wc -w) options"
exit $fail
