#!/usr/bin/env bash
# Screenshots of the launcher window in each of its fifteen languages at the scale factors 1 and 1.5 of a
# 1280 x 800 screen, on an X server of their own (Xvfb), against the demo release that demo/run-demo.sh
# serves on 127.0.0.1:80 (it calls this script while nginx runs). Updates stay off (-n), so the demo's game
# folder is left as it is. The pictures go to BUILD/demo/screenshots/languages/<code>-<scale>x.png.
# Usage: demo/language-shots.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "${1:?build folder}" && pwd)"
demo="$build/demo"
out="$demo/screenshots/languages"
work="$demo/language-shots"
codes=(EN-US DE-DE FR-FR RU-RU PL-PL ES-ES PT-BR ZH-CN KO-KR IT-IT JA-JP ZH-TW ID-ID TR-TR AR-SA)

rm -rf "$out" "$work" && mkdir -p "$out" "$work"
display_file="$work/xvfb.display"
Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp 4>"$display_file" 2>/dev/null &
xvfb_pid=$!
launcher_pid=""
cleanup() {
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
display=":$(cat "$display_file")"

shoot() { # shoot GAME_CODE SCALE: answers whether the screenshot was taken
    local code="$1" scale="$2" home="$work/home-$1-$2" window=""
    rm -rf "$home"
    mkdir -p "$home/config/Quillmark" "$home/data" "$home/runtime" "$home/tmp"
    chmod 700 "$home/runtime"
    # The launcher's language wins over the game's while "writetime" lies ahead.
    printf '[General]\nlanguage=%s\nwritetime=2100-01-01T00:00:00\nserver=local\ndevmode=true\n' "$code" \
        >"$home/config/Quillmark/Varden Online Launcher.conf"
    DISPLAY="$display" QT_SCALE_FACTOR="$scale" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" QTWEBENGINE_DISABLE_SANDBOX=1 \
        "$build/bin/VardenLauncher" SERVER_local -n >"$home/output.txt" 2>&1 &
    launcher_pid=$!
    # The window shows once the news page has loaded; the splash screen is narrower than 900 screen pixels.
    for _ in $(seq 150); do
        kill -0 "$launcher_pid" 2>/dev/null || break
        for id in $(DISPLAY="$display" xdotool search --onlyvisible --pid "$launcher_pid" 2>/dev/null); do
            # A window may go while it is looked at (the splash screen closing).
            width="$(DISPLAY="$display" xdotool getwindowgeometry --shell "$id" 2>/dev/null | sed -n 's/^WIDTH=//p')" ||
                width=0
            [ "${width:-0}" -gt 900 ] && window="$id"
        done
        [ -n "$window" ] && break
        sleep 0.1
    done
    local taken=1
    if [ -n "$window" ]; then
        sleep 1.5 # the page paints a moment after it loaded
        import -display "$display" -window "$window" "$out/$code-${scale}x.png" 2>/dev/null && taken=0
    fi
    kill "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
    launcher_pid=""
    return $taken
}

for scale in 1 1.5; do
    for code in "${codes[@]}"; do
        # Now and then a start does not reach the X server at all: it gets two more chances.
        for attempt in 1 2 3; do
            if shoot "$code" "$scale"; then
                echo "demo: screenshot languages/$code-${scale}x.png"
                break
            fi
            if [ "$attempt" -eq 3 ]; then
                echo "demo: the launcher window in $code at ${scale}x did not show; its last output:" >&2
                tail -n 5 "$work/home-$code-$scale/output.txt" >&2 || true
            fi
        done
    done
done
rm -rf "$work"
echo "demo: language screenshots are in $out"
