-- The suite database as the weighing module expects it: schemas, tables, sequences, server
-- functions and grants. Loaded by the superuser after roles.sql, with the psql variable
-- role_password_file naming a file that holds the application role's password; every object
-- belongs to tervo_admin.

\set role_password `cat :'role_password_file'`

SET log_statement = 'none';
SET log_min_error_statement = 'panic';
SET client_min_messages = warning;

-- Work done by the superuser: extension, schemas, the public dual relation.
\ir schema/base.sql

SET ROLE tervo_admin;

\ir schema/tervo.sql
\ir schema/tervo_fis.sql
\ir schema/tervo_rh.sql
\ir schema/tervo_fro.sql
\ir schema/tervo_pec.sql
\ir schema/tervo_mat.sql
\ir schema/tervo_ven.sql
\ir schema/tervo_pcp.sql

\ir functions/sessao.sql
\ir functions/pkg_tervo.sql
\ir functions/pkg_erro.sql
\ir functions/pkg_inconsistencia_contabil.sql
\ir functions/pkg_pesagem.sql
\ir functions/tervo_ven.sql
\ir functions/pkg_parametro_balanca_item.sql
\ir functions/auditoria.sql
\ir functions/direitos.sql

-- Password that enables the application role, kept only as a hash.
INSERT INTO tervo.role_senha (role_name, senha_hash)
VALUES ('tervo_user', public.crypt(:'role_password', public.gen_salt('bf', 8)))
ON CONFLICT (role_name) DO UPDATE SET senha_hash = EXCLUDED.senha_hash;

\ir grants.sql

-- Weight trail: its own block (table, triggers, grants).
\ir trilha_peso.sql

-- Limits on the writes: lock wait, weights that are numbers.
\ir limites_gravacao.sql

RESET ROLE;
