#!/usr/bin/env bash
# Runs a command with a desktop keyring of its own, as a desktop session
# provides one: a private session bus, and gnome-keyring-daemon serving the
# Secret Service on it, its login keyring made and unlocked with a test
# password, all in a temporary HOME that is removed afterwards.
#
#   scripts/start-keyring.sh COMMAND [ARGS...]
#
# Where the keyring cannot be started, the command still runs, with
# VORELLE_KEYRING_UNAVAILABLE saying why, so a test can skip with that reason
# (or fail where it must run, as in CI); where it runs, VORELLE_KEYRING is set.
set -u

say() { echo "start-keyring: $*" >&2; }
daemon=/usr/bin/gnome-keyring-daemon

run_without() {
  say "$1"
  VORELLE_KEYRING_UNAVAILABLE="$1" exec "${@:2}"
}

[ $# -gt 0 ] || { say "usage: $0 COMMAND [ARGS...]"; exit 2; }

if [ "${1:-}" != "--on-session-bus" ]; then
  command -v dbus-run-session >/dev/null 2>&1 || run_without "dbus-run-session is not installed (package dbus)" "$@"
  [ -x "$daemon" ] || run_without "$daemon is missing (package gnome-keyring)" "$@"
  home=$(mktemp -d) || run_without "cannot make a temporary home" "$@"
  chmod 700 "$home"
  mkdir -m 700 "$home/run" || run_without "cannot make a runtime folder" "$@"
  HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" \
    dbus-run-session -- "$0" --on-session-bus "$@"
  status=$?
  rm -rf "$home"
  exit "$status"
fi
shift
mkdir -p "$XDG_DATA_HOME" || { say "cannot make $XDG_DATA_HOME"; exit 1; }

has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q "boolean true"
}

# The daemon reads the login keyring's password on its standard input,
# makes the keyring with it when there is none, and unlocks it.
printf '%s' "vorelle-test-keyring" | "$daemon" --foreground --unlock --components=secrets >/dev/null 2>"$HOME/keyring.log" &
daemon_pid=$!
up=""
for _ in $(seq 1 100); do
  if has_owner org.freedesktop.secrets; then
    up=1
    break
  fi
  kill -0 "$daemon_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$up" ]; then
  reason="gnome-keyring-daemon did not come up on the session bus: $(tail -n 3 "$HOME/keyring.log" 2>/dev/null)"
  kill "$daemon_pid" 2>/dev/null
  wait "$daemon_pid" 2>/dev/null
  run_without "$reason" "$@"
fi

VORELLE_KEYRING=gnome-keyring-daemon "$@"
status=$?
kill "$daemon_pid" 2>/dev/null
wait "$daemon_pid" 2>/dev/null
exit "$status"
