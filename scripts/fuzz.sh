#!/usr/bin/env bash
# Fuzzes the readers of outside input with their libFuzzer programs, built with clang
# in build/fuzz (only the libraries and the fuzz programs).
#
#   scripts/fuzz.sh --list                 names the targets
#   scripts/fuzz.sh NAME SECONDS [JOBS]    fuzzes NAME for SECONDS with JOBS processes (1)
#   scripts/fuzz.sh --replay [NAME...]     runs each target (all by default) once over
#                                          its committed corpus, no fuzzing (CI)
#
# A target is the source packages/*/*/fuzz/NAME.cpp or, for the application, fuzz/NAME.cpp
# (listed in its package's CMake file with pelvo2_fuzz_target); its committed corpus is fuzz/corpus/NAME/ beside it
# and its dictionary, where there is one, fuzz/NAME.dict. Fuzzing works on a copy of
# the corpus in build/fuzz/corpus/NAME/ and writes every crash, assertion, hang or
# runaway allocation with its stack to build/fuzz/findings/NAME/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/fuzz"

usage()
{
  sed -n '5,8p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

# Every target as "NAME SOURCE", sorted by name.
targets()
{
  local source
  for source in "$top"/packages/*/*/fuzz/*.cpp "$top"/fuzz/*.cpp; do
    [ -e "$source" ] || continue
    echo "$(basename "$source" .cpp) $source"
  done | sort
}

source_of()
{
  targets | awk -v name="$1" '$1 == name { print $2 }'
}

build_targets()
{
  export CCACHE_BASEDIR="$top"
  export CCACHE_NOHASHDIR=true
  # Without these ccache refuses every compile that uses the precompiled header.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DPELVO2_FUZZ=ON -DPELVO2_TESTS=OFF -DPELVO2_BENCH=OFF >/dev/null
  fi
  cmake --build "$build" --target "$@"
}

# Sanitizer settings of every run: stop at the first report, with a stack.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Nothing a fuzz program does may need a display.
unset DISPLAY WAYLAND_DISPLAY

case "${1:-}" in
  --list)
    targets | awk '{ print $1 }'
    ;;

  --replay)
    shift
    names=("$@")
    if [ ${#names[@]} -eq 0 ]; then
      mapfile -t names < <(targets | awk '{ print $1 }')
    fi
    build_targets pelvo2_fuzz
    failed=0
    for name in "${names[@]}"; do
      source=$(source_of "$name")
      [ -n "$source" ] || { echo "no fuzz target $name" >&2; exit 2; }
      corpus="$(dirname "$source")/corpus/$name"
      mapfile -t files < <(find "$corpus" -type f 2>/dev/null | sort)
      if [ ${#files[@]} -eq 0 ]; then
        echo "fuzz $name: no corpus in $corpus" >&2
        failed=1
        continue
      fi
      # Regression mode: each file once, each with a time limit.
      if "$build/fuzzers/$name" -timeout=30 -rss_limit_mb=2048 "${files[@]}" >"$build/replay-$name.log" 2>&1; then
        echo "fuzz $name: ${#files[@]} corpus files pass"
      else
        echo "fuzz $name: a corpus file fails:" >&2
        tail -n 60 "$build/replay-$name.log" >&2
        failed=1
      fi
    done
    exit $failed
    ;;

  ""|-*)
    usage
    ;;

  *)
    name=$1
    seconds=${2:-}
    jobs=${3:-1}
    [[ "$seconds" =~ ^[0-9]+$ && "$jobs" =~ ^[0-9]+$ ]] || usage
    source=$(source_of "$name")
    [ -n "$source" ] || { echo "no fuzz target $name (scripts/fuzz.sh --list names them)" >&2; exit 2; }
    build_targets "$name"

    committed="$(dirname "$source")/corpus/$name"
    work="$build/corpus/$name"
    findings="$build/findings/$name"
    mkdir -p "$work" "$findings"
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/"
          -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    dict="$(dirname "$source")/$name.dict"
    [ -f "$dict" ] && args+=(-dict="$dict")
    echo "fuzzing $name for ${seconds}s with $jobs process(es); log: $findings/fuzz.log"
    # New inputs go to the working copy; the committed corpus only seeds it.
    "$build/fuzzers/$name" "${args[@]}" "$work" "$committed" >"$findings/fuzz.log" 2>&1 || true

    # Each finding with its stack, from running it once more.
    found=0
    for input in "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*; do
      [ -f "$input" ] || continue
      case "$input" in *.txt) continue ;; esac
      found=$((found + 1))
      [ -f "$input.txt" ] || "$build/fuzzers/$name" -timeout=10 -rss_limit_mb=2048 "$input" >"$input.txt" 2>&1 || true
    done
    if [ $found -gt 0 ]; then
      echo "$name: $found finding(s) in $findings (each input with its stack in a .txt beside it)"
      exit 1
    fi
    echo "$name: no findings"
    ;;
esac
