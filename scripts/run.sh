#!/usr/bin/env bash
# Runs the weighbridge module against the demo database: installs what is missing, builds, starts
# the private PostgreSQL cluster with the demo data and the indicator simulator, then opens the
# host application with the module. Settings: see README.md ("Running against another database").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BALANCA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
envfile=$("$root/scripts/pgcluster.sh" start)
# shellcheck disable=SC1090
. "$envfile"

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

if [ -x "$build/tools/indicator-sim/indicator-sim" ]; then
  "$build/tools/indicator-sim/indicator-sim" --tcp 4001 --profile truck --weights 14800,29600,45200 >/dev/null 2>&1 &
  pids+=($!)
  # To try a lost link: stop the simulator, watch the screen, start it again (README).
  echo "run.sh: indicator simulator on TCP port 4001, pid $!" >&2
  echo "run.sh:   stop it:    kill $!   (or freeze it: kill -STOP $! / kill -CONT $!)" >&2
  echo "run.sh:   start again: $build/tools/indicator-sim/indicator-sim --tcp 4001 --profile truck --weights 14800,29600,45200" >&2
fi

# The demo company mails its divergence releases through localhost:2525 (no login, no TLS): a
# local mail server keeps them in a Maildir to read.
maildir=${BALANCA_DEMO_MAILDIR:-${TMPDIR:-/tmp}/balanca-demo-mail}
if [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import aiosmtpd' 2>/dev/null; then
  mkdir -p "$maildir"
  /usr/bin/python3 -m aiosmtpd -n -l 127.0.0.1:2525 -c aiosmtpd.handlers.Mailbox "$maildir" >/dev/null 2>&1 &
  pids+=($!)
  echo "run.sh: release e-mails of the demo land in $maildir/new" >&2
fi
echo "run.sh: the demo logins' password is in $BALANCA_PG_DEMO_PASSWORD_FILE" >&2

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display; using a virtual one (xvfb-run)" >&2
  wrap=(xvfb-run -a)
else
  wrap=()
fi

export BALANCA_DB_HOST=${BALANCA_DB_HOST:-$BALANCA_PG_HOST}
export BALANCA_DB_PORT=${BALANCA_DB_PORT:-$BALANCA_PG_PORT}
export BALANCA_DB_NAME=${BALANCA_DB_NAME:-$BALANCA_PG_DEMO_DB}
export BALANCA_DB_USER=${BALANCA_DB_USER:-operador}
export BALANCA_DB_PASSWORD_FILE=${BALANCA_DB_PASSWORD_FILE:-$BALANCA_PG_DEMO_PASSWORD_FILE}
export BALANCA_ROLE_PASSWORD_FILE=${BALANCA_ROLE_PASSWORD_FILE:-$BALANCA_PG_ROLE_PASSWORD_FILE}
# The demo scale parameters belong to the workstation "DEMO".
export ClientName=${ClientName:-DEMO}
# Without a printer the dot-matrix ticket's raw bytes land in this file (the printer dialog offers
# it first; a CUPS queue or socket://host:9100 can be typed there instead).
export BALANCA_TICKET_PRINTER=${BALANCA_TICKET_PRINTER:-file:///tmp/balanca-ticket.prn}
# The ticket layout of the demo: BALANCA_TICKET_LAYOUT=LAYOUT_B, LAYOUT_C, LAYOUT_D or MATRICIAL.
if [ -n "${BALANCA_TICKET_LAYOUT:-}" ] && [ "$BALANCA_DB_NAME" = "${BALANCA_PG_DEMO_DB:-}" ]; then
  case "$BALANCA_TICKET_LAYOUT" in
    LAYOUT_B|LAYOUT_C|LAYOUT_D|MATRICIAL) ;;
    *) echo "run.sh: BALANCA_TICKET_LAYOUT must be LAYOUT_B, LAYOUT_C, LAYOUT_D or MATRICIAL" >&2; exit 2 ;;
  esac
  PGPASSWORD=$(cat "$BALANCA_PG_ADMIN_PASSWORD_FILE") psql -q -h "$BALANCA_DB_HOST" -p "$BALANCA_DB_PORT" \
    -U "$BALANCA_PG_ADMIN_USER" "$BALANCA_DB_NAME" \
    -c "UPDATE tervo.config_tervo SET layout_ticket_balancao = '$BALANCA_TICKET_LAYOUT'" >/dev/null
fi

if [ -x "$build/hostapp/suite-host" ]; then
  "${wrap[@]}" "$build/hostapp/suite-host" --module "$build/libbalanca.so" "$@"
else
  # Until the host application exists, open the demo database itself.
  echo "run.sh: the demo database is ready; opening it with psql as $BALANCA_DB_USER" >&2
  PGPASSWORD=$(cat "$BALANCA_DB_PASSWORD_FILE") psql -h "$BALANCA_DB_HOST" -p "$BALANCA_DB_PORT" \
    -U "$BALANCA_DB_USER" "$BALANCA_DB_NAME" -c "SET ROLE tervo_user" \
    -c "SELECT id_pesagem, placa, peso_bruto, tara, peso_liquido, data_criacao FROM tervo_pec.pesagem ORDER BY id_pesagem DESC LIMIT 20"
fi
