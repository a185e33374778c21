#!/usr/bin/env bash
# The page's benchmarks, by hand (never part of scripts/test): builds the native rules benchmark
# (build/release) and the page with its benchmark modules (build/web, as scripts/web builds it),
# then times, in one run, the year turn at 100 000 records natively and in Debian's headless
# Chromium, and the page's first frame beside that of a page that loads an empty module.
#   bench/web/run.sh [LOADS]    the loads of each page, 15 unless given
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/setup test
scripts/setup web
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=${OLMARA_JOBS:-$(nproc)}

# The npm packages as the lock file pins them, where scripts/test-web keeps them.
npm=build/web-deps/npm
if ! cmp -s web/package-lock.json "$npm/package-lock.json" || [ ! -d "$npm/node_modules" ]; then
  rm -rf "$npm/node_modules"
  mkdir -p "$npm"
  cp web/package.json web/package-lock.json "$npm/"
  (cd "$npm" && npm ci --cache ../npm-cache --no-audit --no-fund --no-update-notifier)
fi

[ -f build/release/CMakeCache.txt ] || cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs" --target olmara_rules_bench
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release \
  -DOLMARA_WEB_NODE_MODULES="$PWD/$npm/node_modules" \
  -DZLIB_INCLUDE_DIR="$PWD/build/web-deps/zlib/include" \
  -DZLIB_LIBRARY="$PWD/build/web-deps/zlib/lib/libz.a" >/dev/null
cmake --build build/web -j "$jobs"

NODE_PATH="$PWD/$npm/node_modules:$NODE_PATH" \
  node bench/web/run.mjs build/release/bench/olmara_rules_bench build/web "${1:-15}"
