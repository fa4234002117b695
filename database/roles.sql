-- Cluster-wide roles of the suite. Loaded before suite.sql by the superuser, with the psql
-- variable demo_password_file naming a file that holds the password of the demo logins (a
-- password never goes on a command line, where every user of the machine could read it).
-- Safe to run again: roles are created when missing and their passwords set on every load.

\set demo_password `cat :'demo_password_file'`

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
  -- Owner of the suite's schemas and objects. No login is ever a member: whoever could reach it
  -- could lift every rule below.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'tervo_admin') THEN
    CREATE ROLE tervo_admin NOLOGIN;
  END IF;
  -- Marker roles: no privileges of their own, asked about by the server's rules and the screens.
  -- tervo_gravacao: logins that may write weighings (a member of tervo_user without it only reads).
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'tervo_gravacao') THEN
    CREATE ROLE tervo_gravacao NOLOGIN;
  END IF;
  -- tervo_configuracao: logins offered the scale configuration on the detail screens.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'tervo_configuracao') THEN
    CREATE ROLE tervo_configuracao NOLOGIN;
  END IF;
  -- tervo_email_liberacao: logins whose release e-mail may read the company's mail password.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'tervo_email_liberacao') THEN
    CREATE ROLE tervo_email_liberacao NOLOGIN;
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
ALTER ROLE tervo_gravacao NOLOGIN;
ALTER ROLE tervo_configuracao NOLOGIN;
ALTER ROLE tervo_email_liberacao NOLOGIN;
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
GRANT tervo_gravacao TO operador;
GRANT tervo_gravacao TO supervisor;
-- The configuration check of the detail screens counts direct grants only.
GRANT tervo_configuracao TO supervisor;
RESET client_min_messages;
-- Nobody who logs in holds the owner role (a cluster loaded by an older script gave it out).
DO $$
DECLARE
  v_login name;
BEGIN
  FOR v_login IN SELECT m.rolname FROM pg_auth_members a
                   JOIN pg_roles r ON r.oid = a.roleid
                   JOIN pg_roles m ON m.oid = a.member
                  WHERE r.rolname = 'tervo_admin' AND m.rolcanlogin LOOP
    EXECUTE format('REVOKE tervo_admin FROM %I', v_login);
  END LOOP;
END
$$;
