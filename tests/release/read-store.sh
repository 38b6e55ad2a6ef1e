#!/usr/bin/env bash
# Reads an update tree over HTTP the way the launcher does and checks that everything the served
# manifest leads to is there: usage: read-store.sh BASE_URL (ending in /).
# Fetches manifest.xml, every file it names (tables of contents, patch manifests, the installer), every
# archive a table of contents lists and every patch a patch manifest lists; when the manifest has a .sig,
# every document it leads to must have one too. Prints the game version offered ("none" when there is no
# manifest yet) and exits 0, or names what is missing and exits 1.
set -euo pipefail

base="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Prints the values of attribute $1 in the XML file $2 (the publisher writes one element a line).
attribute() {
    grep -o " $1=\"[^\"]*\"" "$2" | sed "s/^ $1=\"//; s/\"\$//" || true
}

fetch() {
    local status
    status="$(curl -s -o "$2" -w '%{http_code}' "$base$1")"
    [ "$status" = 200 ] || { echo "missing (HTTP $status): $1 (manifest offers $version)"; exit 1; }
}

# Checks with one curl that every tree path listed in the file $1 answers 200.
all_present() {
    [ -s "$1" ] || return 0
    sed "s|.*|url = \"$base&\"\noutput = /dev/null|" "$1" >"$work/curl.cfg"
    curl -s -K "$work/curl.cfg" -w '%{http_code} %{url_effective}\n' >"$work/answers"
    if grep -v '^200 ' "$work/answers" >"$work/missing"; then
        echo "missing (manifest offers $version): $(head -n 3 "$work/missing" | tr '\n' ' ')"
        exit 1
    fi
}

version="none"
status="$(curl -s -o "$work/manifest.xml" -w '%{http_code}' "${base}manifest.xml")"
if [ "$status" = 404 ]; then
    echo none
    exit 0
fi
[ "$status" = 200 ] || { echo "manifest.xml: HTTP $status"; exit 1; }
version="$(grep 'toc_' "$work/manifest.xml" | grep -o ' version="[^"]*"' | sed 's/.*="//; s/"//' || true)"
[ -n "$version" ] || { echo "unreadable manifest: $(tr -d '\n' <"$work/manifest.xml" | head -c 200)"; exit 1; }
signed=0
curl -sf -o /dev/null "${base}manifest.xml.sig" && signed=1

: >"$work/paths"
for named in $(attribute file "$work/manifest.xml"); do
    folder="${named%/*}/"
    case "$named" in
    */toc_*.xml)
        fetch "$named" "$work/document"
        attribute path "$work/document" | sed "s|^|$folder|" >>"$work/paths"
        ;;
    */manifest.xml)
        fetch "$named" "$work/document"
        attribute patchfile "$work/document" | sed "s|^|$folder|; s|\$|.zip|" >>"$work/paths"
        ;;
    *) echo "$named" >>"$work/paths" ;;
    esac
    case "$named" in *.xml) [ "$signed" -eq 0 ] || echo "$named.sig" >>"$work/paths" ;; esac
done
all_present "$work/paths"
echo "$version"
