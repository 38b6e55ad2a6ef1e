#!/usr/bin/env bash
# Builds the demo release of the "local" environment into BUILD/demo:
#   versions/1.0.0.0, versions/1.1.0.0  two versions of a small game (a few hundred files, tens of MB)
#   www/autoupdate/                     the update tree, published with varden-publish
#   www/launcher_newsbox/news.html      the news page; www/status.txt the region's status file
# and resets the game folder BUILD/local to version 1.0.0.0, so the launcher shows a patch update.
# Usage: demo/prepare.sh BUILD_FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?build folder}" && pwd)"
demo="$build/demo"
versions="$demo/versions"

# Deterministic content from a fixed-key stream cipher, so the release is the same on every run and
# publishing again reuses the tree.
bytes() { # bytes SEED COUNT
    (set +o pipefail; openssl enc -aes-128-ctr -nosalt -pass "pass:varden-demo-$1" -pbkdf2 -in /dev/zero 2>/dev/null |
        head -c "$2")
}

make_version() { # make_version FOLDER MINOR
    local folder="$1" minor="$2"
    [ -f "$folder.complete" ] && return
    rm -rf "$folder"
    mkdir -p "$folder/Varden-Online_Data/Maps" "$folder/Varden-Online_Data/Sounds" "$folder/Varden-Online_Data/Textures"
    cp "$here/Varden-Online.exe" "$folder/Varden-Online.exe"
    for i in $(seq -w 1 120); do
        # Textures change in 1.1 for every fifth file: those get delta patches.
        if [ "$minor" = 1 ] && [ $((10#$i % 5)) = 0 ]; then
            { bytes "texture-$i" 150000; bytes "texture-$i-new" 4000; } > "$folder/Varden-Online_Data/Textures/tex_$i.bin"
        else
            bytes "texture-$i" 150000 > "$folder/Varden-Online_Data/Textures/tex_$i.bin"
        fi
    done
    for i in $(seq -w 1 150); do
        bytes "sound-$i" 60000 > "$folder/Varden-Online_Data/Sounds/sound_$i.bin"
    done
    for i in $(seq -w 1 40); do
        printf 'map %s\nrevision %s\n' "$i" "$minor" > "$folder/Varden-Online_Data/Maps/map_$i.txt"
        bytes "map-$i" 20000 | base64 >> "$folder/Varden-Online_Data/Maps/map_$i.txt"
    done
    if [ "$minor" = 1 ]; then
        mkdir -p "$folder/Varden-Online_Data/AshfallReach"
        for i in $(seq -w 1 30); do
            bytes "ashfall-$i" 100000 > "$folder/Varden-Online_Data/AshfallReach/zone_$i.bin"
        done
    fi
    touch "$folder.complete"
}

make_version "$versions/1.0.0.0" 0
make_version "$versions/1.1.0.0" 1

mkdir -p "$demo/www/launcher_newsbox" "$demo/www/launcher"
# The launcher's installer is published too, at the version the build carries, so no launcher update is due.
launcher_version="$(sed -e 's/^installer-win32-full-//' "$build/bin/version.txt")"
printf '#!/bin/sh\necho "Varden Online Launcher setup $*"\n' > "$demo/VardenLauncherSetup.exe"
"$build/bin/varden-publish" --out "$demo/www/autoupdate" \
    --installer "$demo/VardenLauncherSetup.exe" --installer-version "$launcher_version" \
    1.0.0.0="$versions/1.0.0.0" 1.1.0.0="$versions/1.1.0.0" >"$demo/publish.log"
tail -n 4 "$demo/publish.log"
cp "$here/site/news.html" "$demo/www/launcher_newsbox/news.html"
cp "$here/site/news.html" "$demo/www/launcher/EN"
cp "$here/site/status.txt" "$demo/www/status.txt"

# The installed game: version 1.0.0.0, as the launcher would have left it.
game="$build/local"
rm -rf "$game"
mkdir -p "$game"
(cd "$versions/1.0.0.0" && tar cf - .) | (cd "$game" && tar xf -)
printf 'vardenonline-win32-full-1.0.0.0' > "$game/version.txt"
echo "demo: release in $demo/www, game 1.0.0.0 installed in $game"
