-- Package pkg_inconsistencia_contabil: inconsistencies of the on-line accounting.
--
-- An accounting routine that finds inconsistencies stages them for its session and fails with an
-- error whose text contains "CTB_ONLINE". The error dialog of the client then calls
-- grava_inconsistencia (staged rows -> tervo_fis.inconsistencia_contabilizacao of the session),
-- lists them, and calls zera_inconsistencia and deletes its rows of the list.
--
-- A failed transaction loses everything it wrote, so the staging must be committed before the
-- error is raised: registra_falha is a PROCEDURE that commits. That works only when it is
-- CALLed outside an explicit transaction block (or from procedures CALLed that way); called
-- inside one, the COMMIT itself fails. Because a procedure that commits may neither be
-- SECURITY DEFINER nor carry a SET clause, it stages through the helper function below and
-- names every object with its schema.

-- Stages one inconsistency for the calling session.
CREATE FUNCTION pkg_inconsistencia_contabil.registra_inconsistencia(
    p_codigo_empresa numeric, p_chave varchar, p_especie varchar, p_documento varchar,
    p_descricao_erro text)
  RETURNS void
  LANGUAGE sql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  INSERT INTO tervo_fis.inconsistencia_contabil_pendente
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, localtimestamp(0), p_chave, p_especie, p_documento, p_descricao_erro)
$$;

-- Failure of the on-line accounting of one document: stages each error, commits the staging and
-- raises the CTB_ONLINE error.
CREATE PROCEDURE pkg_inconsistencia_contabil.registra_falha(
    p_codigo_empresa numeric, p_chave varchar, p_especie varchar, p_documento varchar,
    p_erros text[])
  LANGUAGE plpgsql
AS $$
DECLARE
  v_erro text;
  v_total integer := 0;
BEGIN
  FOREACH v_erro IN ARRAY coalesce(p_erros, '{}'::text[]) LOOP
    CONTINUE WHEN v_erro IS NULL OR pg_catalog.btrim(v_erro) = '';
    PERFORM pkg_inconsistencia_contabil.registra_inconsistencia(
      p_codigo_empresa, p_chave, p_especie, p_documento, v_erro);
    v_total := v_total + 1;
  END LOOP;
  IF v_total = 0 THEN
    RETURN;
  END IF;
  COMMIT;
  RAISE EXCEPTION 'CTB_ONLINE: % inconsistência(s) na contabilização do documento % (%).',
    v_total, p_documento, p_especie;
END
$$;

-- Records the session's staged inconsistencies in the list of the session.
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
  LANGUAGE sql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  INSERT INTO tervo_fis.inconsistencia_contabilizacao_dados
         (sessao, codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT p.sessao, p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    FROM tervo_fis.inconsistencia_contabil_pendente p
   WHERE p.sessao = tervo.chave_sessao()
   ORDER BY p.id
$$;

-- Forgets the session's staged inconsistencies.
CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
  LANGUAGE sql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  DELETE FROM tervo_fis.inconsistencia_contabil_pendente WHERE sessao = tervo.chave_sessao()
$$;
