#!/usr/bin/env bash
# Starts a sound server of our own for the tests and benchmarks that play
# through one: a PulseAudio daemon (or, with --pipewire, PipeWire with its
# PulseAudio service and WirePlumber) whose default sink is a null sink
# named "vorelle", so that what the program plays can be recorded from the
# sink's monitor. Works as root with no sound card (CI) and as a user at a
# desk, beside the desktop's own server, which it leaves alone.
#
#   scripts/start-pulse.sh [--pipewire] [FOLDER]   start, unless already up
#   scripts/start-pulse.sh --stop [FOLDER]         stop it
#
# FOLDER (default build/sound-server) holds the server's socket, state and
# log. On success the script prints the line PULSE_SERVER=unix:FOLDER/native
# (for the clients) and ends with 0; otherwise it says why and ends with 1.
set -u

say() { echo "start-pulse: $*" >&2; }

kind=pulseaudio
action=start
while [ $# -gt 0 ]; do
  case "$1" in
    --pipewire) kind=pipewire; shift ;;
    --stop) action=stop; shift ;;
    *) break ;;
  esac
done
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build/sound-server}"
mkdir -p "$dir" || { say "cannot create $dir"; exit 1; }
dir="$(cd "$dir" && pwd)"
socket="$dir/native"
server="unix:$socket"
if [ "${#socket}" -gt 100 ]; then
  say "the socket path $socket is too long for a Unix socket"
  exit 1
fi

up() { PULSE_SERVER="$server" timeout 5 pactl info >/dev/null 2>&1; }

stop_all() {
  for f in "$dir"/*.pid; do
    [ -f "$f" ] || continue
    pid="$(cat "$f")"
    if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then
      for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$f"
  done
  rm -f "$socket"
}

if [ "$action" = stop ]; then
  stop_all
  exit 0
fi

if up; then
  echo "PULSE_SERVER=$server"
  exit 0
fi
stop_all  # whatever was left of a server that no longer answers

if ! command -v pactl >/dev/null 2>&1; then
  say "pactl is not installed (package pulseaudio-utils)"
  exit 1
fi

start_pulseaudio() {
  command -v pulseaudio >/dev/null 2>&1 || { say "pulseaudio is not installed"; return 1; }
  # Our own configuration (-n: not the system's default.pa): the null sink
  # and the native protocol on our socket, open to local clients without a
  # cookie. As root the daemon warns that it is meant for users; run per
  # user like this it works with no session and no sound card.
  cat > "$dir/default.pa" <<PA
load-module module-null-sink sink_name=vorelle sink_properties=device.description=Vorelle
load-module module-native-protocol-unix auth-anonymous=1 socket=$socket
set-default-sink vorelle
PA
  mkdir -p "$dir/runtime" "$dir/state"
  PULSE_RUNTIME_PATH="$dir/runtime" PULSE_STATE_PATH="$dir/state" \
    pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit=yes --disallow-module-loading=no \
      --system=no -n -F "$dir/default.pa" --use-pid-file=yes \
      --log-target="file:$dir/pulseaudio.log" || { say "pulseaudio did not start (see $dir/pulseaudio.log)"; return 1; }
  cp "$dir/runtime/pid" "$dir/pulseaudio.pid" 2>/dev/null || true
}

start_pipewire() {
  for p in pipewire pipewire-pulse wireplumber; do
    command -v "$p" >/dev/null 2>&1 || { say "$p is not installed"; return 1; }
  done
  # PipeWire finds its sockets under XDG_RUNTIME_DIR; WirePlumber, which
  # links the streams to the sinks, wants a session bus as well.
  export XDG_RUNTIME_DIR="$dir/runtime"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  export PIPEWIRE_RUNTIME_DIR="$XDG_RUNTIME_DIR"
  if command -v dbus-daemon >/dev/null 2>&1; then
    bus="$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --address="unix:path=$dir/bus")" || bus=""
    if [ -n "$bus" ]; then
      export DBUS_SESSION_BUS_ADDRESS="$(echo "$bus" | sed -n 1p)"
      echo "$bus" | sed -n 2p > "$dir/dbus.pid"
    fi
  fi
  mkdir -p "$dir/pipewire-pulse.conf.d"
  cat > "$dir/pipewire-pulse.conf" <<PW
context.modules = [
  { name = libpipewire-module-rt args = { nice.level = -11 } flags = [ ifexists nofail ] }
  { name = libpipewire-module-protocol-native }
  { name = libpipewire-module-client-node }
  { name = libpipewire-module-adapter }
  { name = libpipewire-module-metadata }
  { name = libpipewire-module-protocol-pulse
    args = { server.address = [ "unix:$socket" ] pulse.min.req = 128/44100 pulse.min.quantum = 128/44100 } }
]
PW
  (setsid pipewire > "$dir/pipewire.log" 2>&1 & echo $! > "$dir/pipewire.pid")
  for _ in $(seq 1 50); do [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break; sleep 0.1; done
  (setsid wireplumber > "$dir/wireplumber.log" 2>&1 & echo $! > "$dir/wireplumber.pid")
  (setsid pipewire -c "$dir/pipewire-pulse.conf" > "$dir/pipewire-pulse.log" 2>&1 & echo $! > "$dir/pipewire-pulse.pid")
}

case "$kind" in
  pulseaudio) start_pulseaudio || exit 1 ;;
  pipewire) start_pipewire || exit 1 ;;
esac

# The daemon returns before it accepts clients; give it a bounded while.
for _ in $(seq 1 50); do
  up && break
  sleep 0.2
done
if ! up; then
  say "the $kind server does not answer on $socket (logs in $dir)"
  stop_all
  exit 1
fi
if [ "$kind" = pipewire ]; then
  if ! PULSE_SERVER="$server" pactl list short sinks | grep -q vorelle; then
    PULSE_SERVER="$server" pactl load-module module-null-sink sink_name=vorelle \
      sink_properties=device.description=Vorelle >/dev/null || { say "cannot add the null sink"; stop_all; exit 1; }
  fi
  PULSE_SERVER="$server" pactl set-default-sink vorelle || { say "cannot make the null sink the default"; stop_all; exit 1; }
fi
echo "PULSE_SERVER=$server"
exit 0
