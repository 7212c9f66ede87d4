#!/usr/bin/env bash
# Runs a command beside a real screen reader: Orca on the session and
# accessibility buses of scripts/start-atspi.sh, speaking through a
# speech-dispatcher of our own with espeak-ng into the null sink of
# scripts/start-pulse.sh, with its debug log written to a file, so that a
# test can read what Orca said ("SPEECH OUTPUT" lines):
#
#   scripts/start-orca.sh COMMAND [ARGS...]
#
# Needs an X display (run it under xvfb-run). The command gets
# VORELLE_ORCA_LOG, the debug log's path (taken from the environment where
# it is set, so the log outlives the run). Orca has a settings folder and a
# home of its own, so it starts without its first-run setup and never reads
# or writes the user's settings. Where Orca cannot be started, the command
# still runs, with VORELLE_ORCA_UNAVAILABLE saying why, so a test can skip
# with that reason (or fail where it must run, as in CI).
#
# VORELLE_ORCA_VOICE_LANGUAGE (a language code: "de") gives Orca's voice and
# speech-dispatcher that language, as a student with a voice of their
# language has it; unset, both keep their defaults (English).
set -u

say() { echo "start-orca: $*" >&2; }
here="$(cd "$(dirname "$0")" && pwd)"

[ $# -gt 0 ] || { say "usage: $0 COMMAND [ARGS...]"; exit 2; }

if [ "${1:-}" != "--on-atspi" ]; then
  exec "$here/start-atspi.sh" "$0" --on-atspi "$@"
fi
shift

run_without() {
  say "$1"
  VORELLE_ORCA_UNAVAILABLE="$1" exec "${@:2}"
}

[ -z "${VORELLE_ATSPI_UNAVAILABLE:-}" ] || run_without "no accessibility bus: $VORELLE_ATSPI_UNAVAILABLE" "$@"
[ -n "${DISPLAY:-}" ] || run_without "no X display (run under xvfb-run)" "$@"
# Orca's own interpreter, whatever python3 comes first on the PATH.
orca_python=/usr/bin/python3
orca_main=/usr/bin/orca
[ -x "$orca_main" ] || run_without "orca is not installed (package orca)" "$@"
command -v speech-dispatcher >/dev/null 2>&1 ||
  run_without "speech-dispatcher is not installed (package speech-dispatcher)" "$@"
espeak_module=/usr/lib/speech-dispatcher-modules/sd_espeak-ng
[ -x "$espeak_module" ] ||
  run_without "the espeak-ng voice is not installed (package speech-dispatcher-espeak-ng)" "$@"

voice_language="${VORELLE_ORCA_VOICE_LANGUAGE:-}"
# Only a plain code: it goes into two configuration files.
if [ -n "$voice_language" ] && ! [[ "$voice_language" =~ ^[a-z]{2,3}$ ]]; then
  say "VORELLE_ORCA_VOICE_LANGUAGE must be a language code such as de, not $voice_language"
  exit 2
fi

dir=$(mktemp -d) || { say "cannot make a folder for Orca"; exit 1; }
chmod 700 "$dir"
log="${VORELLE_ORCA_LOG:-$dir/orca-debug.log}"
mkdir -p "$(dirname "$log")" && : > "$log" || { rm -rf "$dir"; run_without "cannot write Orca's log $log" "$@"; }

orca_pid=""
speechd_pid=""
pulse_dir="$dir/sound"
script_pid=""
# Ends a process of ours, by force where it does not end when asked.
stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 1 30); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
}
cleanup() {
  stop "$orca_pid"
  stop "$script_pid"
  [ -n "$script_pid" ] && wait "$script_pid" 2>/dev/null
  stop "$speechd_pid"
  [ -n "$speechd_pid" ] && wait "$speechd_pid" 2>/dev/null
  "$here/start-pulse.sh" --stop "$pulse_dir" >/dev/null 2>&1
  rm -rf "$dir"
}

trap 'cleanup; exit 143' TERM INT

# Speech into a null sink: Orca's log says what it spoke whether or not
# anyone hears it, but the voice runs end to end as at a desk.
audio=pulse
# (The daemon keeps the script's output open: read it from a file.)
if "$here/start-pulse.sh" "$pulse_dir" > "$dir/pulse.out" && pulse_line="$(grep -m1 '^PULSE_SERVER=' "$dir/pulse.out")"; then
  export "${pulse_line?}"
else
  say "no sound server; speech goes nowhere (Orca's log still records it)"
  audio=none
fi

# A speech-dispatcher of our own on a socket of its own, with espeak-ng,
# so that neither the system's configuration nor a running one is used.
mkdir -p "$dir/speechd/modules" "$dir/speechd-log"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$dir/speechd/modules/" 2>/dev/null || : > "$dir/speechd/modules/espeak-ng.conf"
cat > "$dir/speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$dir/speechd-log"
DefaultVolume 100
DefaultLanguage "${voice_language:-en}"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "$audio"
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
CONF
socket="$dir/speechd.sock"
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket --socket-path "$socket" \
  --config-dir "$dir/speechd" --log-dir "$dir/speechd-log" --pid-file "$dir/speechd.pid" \
  > "$dir/speechd-log/stdout.log" 2>&1 &
speechd_pid=$!
for _ in $(seq 1 50); do
  [ -S "$socket" ] && break
  kill -0 "$speechd_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$socket" ]; then
  tail -5 "$dir/speechd-log"/* >&2 2>/dev/null
  cleanup
  run_without "speech-dispatcher did not start" "$@"
fi
export SPEECHD_ADDRESS="unix_socket:$socket"

# Orca with settings of its own: no braille display to look for, and a home
# so that nothing of the user's is read or written. A voice language goes
# into the default voice, which Orca hands to speech-dispatcher with every
# utterance (left out, Orca takes its own locale's).
voices=""
[ -z "$voice_language" ] ||
  voices=", \"voices\": {\"default\": {\"family\": {\"lang\": \"$voice_language\", \"dialect\": \"\"}}}"
home="$dir/home"
mkdir -p "$home/orca"
cat > "$home/orca/user-settings.conf" <<JSON
{
  "general": {"firstStart": false, "enableBraille": false, "enableSpeech": true,
              "speechServerFactory": "speechdispatcherfactory"},
  "profiles": {"default": {"profile": ["Default", "default"]$voices}},
  "pronunciations": {},
  "keybindings": {}
}
JSON
# Orca writes its debug log through a block buffer; on a terminal it writes
# line by line, so it gets one (script's pseudo-terminal), whose output
# script copies to the log as it comes.
command -v script >/dev/null 2>&1 || { cleanup; run_without "script is not installed (package bsdutils)" "$@"; }
# Orca refuses to start beside another Orca of the same user, on whatever
# display: another run of these tests on this machine is waited for.
for _ in $(seq 1 240); do
  pgrep -u "$(id -u)" -x orca >/dev/null 2>&1 || break
  sleep 0.5
done
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  ORCA_PID_FILE="$dir/orca.pid" ORCA_PYTHON="$orca_python" ORCA_MAIN="$orca_main" \
  script --flush --quiet --return --command \
  'echo $$ > "$ORCA_PID_FILE"; exec "$ORCA_PYTHON" "$ORCA_MAIN" --user-prefs "$HOME/orca" --debug-file /dev/stdout' \
  "$log" < /dev/null > "$dir/orca.out" 2>&1 &
script_pid=$!
for _ in $(seq 1 50); do
  [ -s "$dir/orca.pid" ] && break
  sleep 0.1
done
orca_pid="$(cat "$dir/orca.pid" 2>/dev/null)"

# Orca is ready once it has said so.
ready=""
for _ in $(seq 1 300); do
  if grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null; then
    ready=1
    break
  fi
  kill -0 "$script_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$ready" ]; then
  tail -5 "$dir/orca.out" >&2 2>/dev/null
  cleanup
  run_without "Orca did not start (no \"Screen reader on.\" in its log $log)" "$@"
fi

export VORELLE_ORCA_LOG="$log"
"$@"
status=$?
cleanup
exit "$status"
