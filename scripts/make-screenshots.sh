#!/bin/sh
# Takes the screenshots shown by software centres: the select screen and two
# stages in play, each a headless run of the given data set. The build runs
# this; the same data set always gives the same pictures.
# Usage: scripts/make-screenshots.sh TAMARUKE_SIM DATA_DIR OUT_DIR
set -eu
sim=$1
data=$2
out=$3
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A clean working directory: only the data set, never records a run in the
# data directory may have left.
cp "$data"/*.bmp "$data"/*.wav "$data"/moji*.txt "$work"
# Eight stages unlocked, so the select screen shows a journey under way.
printf '08%028d\n' 0 > "$work/system.txt"
"$sim" --dir "$work" --frames 90 --screenshot "90:$out/select.png" > /dev/null
rm -f "$work/system.txt"
# Run right, jumping now and then (0x04 right, 0x10 jump).
printf '30*0\n40*0x04\n12*0x14\n50*0x04\n12*0x14\n40*0x04\n12*0x14\n60*0x04\n12*0x14\n60*0x04\n' > "$work/run.txt"
"$sim" --dir "$work" --stage 1 --frames 150 --input "$work/run.txt" --screenshot "150:$out/stage1.png" > /dev/null
"$sim" --dir "$work" --stage 8 --frames 300 --input "$work/run.txt" --screenshot "300:$out/stage8.png" > /dev/null
