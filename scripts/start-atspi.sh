#!/usr/bin/env bash
# Runs a command on a session bus of its own with the desktop's
# accessibility bus (AT-SPI) started on it, as a desktop session provides
# them, so that the command can read programs the way a screen reader does:
#
#   scripts/start-atspi.sh COMMAND [ARGS...]
#
# Programs started by the command expose themselves on the bus
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). Where the buses cannot be started,
# the command still runs, with VORELLE_ATSPI_UNAVAILABLE saying why, so a
# test can skip with that reason (or fail where it must run, as in CI).
set -u

say() { echo "start-atspi: $*" >&2; }
launcher=/usr/libexec/at-spi-bus-launcher

run_without() {
  say "$1"
  VORELLE_ATSPI_UNAVAILABLE="$1" exec "${@:2}"
}

[ $# -gt 0 ] || { say "usage: $0 COMMAND [ARGS...]"; exit 2; }

if [ "${1:-}" != "--on-session-bus" ]; then
  command -v dbus-run-session >/dev/null 2>&1 || run_without "dbus-run-session is not installed (package dbus)" "$@"
  [ -x "$launcher" ] || run_without "$launcher is missing (package at-spi2-core)" "$@"
  exec dbus-run-session -- "$0" --on-session-bus "$@"
fi
shift

# A runtime folder of its own, so that runs side by side never share the
# accessibility bus's socket.
runtime=$(mktemp -d) || { say "cannot make a runtime folder"; exit 1; }
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q "boolean true"
}

"$launcher" --launch-immediately &
launcher_pid=$!
up=""
for _ in $(seq 1 100); do
  if has_owner org.a11y.Bus; then
    up=1
    break
  fi
  kill -0 "$launcher_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$up" ]; then
  kill "$launcher_pid" 2>/dev/null
  wait "$launcher_pid" 2>/dev/null
  rm -rf "$runtime"
  run_without "the accessibility bus did not come up" "$@"
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Under the leak checker, the suppressions for programs on this bus.
case "${LSAN_OPTIONS:-}" in
  *lsan.supp*) export LSAN_OPTIONS="${LSAN_OPTIONS//lsan.supp/lsan-atspi.supp}" ;;
esac
"$@"
status=$?
kill "$launcher_pid" 2>/dev/null
wait "$launcher_pid" 2>/dev/null
rm -rf "$runtime"
exit "$status"
