-- Cluster-wide roles of the suite. Loaded before suite.sql by the superuser, with the psql
-- variables demo_password (password of the demo logins) and role_password (enables tervo_user).
-- Safe to run again: roles are created when missing and their passwords set on every load.

-- Passwords travel in the statements below: keep them out of the server log.
SET log_statement = 'none';
SET log_min_error_statement = 'panic';
SET log_min_duration_statement = -1;

DO $$
BEGIN
  -- Application role: holds every privilege of the weighing module. Logins reach it only through
  -- SET ROLE, as the password-protected application role of the suite did.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'tervo_user') THEN
    CREATE ROLE tervo_user NOLOGIN;
  END IF;
  -- Owner of the suite's schemas and objects.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'tervo_admin') THEN
    CREATE ROLE tervo_admin NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'operador') THEN
    CREATE ROLE operador LOGIN NOINHERIT;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'supervisor') THEN
    CREATE ROLE supervisor LOGIN NOINHERIT;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'consulta') THEN
    CREATE ROLE consulta LOGIN NOINHERIT;
  END IF;
END
$$;

ALTER ROLE tervo_user NOLOGIN;
ALTER ROLE tervo_admin NOLOGIN;
ALTER ROLE operador LOGIN NOINHERIT PASSWORD :'demo_password';
ALTER ROLE supervisor LOGIN NOINHERIT PASSWORD :'demo_password';
ALTER ROLE consulta LOGIN NOINHERIT PASSWORD :'demo_password';

-- The session key of the per-session tables comes from the backend's own start time, which
-- pg_stat_activity shows only to roles allowed to read other sessions' statistics.
GRANT pg_read_all_stats TO tervo_admin;

SET client_min_messages = warning; -- re-granting an existing membership only notices
GRANT tervo_user TO operador;
GRANT tervo_user TO supervisor;
GRANT tervo_user TO consulta;
-- The supervisor holds the administration role directly, so the scale configuration of the
-- detail screens is offered to him (direct grants only count for that check).
GRANT tervo_admin TO supervisor;
RESET client_min_messages;
