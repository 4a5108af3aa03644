#!/usr/bin/env bash
# Runs atspi_test.py in a desktop session of its own, as a screen reader user has it: a private
# D-Bus session bus, the accessibility bus on it with the screen reader's status set (the way
# Orca turns accessibility on; Qt's environment switch stays off), and either an X server (Xvfb)
# or a Wayland compositor (Weston, headless) with Qt's Wayland plugin. With `orca` it runs
# orca_test.py instead, on an X server with a window manager (openbox) and Orca itself, speech
# forced on, no sound device, what it says written to its debug file, in a process namespace of
# its own.
#
#   ZELTROP_WINDOW_TOOL=FORM1-CENTRES atspi_session.sh x11|wayland|orca ZELTROP_BINARY PICTURES_FOLDER [unittest arguments]
#
# (the tests read what the window should say from form1-centres --json: tests/e2e/window_said.py)
#
# Every wait is bounded, and every process started here is ended on the way out, failed or not.
set -euo pipefail

platform=$1 binary=$2 pictures=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/common.sh
source "$here/../../tools/common.sh"
work=$(mktemp -d)
pids=()

cleanup() {
    local status=$?
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if ((status != 0)); then
        for log in "$work"/*.log; do
            [[ -s $log ]] && { echo "--- $(basename "$log")"; tail -n 30 "$log"; }
        done
        # The whole of each log stays beside the test's build, for the failure to be read after.
        kept=$PWD/failed-session-$(date +%Y%m%d-%H%M%S)-$$
        mkdir -p "$kept" && cp "$work"/*.log "$kept"/ 2>/dev/null && echo "--- the logs whole: $kept"
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Nothing of the caller's desktop leaks in, and accessibility is not forced on by Qt's switch.
unset DISPLAY WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY \
    NO_AT_BRIDGE QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS XAUTHORITY
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The locales a desktop session in each shipped language sets, installed for the session whatever
# the machine has: a locale that is not installed leaves a program's words in English.
mapfile -t session_locales < <(zeltrop_languages | python3 -c \
    'import locale, sys; print("\n".join(locale.normalize(l.strip()).split(".")[0] + ".UTF-8" for l in sys.stdin))')
generate_locales "$work/locales" "${session_locales[@]}"
export LOCPATH=$work/locales

dbus-daemon --session --nofork --nosyslog --address="unix:path=$work/bus" --print-address=1 \
    >"$work/bus.address" 2>"$work/dbus.log" &
pids+=($!)
wait_until 10 test -s "$work/bus.address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus, and the switch a screen reader sets when it starts.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
# Asking before it has taken its name would have the bus start a second one.
launched() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
wait_until 10 launched
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null

# Whether unshare has started the first process of its namespace, or ended (when it could not).
# (The children file has no size to test, and holds "PID " with no line end.)
started_or_gone() { [[ -n $(cat "/proc/$1/task/$1/children" 2>/dev/null) ]] || ! kill -0 "$1"; }

test=atspi_test.py
case $platform in
x11)
    start_xvfb "$work/xvfb.log"
    pids+=("$xvfb_pid")
    ;;
orca)
    start_xvfb "$work/xvfb.log"
    pids+=("$xvfb_pid")
    # A window manager activates each new window, as a desktop does; Orca follows the active one.
    # Its log tells why it gave a window the focus or not.
    openbox --sm-disable --debug-focus >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_until 10 xprop -root _NET_SUPPORTING_WM_CHECK
    # Orca's settings, and anything else it keeps, stay in the session's folder.
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
        XDG_CACHE_HOME=$work/home/.cache
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    export ORCA_LOG=$work/orca-debug.log ORCA_OUTPUT=$work/orca.log
    : >"$ORCA_LOG"
    # Orca starts in a process namespace of its own, where it sees no other process of the machine:
    # it refuses to start while another Orca of the same user runs (the user's own screen reader,
    # or another run of this test), and it must never end or replace that one. Root makes the
    # namespace itself; any other user makes it inside a user namespace of its own that maps the
    # user to itself, so Orca runs as the user, as the session's buses expect. The namespace's
    # processes end with Orca, its first, and Orca with unshare.
    isolated=(unshare --pid --fork --mount-proc --kill-child)
    ((EUID == 0)) || isolated=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
    "${isolated[@]}" "$here/orca_logged.py" --enable speech --user-prefs "$work/orca-prefs" \
        --debug-file "$ORCA_LOG" >"$ORCA_OUTPUT" 2>&1 &
    namespace=$!
    pids+=("$namespace")
    wait_until 10 started_or_gone "$namespace" || true
    ORCA_PID=$(cat "/proc/$namespace/task/$namespace/children" 2>/dev/null) || true
    if [[ -z ${ORCA_PID// /} ]]; then
        echo "Orca could not be started in a process namespace of its own:" >&2
        cat "$ORCA_OUTPUT" >&2
        ((EUID == 0)) || echo "(a user other than root needs the kernel to allow user namespaces:" \
            "sysctl kernel.unprivileged_userns_clone, user.max_user_namespaces)" >&2
        exit 1
    fi
    ORCA_PID=${ORCA_PID// /}
    # Ended by its own pid (as the first of its namespace it takes only the signals it handles,
    # and unshare passes none on).
    pids+=("$ORCA_PID")
    export ORCA_PID
    test=orca_test.py
    ;;
wayland)
    # A desktop shell (its panel is a client of the compositor and ends with it), no input method.
    # Its log holds the protocol requests it receives, so a test reads what the compositor got.
    printf '[core]\nidle-time=0\n[input-method]\npath=\n' >"$work/weston.ini"
    weston --backend=headless-backend.so --shell=desktop-shell.so --config="$work/weston.ini" \
        --socket=zeltrop-test --logger-scopes=log,proto --log="$work/compositor.log" >"$work/weston.log" 2>&1 &
    pids+=($!)
    wait_until 10 test -S "$XDG_RUNTIME_DIR/zeltrop-test"
    export WAYLAND_DISPLAY=zeltrop-test QT_QPA_PLATFORM=wayland ZELTROP_COMPOSITOR_LOG=$work/compositor.log
    # Under the sanitizers, full stacks: what Mesa's EGL driver keeps is told apart from ours
    # only through the EGL library that loaded it (tests/sanitizers/lsan.supp).
    [[ -n ${LSAN_OPTIONS:-} ]] && export LSAN_OPTIONS=$LSAN_OPTIONS:fast_unwind_on_malloc=0
    ;;
*)
    echo "usage: $0 x11|wayland|orca ZELTROP_BINARY PICTURES_FOLDER" >&2
    exit 2
    ;;
esac

export ZELTROP_BINARY=$binary ZELTROP_PICTURES=$pictures ZELTROP_PLATFORM=$platform
# Debian's python3, which has the AT-SPI bindings (python3-pyatspi).
timeout --kill-after=10 300 /usr/bin/python3 "$here/$test" "$@" &
pids+=($!)
wait "${pids[-1]}"
