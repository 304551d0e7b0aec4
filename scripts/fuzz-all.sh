#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on its seed corpus. A crash, a leak, a hang or any
# undefined behaviour fails the target; a failing target prints its whole report, keeps the
# input that made it fail under <build>/fuzz-crashes/, and fails the run.
set -uo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
# UndefinedBehaviorSanitizer only reports and goes on unless told to stop.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
# The targets that write files do it in memory where possible: a flush to a disk per run is slow.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
crashes=$(cd "$build" && pwd)/fuzz-crashes
mkdir -p "$crashes"
shopt -s nullglob
targets=("$build"/bin/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/bin" >&2
  exit 1
fi
failed=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  seeds="$root/fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  log=$(mktemp)
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  options=(-seed=1 -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$crashes/$name-")
  # The image target mutates whole images, every block of them.
  [ "$name" = fuzz_caricaflash ] && options+=(-max_len=524288)
  # The second-image target too: a whole image and its options byte.
  [ "$name" = fuzz_flashaggiuntiva ] && options+=(-max_len=524289)
  # The outer limit only catches a target that stops answering altogether.
  if timeout --kill-after=10 $((seconds + 120)) "$target" "${options[@]}" "$work" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "-- $name: ok (${seconds}s, ${runs:-?} runs)"
  else
    echo "-- $name: FAILED"
    cat "$log"
    failed=1
  fi
  rm -rf "$work" "$log"
done
exit $failed
