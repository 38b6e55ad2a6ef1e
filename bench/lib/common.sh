# shellcheck shell=bash
# Shared pieces of bench/run: settings, the work folder, nginx, timing rounds and results.
# Sourced by bench/run; every function expects the variables bench/run sets (ROOT, BIN, BENCH_DIR, ...).

say() { printf '%s\n' "$*"; }
die() {
    printf 'bench: %s\n' "$*" >&2
    exit 1
}
now() { date +%s.%N; }
mib_of() { awk -v b="$1" 'BEGIN { printf "%.0f", b / 1048576 }'; }

# --- work folder ---------------------------------------------------------------------------------------------
# BENCH_DIR holds a marker file once we created it; a folder with other content is never touched.
claim_bench_dir() {
    if [ -e "$BENCH_DIR" ] && [ ! -e "$BENCH_DIR/.varden-bench" ] && [ -n "$(ls -A "$BENCH_DIR" 2>/dev/null)" ]; then
        die "$BENCH_DIR holds files that are not benchmark data; set VARDEN_BENCH_DIR to a new or empty folder"
    fi
    mkdir -p "$BENCH_DIR" || die "cannot create $BENCH_DIR"
    : >"$BENCH_DIR/.varden-bench"
    WWW="$BENCH_DIR/www"
    SRC="$BENCH_DIR/src"
    RUN="$BENCH_DIR/run"
    TIMES="$BENCH_DIR/times.txt"
    ROWS="$BENCH_DIR/rows.txt"
    SCALE="$BENCH_DIR/scale.txt"
    rm -rf "$RUN"
    mkdir -p "$WWW" "$SRC" "$RUN"
    : >"$TIMES"
    : >"$ROWS"
    : >"$SCALE"
}

free_mib() { df -Pm "$BENCH_DIR" | awk 'NR == 2 { print $4 }'; }

# enough_space NEED_MIB: true when the volume of BENCH_DIR has that much free.
enough_space() { [ "$(free_mib)" -ge "$1" ]; }

# --- generated data and published trees ----------------------------------------------------------------------
# A data set is reused from an earlier run (BENCH_KEEP=1) only when its stamp (FOLDER.stamp, beside it)
# matches: the generator's arguments and the programs that made it.
stamp_text() { printf '%s %s\n' "$*" "$(cat "$BIN/varden-bench-data" "$BIN/varden-publish" | md5sum | cut -c1-32)"; }
stamp_matches() { [ -d "$1" ] && [ -f "$1.stamp" ] && [ "$(cat "$1.stamp")" = "$(stamp_text "${@:2}")" ]; }

# make_game FOLDER FILES BYTES VERSION: writes a synthetic game version (unless an identical one is there).
# Like publish_tree, it says why and fails when that does not work.
make_game() {
    local folder="$1"
    if stamp_matches "$folder" "${@:2}"; then
        return 0
    fi
    rm -rf "$folder" "$folder.stamp"
    if ! "$BIN/varden-bench-data" --out "$folder" --files "$2" --bytes "$3" --version "$4" --threads "$(nproc)" \
        >/dev/null; then
        say "  generating $folder failed"
        return 1
    fi
    stamp_text "${@:2}" >"$folder.stamp"
}

# publish_tree NAME VERSION=FOLDER...: publishes into $WWW/NAME/autoupdate (unless made from the same data).
publish_tree() {
    local name="$1" tree="$WWW/$1/autoupdate" key
    shift
    key="$*"
    for pair in "$@"; do key="$key $(cat "${pair#*=}.stamp")"; done
    if stamp_matches "$WWW/$name" "$key"; then
        return 0
    fi
    rm -rf "${WWW:?}/$name" "$WWW/$name.stamp"
    mkdir -p "$WWW/$name"
    if ! "$BIN/varden-publish" --out "$tree" "$@" >"$RUN/publish-$name.log" 2>&1; then
        say "  publishing $name failed: $(tail -3 "$RUN/publish-$name.log")"
        return 1
    fi
    stamp_text "$key" >"$WWW/$name.stamp"
}

# Data sets are removed when their figures are done, unless BENCH_KEEP=1 keeps them for the next run.
drop_data() {
    [ "$KEEP" = 1 ] && return 0
    local path
    for path in "$@"; do rm -rf "$path" "$path.stamp"; done
}

tree_of() { printf '%s/%s/autoupdate' "$WWW" "$1"; }
base_url_of() { printf 'http://127.0.0.1:%s/%s/autoupdate/' "$PORT" "$1"; }
# The table of contents the manifest offers for a full install, relative to the tree.
full_toc_of() { grep -o 'fullinstall file="[^"]*"' "$(tree_of "$1")/manifest.xml" | head -1 | cut -d'"' -f2; }
patch_manifest_of() { grep -o '<update file="[^"]*"' "$(tree_of "$1")/manifest.xml" | head -1 | cut -d'"' -f2; }
toc_paths() { grep -o ' path="[^"]*"' "$1" | cut -d'"' -f2; }
# half K: the lines of stdin with an odd (K=0) or even (K=1) number, so both halves get a similar mix.
half() { awk -v k="$1" 'NR % 2 == (k + 1) % 2'; }

# --- nginx ---------------------------------------------------------------------------------------------------
NGINX_PID=""
start_nginx() {
    local conf="$RUN/nginx" user_line="" try
    mkdir -p "$conf/tmp"
    [ "$(id -u)" = 0 ] && user_line="user root;"
    for try in 1 2 3 4 5 6 7 8 9 10; do
        PORT=$((20000 + (RANDOM * 7 + try) % 40000))
        cat >"$conf/nginx.conf" <<EOF
$user_line
daemon off; pid nginx.pid; error_log stderr crit; worker_processes 2;
events { worker_connections 4096; }
http { access_log off; client_body_temp_path tmp/body; proxy_temp_path tmp/proxy; fastcgi_temp_path tmp/fastcgi;
       uwsgi_temp_path tmp/uwsgi; scgi_temp_path tmp/scgi; default_type application/octet-stream; sendfile on;
       keepalive_requests 100000;
       server { listen 127.0.0.1:$PORT; root $WWW; } }
EOF
        nginx -p "$conf" -c nginx.conf -e stderr 2>>"$RUN/nginx.log" &
        NGINX_PID=$!
        for _ in $(seq 50); do
            kill -0 "$NGINX_PID" 2>/dev/null || break
            curl -s -o /dev/null "http://127.0.0.1:$PORT/" && return 0
            sleep 0.1
        done
        stop_nginx
    done
    die "nginx did not start: $(tail -3 "$RUN/nginx.log")"
}
nginx_answers() { curl -s -o /dev/null --max-time 5 "http://127.0.0.1:$PORT/"; }
stop_nginx() {
    if [ -n "$NGINX_PID" ]; then
        kill -QUIT "$NGINX_PID" 2>/dev/null || true
        wait "$NGINX_PID" 2>/dev/null || true
        NGINX_PID=""
    fi
}

# --- timing --------------------------------------------------------------------------------------------------
# project ARGS...: varden-update with its peak resident memory noted in $RUN/rss (KiB).
project() { /usr/bin/time -f '%M' -o "$RUN/rss" "$BIN/varden-update" "$@"; }

# measure KEY KIND SIDE ROUND: runs run_KIND SIDE once on a settled disk and records its wall time (and,
# for varden-update, its peak memory) as "KEY SIDE ROUND SECONDS RSS_KIB".
measure() {
    local key="$1" kind="$2" side="$3" round="$4" start end seconds rss=0 label="round $4"
    rm -f "$RUN/rss"
    sync
    start=$(now)
    if ! "run_$kind" "$side" >"$RUN/last.log" 2>&1; then
        say "  $key ($side, round $round) failed:"
        tail -15 "$RUN/last.log" | sed 's/^/    /'
        return 1
    fi
    end=$(now)
    [ -s "$RUN/rss" ] && rss=$(tail -1 "$RUN/rss")
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    echo "$key $side $round $seconds $rss" >>"$TIMES"
    [ "$round" -le 0 ] && label="warm-up"
    printf '  %-16s %-8s %-8s %8.2f s' "$key" "$side" "$label" "$seconds"
    [ "$rss" -gt 0 ] && printf ', peak %d MiB' $((rss / 1024))
    printf '\n'
}

# attempt KEY KIND SIDE ROUND: reset_KIND SIDE (untimed), then the timed run. A failed run is repeated once,
# after starting nginx again when it no longer answers: on a shared machine other jobs' clean-ups have
# stopped our processes. Fails when the second run fails too.
attempt() {
    "reset_$2" "$3"
    measure "$@" && return 0
    if ! nginx_answers; then
        say "  nginx no longer answers (stopped from outside?); starting it again"
        stop_nginx
        start_nginx
    fi
    say "  repeating that run once"
    "reset_$2" "$3"
    measure "$@"
}

# rounds KEY KIND SIDE...: WARMUP uncounted rounds, then ROUNDS counted ones. Each round runs every side
# once; the order rotates from round to round, so that no side always runs first or right after the same
# other one. Fails when a run fails twice.
rounds() {
    local key="$1" kind="$2" round i n side
    shift 2
    local sides=("$@")
    n=${#sides[@]}
    for ((round = 1 - WARMUP; round <= ROUNDS; round++)); do
        for ((i = 0; i < n; i++)); do
            side="${sides[$(((i + round + n) % n))]}"
            attempt "$key" "$kind" "$side" "$round" || return 1
        done
    done
}

# figure KEY KIND BASELINE LABEL GOAL SIDE...: the rounds of one figure and its summary row (a failure row
# when a run failed); fails when a run failed.
figure() {
    local key="$1" kind="$2" baseline="$3" label="$4" goal="$5"
    shift 5
    if rounds "$key" "$kind" "$@"; then
        row "$key" "$baseline" "$label" "$goal" ""
        return 0
    fi
    failed_row "$label"
    return 1
}

# median FIGURE SIDE: median seconds of the counted rounds (empty when there are none).
median() {
    awk -v f="$1" -v s="$2" '$1 == f && $2 == s && $3 > 0 { print $4 }' "$TIMES" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR) printf "%.3f", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
# peak_mib FIGURE SIDE: the highest peak resident memory of the counted rounds, in MiB.
peak_mib() { awk -v f="$1" -v s="$2" '$1 == f && $2 == s && $3 > 0 && $5 > m { m = $5 } END { printf "%.0f", m / 1024 }' "$TIMES"; }

# row KEY BASELINE LABEL GOAL NOTE: a line of the summary comparing KEY's "ours" side with its BASELINE side
# ("-": none, only the project's time). GOAL "<= X" is checked against the ratio; other text is shown as is.
row() { printf '%s\t%s\t%s\t%s\t%s\n' "$@" >>"$ROWS"; }
# skipped_row LABEL REASON
skipped_row() { row - - "$1" - "$2"; }
failed_row() { row - - "$1" - "FAILED (see its output above)"; }
