#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs to start the game.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$1 source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
[ -x "$prefix/bin/olmara" ] || fail "no bin/olmara"
# The chronicle's library, which the game loads from bin/../LIBDIR/olmara.
ls "$prefix"/lib*/olmara/libolmara_chronicle.so "$prefix"/lib/*/olmara/libolmara_chronicle.so \
  2>/dev/null | grep -q . || fail "no lib/olmara/libolmara_chronicle.so"
for picture in "$source"/Image/*.bmp; do
  [ -e "$picture" ] || continue
  cmp -s "$picture" "$prefix/share/olmara/Image/$(basename "$picture")" ||
    fail "picture $(basename "$picture") not installed"
done
if [ -e "$source/window/olmara.xpm" ]; then
  cmp -s "$source/window/olmara.xpm" "$prefix/share/pixmaps/olmara.xpm" || fail "icon not installed"
fi

entry=$prefix/share/applications/olmara.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx "Path=$prefix/share/olmara" "$entry" || fail "Path= is not the folder that holds Image"
grep -qx "Exec=\"$prefix/bin/olmara\"" "$entry" || fail "Exec= does not start the installed binary"
grep -qx "Icon=olmara" "$entry" || fail "Icon= is not olmara"
[ -d "$prefix/share/olmara/Image" ] || [ -z "$(ls "$source"/Image/*.bmp 2>/dev/null)" ] ||
  fail "no Image folder under Path="

# DESTDIR staging puts everything below it and still names the final prefix.
stage=$(mktemp -d)
DESTDIR=$stage cmake --install "$build" --prefix /opt/olmara >/dev/null || fail "staged install"
grep -qx "Path=/opt/olmara/share/olmara" "$stage/opt/olmara/share/applications/olmara.desktop" ||
  fail "a staged desktop entry does not name the final prefix"
rm -rf "$stage"
echo "install: binary, chronicle, pictures, icon and desktop entry in place"
