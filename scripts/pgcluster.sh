#!/usr/bin/env bash
# Private, throw-away PostgreSQL cluster for the demo and the tests.
#
#   pgcluster.sh start    create (first time), start, load the suite database; prints the env file
#   pgcluster.sh env      path of the env file (start first)
#   pgcluster.sh reload   drop and load the suite and demo databases again
#   pgcluster.sh restart  stop the server (ending every session) and start it again
#   pgcluster.sh stop     stop the server, keep the folder
#   pgcluster.sh destroy  stop and remove the folder
#
# The cluster lives under /tmp (every parent folder must be enterable by the server's user),
# listens on 127.0.0.1 and on a Unix socket in its own folder, on a port of its own, and asks
# every role for a scram password. PostgreSQL refuses to run as root, so as root the server runs
# under the system user "balancapg", created here when missing.
#
# Settings: BALANCA_PG_DIR (folder), BALANCA_PG_PORT (port). Defaults derive from the checkout's
# path so that two checkouts on one machine do not collide.
#
# Databases: suite_template (schema, functions, grants; tests copy it), suite_demo (schema plus
# demo data; the run command uses it). Roles: tervo_user, tervo_admin, and the demo logins.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# Installed (BALANCA_SHARE_DIR=/usr/share/balanca): the package's scripts and /usr/bin/balanca-db.
if [ -n "${BALANCA_SHARE_DIR:-}" ]; then
  database=$BALANCA_SHARE_DIR/database
  balanca_db=$(cd "$BALANCA_SHARE_DIR/../../bin" && pwd)/balanca-db
  root=$BALANCA_SHARE_DIR
else
  database=$root/database
  balanca_db=$root/tools/balanca-db/balanca-db
fi
hash=$(printf '%s' "$root" | sha1sum | cut -c1-8)
dir=${BALANCA_PG_DIR:-/tmp/balanca-pg-$hash}
port=${BALANCA_PG_PORT:-$((55000 + 16#${hash:0:4} % 1000))}
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
envfile="$dir/cluster.env"
# The port the cluster last started on (the derived one may have been taken by another checkout's).
[ -z "${BALANCA_PG_PORT:-}" ] && [ -f "$dir/port" ] && port=$(cat "$dir/port")
pgsuper=postgres

log() { [ -n "${QUIET:-}" ] || echo "pgcluster: $*" >&2; }

as_server() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u balancapg -- "$@"; else "$@"; fi
}

ensure_user() {
  [ "$(id -u)" -eq 0 ] || return 0
  id balancapg >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin balancapg
}

running() { [ -f "$dir/data/postmaster.pid" ] && as_server "$pgbin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; }

psql_bin() { command -v psql; }

sql() { PGOPTIONS="-c client_min_messages=warning" PGPASSWORD=$(cat "$dir/admin.pw") "$(psql_bin)" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U "$pgsuper" "$@"; }

init_cluster() {
  [ -n "$pgbin" ] || { echo "pgcluster: no PostgreSQL server installed (run scripts/install-deps.sh)" >&2; exit 1; }
  ensure_user
  mkdir -p "$dir"
  chmod 755 "$dir"
  umask 077
  head -c 18 /dev/urandom | base64 | tr -d '/+=' > "$dir/admin.pw"
  head -c 18 /dev/urandom | base64 | tr -d '/+=' > "$dir/demo.pw"
  head -c 18 /dev/urandom | base64 | tr -d '/+=' > "$dir/role.pw"
  umask 022
  mkdir -p "$dir/data" "$dir/sock"
  if [ "$(id -u)" -eq 0 ]; then
    chown balancapg "$dir/data" "$dir/sock"
    cp "$dir/admin.pw" "$dir/admin.pw.server"; chown balancapg "$dir/admin.pw.server"; chmod 600 "$dir/admin.pw.server"
  else
    cp "$dir/admin.pw" "$dir/admin.pw.server"
  fi
  chmod 700 "$dir/data"
  as_server "$pgbin/initdb" -D "$dir/data" --no-sync -U "$pgsuper" -E UTF8 --locale=C.UTF-8 \
    --auth-local=scram-sha-256 --auth-host=scram-sha-256 --pwfile="$dir/admin.pw.server" >/dev/null
  rm -f "$dir/admin.pw.server"
  cat >> "$dir/data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $port
unix_socket_directories = '$dir/sock'
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 200
password_encryption = 'scram-sha-256'
datestyle = 'ISO, DMY'
log_min_messages = warning
CONF
  log "cluster created in $dir (port $port)"
}

write_env() {
  (umask 077 && printf '127.0.0.1:*:*:%s:%s\n' "$pgsuper" "$(cat "$dir/admin.pw")" > "$dir/admin.pgpass")
  cat > "$envfile" <<ENV
BALANCA_PG_HOST=127.0.0.1
BALANCA_PG_PORT=$port
BALANCA_PG_SOCKET_DIR=$dir/sock
BALANCA_PG_ADMIN_USER=$pgsuper
BALANCA_PG_ADMIN_PASSWORD_FILE=$dir/admin.pw
BALANCA_PG_DEMO_PASSWORD_FILE=$dir/demo.pw
BALANCA_PG_ROLE_PASSWORD_FILE=$dir/role.pw
BALANCA_PG_TEMPLATE=suite_template
BALANCA_PG_DEMO_DB=suite_demo
BALANCA_PG_LOG=$dir/data/server.log
BALANCA_PG_ADMIN_PGPASS=$dir/admin.pgpass
BALANCA_DB_TOOL=$balanca_db
ENV
}

checksum() { (cd "$database" && find . -type f -name '*.sql' -print0 | sort -z | xargs -0 sha1sum; sha1sum "$balanca_db") | sha1sum | cut -c1-40; }

# The database tool under the administrator's login; libpq reads the password from a file.
db_tool() {
  PGHOST=127.0.0.1 PGPORT=$port PGUSER=$pgsuper PGPASSFILE=$dir/admin.pgpass PGDATABASE=$1 "$balanca_db" "${@:2}" >/dev/null
}

load_suite() {
  local sum; sum=$(checksum)
  if [ -f "$dir/loaded.sha" ] && [ "$(cat "$dir/loaded.sha")" = "$sum" ]; then return 0; fi
  log "loading the suite database"
  # A new load starts a new server log: the tests scan it for the generated passwords, and what
  # older rules let through must not fail the current ones.
  [ ! -f "$dir/data/server.log" ] || : > "$dir/data/server.log"
  sql -d postgres -c "DROP DATABASE IF EXISTS suite_demo WITH (FORCE)" \
      -c "UPDATE pg_database SET datistemplate = false WHERE datname = 'suite_template'" \
      -c "DROP DATABASE IF EXISTS suite_template WITH (FORCE)" \
      -c "CREATE DATABASE suite_template"
  # Passwords reach psql as files it reads itself, never as arguments (ps shows those to anyone).
  # The baseline and every migration, as a plant's database gets them.
  db_tool suite_template create --role-password-file "$dir/role.pw" --demo-password-file "$dir/demo.pw"
  sql -d postgres -c "ALTER DATABASE suite_template WITH IS_TEMPLATE true" \
      -c "CREATE DATABASE suite_demo TEMPLATE suite_template"
  (cd "$database" && sql -d suite_demo -f demo/demo.sql)
  echo "$sum" > "$dir/loaded.sha"
}

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Two checkouts can derive the same port: take the next free one and remember it.
move_off_taken_port() {
  while port_in_use "$port"; do port=$((port + 1)); done
  if [ "$port" != "$(cat "$dir/port" 2>/dev/null)" ]; then
    echo "port = $port" >> "$dir/data/postgresql.conf"   # the last setting wins
    echo "$port" > "$dir/port"
  fi
}

start() {
  exec 9>"/tmp/balanca-pg-$hash.lock"
  flock 9
  [ -f "$dir/data/PG_VERSION" ] || { rm -rf "$dir"; init_cluster; }
  if ! running; then
    [ -n "${BALANCA_PG_PORT:-}" ] || move_off_taken_port
    # The port is free when checked, but our ports lie in the kernel's ephemeral range, so any
    # outgoing connection may take it before the server binds: then move on and try again.
    local tries=0
    # The server must not inherit the lock's descriptor, or it would hold the lock for its lifetime.
    until as_server "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/data/server.log" -w -t 60 start >/dev/null 9>&-; do
      tries=$((tries + 1))
      if [ -n "${BALANCA_PG_PORT:-}" ] || [ $tries -ge 5 ] \
         || ! tail -n 5 "$dir/data/server.log" | grep -q 'could not create any TCP/IP sockets'; then
        echo "pgcluster: could not start the server, see $dir/data/server.log" >&2
        exit 1
      fi
      port=$((port + 1))
      move_off_taken_port
    done
    log "server started on port $port"
  fi
  write_env
  load_suite
  echo "$envfile"
}

case "${1:-start}" in
  start) start ;;
  env) echo "$envfile" ;;
  reload) rm -f "$dir/loaded.sha"; start ;;
  restart)
    running || { echo "pgcluster: not running" >&2; exit 1; }
    as_server "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/data/server.log" -m fast -w -t 60 restart >/dev/null
    log "restarted" ;;
  stop) running && as_server "$pgbin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null; log "stopped" ;;
  destroy)
    running && as_server "$pgbin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null || true
    rm -rf "$dir"; log "removed $dir" ;;
  *) echo "usage: $0 start|env|reload|restart|stop|destroy" >&2; exit 2 ;;
esac
