# shellcheck shell=bash
# The baselines: the same jobs done with standard tools, two halves in parallel (one per core).
# File lists come from the published tables of contents and patch manifests, prepared before the clock
# starts (the baselines get them for free; varden-update reads them from the server inside its time).

XDELTA_WINDOW=268435456

# wait_all PID...: waits for every job; fails when one failed.
wait_all() {
    local pid status=0
    for pid in "$@"; do wait "$pid" || status=1; done
    return $status
}

# curl_all CONFIG: every transfer of a curl config, 50 at a time.
curl_all() { curl --parallel --parallel-max 50 --create-dirs --fail --silent --show-error --no-progress-meter -K "$1"; }

# curl_config BASE LOCAL < relative paths: a curl config fetching BASE/path to LOCAL/path.
curl_config() { awk -v base="$1" -v dir="$2" '{ printf "url = \"%s%s\"\noutput = \"%s/%s\"\n", base, $0, dir, $0 }'; }

# make_folders DEST < relative file paths: creates the folders those files go to (unzip makes only the last).
make_folders() { awk -v d="$1" '{ sub("/?[^/]*$", ""); print d "/" $0 }' | sort -u | xargs -r -d '\n' mkdir -p; }

# folders_of < relative file paths: their folders, once each ("." for the top level).
folders_of() { awk '{ if (!sub("/[^/]*$", "")) $0 = "."; print }' | sort -u; }

# unzip_folders ARCHIVES DEST < relative archive paths: extracts ARCHIVES/p into DEST/dirname(p), with one
# unzip per folder (unzip takes a wildcard for the archive name): a process per archive would cost more
# than the extraction of a small file.
unzip_folders() {
    local dir
    folders_of | while IFS= read -r dir; do
        unzip -qqo "$1/$dir/*.zip" -d "$2/$dir" >/dev/null || return 1
    done
}

# md5_half K < file list: md5sum of one half of the list.
md5_half() { half "$1" | xargs -r -d '\n' md5sum >/dev/null; }

# --- full install: curl + unzip ------------------------------------------------------------------------------
# prepare_install_lists NAME: the archives of the tree's full install, split in halves.
prepare_install_lists() {
    local toc k
    toc="$(tree_of "$1")/$(full_toc_of "$1")"
    mkdir -p "$RUN/lists"
    for k in 0 1; do toc_paths "$toc" | half "$k" >"$RUN/lists/$1.install.$k"; done
}

install_half() {
    local name="$1" dest="$2" k="$3" list="$RUN/lists/$1.install.$3" dl="$RUN/dl/$3" folder
    folder="$(dirname "$(full_toc_of "$name")")"
    curl_config "$(base_url_of "$name")$folder/" "$dl" <"$list" >"$RUN/install.$k.curl"
    curl_all "$RUN/install.$k.curl" || return 1
    make_folders "$dest" <"$list"
    unzip_folders "$dl" "$dest" <"$list"
}

# baseline_install NAME DEST: installs the tree's full release into DEST.
baseline_install() {
    install_half "$1" "$2" 0 &
    local first=$!
    install_half "$1" "$2" 1 &
    wait_all "$first" $!
}

# --- full verify: md5sum of every installed file -------------------------------------------------------------
baseline_verify() {
    find "$1" -type f >"$RUN/verify.list" || return 1
    md5_half 0 <"$RUN/verify.list" &
    local first=$!
    md5_half 1 <"$RUN/verify.list" &
    wait_all "$first" $!
}

# --- patch update: curl + unzip + xdelta3 -d (+ md5sum) ------------------------------------------------------
# prepare_patch_lists OLD NEW: per half, the patches ("file<TAB>patchfile"), the archives to fetch whole
# (new or changed files without a patch), and the files to hash; and the files the update removes.
prepare_patch_lists() {
    local old new pm k lists="$RUN/lists"
    old="$(tree_of "$1")/$(full_toc_of "$1")"
    new="$(tree_of "$2")/$(full_toc_of "$2")"
    pm="$(tree_of "$2")/$(patch_manifest_of "$2")"
    mkdir -p "$lists"
    grep -o ' file="[^"]*" patchfile="[^"]*"' "$pm" | awk -F'"' '{ print $2 "\t" $4 }' >"$lists/patch.all"
    grep -o ' path="[^"]*" md5="[^"]*"' "$old" | sort >"$lists/old.entries"
    grep -o ' path="[^"]*" md5="[^"]*"' "$new" | sort >"$lists/new.entries"
    comm -13 "$lists/old.entries" "$lists/new.entries" | cut -d'"' -f2 |
        grep -vxF -f <(cut -f1 "$lists/patch.all" | sed 's/$/.zip/') >"$lists/whole.all" || true
    comm -23 <(toc_paths "$old" | sort) <(toc_paths "$new" | sort) | sed 's/\.zip$//' >"$lists/removed"
    toc_paths "$new" | sed 's/\.zip$//' >"$lists/installed.all"
    for k in 0 1; do
        half "$k" <"$lists/patch.all" >"$lists/patch.$k"
        half "$k" <"$lists/whole.all" >"$lists/whole.$k"
        half "$k" <"$lists/installed.all" >"$lists/installed.$k"
        { cut -f1 "$lists/patch.$k"; sed 's/\.zip$//' "$lists/whole.$k"; } >"$lists/touched.$k"
    done
}

# apply_patches DEST DOWNLOADS LIST: unpacks the patch archives DOWNLOADS/p/patchfile.zip of the
# "file<TAB>patchfile" LIST, decodes each the way the launcher does into DOWNLOADS/n and moves the results
# over the installed files (one cp that replaces them by links).
apply_patches() {
    local dest="$1" dl="$2" list="$3" file patch
    [ -s "$list" ] || return 0
    cut -f2 "$list" | make_folders "$dl/x"
    cut -f2 "$list" | sed 's/$/.zip/' | unzip_folders "$dl/p" "$dl/x" || return 1
    cut -f1 "$list" | make_folders "$dl/n"
    while IFS=$'\t' read -r file patch; do
        xdelta3 -v -d -f -B "$XDELTA_WINDOW" -s "$dest/$file" "$dl/x/$patch" "$dl/n/$file" 2>/dev/null || return 1
    done <"$list"
    cp -al --remove-destination "$dl/n/." "$dest/"
}

patch_half() {
    local new="$1" dest="$2" k="$3" lists="$RUN/lists" dl="$RUN/dl/$3" pm full
    pm="$(dirname "$(patch_manifest_of "$new")")"
    full="$(dirname "$(full_toc_of "$new")")"
    {
        cut -f2 "$lists/patch.$k" | sed 's/$/.zip/' | curl_config "$(base_url_of "$new")$pm/" "$dl/p"
        curl_config "$(base_url_of "$new")$full/" "$dl/f" <"$lists/whole.$k"
    } >"$RUN/patch.$k.curl"
    curl_all "$RUN/patch.$k.curl" || return 1
    apply_patches "$dest" "$dl" "$lists/patch.$k" || return 1
    make_folders "$dest" <"$lists/whole.$k"
    unzip_folders "$dl/f" "$dest" <"$lists/whole.$k"
}

# hash_half DEST LIST: md5sum of the files of LIST (relative to DEST).
hash_half() { xargs -r -d '\n' -a "$2" sh -c 'cd "$0" && md5sum "$@" >/dev/null' "$1"; }

# baseline_patch NEW DEST HASHING: updates the installation in DEST to tree NEW's release, then hashes
# ("all": every installed file, what the launcher's check reads; "touched": only the files it wrote).
# The halves hash once both have written, so that no file is read while the other half replaces it.
baseline_patch() {
    local first hashed=touched
    [ "$3" = all ] && hashed=installed
    patch_half "$1" "$2" 0 &
    first=$!
    patch_half "$1" "$2" 1 &
    wait_all "$first" $! || return 1
    (cd "$2" && xargs -r -d '\n' rm -f <"$RUN/lists/removed") || return 1
    hash_half "$2" "$RUN/lists/$hashed.0" &
    first=$!
    hash_half "$2" "$RUN/lists/$hashed.1" &
    wait_all "$first" $!
}

# --- publish: zip + xdelta3 -e + zip of the patches ----------------------------------------------------------
# prepare_publish_lists OLD_FOLDER NEW_FOLDER PATCH_TREE: the new version's files in halves, and the files
# with a patch (as the publisher made them) in halves.
prepare_publish_lists() {
    local lists="$RUN/lists" k pm file
    mkdir -p "$lists"
    (cd "$2" && find . -type f -printf '%P\n' | sort) >"$lists/publish.files"
    (cd "$1" && find . -type f -printf '%P\n' | sort) >"$lists/publish.first"
    pm="$(tree_of "$3")/$(patch_manifest_of "$3")"
    # The files with a patch, each with the encoder's window option: the publisher widens the window for
    # sources above 64 MiB.
    grep -o ' file="[^"]*"' "$pm" | cut -d'"' -f2 | while IFS= read -r file; do
        if [ "$(stat -c %s "$1/$file")" -gt 67108864 ]; then
            printf '%s\t-B\t%s\n' "$file" "$XDELTA_WINDOW"
        else
            printf '%s\n' "$file"
        fi
    done >"$lists/publish.patched"
    for k in 0 1; do
        half "$k" <"$lists/publish.files" >"$lists/publish.files.$k"
        half "$k" <"$lists/publish.first" >"$lists/publish.first.$k"
        half "$k" <"$lists/publish.patched" >"$lists/publish.patched.$k"
    done
}

# encode_patches OLD NEW OUT LIST: xdelta3 -e with the publisher's flags (publish/DeltaTool.cpp) for every
# "file[<TAB>window option]" line of LIST.
encode_patches() {
    local old="$1" new="$2" out="$3" file option value arguments
    cut -f1 "$4" | make_folders "$out"
    while IFS=$'\t' read -r file option value; do
        arguments=(-e -f -A -D -S none)
        [ -n "$option" ] && arguments+=("$option" "$value")
        xdelta3 "${arguments[@]}" -s "$old/$file" "$new/$file" "$out/$file.xdelta" || return 1
    done <"$4"
}

publish_half() {
    local old="$1" new="$2" out="$3" k="$4" lists="$RUN/lists"
    (cd "$new" && zip -q -6 "$out/game.$k.zip" -@ <"$lists/publish.files.$k") || return 1
    encode_patches "$old" "$new" "$out/patches.$k" "$lists/publish.patched.$k" || return 1
    if [ -s "$lists/publish.patched.$k" ]; then
        (cd "$out/patches.$k" && find . -type f | zip -q -6 "$out/patches.$k.zip" -@) || return 1
    fi
}

# baseline_publish OLD NEW OUT: zips NEW's files and the patches from OLD to NEW into OUT.
baseline_publish() {
    mkdir -p "$3"
    publish_half "$1" "$2" "$3" 0 &
    local first=$!
    publish_half "$1" "$2" "$3" 1 &
    wait_all "$first" $!
}

# baseline_publish_first FOLDER OUT: zips every file of a first release.
baseline_publish_first() {
    mkdir -p "$2"
    (cd "$1" && zip -q -6 "$2/game.0.zip" -@ <"$RUN/lists/publish.first.0") &
    local first=$!
    (cd "$1" && zip -q -6 "$2/game.1.zip" -@ <"$RUN/lists/publish.first.1") &
    wait_all "$first" $!
}
