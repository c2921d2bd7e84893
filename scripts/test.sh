#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"

# Compiler cache hits across checkouts in other folders.
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=true
# Without these ccache refuses every compile that uses the precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

build="$top/build/test"
jobs=$(nproc)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DPELVO2_TESTS=ON -DPELVO2_SANITIZE=ON -DPELVO2_BENCH=ON
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Tests that open windows need an X display; one virtual display serves the whole run.
(
  cd "$build"
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs"
  else
    ctest --output-on-failure -j "$jobs"
  fi
)

# The fuzz programs are built with clang (libraries and fuzz programs only) and run
# once over their committed corpora, so that none rots and no mended finding returns.
"$top/scripts/fuzz.sh" --replay
