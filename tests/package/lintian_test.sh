#!/usr/bin/env bash
# Lintian finds no error in the package Package.deb made; its warnings are shown.
#   lintian_test.sh OUT_DIR
set -u
command -v lintian >/dev/null || { echo "FAIL: lintian is missing (scripts/setup test)"; exit 1; }
deb=$(ls "$1"/olmara_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FAIL: no package in $1"; exit 1; }
lintian --fail-on error --no-tag-display-limit "$deb"
status=$?
[ $status -eq 0 ] || { echo "FAIL: lintian status $status (2: errors in the package)"; exit 1; }
echo "lintian: no error in $(basename "$deb")"
