#!/bin/bash
# Runs one test with private HOME/XDG/TMP folders so nothing touches a real
# user's files; optionally inside its own Xvfb and/or a private D-Bus session.
#   run-test.sh [--xvfb] [--screen-right] [--dbus] -- command args...
# --screen-right: the Xvfb's one monitor starts at x 1280 (JX_SCREEN_X says so).
set -u
xvfb=0 dbus=0 right=0
while [ $# -gt 0 ]; do
    case "$1" in
        --xvfb) xvfb=1 ;;
        --screen-right) xvfb=1 right=1 ;;
        --dbus) dbus=1 ;;
        --) shift; break ;;
        *) break ;;
    esac
    shift
done

sandbox=$(mktemp -d "${TMPDIR:-/tmp}/jxtest.XXXXXX")
cleanup() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$sandbox"
}
trap cleanup EXIT

export HOME="$sandbox/home"
export XDG_CONFIG_HOME="$sandbox/config"
export XDG_DATA_HOME="$sandbox/data"
export XDG_CACHE_HOME="$sandbox/cache"
export XDG_RUNTIME_DIR="$sandbox/runtime"
export TMPDIR="$sandbox/tmp"
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$TMPDIR"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
printf 'XDG_DOCUMENTS_DIR="$HOME/Documents"\n' > "$XDG_CONFIG_HOME/user-dirs.dirs"
# Never reach a real bus; a test that needs one asks for --dbus.
unset DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-qt.qpa.*=false}"

if [ "$xvfb" = 1 ]; then
    # -displayfd picks a free display itself, so parallel tests never race
    # for one the way xvfb-run -a can.
    exec 3>"$sandbox/display"
    size=1280x800x24
    [ "$right" = 1 ] && size=2560x800x24
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset >"$sandbox/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$sandbox/display" ] && break
        sleep 0.05
    done
    exec 3>&-
    if [ ! -s "$sandbox/display" ]; then
        echo "run-test: Xvfb did not start" >&2
        cat "$sandbox/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$(head -n1 "$sandbox/display")"
    if [ "$right" = 1 ]; then
        python3 "$(dirname "$0")/xvfb-screen-right.py" 1280 800 || exit 1
        export JX_SCREEN_X=1280
    fi
fi

if [ "$dbus" = 1 ]; then
    dbus-run-session -- "$@"
else
    "$@"
fi
