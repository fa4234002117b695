-- Tamper evidence for the weight trail: every row carries the SHA-256 of its own content and of
-- the previous row of the same weighing (a chain per weighing, rows in id order). A row altered
-- afterwards, even by the owner or a superuser with the triggers off, no longer matches its hash,
-- and tervo_pec.verifica_trilha_peso() names it. Whoever recomputes a whole chain goes unseen by
-- this check alone: the last hash of a weighing can be kept elsewhere (printed, exported) to
-- anchor it.
SET ROLE tervo_admin;

ALTER TABLE tervo_pec.pesagem_trilha_peso
  ADD COLUMN hash_anterior char(64),
  ADD COLUMN hash_registro char(64);
COMMENT ON COLUMN tervo_pec.pesagem_trilha_peso.hash_anterior IS 'hash_registro of the previous row of the same weighing (empty for its first)';
COMMENT ON COLUMN tervo_pec.pesagem_trilha_peso.hash_registro IS 'SHA-256 of the row''s content and hash_anterior';

-- The content as one unambiguous text: each value quoted or NULL, times in one fixed format.
CREATE FUNCTION tervo_pec.trilha_peso_hash(t tervo_pec.pesagem_trilha_peso) RETURNS char(64)
  LANGUAGE sql STABLE
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT encode(sha256(convert_to(concat_ws('|',
           quote_nullable(t.id_trilha_peso::text), quote_nullable(t.id_pesagem::text),
           quote_nullable(t.id_pesagem_item::text), quote_nullable(t.campo), quote_nullable(t.valor::text),
           quote_nullable(t.origem), quote_nullable(t.texto_origem),
           quote_nullable(to_char(t.data_leitura, 'YYYY-MM-DD HH24:MI:SS.MS')), quote_nullable(t.estacao),
           quote_nullable(t.usuario), quote_nullable(to_char(t.data_registro, 'YYYY-MM-DD HH24:MI:SS.MS')),
           quote_nullable(t.versao_software), quote_nullable(t.soma_software), quote_nullable(t.hash_anterior)),
         'UTF8')), 'hex')
$$;

-- Existing rows are chained once, in id order per weighing: the administrator's own work (not
-- even the owner may update trail rows).
RESET ROLE;
ALTER TABLE tervo_pec.pesagem_trilha_peso DISABLE TRIGGER trilha_peso_sem_alteracao;
DO $$
DECLARE
  r tervo_pec.pesagem_trilha_peso;
  v_pesagem bigint;
  v_anterior char(64);
BEGIN
  FOR r IN SELECT * FROM tervo_pec.pesagem_trilha_peso ORDER BY id_pesagem, id_trilha_peso LOOP
    IF v_pesagem IS DISTINCT FROM r.id_pesagem THEN
      v_pesagem := r.id_pesagem;
      v_anterior := NULL;
    END IF;
    r.hash_anterior := v_anterior;
    r.hash_registro := tervo_pec.trilha_peso_hash(r);
    UPDATE tervo_pec.pesagem_trilha_peso
       SET hash_anterior = r.hash_anterior, hash_registro = r.hash_registro
     WHERE id_trilha_peso = r.id_trilha_peso;
    v_anterior := r.hash_registro;
  END LOOP;
END
$$;
ALTER TABLE tervo_pec.pesagem_trilha_peso ENABLE TRIGGER trilha_peso_sem_alteracao;
SET ROLE tervo_admin;

-- The login and the time are the server's, never the client's word; the row joins its weighing's
-- chain. Two sessions writing one weighing's trail take turns, so the chain never forks.
CREATE OR REPLACE FUNCTION tervo_pec.trilha_peso_registra() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NEW.usuario := session_user;
  NEW.data_registro := clock_timestamp();
  PERFORM pg_advisory_xact_lock(hashtext('tervo_pec.pesagem_trilha_peso'), hashtext(NEW.id_pesagem::text));
  SELECT t.hash_registro INTO NEW.hash_anterior
    FROM tervo_pec.pesagem_trilha_peso t
   WHERE t.id_pesagem = NEW.id_pesagem
   ORDER BY t.id_trilha_peso DESC
   LIMIT 1;
  NEW.hash_registro := tervo_pec.trilha_peso_hash(NEW);
  RETURN NEW;
END
$$;
REVOKE EXECUTE ON FUNCTION tervo_pec.trilha_peso_registra() FROM PUBLIC;

-- The first row of each broken chain (all weighings, or one): its content no longer matches its
-- hash, or it no longer follows the row before it.
CREATE FUNCTION tervo_pec.verifica_trilha_peso(p_id_pesagem bigint DEFAULT NULL)
  RETURNS TABLE (id_trilha_peso bigint, id_pesagem bigint, motivo text)
  LANGUAGE plpgsql STABLE
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  r tervo_pec.pesagem_trilha_peso;
  v_pesagem bigint;
  v_anterior char(64);
  v_quebrada boolean := false;
BEGIN
  FOR r IN SELECT * FROM tervo_pec.pesagem_trilha_peso t
            WHERE p_id_pesagem IS NULL OR t.id_pesagem = p_id_pesagem
            ORDER BY t.id_pesagem, t.id_trilha_peso LOOP
    IF v_pesagem IS DISTINCT FROM r.id_pesagem THEN
      v_pesagem := r.id_pesagem;
      v_anterior := NULL;
      v_quebrada := false;
    END IF;
    IF NOT v_quebrada THEN
      IF r.hash_registro IS NULL OR r.hash_registro <> tervo_pec.trilha_peso_hash(r) THEN
        id_trilha_peso := r.id_trilha_peso; id_pesagem := r.id_pesagem;
        motivo := 'conteúdo alterado';
        v_quebrada := true;
        RETURN NEXT;
      ELSIF r.hash_anterior IS DISTINCT FROM v_anterior THEN
        id_trilha_peso := r.id_trilha_peso; id_pesagem := r.id_pesagem;
        motivo := 'não segue o registro anterior (um registro foi removido ou inserido)';
        v_quebrada := true;
        RETURN NEXT;
      END IF;
    END IF;
    v_anterior := r.hash_registro;
  END LOOP;
END
$$;
REVOKE EXECUTE ON FUNCTION tervo_pec.verifica_trilha_peso(bigint) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION tervo_pec.verifica_trilha_peso(bigint) TO tervo_user;
