#!/bin/sh
# Starts and stops what the Windows tests run on: the build folder's Wine prefix (made once),
# a private X server and a Wine server for the whole run.
# Usage: wine-session.sh start|stop STATE-FOLDER
set -eu
action=$1
mkdir -p "$2"
state=$(cd "$2" && pwd)
. "$(dirname "$0")/wine-environment.sh"

make_prefix() {
    "$wine_bin/wine64" wineboot -i >"$state/wineboot.log" 2>&1
    # The window's font, 宋体 (SimSun), is drawn with the installed AR PL UMing CN.
    for font in 宋体 SimSun; do
        "$wine_bin/wine64" reg add 'HKCU\Software\Wine\Fonts\Replacements' \
            /v "$font" /t REG_SZ /d 'AR PL UMing CN' /f >>"$state/wineboot.log" 2>&1
    done
    # No window manager runs on the private X server: windows are left unmanaged, or Wine
    # waits two seconds for one each time a window is hidden.
    "$wine_bin/wine64" reg add 'HKCU\Software\Wine\X11 Driver' \
        /v Managed /t REG_SZ /d N /f >>"$state/wineboot.log" 2>&1
    "$wine_bin/wineserver" -w
    touch "$state/prefix-ready"
}

stop_session() {
    "$wine_bin/wineserver" -k 2>/dev/null || true
    if [ -s "$state/xvfb.pid" ]; then
        kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    fi
    rm -f "$state/xvfb.pid" "$state/display"
}

start_display() {
    # The server picks a free display number and writes it to descriptor 3. Its output goes
    # to a file, so that no pipe of the test runner stays open behind it.
    rm -f "$state/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$state/display.new" \
        >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    tries=0
    until [ -s "$state/display.new" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then
            echo "the private X server did not start; see $state/xvfb.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    mv "$state/display.new" "$state/display"
    export DISPLAY=":$(cat "$state/display")"
}

case "$action" in
    start)
        stop_session  # what a run that was cut short left behind
        # The locale lets "reg add" read the Chinese font name from its command line.
        export LC_ALL=C.UTF-8
        [ -f "$state/prefix-ready" ] || make_prefix
        start_display
        # One persistent server for all tests, stopped by "stop".
        "$wine_bin/wineserver" -p </dev/null >/dev/null 2>&1
        # Wine's own background processes (services, the desktop window) start with the first
        # Windows program and outlive it. Started here, they hold no test's output pipe open,
        # which would keep the test runner waiting after the test has ended.
        "$wine_bin/wine64" wineboot </dev/null >/dev/null 2>&1
        ;;
    stop)
        stop_session
        ;;
    *)
        echo "usage: $0 start|stop STATE-FOLDER" >&2
        exit 2
        ;;
esac
