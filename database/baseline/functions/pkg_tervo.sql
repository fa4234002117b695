-- Package pkg_tervo: current company of the session and the user's restrictions.
-- The user is always the login of the session (upper case), never the role set afterwards.

-- The company is kept in a setting of the session; a rolled-back transaction undoes the change.
CREATE FUNCTION pkg_tervo.set_empresa(p_empresa numeric) RETURNS void
  LANGUAGE plpgsql
AS $$
BEGIN
  IF p_empresa IS NULL OR p_empresa <> trunc(p_empresa) THEN
    RAISE EXCEPTION 'Código de empresa inválido: %!', coalesce(p_empresa::text, 'nulo');
  END IF;
  PERFORM pg_catalog.set_config('tervo.empresa', p_empresa::bigint::text, false);
END
$$;

CREATE FUNCTION pkg_tervo.get_empresa() RETURNS integer
  LANGUAGE sql STABLE
AS $$
  SELECT nullif(pg_catalog.current_setting('tervo.empresa', true), '')::integer
$$;

CREATE FUNCTION pkg_tervo.get_no_insert() RETURNS integer
  LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce((SELECT r.no_insert FROM tervo.usuario_restricao r
                    WHERE r.usuario = upper(session_user)), 0)::integer
$$;

CREATE FUNCTION pkg_tervo.get_no_update() RETURNS integer
  LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce((SELECT r.no_update FROM tervo.usuario_restricao r
                    WHERE r.usuario = upper(session_user)), 0)::integer
$$;

CREATE FUNCTION pkg_tervo.get_no_delete() RETURNS integer
  LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce((SELECT r.no_delete FROM tervo.usuario_restricao r
                    WHERE r.usuario = upper(session_user)), 0)::integer
$$;

-- 1 when the session's user may work with the company.
CREATE FUNCTION tervo.permissao_empresa(p_codigo numeric) RETURNS integer
  LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM tervo.usuario_empresa u
                            WHERE u.usuario = upper(session_user)
                              AND u.codigo_empresa = p_codigo)
              THEN 1 ELSE 0 END
$$;
