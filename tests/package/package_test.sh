#!/usr/bin/env bash
# Makes the Debian package of a build tree with cpack and checks what it says and holds, and
# that dpkg installs and removes it leaving nothing behind.
#   package_test.sh BUILD_DIR OUT_DIR SOURCE_DIR VERSION APP_ID CHRONICLE_DIR
# CHRONICLE_DIR: the chronicle library's folder under the prefix, as lib/TRIPLET/olmara.
set -u
build=$1 out=$2 source=$3 version=$4 id=$5 chronicle=$6
for tool in cpack dpkg dpkg-deb dpkg-query dpkg-shlibdeps file; do
  command -v $tool >/dev/null || { echo "FAIL: $tool is missing (scripts/setup test)"; exit 1; }
done
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$out" && mkdir -p "$out"
log=$out/cpack.log
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$log" 2>&1 || { cat "$log"; fail "cpack -G DEB"; }
arch=$(dpkg --print-architecture)
deb=$out/olmara_${version}_$arch.deb
[ -f "$deb" ] || { ls "$out"; fail "no $(basename "$deb")"; }

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = olmara ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
# From dpkg-shlibdeps: versioned, and Qt's libraries among them; Qt's translations beside them,
# which no binary links.
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libdeflate0 qt6-translations-l10n; do
  grep -qxF "$lib" <<<"$names" || fail "Depends has no $lib: $depends"
done
grep -q '(>= ' <<<"$depends" || fail "Depends has no versions, so not from dpkg-shlibdeps: $depends"
description=$(field Description)
[ "$(head -1 <<<"$description")" = "turn-based colony game in Russian" ] || fail "Description: $description"
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "no long description: $description"

# Exactly these files, all under /usr.
expected=$(mktemp) found=$(mktemp) root=$(mktemp -d) dpkgroot=$(mktemp -d)
trap 'rm -rf "$expected" "$found" "$root" "$dpkgroot"' EXIT
{
  echo ./usr/games/olmara
  echo "./usr/$chronicle/libolmara_chronicle.so"
  for p in "$source"/Image/*.bmp; do echo "./usr/share/olmara/Image/$(basename "$p")"; done
  for icon in "$source"/Image/icon/olmara-*.png; do
    size=${icon##*-}; size=${size%.png}
    echo "./usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  done
  echo "./usr/share/applications/$id.desktop"
  echo "./usr/share/metainfo/$id.metainfo.xml"
  echo ./usr/share/man/man6/olmara.6.gz
  echo ./usr/share/man/ru/man6/olmara.6.gz
  echo ./usr/share/olmara/translations/olmara_en.qm
  echo ./usr/share/olmara/translations/olmara_ru.qm
  echo ./usr/share/doc/olmara/copyright
  echo ./usr/share/doc/olmara/changelog.gz
  echo ./usr/share/doc/olmara/README.md
} | sort >"$expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$found"
diff -u "$expected" "$found" || fail "the package holds other files than expected"
dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -vE '^\./(usr(/.*)?)?$' && fail "files outside /usr"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print }' | grep . && fail "files not owned by root"

# Unpacked: a stripped binary in /usr/games, where Debian keeps games, a launcher that starts
# it, a tree the software centre accepts.
dpkg-deb -x "$deb" "$root"
file "$root/usr/$chronicle/libolmara_chronicle.so" | grep -q ", stripped" || fail "the chronicle library is not stripped"
file "$root/usr/games/olmara" | grep -q ', stripped' || fail "the binary is not stripped"
grep -qx 'Exec="/usr/games/olmara" --continue' "$root/usr/share/applications/$id.desktop" ||
  fail "the launcher does not continue the kept colony with /usr/games/olmara"
grep -qx 'Exec="/usr/games/olmara"' "$root/usr/share/applications/$id.desktop" ||
  fail "the launcher's action does not start /usr/games/olmara"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
for manual in man6 ru/man6; do
  zcat "$root/usr/share/man/$manual/olmara.6.gz" | grep -q "^\.TH OLMARA 6 .*olmara $version" ||
    fail "the manual page $manual/olmara.6.gz is not of version $version"
done
# No maintainer script and no configuration file: "apt-get remove" then leaves nothing, where a
# postrm kept the package in state rc (its files gone, its purge still to run).
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep . | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "the control archive holds more than control and md5sums: $control"

# Installed and removed by dpkg itself, in a database of its own under a folder of ours (the
# libraries it depends on are the host's, so their absence is let pass). A maintainer script
# would have to run in that folder and fails there.
mkdir -p "$dpkgroot/var/lib/dpkg/info" "$dpkgroot/var/lib/dpkg/updates"
touch "$dpkgroot/var/lib/dpkg/status"
dpkgrun() { dpkg --root="$dpkgroot" --force-not-root --log=/dev/null "$@" >"$log" 2>&1 || { cat "$log"; fail "dpkg $*"; }; }
dpkgrun --force-depends -i "$deb"
[ -x "$dpkgroot/usr/games/olmara" ] || fail "dpkg -i put no /usr/games/olmara"
# The installed game, from a folder of no pictures, finds its own and its chronicle's library.
mkdir "$dpkgroot/elsewhere"
# It must still be playing, the chronicle open, when the timeout ends it (status 124), and the
# game itself say nothing but its seed.
(cd "$dpkgroot/elsewhere" && QT_QPA_PLATFORM=offscreen timeout 3 "$dpkgroot/usr/games/olmara" \
  --seed 7 --chronicle >/dev/null 2>"$log" </dev/null)
status=$?
if [ "$status" -ne 124 ] || ! grep -qx 'olmara: seed 7' "$log" ||
   grep -v '^olmara: seed 7$' "$log" | grep -q 'olmara: '; then
  echo "exit status $status"
  cat "$log"
  fail "the game dpkg installed, started from another folder"
fi
rmdir "$dpkgroot/elsewhere"
dpkgrun -r olmara
state=$(dpkg-query --root="$dpkgroot" -W -f='${db:Status-Abbrev}' olmara 2>/dev/null)
case "$state" in "" | "un "*) ;; *) fail "after dpkg -r the package is in state '$state'" ;; esac
left=$(find "$dpkgroot" -path "$dpkgroot/var" -prune -o ! -type d -print)
[ -z "$left" ] || fail "dpkg -r left files behind: $left"
echo "package: $(basename "$deb"), Depends: $depends; installs and removes cleanly"
