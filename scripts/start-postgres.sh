#!/usr/bin/env bash
# Starts a PostgreSQL 15 server of our own for the class-server tests and
# benchmarks: TLS only, with a test CA and a certificate for localhost made
# here, on a private port of 127.0.0.1 and a socket folder of its own, and
# an administrator role "vorelle_admin" with a random password. initdb
# refuses root, so as root (CI) the server runs as the unprivileged account
# "nobody" in a folder under /tmp that it owns; as a user it runs as that
# user inside FOLDER.
#
#   scripts/start-postgres.sh [--port N] [FOLDER]   start, unless already up
#   scripts/start-postgres.sh --stop [FOLDER]       stop it and remove its data
#
# FOLDER (default build/pg-server) holds what the clients need: ca.crt (and
# other-ca.crt, a CA that signed nothing), pg_service.conf with the service
# "vorelle_test", and pgpass with the administrator's password. On success
# the script prints PGSERVICEFILE=, PGSERVICE=, PGPASSFILE=, PGPORT= and
# PGCA= lines and ends with 0; otherwise it says why and ends with 1.
set -u

say() { echo "start-postgres: $*" >&2; }

action=start
port="${VORELLE_PG_PORT:-54329}"
while [ $# -gt 0 ]; do
  case "$1" in
    --stop) action=stop; shift ;;
    --halt) action=halt; shift ;;      # stop, keeping the data, to be resumed
    --resume) action=resume; shift ;;  # start a halted server again

    --port) port="$2"; shift 2 ;;
    *) break ;;
  esac
done
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build/pg-server}"
mkdir -p "$dir" || { say "cannot create $dir"; exit 1; }
dir="$(cd "$dir" && pwd)"

bin=/usr/lib/postgresql/15/bin
as_server() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

print_env() {
  echo "PGSERVICEFILE=$dir/pg_service.conf"
  echo "PGSERVICE=vorelle_test"
  echo "PGPASSFILE=$dir/pgpass"
  echo "PGPORT=$(cat "$dir/port")"
  echo "PGCA=$dir/ca.crt"
}

stop_server() {
  [ -f "$dir/base" ] || return 0
  base="$(cat "$dir/base")"
  if [ -d "$base/data" ]; then
    as_server "$bin/pg_ctl" -D "$base/data" -m fast -w -t 30 stop >/dev/null 2>&1 || true
  fi
  # Only the folder this script made: its name is checked before removal.
  case "$base" in
    /tmp/vorelle-pg.*|"$dir"/server) rm -rf "$base" ;;
  esac
  rm -f "$dir/base"
}

if [ "$action" = stop ]; then
  stop_server
  exit 0
fi

# A server going away and coming back, its data kept (the sync's tests).
if [ "$action" = halt ] || [ "$action" = resume ]; then
  [ -f "$dir/base" ] || { say "no server was started in $dir"; exit 1; }
  data="$(cat "$dir/base")/data"
  if [ "$action" = halt ]; then
    as_server "$bin/pg_ctl" -D "$data" -m fast -w -t 30 stop >/dev/null 2>&1 || { say "pg_ctl stop failed"; exit 1; }
  else
    as_server "$bin/pg_ctl" -D "$data" -l "$(cat "$dir/base")/server.log" -w -t 60 start >/dev/null 2>&1 \
      || { say "pg_ctl start failed"; exit 1; }
  fi
  exit 0
fi

if [ -f "$dir/base" ] && as_server "$bin/pg_ctl" -D "$(cat "$dir/base")/data" status >/dev/null 2>&1; then
  print_env
  exit 0
fi
stop_server  # whatever was left of a server that no longer runs

for p in "$bin/initdb" "$bin/pg_ctl" /usr/bin/openssl; do
  [ -x "$p" ] || { say "$p is missing (packages postgresql-15, openssl)"; exit 1; }
done

if [ "$(id -u)" -eq 0 ]; then
  base="$(mktemp -d /tmp/vorelle-pg.XXXXXX)" || { say "cannot make a folder under /tmp"; exit 1; }
  chown nobody:nogroup "$base" || { say "cannot give $base to nobody"; exit 1; }
else
  base="$dir/server"
  mkdir -p "$base" || { say "cannot create $base"; exit 1; }
fi
chmod 700 "$base"
echo "$base" > "$dir/base"
echo "$port" > "$dir/port"

# The test CA, a second CA that signed nothing, and the server's
# certificate for localhost and 127.0.0.1.
certs() {
  set -e
  cd "$dir"
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 30 \
    -subj "/CN=Vorelle test CA" -keyout ca.key -out ca.crt
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 30 \
    -subj "/CN=Another CA" -keyout other-ca.key -out other-ca.crt
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
    -subj "/CN=localhost" -keyout server.key -out server.csr
  printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' > server.ext
  openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 30 \
    -extfile server.ext -out server.crt
  chmod 600 ca.key other-ca.key server.key
}
(certs) > "$dir/openssl.log" 2>&1 || { say "openssl failed (see $dir/openssl.log)"; stop_server; exit 1; }

password="$(openssl rand -hex 24)"
umask 077
printf '%s\n' "$password" > "$base/pwfile"
printf 'localhost:%s:*:vorelle_admin:%s\n127.0.0.1:%s:*:vorelle_admin:%s\n' \
  "$port" "$password" "$port" "$password" > "$dir/pgpass"
cat > "$dir/pg_service.conf" <<SERVICE
[vorelle_test]
host=localhost
hostaddr=127.0.0.1
port=$port
dbname=vorelle
user=vorelle_admin
sslmode=verify-full
sslrootcert=$dir/ca.crt
connect_timeout=10
SERVICE
umask 022
chmod 644 "$dir/pg_service.conf" "$dir/ca.crt" "$dir/other-ca.crt"
cp "$dir/server.crt" "$dir/server.key" "$base/"
[ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$base/pwfile" "$base/server.crt" "$base/server.key"

if ! as_server "$bin/initdb" -D "$base/data" -U vorelle_admin --pwfile="$base/pwfile" \
     -E UTF8 --locale=C.UTF-8 --auth-local=scram-sha-256 --auth-host=scram-sha-256 \
     > "$dir/initdb.log" 2>&1; then
  say "initdb failed (see $dir/initdb.log)"
  stop_server
  exit 1
fi
rm -f "$base/pwfile"
mkdir -p "$base/socket" && [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$base/socket"

# The settings of server/postgresql.conf.example, on a private port.
cat >> "$base/data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $port
unix_socket_directories = '$base/socket'
max_connections = 200
ssl = on
ssl_cert_file = '$base/server.crt'
ssl_key_file = '$base/server.key'
ssl_min_protocol_version = 'TLSv1.2'
password_encryption = 'scram-sha-256'
shared_preload_libraries = 'auth_delay'
auth_delay.milliseconds = 200
idle_session_timeout = '10min'
log_statement = 'none'
log_connections = off
CONF
cat > "$base/data/pg_hba.conf" <<HBA
local     all  all                 scram-sha-256
hostssl   all  all  127.0.0.1/32   scram-sha-256
hostnossl all  all  all            reject
HBA

if ! as_server "$bin/pg_ctl" -D "$base/data" -l "$base/server.log" -w -t 60 start >/dev/null 2>&1; then
  say "the server did not start on port $port: $(tail -n 5 "$base/server.log" 2>/dev/null)"
  stop_server
  exit 1
fi
if ! PGSERVICEFILE="$dir/pg_service.conf" PGPASSFILE="$dir/pgpass" \
     psql "service=vorelle_test dbname=postgres" -qAtc "CREATE DATABASE vorelle" >/dev/null 2>"$dir/psql.log"; then
  say "cannot create the database over TLS (see $dir/psql.log)"
  stop_server
  exit 1
fi
print_env
exit 0
