#!/usr/bin/env bash
# scripts/upload-release.sh against a local S3-compatible server (s3rver from npm, started on 127.0.0.1
# with a free port): publishes a release with varden-publish, uploads it and checks the order of the
# uploads in the server's request log and the headers of every object; publishes and uploads a second
# release while the store is read the way the launcher reads it, at every phase boundary and as often as
# possible in between, and never finds a manifest whose files are missing; installs and updates a game
# folder from the store with varden-update.
# Usage: tst_UploadRelease.sh BIN_DIR SOURCE_DIR NPM_PREFIX. Exit 0 passed, 1 failed, 77 skipped (s3rver
# cannot be installed because the npm registry is unreachable).
set -euo pipefail

readonly BIN_DIR="$1" SOURCE_DIR="$2" NPM_PREFIX="$3"
readonly UPLOAD="$SOURCE_DIR/scripts/upload-release.sh"
readonly READ_STORE="$SOURCE_DIR/tests/release/read-store.sh"
readonly BUCKET="releases" PREFIX="live/autoupdate"
readonly S3RVER_VERSION="3.7.1"
WORK="$(mktemp -d)"
readonly WORK
READER_PID=""

cleanup() {
    [ -z "$READER_PID" ] || kill "$READER_PID" 2>/dev/null || true
    [ -z "${SERVER_PID:-}" ] || kill "$SERVER_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

install_s3rver() {
    command -v node >/dev/null || fail "node is missing (scripts/install-deps.sh)"
    command -v npm >/dev/null || fail "npm is missing (scripts/install-deps.sh)"
    command -v rclone >/dev/null || fail "rclone is missing (scripts/install-deps.sh)"
    [ -f "$NPM_PREFIX/node_modules/s3rver/package.json" ] && return 0
    if ! npm install --prefix "$NPM_PREFIX" --no-audit --no-fund --fetch-retries=1 --fetch-timeout=30000 \
        "s3rver@$S3RVER_VERSION" >"$WORK/npm.log" 2>&1; then
        echo "SKIP: s3rver could not be installed from the npm registry: $(grep -m1 -i 'err' "$WORK/npm.log")"
        exit 77
    fi
}

start_server() {
    coproc SERVER {
        NODE_PATH="$NPM_PREFIX/node_modules" exec node "$SOURCE_DIR/tests/release/s3-test-server.js" \
            "$WORK/s3" "$BUCKET" "$WORK/requests.log" 2>"$WORK/server.err"
    }
    local line=""
    read -r -t 60 -u "${SERVER[0]}" line || fail "s3rver did not start: $(cat "$WORK/server.err")"
    [[ "$line" =~ ^port\ ([0-9]+)$ ]] || fail "s3rver said '$line'"
    PORT="${BASH_REMATCH[1]}"
    ENDPOINT="http://127.0.0.1:$PORT"
    BASE="$ENDPOINT/$BUCKET/$PREFIX/"
}

# Writes a game version: COUNT data files of a few KiB (file 1 grows from version to version, so it has
# a patch), a file only this version has, and a readme.
make_version() {
    local folder="$WORK/game/$1" count="$2" i
    mkdir -p "$folder/data"
    for ((i = 1; i <= count; i++)); do
        printf 'data file %d %0*d\n' "$i" 3000 0 >"$folder/data/file$i.dat"
    done
    head -c 20000 /dev/urandom >"$folder/data/file1.dat"
    [ "$1" = 1.0.0.0 ] || { cat "$WORK/game/$3/data/file1.dat" && echo "$1"; } >"$folder/data/file1.dat"
    echo "only in $1" >"$folder/data/only-$1.txt"
    echo "Varden Online readme" >"$folder/readme.txt"
}

# Publishes versions into the tree and writes a stand-in signature beside every document, as the publisher
# will (a document's signature changes with it).
publish() {
    "$BIN_DIR/varden-publish" --out "$WORK/tree" "$@" >"$WORK/publish.log" 2>&1 ||
        fail "varden-publish: $(cat "$WORK/publish.log")"
    local document
    while IFS= read -r document; do
        echo "test signature of $(md5sum <"$document")" >"$document.sig"
    done < <(find "$WORK/tree" -path "$WORK/tree/.*" -prune -o -name '*.xml' -print)
}

upload() {
    AWS_ACCESS_KEY_ID=S3RVER AWS_SECRET_ACCESS_KEY=S3RVER "$UPLOAD" --endpoint "$ENDPOINT" \
        "$WORK/tree" "$BUCKET/$PREFIX" >"$WORK/upload.log" 2>&1 || fail "upload-release.sh: $(cat "$WORK/upload.log")"
}

tree_files() {
    (cd "$WORK/tree" && find . -path './.*' -prune -o -type f -print | sed 's|^\./||' | LC_ALL=C sort)
}

# Checks the request log of one upload: the objects PUT are those listed in the file $1, every archive
# or patch was stored before any document was sent, every document before manifest.xml.sig, that before
# manifest.xml.
check_upload_order() {
    awk -v prefix="/$BUCKET/$PREFIX/" -v keys="$WORK/put-keys" '
        BEGIN { name[1] = "archive"; name[2] = "document"; name[3] = "manifest.xml.sig" }
        $2 != "PUT" { next }
        { key = substr($3, length(prefix) + 1)
          kind = key == "manifest.xml" ? 4 : key == "manifest.xml.sig" ? 3 : key ~ /\.(xml|sig)$/ ? 2 : 1 }
        $1 == "begin" {
            for (j = 1; j < kind; j++)
                if (open[j] > 0) bad = bad "\n  " key " began before every " name[j] " was stored"
            if (kind < latest) bad = bad "\n  " key " began after a later phase had begun"
            if (kind > latest) latest = kind
            open[kind]++
            print key > keys
        }
        $1 == "end" { open[kind]--; if ($4 != 200) bad = bad "\n  " key " answered HTTP " $4 }
        END { if (bad != "") { print bad; exit 1 } }
    ' "$WORK/requests.log" >"$WORK/order" || fail "upload order:$(cat "$WORK/order")"
    [ "$(tail -n 1 "$WORK/put-keys")" = manifest.xml ] || fail "manifest.xml was not uploaded last"
    LC_ALL=C sort "$WORK/put-keys" | diff -u "$1" - >"$WORK/put-diff" ||
        fail "the objects uploaded are not the new ones of the tree: $(cat "$WORK/put-diff")"
}

# Checks Cache-Control and Content-Type of every object of the tree with HEAD requests.
check_headers() {
    tree_files | sed "s|.*|url = \"$BASE&\"\noutput = /dev/null|" >"$WORK/head.cfg"
    curl -s -I -K "$WORK/head.cfg" -w '%{http_code}|%{url_effective}|%header{cache-control}|%header{content-type}\n' \
        >"$WORK/heads"
    awk -F'|' -v base="$BASE" '
        { key = substr($2, length(base) + 1) }
        { cache = key ~ /\.(xml|sig)$/ ? "public, max-age=300" : "public, max-age=31536000, immutable" }
        key ~ /^manifest\.xml(\.sig)?$/ { cache = "public, no-cache" }
        { type = key ~ /\.zip$/ ? "application/zip" : $4 }
        key ~ /\.xml$/ { type = "application/xml" }
        key ~ /\.sig$/ { type = "text/plain" }
        $1 != 200 || $3 != cache || $4 != type {
            print "  " key ": HTTP " $1 ", Cache-Control " $3 ", Content-Type " $4
            bad = 1
        }
        END { exit bad }
    ' "$WORK/heads" >"$WORK/bad-heads" || fail "headers differ:
$(head -n 20 "$WORK/bad-heads")"
    [ "$(wc -l <"$WORK/heads")" -eq "$(tree_files | wc -l)" ] || fail "not every object answered a HEAD request"
}

# Paths of the tree that are new or changed since the checksums in file $1 (md5sum format).
changed_files() {
    (cd "$WORK/tree" && tree_files | xargs md5sum) | grep -v -x -F -f "$1" | cut -c 35- | LC_ALL=C sort
}

# Installs or updates the player's game folder from the store and checks it holds version $1.
update_game() {
    local player="$WORK/player" file
    "$BIN_DIR/varden-update" --base "$BASE" --game-dir "$player" --retries 0 >"$WORK/update.log" 2>&1 ||
        fail "varden-update exited with $?: $(tail -n 5 "$WORK/update.log")"
    while IFS= read -r file; do
        cmp -s "$WORK/game/$1/$file" "$player/$file" || fail "the game folder's $file is not the one of $1"
    done < <(cd "$WORK/game/$1" && find . -type f | sed 's|^\./||')
}

# The hook the upload runs at each phase boundary: the store must still offer the first release, whole.
write_phase_hook() {
    cat >"$WORK/phase-hook" <<EOF
#!/usr/bin/env bash
offered="\$("$READ_STORE" "$BASE")" || { echo "\$1: \$offered" >>"$WORK/hook.log"; exit 1; }
echo "\$1 \$offered" >>"$WORK/hook.log"
[ "\$offered" = 2.0.0.0 ]
EOF
    chmod +x "$WORK/phase-hook"
}

# Reads the store over and over while the upload runs; every read must find a whole release.
start_reader() {
    (
        while [ ! -e "$WORK/upload-finished" ]; do
            "$READ_STORE" "$BASE" || true
        done
    ) >"$WORK/reads.log" 2>&1 &
    READER_PID=$!
}

first_release() {
    make_version 1.0.0.0 20
    make_version 2.0.0.0 20 1.0.0.0
    echo "launcher installer" >"$WORK/setup.exe"
    publish --installer "$WORK/setup.exe" --installer-version 1.0.0.0 \
        1.0.0.0="$WORK/game/1.0.0.0" 2.0.0.0="$WORK/game/2.0.0.0"
    tree_files >"$WORK/expected-puts"
    : >"$WORK/requests.log"
    upload
    check_upload_order "$WORK/expected-puts"
    check_headers
    [ "$("$READ_STORE" "$BASE")" = 2.0.0.0 ] || fail "the store does not offer 2.0.0.0 after the first upload"
    update_game 2.0.0.0
}

second_release() {
    (cd "$WORK/tree" && tree_files | xargs md5sum) >"$WORK/first-checksums"
    # Many files, so that the upload takes long enough for the reader to look in during its phases.
    make_version 3.0.0.0 250 2.0.0.0
    publish 2.0.0.0="$WORK/game/2.0.0.0" 3.0.0.0="$WORK/game/3.0.0.0"
    changed_files "$WORK/first-checksums" >"$WORK/expected-puts"
    grep -q '\.zip$' "$WORK/expected-puts" || fail "the second release added no archive"
    write_phase_hook
    : >"$WORK/requests.log"
    start_reader
    UPLOAD_RELEASE_PHASE_HOOK="$WORK/phase-hook" upload
    touch "$WORK/upload-finished"
    wait "$READER_PID"
    READER_PID=""
    printf '%s 2.0.0.0\n' archives documents manifest-signature | diff -u - "$WORK/hook.log" >/dev/null ||
        fail "at the phase boundaries the store offered: $(cat "$WORK/hook.log")"
    ! grep -v -x -e 2.0.0.0 -e 3.0.0.0 "$WORK/reads.log" || fail "a read during the upload found the lines above"
    check_upload_order "$WORK/expected-puts"
    check_headers
    [ "$("$READ_STORE" "$BASE")" = 3.0.0.0 ] || fail "the store does not offer 3.0.0.0 after the second upload"
    update_game 3.0.0.0
    echo "reads during the second upload: $(grep -c -x 2.0.0.0 "$WORK/reads.log") of 2.0.0.0," \
        "$(grep -c -x 3.0.0.0 "$WORK/reads.log") of 3.0.0.0; objects uploaded: $(wc -l <"$WORK/expected-puts")"
}

install_s3rver
start_server
first_release
second_release
