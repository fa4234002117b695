-- Pieces that need the superuser: the hashing extension, the schemas (owned by tervo_admin)
-- and the one-row relation that lets "select ... from dual" statements run unchanged.

CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA public;

CREATE SCHEMA IF NOT EXISTS tervo AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS tervo_pec AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS tervo_pcp AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS tervo_ven AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS tervo_fis AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS tervo_fro AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS tervo_rh AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS tervo_mat AUTHORIZATION tervo_admin;

-- Server packages: one schema each, holding the package's functions.
CREATE SCHEMA IF NOT EXISTS pkg_tervo AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS pkg_pesagem AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS pkg_erro AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS pkg_inconsistencia_contabil AUTHORIZATION tervo_admin;
CREATE SCHEMA IF NOT EXISTS pkg_parametro_balanca_item AUTHORIZATION tervo_admin;

CREATE TABLE public.dual (
  dummy varchar(1) NOT NULL DEFAULT 'X' PRIMARY KEY CHECK (dummy = 'X')
);
INSERT INTO public.dual VALUES ('X');
ALTER TABLE public.dual OWNER TO tervo_admin;
REVOKE ALL ON public.dual FROM PUBLIC;
GRANT SELECT ON public.dual TO PUBLIC;
