#!/usr/bin/env bash
# Times varden-publish against `zip -r` on the same game data: 2,000 files, 1 GiB in total, half of the
# bytes incompressible (like packed game assets), half text-like (base64, deflates to about 75 %).
#
# Usage: bench/publish_bench.sh [path/to/varden-publish]
#   default: $VARDEN_PUBLISH, else build/bin/varden-publish next to this script's repository.
# Needs: zip, and hyperfine (falls back to `time` when missing). Works in a temporary folder that is
# removed at the end (set KEEP=1 to keep it).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
publish="${1:-${VARDEN_PUBLISH:-$here/build/bin/varden-publish}}"
[ -x "$publish" ] || { echo "varden-publish not found at $publish" >&2; exit 2; }
command -v zip >/dev/null || { echo "zip is not installed" >&2; exit 2; }

files=${FILES:-2000}
total_mib=${TOTAL_MIB:-1024}
work="$(mktemp -d "${TMPDIR:-/tmp}/publish-bench.XXXXXX")"
[ "${KEEP:-0}" = 1 ] || trap 'rm -rf "$work"' EXIT

echo "Generating $files files, $total_mib MiB in $work/game ..."
per_file=$(( total_mib * 1024 * 1024 / files ))
for i in $(seq 0 $((files - 1))); do
    dir="$work/game/data$(( i % 20 ))/set$(( i % 7 ))"
    mkdir -p "$dir"
    # Sizes from a quarter to one and three quarters of the average, the same on every run.
    size=$(( per_file / 4 + (i * 7919 % 1000) * per_file * 3 / 2 / 1000 ))
    if (( i % 2 == 0 )); then
        head -c "$size" /dev/urandom > "$dir/asset$i.bin"
    else
        # base64 writes more than size bytes: the early end of its pipe is expected.
        head -c $(( size * 3 / 4 )) /dev/urandom | base64 -w 76 | head -c "$size" > "$dir/text$i.txt" || true
    fi
done
actual=$(du -sb "$work/game" | cut -f1)
echo "Generated $(find "$work/game" -type f | wc -l) files, $(( actual / 1024 / 1024 )) MiB"

publish_cmd="rm -rf '$work/tree' && '$publish' --out '$work/tree' 1.0.0.0='$work/game' >/dev/null 2>&1"
zip_cmd="rm -f '$work/game.zip' && cd '$work' && zip -r -q game.zip game"

if command -v hyperfine >/dev/null; then
    hyperfine --warmup 1 --runs "${RUNS:-3}" --export-csv "$work/result.csv" \
        -n varden-publish "$publish_cmd" -n "zip -r" "$zip_cmd"
    # Columns: command,mean,stddev,median,user,system,min,max
    publish_s=$(awk -F, 'NR == 2 { print $4 }' "$work/result.csv")
    zip_s=$(awk -F, 'NR == 3 { print $4 }' "$work/result.csv")
else
    seconds() {
        local start end
        start=$(date +%s.%N); bash -c "$1"; end=$(date +%s.%N)
        awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
    }
    publish_s=$(seconds "$publish_cmd")
    zip_s=$(seconds "$zip_cmd")
fi

tree_bytes=$(du -sb "$work/tree" | cut -f1)
zip_bytes=$(stat -c %s "$work/game.zip")
printf 'varden-publish: %.2f s, tree %d MiB\n' "$publish_s" $(( tree_bytes / 1024 / 1024 ))
printf 'zip -r:         %.2f s, archive %d MiB\n' "$zip_s" $(( zip_bytes / 1024 / 1024 ))
awk -v p="$publish_s" -v z="$zip_s" -v c="$(nproc)" \
    'BEGIN { printf "ratio varden-publish / zip: %.2f (%d cores; below 1 means faster than zip)\n", p / z, c }'
