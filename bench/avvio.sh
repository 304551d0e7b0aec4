#!/usr/bin/env bash
# Start-up of the whole program against an empty main window with an empty table view of the
# same size: wall time with hyperfine under Xvfb and offscreen, peak memory with /usr/bin/time.
# Prints each figure as a ratio to the baseline.
#   bench/avvio.sh [BUILD_DIR]      (default: build; RUNS=N sets hyperfine's runs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-30}
scripts/install-deps.sh
cmake --build "$build" -j4 --target avvio_quorvin avvio_vuoto >/dev/null
bin=$build/bin
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
img=$tmp/piena.dat
"$bin/avvio_quorvin" --crea "$img"

# The baseline's window gets the editor's size.
read -r w h < <(QT_QPA_PLATFORM=offscreen "$bin/avvio_quorvin" "$img")
quorvin="$bin/avvio_quorvin $img"
vuoto="$bin/avvio_vuoto $w $h"

rapporto() {  # hyperfine's json: mean of the second command over the first
  python3 - "$1" <<'PY'
import json, sys
v, q = (r["mean"] * 1000 for r in json.load(open(sys.argv[1]))["results"])
print(f"{q:6.1f} ms against {v:5.1f} ms   ratio {q / v:.2f}x")
PY
}

picco() {  # median peak RSS in kB over 5 runs
  for _ in 1 2 3 4 5; do
    /usr/bin/time -v "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'
  done | sort -n | sed -n 3p
}

QT_QPA_PLATFORM=offscreen hyperfine -N -w 3 -r "$runs" --export-json "$tmp/off.json" "$vuoto" "$quorvin" >/dev/null
xvfb-run -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb \
  hyperfine -N -w 3 -r "$runs" --export-json "$tmp/x.json" "$vuoto" "$quorvin" >/dev/null
rss_v=$(QT_QPA_PLATFORM=offscreen picco $vuoto)
rss_q=$(QT_QPA_PLATFORM=offscreen picco $quorvin)
rss_xv=$(xvfb-run -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb bash -c "$(declare -f picco); picco $vuoto")
rss_xq=$(xvfb-run -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb bash -c "$(declare -f picco); picco $quorvin")

echo "Start-up, full 3,996-channel image opened and painted, window ${w}x${h}:"
echo "  wall, Xvfb:       $(rapporto "$tmp/x.json")"
echo "  wall, offscreen:  $(rapporto "$tmp/off.json")"
awk -v q="$rss_q" -v v="$rss_v" 'BEGIN { printf "  peak RSS, offscreen: %6.1f MB against %5.1f MB   ratio %.2fx\n", q/1024, v/1024, q/v }'
awk -v q="$rss_xq" -v v="$rss_xv" 'BEGIN { printf "  peak RSS, Xvfb:      %6.1f MB against %5.1f MB   ratio %.2fx\n", q/1024, v/1024, q/v }'
