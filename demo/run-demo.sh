#!/usr/bin/env bash
# Serves the demo release of the "local" environment with nginx on 127.0.0.1:80 and starts the launcher
# against it. On a desktop the window opens there; without one the launcher runs under Xvfb, screenshots
# of each stage are saved, PLAY is clicked and the folder of the screenshots is named at the end. Then,
# in both cases, the window is photographed in every language at the scale factors 1 and 1.5 on an X
# server of its own (demo/language-shots.sh). nginx stops at the end.
# Usage: demo/run-demo.sh BUILD_FOLDER [launcher arguments...]
set -euo pipefail
build="$(cd "${1:?build folder}" && pwd)"
shift
demo="$build/demo"
nginx_dir="$demo/nginx"
home="$demo/home"
log="$home/data/Quillmark/Varden Online Launcher/launcher.log"
shots="$demo/screenshots"

# --- nginx on the local environment's address -----------------------------------------------------------
rm -rf "$nginx_dir" && mkdir -p "$nginx_dir/tmp"
user_line=""
[ "$(id -u)" -eq 0 ] && user_line="user root;"
cat >"$nginx_dir/nginx.conf" <<CONF
daemon off; pid nginx.pid; error_log stderr notice; $user_line
events { worker_connections 1024; }
http { access_log off; client_body_temp_path tmp/body; proxy_temp_path tmp/proxy; fastcgi_temp_path tmp/fastcgi;
       uwsgi_temp_path tmp/uwsgi; scgi_temp_path tmp/scgi; default_type application/octet-stream;
       types { text/html html; text/plain txt; application/xml xml; }
       server { listen 127.0.0.1:80; root $demo/www;
                location = /launcher/EN { default_type text/html; }
                # A modest speed per connection, so the player can watch the update progress.
                location /autoupdate/perfileupdate/ { limit_rate 96k; }
                # The login server's status probe of the local region.
                location = / { default_type application/json; return 200 '{"status":"online"}'; } } }
CONF
nginx -p "$nginx_dir" -c nginx.conf -e stderr 2>"$nginx_dir/error.log" &
nginx_pid=$!
xvfb_pid=""
cleanup() {
    kill -QUIT "$nginx_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do
    curl -s -o /dev/null http://127.0.0.1/status.txt && break
    sleep 0.1
done
if ! curl -s -o /dev/null http://127.0.0.1/status.txt; then
    echo "demo: nginx could not serve 127.0.0.1:80:" >&2
    cat "$nginx_dir/error.log" >&2
    exit 1
fi

# --- the launcher, with its own preferences and log below the demo folder --------------------------------
rm -rf "$home" && mkdir -p "$home/data" "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime"
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
# DEVMODE lists the local environment in the server selector.
launcher=("$build/bin/VardenLauncher" SERVER_local DEVMODE "$@")

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    "${launcher[@]}" || true
    echo "demo: the launcher's log is $log"
    "$(dirname "$0")/language-shots.sh" "$build"
    exit 0
fi

# --- headless: Xvfb, screenshots of each stage, PLAY clicked ----------------------------------------------
display_file="$demo/xvfb.display"
Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp 4>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$display_file")"
rm -rf "$shots" && mkdir -p "$shots"
echo "demo: no desktop found, running the launcher on Xvfb $DISPLAY"

"${launcher[@]}" &
launcher_pid=$!
shot() { import -display "$DISPLAY" -window root "$shots/$1.png" 2>/dev/null && echo "demo: screenshot $1"; }
wait_for_log() { # wait_for_log PATTERN SECONDS
    for _ in $(seq $(($2 * 10))); do
        grep -q "$1" "$log" 2>/dev/null && return 0
        kill -0 "$launcher_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

wait_for_log "Checking game data\|Start Update of these files\|Action button mode" 30 && sleep 2 && shot 1-news-and-check
wait_for_log "Start Update of these files" 60 && sleep 0.7 && shot 2-updating
if wait_for_log "Action button mode:  \"Play\"\|Action button mode:  Play" 180; then
    sleep 2
    shot 3-play
    # The action button sits at the bottom right of the centred 1024 x 607 window.
    xdotool mousemove 1060 640 click 1 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$launcher_pid" 2>/dev/null || break; sleep 0.1; done
fi
kill "$launcher_pid" 2>/dev/null || true
wait "$launcher_pid" 2>/dev/null || true
echo "demo: game start recorded in $build/local/game-start-arguments.txt:"
cat "$build/local/game-start-arguments.txt" 2>/dev/null || echo "  (the game was not started)"
echo "demo: the launcher's log is $log"
"$(dirname "$0")/language-shots.sh" "$build"
echo "demo: screenshots are in $shots"
