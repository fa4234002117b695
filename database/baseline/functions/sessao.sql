-- Session settings and the per-session tables.

-- Date and number formats the module expects: dates typed day first. The output style stays ISO,
-- which the client library parses.
CREATE FUNCTION tervo.set_nls_parameters() RETURNS void
  LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM pg_catalog.set_config('datestyle', 'ISO, DMY', false);
  PERFORM pg_catalog.set_config('intervalstyle', 'postgres', false);
  PERFORM pg_catalog.set_config('lc_numeric', 'C', false);
END
$$;

-- Rows of sessions that ended without consuming them (a host that crashed between writing its
-- session rows and loading the module, an accounting failure never shown). Run by the
-- administrator; the rows of live sessions stay.
CREATE FUNCTION tervo.limpa_sessoes_encerradas() RETURNS integer
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_vivas text[];
  v_total integer := 0;
  v_linhas integer;
BEGIN
  SELECT array_agg(tervo.chave_backend(a.pid, a.backend_start))
    INTO v_vivas
    FROM pg_stat_get_activity(NULL) a
   WHERE a.backend_start IS NOT NULL;
  v_vivas := coalesce(v_vivas, '{}');

  DELETE FROM tervo.tervo_session_dados WHERE sessao <> ALL (v_vivas);
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  v_total := v_total + v_linhas;
  DELETE FROM tervo_fis.inconsistencia_contabil_pendente WHERE sessao <> ALL (v_vivas);
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  v_total := v_total + v_linhas;
  DELETE FROM tervo_fis.inconsistencia_contabilizacao_dados WHERE sessao <> ALL (v_vivas);
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  RETURN v_total + v_linhas;
END
$$;

-- Checks the password that enables an application role; the module calls it before
-- "SET ROLE tervo_user". Only the hash of the password is stored.
CREATE FUNCTION tervo.habilitar_role(p_role text, p_senha text) RETURNS void
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_role name := lower(btrim(p_role));
  v_hash text;
BEGIN
  SELECT senha_hash INTO v_hash FROM tervo.role_senha WHERE role_name = v_role;
  IF v_hash IS NULL OR p_senha IS NULL OR public.crypt(p_senha, v_hash) <> v_hash THEN
    RAISE EXCEPTION 'Senha inválida para a role %!', upper(coalesce(btrim(p_role), ''));
  END IF;
  IF NOT pg_has_role(session_user, v_role, 'MEMBER') THEN
    RAISE EXCEPTION 'Usuário % não possui a role %!', upper(session_user), upper(v_role);
  END IF;
END
$$;
