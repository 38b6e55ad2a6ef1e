#!/usr/bin/env bash
# Times varden-update against shell baselines on the same release served by nginx on loopback:
#   install  varden-update into an empty folder      vs  curl --parallel --parallel-max 50 + unzip (parallel)
#   update   varden-update from 1.0.0.0 to 1.1.0.0     vs  curl (patches and new files) + unzip + xdelta3 -d
#   verify   varden-update --verify                    vs  md5sum of every file (parallel)
# The game: $FILES files, $TOTAL_MIB MiB, half incompressible, half text-like. Version 1.1.0.0 rewrites 64 KiB
# in every tenth file (same size, so a delta patch), adds 20 files and drops 10.
# Each measurement is the median of $ROUNDS rounds (default 3); the machine may be shared, so compare the
# ratios of one run rather than seconds across runs.
#
# Usage: bench/update_bench.sh [path/to/build/bin]   (default: $VARDEN_BIN, else build/bin of this repository)
# Needs: nginx, curl, unzip, xdelta3, varden-publish and varden-update. Works in a temporary folder that is
# removed at the end (KEEP=1 keeps it).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-${VARDEN_BIN:-$here/build/bin}}"
update="$bin/varden-update"
publish="$bin/varden-publish"
for program in "$update" "$publish"; do
    [ -x "$program" ] || { echo "$program not found (build the project first)" >&2; exit 2; }
done
for tool in nginx curl unzip xdelta3 md5sum; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done

files=${FILES:-1000}
total_mib=${TOTAL_MIB:-512}
rounds=${ROUNDS:-3}
jobs=$(nproc)
work="$(mktemp -d "${TMPDIR:-/tmp}/update-bench.XXXXXX")"
nginx_pid=""
cleanup() {
    [ -n "$nginx_pid" ] && kill -QUIT "$nginx_pid" 2>/dev/null || true
    [ "${KEEP:-0}" = 1 ] || rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# --- data --------------------------------------------------------------------------------------------------
echo "Generating $files files, $total_mib MiB ..."
per_file=$(( total_mib * 1024 * 1024 / files ))
for i in $(seq 0 $(( files - 1 ))); do
    dir="$work/v1/data$(( i % 20 ))/set$(( i % 7 ))"
    mkdir -p "$dir"
    size=$(( per_file / 4 + (i * 7919 % 1000) * per_file * 3 / 2 / 1000 ))
    if (( i % 2 == 0 )); then
        head -c "$size" /dev/urandom > "$dir/asset$i.bin"
    else
        head -c $(( size * 3 / 4 )) /dev/urandom | base64 -w 76 | head -c "$size" > "$dir/text$i.txt" || true
    fi
done
cp -a "$work/v1" "$work/v2"
n=0
while IFS= read -r file; do
    n=$(( n + 1 ))
    if (( n % 10 == 0 )); then
        size=$(stat -c %s "$file")
        offset=$(( size / 3 ))
        head -c 65536 /dev/urandom | dd of="$file" bs=65536 seek="$offset" oflag=seek_bytes conv=notrunc status=none
    elif (( n % 97 == 0 )); then
        rm "$file"
    fi
done < <(find "$work/v2" -type f | sort)
mkdir -p "$work/v2/added"
for i in $(seq 1 20); do head -c $(( per_file )) /dev/urandom > "$work/v2/added/new$i.bin"; done

echo "Publishing ..."
"$publish" --out "$work/www/t1/autoupdate" 1.0.0.0="$work/v1" >/dev/null 2>&1
"$publish" --out "$work/www/t2/autoupdate" 1.0.0.0="$work/v1" 1.1.0.0="$work/v2" >/dev/null 2>&1

# --- nginx -------------------------------------------------------------------------------------------------
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -p "$work/nginx/tmp"
user_line=""
[ "$(id -u)" = 0 ] && user_line="user root;"
cat > "$work/nginx/nginx.conf" <<EOF
$user_line
daemon off; pid nginx.pid; error_log stderr crit; worker_processes 2;
events { worker_connections 1024; }
http { access_log off; client_body_temp_path tmp/body; proxy_temp_path tmp/proxy; fastcgi_temp_path tmp/fastcgi;
       uwsgi_temp_path tmp/uwsgi; scgi_temp_path tmp/scgi; default_type application/octet-stream; sendfile on;
       server { listen 127.0.0.1:$port; root $work/www; } }
EOF
nginx -p "$work/nginx" -c nginx.conf -e stderr &
nginx_pid=$!
for _ in $(seq 50); do curl -s -o /dev/null "http://127.0.0.1:$port/t1/autoupdate/manifest.xml" && break; sleep 0.1; done
base1="http://127.0.0.1:$port/t1/autoupdate/"
base2="http://127.0.0.1:$port/t2/autoupdate/"

toc1=$(find "$work/www/t1/autoupdate/perfileupdate" -name 'toc_win32.xml')
full1=$(dirname "${toc1#"$work/www/t1/autoupdate/"}")
toc2=$(find "$work/www/t2/autoupdate/perfileupdate" -path '*1.1.000.0*' -name 'toc_win32.xml')
full2=$(dirname "${toc2#"$work/www/t2/autoupdate/"}")
patch_manifest=$(find "$work/www/t2/autoupdate/perfileupdate" -path '*-patch-*' -name manifest.xml)
patch_folder=$(dirname "${patch_manifest#"$work/www/t2/autoupdate/"}")
paths_of() { grep -o 'path="[^"]*"' "$1" | cut -d'"' -f2; }

# --- baselines ---------------------------------------------------------------------------------------------
# Downloads every "relative-path" of stdin from base into folder with 50 transfers at a time.
fetch_all() {
    local base="$1" folder="$2" config="$work/curl.cfg"
    : > "$config"
    while IFS= read -r path; do
        printf 'url = "%s%s"\noutput = "%s/%s"\n' "$base" "$path" "$folder" "$path" >> "$config"
    done
    curl --parallel --parallel-max 50 --create-dirs --fail --silent --no-progress-meter -K "$config"
}
# Unzips every archive below $1 (relative path p.zip) into $2/dirname(p), $jobs at a time.
unzip_all() {
    (cd "$1" && find . -name '*.zip' -printf '%P\n') |
        xargs -P "$jobs" -I{} sh -c 'd="$2/$(dirname "$1")"; mkdir -p "$d"; unzip -q -o "$0/$1" -d "$d"' "$1" {} "$2"
}
baseline_install() {
    rm -rf "$work/dl" "$work/base"
    paths_of "$toc1" | sed "s|^|$full1/|" | fetch_all "$base1" "$work/dl"
    unzip_all "$work/dl/$full1" "$work/base"
}
baseline_update() {
    rm -rf "$work/dl2" "$work/patches"
    grep -o 'patchfile="[^"]*"' "$patch_manifest" | cut -d'"' -f2 | sed "s|^|$patch_folder/|; s|$|.zip|" |
        fetch_all "$base2" "$work/dl2"
    { comm -13 <(paths_of "$toc1" | sort) <(paths_of "$toc2" | sort); echo version.txt.zip; } | sed "s|^|$full2/|" |
        fetch_all "$base2" "$work/dl2"
    unzip_all "$work/dl2/$patch_folder" "$work/patches"
    # One line per patched file: its path and its patch.
    grep -o 'file="[^"]*" patchfile="[^"]*"' "$patch_manifest" | sed 's/file="\([^"]*\)" patchfile="\([^"]*\)"/\1 \2/' |
        P="$work/patches" xargs -P "$jobs" -L 1 sh -c \
            'xdelta3 -d -f -B 536870912 -s "$0/$1" "$P/$2" "$0/$1.new" && mv "$0/$1.new" "$0/$1"' "$work/base"
    [ -d "$work/dl2/$full2" ] && unzip_all "$work/dl2/$full2" "$work/base"
    comm -23 <(paths_of "$toc1" | sort) <(paths_of "$toc2" | sort) | sed 's/\.zip$//' |
        (cd "$work/base" && xargs -r rm -f && find . -type d -empty -delete)
}
baseline_verify() {
    (cd "$work/game" && find . -type f -print0 | xargs -0 -P "$jobs" -n 64 md5sum > /dev/null)
}

ours() { "$update" --base "$1" --game-dir "$work/game" "${@:2}" > "$work/update.log" 2>&1; }

# --- rounds ------------------------------------------------------------------------------------------------
: > "$work/times"
for round in $(seq "$rounds"); do
    echo "Round $round of $rounds ..."
    rm -rf "$work/game"; sync
    t=$(now); ours "$base1"; echo "install ours $(elapsed "$t")" >> "$work/times"
    t=$(now); baseline_install; echo "install baseline $(elapsed "$t")" >> "$work/times"
    t=$(now); ours "$base2"; echo "update ours $(elapsed "$t")" >> "$work/times"
    t=$(now); baseline_update; echo "update baseline $(elapsed "$t")" >> "$work/times"
    t=$(now); ours "$base2" --verify; echo "verify ours $(elapsed "$t")" >> "$work/times"
    t=$(now); baseline_verify; echo "verify baseline $(elapsed "$t")" >> "$work/times"
done

# The baselines must have produced the same game as varden-update.
if ! diff -rq -x manifest.xml -x manifest_time -x toc_latest.xml "$work/base" "$work/game" > "$work/diff" 2>&1; then
    echo "warning: the baseline folder differs from varden-update's:" >&2
    head -5 "$work/diff" >&2
fi

echo
printf '%-8s %10s %10s %7s\n' "" "ours s" "base s" "ratio"
for step in install update verify; do
    o=$(awk -v s="$step" '$1 == s && $2 == "ours" { print $3 }' "$work/times" | median)
    b=$(awk -v s="$step" '$1 == s && $2 == "baseline" { print $3 }' "$work/times" | median)
    awk -v s="$step" -v o="$o" -v b="$b" 'BEGIN { printf "%-8s %10.2f %10.2f %7.2f\n", s, o, b, o / b }'
done
echo "($files files, $total_mib MiB, $jobs cores, median of $rounds rounds; ratio = varden-update / baseline)"
