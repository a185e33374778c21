#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs to start the game, then
# starts the installed game from an empty folder, where it must find its pictures by itself.
#   install_test.sh BUILD_DIR SOURCE_DIR APP_ID
set -u
build=$1 source=$2 id=$3
prefix=$(mktemp -d) empty=$(mktemp -d) err=$(mktemp)
trap 'rm -rf "$prefix" "$empty" "$err"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
[ -x "$prefix/bin/olmara" ] || fail "no bin/olmara"
# The chronicle's library, which the game loads from bin/../LIBDIR/olmara.
ls "$prefix"/lib*/olmara/libolmara_chronicle.so "$prefix"/lib/*/olmara/libolmara_chronicle.so \
  2>/dev/null | grep -q . || fail "no lib/olmara/libolmara_chronicle.so"
for picture in "$source"/Image/*.bmp; do
  cmp -s "$picture" "$prefix/share/olmara/Image/$(basename "$picture")" ||
    fail "picture $(basename "$picture") not installed"
done
for icon in "$source"/Image/icon/olmara-*.png; do
  size=${icon##*-}; size=${size%.png}
  cmp -s "$icon" "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ||
    fail "icon of $size not installed"
done
# The installed pages as man shows them, against the installed binary's help.
for lang in en ru; do
  manual=$prefix/share/man/man6/olmara.6.gz
  [ $lang = en ] || manual=$prefix/share/man/$lang/man6/olmara.6.gz
  [ -f "$manual" ] || fail "no manual page $manual"
  "$source/tests/desktop/manual_test.sh" "$manual" "$prefix/bin/olmara" $lang ||
    fail "the installed manual page $manual"
done
[ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo"

entry=$prefix/share/applications/$id.desktop
[ -f "$entry" ] || fail "no desktop entry $id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
# The launcher goes on with the kept colony; its one action plays a game that keeps nothing.
grep -qx "Exec=\"$prefix/bin/olmara\" --continue" "$entry" ||
  fail "Exec= does not continue the kept colony with the installed binary"
grep -qx "Icon=$id" "$entry" || fail "Icon= is not $id"
grep -q '^Path=' "$entry" && fail "the launcher still needs Path="
# The metainfo, its launcher and its icons as a software centre finds them in the tree.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$prefix" >"$err" 2>&1 || { cat "$err"; fail "appstreamcli validate-tree"; }
fi

# Started from an empty folder, the installed game reads every picture and opens the
# chronicle from its library: it tells nothing on standard error but the seed (Qt may have
# words of its own there).
(cd "$empty" && QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/olmara" --seed 7 --chronicle >/dev/null 2>"$err" </dev/null)
if ! grep -qx 'olmara: seed 7' "$err" || grep -v '^olmara: seed 7$' "$err" | grep -q '^olmara: '; then
  cat "$err"
  fail "the installed game, started in an empty folder"
fi
# In English too it finds its catalogue by itself.
(cd "$empty" && QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/olmara" --seed 7 --language en >/dev/null 2>"$err" </dev/null)
if ! grep -qx 'olmara: seed 7' "$err" || grep -v '^olmara: seed 7$' "$err" | grep -q '^olmara: '; then
  cat "$err"
  fail "the installed game in English, started in an empty folder"
fi
grep -qx "Actions=unkept;english;" "$entry" ||
  fail "the launcher's actions are not the one that keeps nothing and the English one"
grep -qx "Name\[ru\]=Игра без сохранения" "$entry" || fail "no desktop action for a game that keeps nothing"
[ "$(grep -c '^Exec=' "$entry")" = 3 ] || fail "not three Exec= lines"
grep -qx "Name=Play in English" "$entry" || fail "no desktop action that plays in English"
grep -qx "Exec=\"$prefix/bin/olmara\" --continue --language en" "$entry" ||
  fail "the English action does not continue the kept colony in English"
grep -qx "Exec=\"$prefix/bin/olmara\"" "$entry" || fail "the action does not run olmara plainly"

# DESTDIR staging puts everything below it and still names the final prefix.
stage=$(mktemp -d)
DESTDIR=$stage cmake --install "$build" --prefix /opt/olmara >/dev/null || fail "staged install"
grep -qx 'Exec="/opt/olmara/bin/olmara" --continue' "$stage/opt/olmara/share/applications/$id.desktop" ||
  fail "a staged desktop entry does not name the final prefix"
rm -rf "$stage"
echo "install: binary, chronicle, pictures, icons, manual, metainfo and desktop entry in place; runs from any folder"
