#!/usr/bin/env bash
# Start-up of the whole program against an empty main window with an empty table view of the
# same size: wall time with hyperfine under Xvfb and offscreen, peak memory with /usr/bin/time.
# Prints each figure as a ratio to the baseline; beside the editor's wall time, that of the
# baseline's window with Qt's own views holding the same rows (avvio_viste).
#   bench/avvio.sh [BUILD_DIR]   (default: build; ROUNDS and RUNS set the rounds and the runs
#                                 of each program in a round)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${ROUNDS:-5}
runs=${RUNS:-10}
scripts/install-deps.sh
cmake --build "$build" -j4 --target avvio_quorvin avvio_vuoto avvio_viste >/dev/null
bin=$build/bin
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
img=$tmp/piena.dat
"$bin/avvio_quorvin" --crea "$img"

# The baseline's window gets the editor's size.
read -r w h < <(QT_QPA_PLATFORM=offscreen "$bin/avvio_quorvin" "$img")
quorvin="$bin/avvio_quorvin $img"
vuoto="$bin/avvio_vuoto $w $h"
viste="$bin/avvio_viste $w $h $img"

rapporto() {  # median of the rounds' ratios of medians (a program over the baseline)
  python3 - "$@" <<'PY'
import json, statistics, sys
k = int(sys.argv[1])
tempi = [[r["median"] * 1000 for r in json.load(open(f))["results"]] for f in sys.argv[2:]]
v = statistics.median(t[0] for t in tempi)
q = statistics.median(t[k] for t in tempi)
r = statistics.median(t[k] / t[0] for t in tempi)
print(f"{q:6.1f} ms against {v:5.1f} ms   ratio {r:.2f}x")
PY
}

# Rounds of both programs, so that a change of the machine's load falls on both alike.
tempi() {  # platform, then the command that wraps hyperfine (empty or xvfb-run ...)
  local nome=$1
  shift
  for k in $(seq "$rounds"); do
    "$@" env QT_QPA_PLATFORM="$nome" hyperfine -N -w 2 -r "$runs" --export-json "$tmp/$nome-$k.json" \
      "$vuoto" "$quorvin" "$viste" >/dev/null
  done
}

picco() {  # median peak RSS in kB over 5 runs
  for _ in 1 2 3 4 5; do
    /usr/bin/time -v "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'
  done | sort -n | sed -n 3p
}

tempi offscreen
tempi xcb xvfb-run -a -s "-screen 0 1600x1200x24"
rss_v=$(QT_QPA_PLATFORM=offscreen picco $vuoto)
rss_q=$(QT_QPA_PLATFORM=offscreen picco $quorvin)
rss_xv=$(xvfb-run -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb bash -c "$(declare -f picco); picco $vuoto")
rss_xq=$(xvfb-run -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb bash -c "$(declare -f picco); picco $quorvin")

echo "Start-up, full 3,996-channel image opened and painted, window ${w}x${h}:"
echo "  wall, Xvfb:       $(rapporto 1 "$tmp"/xcb-*.json)"
echo "  wall, offscreen:  $(rapporto 1 "$tmp"/offscreen-*.json)"
echo "Qt's own views with the same rows in the baseline's window:"
echo "  wall, Xvfb:       $(rapporto 2 "$tmp"/xcb-*.json)"
echo "  wall, offscreen:  $(rapporto 2 "$tmp"/offscreen-*.json)"
awk -v q="$rss_q" -v v="$rss_v" 'BEGIN { printf "  peak RSS, offscreen: %6.1f MB against %5.1f MB   ratio %.2fx\n", q/1024, v/1024, q/v }'
awk -v q="$rss_xq" -v v="$rss_xv" 'BEGIN { printf "  peak RSS, Xvfb:      %6.1f MB against %5.1f MB   ratio %.2fx\n", q/1024, v/1024, q/v }'
