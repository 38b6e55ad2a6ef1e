# shellcheck shell=bash
# The figures: each phase makes its data, publishes it, runs its rounds and adds its summary rows.
# A kind of run is a pair of functions: reset_KIND SIDE (untimed preparation) and run_KIND SIDE (timed).
# Sides: "ours" is the project's program; every other side is a baseline.

# --- install, verify (also used by the big-file and scale phases: TREE names the tree) -----------------------
reset_install() {
    rm -rf "${RUN:?}/$1" "$RUN/dl"
}
run_install() {
    case "$1" in
    ours) project --base "$(base_url_of "$TREE")" --game-dir "$RUN/ours" ;;
    nosync) project --base "$(base_url_of "$TREE")" --game-dir "$RUN/nosync" "$NO_SYNC_SWITCH" ;;
    base) baseline_install "$TREE" "$RUN/base" ;;
    esac
}
reset_verify() { :; }
run_verify() {
    case "$1" in
    ours) project --base "$(base_url_of "$TREE")" --game-dir "$RUN/ours" --verify ;;
    base) baseline_verify "$RUN/ours" ;;
    esac
}
# The launcher's own bookkeeping files are not game files: the baselines do not write them.
same_game() {
    if ! diff -rq -x manifest.xml -x manifest_time -x toc_latest.xml "$1" "$2" >"$RUN/diff.txt" 2>&1; then
        say "  warning: $1 and $2 differ: $(head -3 "$RUN/diff.txt" | tr '\n' ' ')"
    fi
}

# --- patch update --------------------------------------------------------------------------------------------
reset_patch() {
    rm -rf "${RUN:?}/$1" "$RUN/dl"
    cp -a "$RUN/v1" "$RUN/$1"
}
run_patch() {
    case "$1" in
    ours) project --base "$(base_url_of main2)" --game-dir "$RUN/ours" ;;
    base) baseline_patch main2 "$RUN/base" all ;;
    touched) baseline_patch main2 "$RUN/touched" touched ;;
    esac
}

# --- publish -------------------------------------------------------------------------------------------------
reset_publish() {
    rm -rf "${RUN:?}/pub-$1"
    [ "$1" = ours ] && cp -a "$(tree_of main1)" "$RUN/pub-ours"
    return 0
}
run_publish() {
    case "$1" in
    ours) "$BIN/varden-publish" --out "$RUN/pub-ours" 1.0.0.0="$SRC/v1" 1.1.0.0="$SRC/v2" ;;
    base) baseline_publish "$SRC/v1" "$SRC/v2" "$RUN/pub-base" ;;
    esac
}
reset_publish_first() { rm -rf "${RUN:?}/pub-$1"; }
run_publish_first() {
    case "$1" in
    ours) "$BIN/varden-publish" --out "$RUN/pub-ours" 1.0.0.0="$SRC/v1" ;;
    base) baseline_publish_first "$SRC/v1" "$RUN/pub-base" ;;
    esac
}

# --- phases --------------------------------------------------------------------------------------------------
describe_tree() {
    local source_bytes archive_bytes
    source_bytes=$(du -sb --exclude='*.stamp' "$2" | cut -f1)
    archive_bytes=$(du -sb "$(tree_of "$1")/$(dirname "$(full_toc_of "$1")")" | cut -f1)
    say "  $(find "$2" -type f | wc -l) files, $(mib_of "$source_bytes") MiB; archives $(mib_of "$archive_bytes") MiB" \
        "($(awk -v a="$archive_bytes" -v s="$source_bytes" 'BEGIN { printf "%.0f", 100 * a / s }') %)"
}

# The release of 1 GiB: v1, and v2 with about a tenth of the files changed in parts, some added and removed.
phase_main() {
    local bytes=$((MAIN_MIB * 1048576)) label="release figures ($MAIN_FILES files, $MAIN_MIB MiB)"
    local need=$((MAIN_MIB * 10 + 1024))
    if ! enough_space "$need"; then
        skipped_row "$label" "skipped: needs $need MiB free in $BENCH_DIR, $(free_mib) MiB free"
        return 0
    fi
    say "== release: $MAIN_FILES files, $MAIN_MIB MiB; versions 1.0.0.0 and 1.1.0.0"
    if ! { make_game "$SRC/v1" "$MAIN_FILES" "$bytes" 1 && make_game "$SRC/v2" "$MAIN_FILES" "$bytes" 2 &&
        publish_tree main1 1.0.0.0="$SRC/v1" && publish_tree main2 1.0.0.0="$SRC/v1" 1.1.0.0="$SRC/v2"; }; then
        failed_row "$label"
        return 0
    fi
    describe_tree main2 "$SRC/v2"
    say "  patches: $(grep -c ' patchfile=' "$(tree_of main2)/$(patch_manifest_of main2)") files"
    figures_install_verify
    figures_patch
    figures_publish
    figure_fsync
    rm -rf "${RUN:?}/ours" "$RUN/base" "$RUN/v1" "$RUN/dl"
    drop_data "$SRC/v1" "$SRC/v2" "$WWW/main1" "$WWW/main2"
}

figures_install_verify() {
    local label="full install ($MAIN_FILES files, $MAIN_MIB MiB)"
    TREE=main2
    prepare_install_lists main2
    say "$label"
    if ! figure install install base "$label" "<= 0.6" ours base; then
        failed_row "full verify"
        return 0
    fi
    same_game "$RUN/ours" "$RUN/base"
    say "full verify"
    figure verify verify base "full verify" "<= 1.1" ours base || true
}

figures_patch() {
    say "patch update 1.0.0.0 -> 1.1.0.0"
    rm -rf "${RUN:?}/v1"
    if ! project --base "$(base_url_of main1)" --game-dir "$RUN/v1" >"$RUN/last.log" 2>&1; then
        say "  installing 1.0.0.0 failed: $(tail -3 "$RUN/last.log")"
        failed_row "patch update v1 -> v2"
        return 0
    fi
    prepare_patch_lists main1 main2
    if rounds patch patch ours base touched; then
        same_game "$RUN/ours" "$RUN/base"
        same_game "$RUN/ours" "$RUN/touched"
        row patch base "patch update v1 -> v2 (baseline hashes all)" "<= 1.0" ""
        row patch touched "patch update v1 -> v2 (baseline hashes written)" "info" ""
    else
        failed_row "patch update v1 -> v2"
    fi
    rm -rf "${RUN:?}/touched"
}

figures_publish() {
    prepare_publish_lists "$SRC/v1" "$SRC/v2" main2
    say "publish 1.1.0.0 with patches into the tree of 1.0.0.0"
    figure publish publish base "publish v2 with patches (tree holds v1)" "<= 1.0" ours base || true
    say "publish 1.0.0.0 into an empty tree"
    figure publish_first publish_first base "publish v1 (first release, empty tree)" "<= 1.0" ours base || true
    rm -rf "${RUN:?}/pub-ours" "$RUN/pub-base"
}

# Per-file fsync: measurable only when varden-update can be told not to sync.
figure_fsync() {
    NO_SYNC_SWITCH=$("$BIN/varden-update" --help | grep -o -- '--no-f\?sync\b' | head -1 || true)
    if [ -z "$NO_SYNC_SWITCH" ]; then
        row - - "per-file fsync cost" - "n/a (varden-update has no switch to turn it off)"
        return 0
    fi
    say "per-file fsync cost (install with and without $NO_SYNC_SWITCH)"
    TREE=main2
    figure fsync install nosync "per-file fsync cost (install with / without)" "info" ours nosync || true
    rm -rf "${RUN:?}/nosync"
}

# prepare_sized_tree NAME FILES AVERAGE_KIB LABEL: makes and publishes a one-version game (its source is
# not kept); fails, with a skipped or failed row, when the disk has too little space or that fails.
prepare_sized_tree() {
    local name="$1" files="$2" kib="$3" label="$4" need
    need=$((files * kib * 26 / 10240 + 1024))
    if ! enough_space "$need"; then
        skipped_row "$label" "skipped: needs $need MiB free in $BENCH_DIR, $(free_mib) MiB free"
        return 1
    fi
    if ! { make_game "$SRC/$name" "$files" $((files * kib * 1024)) 1 && publish_tree "$name" 1.0.0.0="$SRC/$name"; }; then
        failed_row "$label"
        drop_data "$SRC/$name"
        return 1
    fi
    describe_tree "$name" "$SRC/$name"
    drop_data "$SRC/$name"
    TREE="$name"
    prepare_install_lists "$name"
}

phase_big() {
    local label="one $BIG_MB MiB file install"
    say "== one big file: $BIG_MB MiB"
    prepare_sized_tree big 1 $((BIG_MB * 1024)) "$label" || return 0
    if figure big install base "$label" "<= 0.8" ours base; then
        same_game "$RUN/ours" "$RUN/base"
    fi
    rm -rf "${RUN:?}/ours" "$RUN/base" "$RUN/dl"
    drop_data "$WWW/big"
}

phase_scale() {
    local count name label ms
    for count in $SCALE_COUNTS; do
        name="scale$count"
        label="install $count files ($SCALE_KIB KiB avg)"
        say "== scale: $count files of $SCALE_KIB KiB on average"
        prepare_sized_tree "$name" "$count" "$SCALE_KIB" "$label" || continue
        if rounds "$name" install ours base; then
            ms=$(awk -v s="$(median "$name" ours)" -v n="$count" 'BEGIN { printf "%.3f", 1000 * s / n }')
            echo "$count $ms $(peak_mib "$name" ours)" >>"$SCALE"
            row "$name" base "$label" "linear" "$ms ms/file, peak $(peak_mib "$name" ours) MiB"
        else
            failed_row "$label"
        fi
        rm -rf "${RUN:?}/ours" "$RUN/base" "$RUN/dl"
        drop_data "$WWW/$name"
    done
}

# Many small files: install, then a run on the installed, up-to-date folder (table of contents, quick
# check, out-dated scan); then the same run against a table of contents that lists the same files with
# 50 GiB in all, over sparse files of those sizes (the quick check compares sizes only).
MANY_GOAL="<= 2 s, <= 150 MB"
phase_many() {
    local label="install $MANY_FILES files of 4 KiB"
    say "== many files: $MANY_FILES files of 4 KiB on average"
    prepare_sized_tree many "$MANY_FILES" 4 "$label" || return 0
    if figure many install - "$label" "linear" ours; then
        say "up-to-date run on the installed folder"
        figure many_current current - "up-to-date run, $MANY_FILES files (parse + check + scan)" "$MANY_GOAL" \
            ours || true
        if prepare_huge_listing; then
            say "up-to-date run, the table of contents listing 50 GiB"
            figure many_huge current_huge - "up-to-date run, $MANY_FILES files listing 50 GiB" "$MANY_GOAL" \
                ours || true
        else
            failed_row "up-to-date run, $MANY_FILES files listing 50 GiB"
        fi
    fi
    rm -rf "${RUN:?}/ours" "$RUN/huge"
    drop_data "$WWW/many" "$WWW/many_huge"
}
reset_current() { :; }
run_current() { project --base "$(base_url_of "$TREE")" --game-dir "$RUN/ours"; }
reset_current_huge() { :; }
run_current_huge() { project --base "$(base_url_of many_huge)" --game-dir "$RUN/huge"; }

# prepare_huge_listing: the tree many_huge (the manifest of "many" and its table of contents with every file
# but version.txt listed at 50 GiB / MANY_FILES bytes) and $RUN/huge, the installed folder with sparse files
# of those sizes beside the real version.txt and bookkeeping files.
prepare_huge_listing() {
    local toc size=$((53687091200 / MANY_FILES)) dest="$RUN/huge"
    toc="$(full_toc_of many)"
    rm -rf "${WWW:?}/many_huge" "$dest"
    mkdir -p "$(dirname "$(tree_of many_huge)/$toc")" "$dest" || return 1
    cp "$(tree_of many)/manifest.xml" "$(tree_of many_huge)/manifest.xml" || return 1
    awk -v size="$size" '/ path="version\.txt\.zip"/ { print; next } { sub(/ filesize="[0-9]*"/, " filesize=\"" size "\"") } 1' \
        "$(tree_of many)/$toc" >"$(tree_of many_huge)/$toc" || return 1
    (cd "$RUN/ours" && find . -mindepth 1 -type d -printf '%P\n') | (cd "$dest" && xargs -r -d '\n' mkdir -p) || return 1
    (cd "$RUN/ours" && find . -maxdepth 1 -type f -exec cp {} "$dest/" \;) || return 1
    toc_paths "$(tree_of many)/$toc" | grep -vx 'version\.txt\.zip' | sed 's/\.zip$//' |
        (cd "$dest" && xargs -r -d '\n' truncate -s "$size")
}
