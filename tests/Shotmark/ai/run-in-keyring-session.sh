#!/bin/sh
# Runs a test program inside the private D-Bus session of dbus-run-session, with a fresh unlocked
# keyring in a temporary home, so that tests of the Secret Service never touch a user's keyring.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
if printf 'test' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; then
    export SHOTMARK_PRIVATE_KEYRING=1
fi
"$@"
