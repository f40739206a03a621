#!/bin/sh
# Runs a test program in a private D-Bus session that starts no services on demand, with a fresh
# unlocked keyring in a temporary home, so that tests never reach a user's own keyring.
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${SHOTMARK_KEYRING_SESSION:-}" ]; then
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    mkdir -p "$home/data" "$home/run"
    chmod 700 "$home/run"
    SHOTMARK_KEYRING_SESSION=1 HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
        dbus-run-session --config-file="$here/private-session-bus.conf" -- "$here/run-in-keyring-session.sh" "$@"
    exit $?
fi
# A daemon in the foreground of this script, so that it ends with the test; it may own its bus
# name only a while after it started.
printf 'test' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
daemon=$!
if gdbus wait --session --timeout 10 org.freedesktop.secrets >/dev/null 2>&1; then
    export SHOTMARK_PRIVATE_KEYRING=1
fi
"$@"
status=$?
kill "$daemon" 2>/dev/null
wait "$daemon" 2>/dev/null
exit $status
