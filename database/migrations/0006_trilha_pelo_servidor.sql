-- The database writes the weight trail: every change of a weight of a weighing (tare, gross,
-- partial gross, conference weights) or of an exit/entry item, whoever made it and however, leaves
-- one trail row with the old and the new value, the login and the server's time. What only the
-- screen knows (the source, the frame or file text, the reading time, the workstation) it hands
-- over in the session setting balanca.trilha, which the trail takes for a field only when it names
-- the value the row now holds; a change without it is recorded with source SQL. Logins no longer
-- insert trail rows themselves.
--
-- The rows are written when the transaction commits (a deferred trigger), so that the screen's
-- description may follow the change it describes in the same transaction.
--
-- A weight typed or changed by SQL needs the login's right to type weights in the weighing's
-- category, as the screens ask. The administrator (superuser) stays outside these rules, as
-- outside the others: loading data is its job, and it could switch any trigger off.
SET ROLE tervo_admin;

ALTER TABLE tervo_pec.pesagem_trilha_peso ADD COLUMN valor_anterior numeric(14,3);
COMMENT ON COLUMN tervo_pec.pesagem_trilha_peso.valor_anterior IS 'The weight before the change (empty: none before)';
ALTER TABLE tervo_pec.pesagem_trilha_peso DROP CONSTRAINT ck_pesagem_trilha_peso_origem;
ALTER TABLE tervo_pec.pesagem_trilha_peso ADD CONSTRAINT ck_pesagem_trilha_peso_origem
  CHECK (origem IN ('INDICADOR', 'ARQUIVO', 'DIGITADO', 'ESTORNO', 'MANUAL', 'SQL'));

-- The old value joins the hashed content; rows without one hash as before.
CREATE OR REPLACE FUNCTION tervo_pec.trilha_peso_hash(t tervo_pec.pesagem_trilha_peso) RETURNS char(64)
  LANGUAGE sql STABLE
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT encode(sha256(convert_to(concat_ws('|',
           quote_nullable(t.id_trilha_peso::text), quote_nullable(t.id_pesagem::text),
           quote_nullable(t.id_pesagem_item::text), quote_nullable(t.campo), quote_nullable(t.valor::text),
           quote_nullable(t.origem), quote_nullable(t.texto_origem),
           quote_nullable(to_char(t.data_leitura, 'YYYY-MM-DD HH24:MI:SS.MS')), quote_nullable(t.estacao),
           quote_nullable(t.usuario), quote_nullable(to_char(t.data_registro, 'YYYY-MM-DD HH24:MI:SS.MS')),
           quote_nullable(t.versao_software), quote_nullable(t.soma_software), quote_nullable(t.hash_anterior))
         || CASE WHEN t.valor_anterior IS NULL THEN '' ELSE '|' || t.valor_anterior::text END,
         'UTF8')), 'hex')
$$;

-- One changed weight: its trail row, described by the screen when the description names the
-- value now stored.
CREATE FUNCTION tervo_pec.trilha_peso_mudanca(p_id_pesagem bigint, p_id_pesagem_item bigint, p_campo text,
                                              p_anterior numeric, p_novo numeric) RETURNS void
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_contexto jsonb;
  v_descricao jsonb;
  v_origem text := 'SQL';
  v_texto text;
  v_leitura timestamp;
  v_categoria bigint;
BEGIN
  -- Empty and 0 both mean "not taken".
  IF coalesce(p_anterior, 0) = coalesce(p_novo, 0) THEN
    RETURN;
  END IF;
  BEGIN
    v_contexto := nullif(current_setting('balanca.trilha', true), '')::jsonb;
  EXCEPTION WHEN others THEN
    v_contexto := NULL; -- not a description of ours: the change is recorded as SQL
  END;
  v_descricao := v_contexto -> CASE WHEN p_id_pesagem_item IS NULL THEN p_id_pesagem::text
                                    ELSE 'item:' || p_id_pesagem_item END -> p_campo;
  IF jsonb_typeof(v_descricao) = 'object' AND (v_descricao ->> 'valor')::numeric = coalesce(p_novo, 0)
     AND v_descricao ->> 'origem' IN ('INDICADOR', 'ARQUIVO', 'DIGITADO', 'ESTORNO', 'MANUAL') THEN
    v_origem := v_descricao ->> 'origem';
    v_texto := v_descricao ->> 'texto';
    v_leitura := (v_descricao ->> 'leitura')::timestamp;
  END IF;
  IF v_origem IN ('DIGITADO', 'SQL') THEN
    SELECT p.id_categoria_pesagem INTO v_categoria FROM tervo_pec.pesagem p WHERE p.id_pesagem = p_id_pesagem;
    IF NOT EXISTS (SELECT 1 FROM tervo_pec.categoria_pesagem_usuario u
                    WHERE u.id_categoria_pesagem = v_categoria AND u.usuario = upper(session_user)
                      AND u.permite_alterar_peso_balancao = 1) THEN
      RAISE EXCEPTION 'Usuário % sem permissão para digitar pesos na Categoria de Pesagem %!', upper(session_user), v_categoria
        USING ERRCODE = 'insufficient_privilege';
    END IF;
  END IF;
  INSERT INTO tervo_pec.pesagem_trilha_peso (id_pesagem, id_pesagem_item, campo, valor, valor_anterior, origem,
                                             texto_origem, data_leitura, estacao, usuario, data_registro,
                                             versao_software, soma_software)
  VALUES (p_id_pesagem, p_id_pesagem_item, p_campo, coalesce(p_novo, 0), p_anterior, v_origem, v_texto, v_leitura,
          left(coalesce(v_contexto ->> 'estacao', nullif(current_setting('application_name', true), ''), 'SQL'), 64),
          '', clock_timestamp(),
          CASE WHEN v_origem <> 'SQL' THEN left(v_contexto ->> 'versao', 40) END,
          CASE WHEN v_origem <> 'SQL' THEN left(v_contexto ->> 'soma', 64) END);
END
$$;
REVOKE EXECUTE ON FUNCTION tervo_pec.trilha_peso_mudanca(bigint, bigint, text, numeric, numeric) FROM PUBLIC;

CREATE FUNCTION tervo_pec.tg_pesagem_trilha() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF tervo.sessao_superusuario() THEN
    RETURN NULL;
  END IF;
  PERFORM tervo_pec.trilha_peso_mudanca(NEW.id_pesagem, NULL, 'TARA',
            CASE WHEN TG_OP = 'UPDATE' THEN OLD.tara END, NEW.tara);
  PERFORM tervo_pec.trilha_peso_mudanca(NEW.id_pesagem, NULL, 'PESO_BRUTO_PARCIAL',
            CASE WHEN TG_OP = 'UPDATE' THEN OLD.peso_bruto_parcial END, NEW.peso_bruto_parcial);
  PERFORM tervo_pec.trilha_peso_mudanca(NEW.id_pesagem, NULL, 'PESO_BRUTO',
            CASE WHEN TG_OP = 'UPDATE' THEN OLD.peso_bruto END, NEW.peso_bruto);
  PERFORM tervo_pec.trilha_peso_mudanca(NEW.id_pesagem, NULL, 'PESO_TARA_CONFERENCIA',
            CASE WHEN TG_OP = 'UPDATE' THEN OLD.peso_tara_conferencia END, NEW.peso_tara_conferencia);
  PERFORM tervo_pec.trilha_peso_mudanca(NEW.id_pesagem, NULL, 'PESO_BRUTO_CONFERENCIA',
            CASE WHEN TG_OP = 'UPDATE' THEN OLD.peso_bruto_conferencia END, NEW.peso_bruto_conferencia);
  RETURN NULL;
END
$$;
REVOKE EXECUTE ON FUNCTION tervo_pec.tg_pesagem_trilha() FROM PUBLIC;

CREATE FUNCTION tervo_pec.tg_pesagem_item_trilha() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF tervo.sessao_superusuario() THEN
    RETURN NULL;
  END IF;
  PERFORM tervo_pec.trilha_peso_mudanca(NEW.id_pesagem, NEW.id_pesagem_item, 'PESO_SAIDA',
            CASE WHEN TG_OP = 'UPDATE' THEN OLD.peso_saida END, NEW.peso_saida);
  PERFORM tervo_pec.trilha_peso_mudanca(NEW.id_pesagem, NEW.id_pesagem_item, 'PESO_ENTRADA',
            CASE WHEN TG_OP = 'UPDATE' THEN OLD.peso_entrada END, NEW.peso_entrada);
  RETURN NULL;
END
$$;
REVOKE EXECUTE ON FUNCTION tervo_pec.tg_pesagem_item_trilha() FROM PUBLIC;

CREATE CONSTRAINT TRIGGER tg_pesagem_trilha
  AFTER INSERT OR UPDATE ON tervo_pec.pesagem
  DEFERRABLE INITIALLY DEFERRED
  FOR EACH ROW EXECUTE FUNCTION tervo_pec.tg_pesagem_trilha();
CREATE CONSTRAINT TRIGGER tg_pesagem_item_trilha
  AFTER INSERT OR UPDATE ON tervo_pec.pesagem_item
  DEFERRABLE INITIALLY DEFERRED
  FOR EACH ROW EXECUTE FUNCTION tervo_pec.tg_pesagem_item_trilha();

-- Only the server writes the trail.
REVOKE INSERT ON tervo_pec.pesagem_trilha_peso FROM tervo_user;
REVOKE USAGE ON SEQUENCE tervo_pec.sq_pesagem_trilha_peso FROM tervo_user;
