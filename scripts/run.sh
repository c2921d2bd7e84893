#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"

# Compiler cache hits across checkouts in other folders.
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=true
# Without these ccache refuses every compile that uses the precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

build="$top/build/app"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

exec "$build/pelvo2" "$@"
