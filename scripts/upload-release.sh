#!/usr/bin/env bash
# Uploads an update tree made by varden-publish to an S3-compatible object store (behind a CDN) so that
# players see the new release only when all of it is there. Three phases, each finished before the next:
#   1. archives and patches (every file that is no document), immutable; objects already in the store
#      with the same size and MD5 are skipped;
#   2. tables of contents, patch manifests and their .sig;
#   3. manifest.xml.sig, then manifest.xml, which makes the release visible.
# Nothing is ever deleted from the store: players in the middle of an update keep finding the files of
# the release they started with. Uses rclone (Debian package rclone) for the transfers.
set -euo pipefail

readonly ARCHIVE_CACHE="public, max-age=31536000, immutable"
readonly DOCUMENT_CACHE="public, max-age=300"
readonly MANIFEST_CACHE="public, no-cache"
readonly REMOTE_NAME="VARDENRELEASE"
# The publisher's lock file and staging folders of an unfinished publish are never uploaded.
readonly PUBLISHER_FILTERS=(--filter "- /.varden-publish*/**" --filter "- /.varden-publish*")

usage() {
    cat <<EOF
Usage: $(basename "$0") [options] TREE DESTINATION

Uploads the update tree TREE (made by varden-publish) to DESTINATION, BUCKET[/PREFIX] (s3://BUCKET/PREFIX
works too), of an S3-compatible object store, in three phases that each finish before the next starts:
  1. archives, patches and every other file that is no document
       Cache-Control: $ARCHIVE_CACHE
       objects already in the store with the same size and MD5 are skipped
  2. tables of contents, patch manifests and their .sig
       Cache-Control: $DOCUMENT_CACHE
  3. manifest.xml.sig, then manifest.xml, which makes the release visible to players
       Cache-Control: $MANIFEST_CACHE
Content-Type: application/xml for .xml, application/zip for .zip, text/plain for .sig, the usual type of
its extension for any other file. Nothing is deleted from the store. The manifest uploaded is the one
TREE held when the upload started, so a publish into TREE meanwhile cannot make it name missing files.

Options:
  --endpoint URL    the store's S3 endpoint, e.g. https://s3.example.net (default: Amazon S3)
  --region REGION   the bucket's region (default: \$AWS_REGION, then \$AWS_DEFAULT_REGION)
  --transfers N     uploads at a time (default 8)
  --dry-run         print the plan, file by file, and contact nothing
  --verbose         name every file uploaded or skipped
  -h, --help        this text

Environment:
  AWS_ACCESS_KEY_ID, AWS_SECRET_ACCESS_KEY, AWS_SESSION_TOKEN
                    the store's credentials; without them the usual AWS sources are read
                    (AWS_PROFILE and ~/.aws/credentials, an instance or container role)
  AWS_CA_BUNDLE     a CA certificate file to trust for the endpoint
  UPLOAD_RELEASE_PHASE_HOOK
                    a program run with the name of each step finished (archives, documents,
                    manifest-signature) before the next one starts; the upload stops when it fails

Exit codes: 0 uploaded (or planned), 1 an upload or the hook failed (run again to finish it; until
manifest.xml is uploaded players keep the release offered before), 2 bad command line or tree.
EOF
}

fail() {
    echo "upload-release: $1" >&2
    exit "${2:-2}"
}

say() {
    echo "upload-release: $*"
}

parse_command_line() {
    ENDPOINT="" REGION="${AWS_REGION:-${AWS_DEFAULT_REGION:-}}" TRANSFERS=8 DRY_RUN=0 VERBOSE=0
    local positional=()
    while [ $# -gt 0 ]; do
        case "$1" in
        --endpoint | --region | --transfers)
            [ $# -ge 2 ] || fail "$1 needs a value"
            case "$1" in
            --endpoint) ENDPOINT="$2" ;;
            --region) REGION="$2" ;;
            --transfers) TRANSFERS="$2" ;;
            esac
            shift 2
            ;;
        --dry-run) DRY_RUN=1 && shift ;;
        --verbose) VERBOSE=1 && shift ;;
        -h | --help) usage && exit 0 ;;
        --) shift && positional+=("$@") && break ;;
        -*) fail "unknown option $1 (see --help)" ;;
        *) positional+=("$1") && shift ;;
        esac
    done
    [ ${#positional[@]} -eq 2 ] || fail "expected TREE and DESTINATION (see --help)"
    TREE="${positional[0]%/}"
    DESTINATION="${positional[1]#s3://}"
    DESTINATION="${DESTINATION%/}"
}

check_input() {
    [ -d "$TREE" ] || fail "the tree $TREE is no folder"
    [ -f "$TREE/manifest.xml" ] || fail "the tree $TREE has no manifest.xml (is it an update tree of varden-publish?)"
    [[ "$TRANSFERS" =~ ^[1-9][0-9]*$ ]] || fail "--transfers needs a positive number, not '$TRANSFERS'"
    [[ "$DESTINATION" =~ ^[a-z0-9][a-z0-9.-]*[a-z0-9](/.*)?$ ]] ||
        fail "the destination '$DESTINATION' is no BUCKET[/PREFIX] (a bucket name has a-z, 0-9, '.' and '-')"
    [[ "$DESTINATION" != *//* ]] || fail "the destination '$DESTINATION' holds an empty folder name"
    [ -z "$ENDPOINT" ] || [[ "$ENDPOINT" =~ ^https?://[^/]+/?$ ]] ||
        fail "the endpoint '$ENDPOINT' is no http:// or https:// address of a host"
    command -v rclone >/dev/null || fail "rclone is not installed (Debian package rclone; scripts/install-deps.sh)"
    if [ -n "${UPLOAD_RELEASE_PHASE_HOOK:-}" ] && ! command -v "$UPLOAD_RELEASE_PHASE_HOOK" >/dev/null; then
        fail "UPLOAD_RELEASE_PHASE_HOOK names no program: $UPLOAD_RELEASE_PHASE_HOOK"
    fi
}

# The store is described to rclone through environment variables only: no configuration file is read
# or written, and the credentials never appear on a command line.
configure_rclone() {
    export "RCLONE_CONFIG_${REMOTE_NAME}_TYPE=s3"
    export "RCLONE_CONFIG_${REMOTE_NAME}_ENV_AUTH=true"
    export "RCLONE_CONFIG_${REMOTE_NAME}_REGION=$REGION"
    if [ -n "$ENDPOINT" ]; then
        export "RCLONE_CONFIG_${REMOTE_NAME}_PROVIDER=Other"
        export "RCLONE_CONFIG_${REMOTE_NAME}_ENDPOINT=$ENDPOINT"
    else
        export "RCLONE_CONFIG_${REMOTE_NAME}_PROVIDER=AWS"
    fi
    # --checksum: an object is the same when its size and MD5 are (a new publish gives files new times);
    # --fast-list: the destination is listed in one recursive listing (fewer requests; some S3-compatible
    # servers leave folders out of listings by folder); the bucket must exist already.
    RCLONE=(rclone --config "" --checksum --fast-list --s3-no-check-bucket --transfers "$TRANSFERS")
    [ "$VERBOSE" -eq 0 ] || RCLONE+=(-v)
    # rclone 1.60 cannot create its S3 client while AWS_CA_BUNDLE is set; it takes the file as --ca-cert.
    if [ -n "${AWS_CA_BUNDLE:-}" ]; then
        RCLONE+=(--ca-cert "$AWS_CA_BUNDLE")
        unset AWS_CA_BUNDLE
    fi
    REMOTE="$REMOTE_NAME:$DESTINATION"
}

# Copies manifest.xml (and its .sig) aside, so that phase 3 uploads the manifest of the tree the upload
# started with. Both are read again to make sure no publish replaced them in between.
snapshot_manifest() {
    local _
    for _ in 1 2 3; do
        rm -f "$SNAPSHOT"/manifest.xml*
        cp "$TREE/manifest.xml" "$SNAPSHOT/manifest.xml"
        [ ! -f "$TREE/manifest.xml.sig" ] || cp "$TREE/manifest.xml.sig" "$SNAPSHOT/manifest.xml.sig"
        if cmp -s "$TREE/manifest.xml" "$SNAPSHOT/manifest.xml" &&
            { [ ! -f "$TREE/manifest.xml.sig" ] || cmp -s "$TREE/manifest.xml.sig" "$SNAPSHOT/manifest.xml.sig"; }; then
            return 0
        fi
    done
    fail "manifest.xml of $TREE kept changing while it was read (is varden-publish writing to it?)"
}

# One upload step: the files of SOURCE that FILTERS select, with CACHE and TYPE ("" lets rclone choose the
# type by the extension). A dry run lists the files instead.
upload_step() {
    local source="$1" cache="$2" type="$3"
    shift 3
    local headers=(--header-upload "Cache-Control: $cache")
    [ -z "$type" ] || headers+=(--header-upload "Content-Type: $type")
    if [ "$DRY_RUN" -eq 1 ]; then
        echo "  Content-Type: ${type:-by extension}"
        rclone --config "" lsf -R --files-only "$@" "$source" | LC_ALL=C sort | sed 's/^/    /'
        return 0
    fi
    "${RCLONE[@]}" copy "${headers[@]}" "$@" "$source" "$REMOTE" ||
        fail "uploading to $DESTINATION failed; manifest.xml was not replaced, run again to finish" 1
}

after_step() {
    [ "$DRY_RUN" -eq 0 ] && [ -n "${UPLOAD_RELEASE_PHASE_HOOK:-}" ] || return 0
    "$UPLOAD_RELEASE_PHASE_HOOK" "$1" || fail "UPLOAD_RELEASE_PHASE_HOOK failed after the step $1; stopped" 1
}

upload_archives() {
    say "phase 1: archives and patches (Cache-Control: $ARCHIVE_CACHE; same size and MD5 are skipped)"
    upload_step "$TREE" "$ARCHIVE_CACHE" application/zip "${PUBLISHER_FILTERS[@]}" --filter "+ *.zip" --filter "- *"
    upload_step "$TREE" "$ARCHIVE_CACHE" "" "${PUBLISHER_FILTERS[@]}" \
        --filter "- *.zip" --filter "- *.xml" --filter "- *.sig" --filter "+ *"
    after_step archives
}

upload_documents() {
    say "phase 2: tables of contents, patch manifests and their signatures (Cache-Control: $DOCUMENT_CACHE)"
    upload_step "$TREE" "$DOCUMENT_CACHE" application/xml "${PUBLISHER_FILTERS[@]}" \
        --filter "- /manifest.xml" --filter "+ *.xml" --filter "- *"
    upload_step "$TREE" "$DOCUMENT_CACHE" text/plain "${PUBLISHER_FILTERS[@]}" \
        --filter "- /manifest.xml.sig" --filter "+ *.sig" --filter "- *"
    after_step documents
}

upload_manifest() {
    say "phase 3: manifest.xml.sig, then manifest.xml (Cache-Control: $MANIFEST_CACHE)"
    if [ -f "$SNAPSHOT/manifest.xml.sig" ]; then
        upload_step "$SNAPSHOT" "$MANIFEST_CACHE" text/plain --filter "+ /manifest.xml.sig" --filter "- *"
        after_step manifest-signature
    fi
    upload_step "$SNAPSHOT" "$MANIFEST_CACHE" application/xml --filter "+ /manifest.xml" --filter "- *"
}

main() {
    parse_command_line "$@"
    check_input
    configure_rclone
    SNAPSHOT="$(mktemp -d)"
    trap 'rm -rf "$SNAPSHOT"' EXIT
    snapshot_manifest
    local where="s3://$DESTINATION${ENDPOINT:+ at $ENDPOINT}"
    if [ "$DRY_RUN" -eq 1 ]; then
        say "plan for $TREE -> $where (dry run: the store is not contacted)"
    else
        say "uploading $TREE -> $where"
    fi
    upload_archives
    upload_documents
    upload_manifest
    [ "$DRY_RUN" -eq 1 ] || say "done: $where offers the release of $TREE"
}

main "$@"
