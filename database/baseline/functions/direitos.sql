-- Rights the server enforces whatever the client does. Every login that enables tervo_user
-- (and any member can, with a bare SET ROLE) reaches the same grants, so who may write is decided
-- here from the session's login, which no SET ROLE changes:
--   * writes to the weighing tables need the marker role tervo_gravacao, plus the user's
--     insert/update/delete restrictions;
--   * a weighing changes only within the rules that protect its weights (below).
-- A superuser session (administration, test fixtures) is not bound by the weighing rules.

-- PL/pgSQL, not SQL, like pesagem_faturada below: the weighing triggers call both on every write,
-- and a SQL function that cannot be inlined (SET search_path) is planned anew at each call, a
-- plpgsql one once a session.
CREATE FUNCTION tervo.sessao_superusuario() RETURNS boolean
  LANGUAGE plpgsql STABLE
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN coalesce((SELECT r.rolsuper FROM pg_roles r WHERE r.rolname = session_user), false);
END
$$;

-- Statement trigger: refuses the write before any row is touched.
CREATE FUNCTION tervo.tg_exige_gravacao() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_restrito integer := 0;
BEGIN
  IF NOT pg_has_role(session_user, 'tervo_gravacao', 'MEMBER') THEN
    RAISE EXCEPTION 'Usuário % não tem permissão para gravar em %.%!',
      upper(session_user), TG_TABLE_SCHEMA, TG_TABLE_NAME
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  IF TG_TABLE_SCHEMA = 'tervo_pec' AND TG_TABLE_NAME = 'pesagem' THEN
    SELECT CASE TG_OP WHEN 'INSERT' THEN r.no_insert WHEN 'UPDATE' THEN r.no_update
                      ELSE r.no_delete END
      INTO v_restrito
      FROM tervo.usuario_restricao r
     WHERE r.usuario = upper(session_user);
    IF coalesce(v_restrito, 0) = 1 THEN
      RAISE EXCEPTION 'Usuário % não tem permissão para % pesagens!', upper(session_user),
        CASE TG_OP WHEN 'INSERT' THEN 'incluir' WHEN 'UPDATE' THEN 'alterar' ELSE 'excluir' END
        USING ERRCODE = 'insufficient_privilege';
    END IF;
  END IF;
  RETURN NULL;
END
$$;

-- 1 when a ticket of the weighing (or a child ticket of one) has an invoiced order. The number
-- is compared as the bigint it is stored as: compared as a numeric, every ticket would be read.
CREATE FUNCTION tervo_pec.pesagem_faturada(p_id_pesagem numeric) RETURNS boolean
  LANGUAGE plpgsql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_id bigint := p_id_pesagem;
BEGIN
  RETURN EXISTS (SELECT 1 FROM tervo_ven.romaneio r
                   JOIN tervo_ven.pedido pd ON pd.sequencial_romaneio = r.sequencial_romaneio
                  WHERE r.id_pesagem = v_id AND pd.situacao = 'F')
      OR EXISTS (SELECT 1 FROM tervo_ven.romaneio r
                   JOIN tervo_ven.romaneio rm ON rm.sequencial_romaneio_mestre = r.sequencial_romaneio
                   JOIN tervo_ven.pedido pd ON pd.sequencial_romaneio = rm.sequencial_romaneio
                  WHERE r.id_pesagem = v_id AND pd.situacao = 'F');
END
$$;

-- The rules that keep a weighing's weights honest, for every login:
--   a cancelled weighing is final; a closed one (gross and tare taken) is not deleted;
--   weights linked to an invoiced ticket do not change; the net weight is never negative.
CREATE FUNCTION tervo_pec.tg_pesagem_regras() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF tervo.sessao_superusuario() THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') AND OLD.cancelado = 1 THEN
    RAISE EXCEPTION 'A pesagem % está cancelada e não pode ser alterada!', OLD.id_pesagem
      USING ERRCODE = 'check_violation';
  END IF;
  IF TG_OP = 'DELETE' THEN
    IF coalesce(OLD.peso_bruto, 0) <> 0 AND coalesce(OLD.tara, 0) <> 0 THEN
      RAISE EXCEPTION 'A pesagem % está fechada e não pode ser excluída!', OLD.id_pesagem
        USING ERRCODE = 'check_violation';
    END IF;
    RETURN OLD;
  END IF;
  IF TG_OP = 'INSERT' AND NEW.cancelado <> 0 THEN
    RAISE EXCEPTION 'Uma pesagem nova não pode nascer cancelada!' USING ERRCODE = 'check_violation';
  END IF;
  IF TG_OP = 'UPDATE'
     AND (OLD.tara IS DISTINCT FROM NEW.tara OR OLD.peso_bruto IS DISTINCT FROM NEW.peso_bruto)
     AND tervo_pec.pesagem_faturada(OLD.id_pesagem) THEN
    RAISE EXCEPTION 'Atenção! A Pesagem não pode ser alterada, romaneio % já foi faturado.', OLD.id_pesagem
      USING ERRCODE = 'check_violation';
  END IF;
  IF coalesce(NEW.tara, 0) <> 0 AND coalesce(NEW.peso_bruto, 0) <> 0 AND NEW.peso_bruto < NEW.tara THEN
    RAISE EXCEPTION 'Operação não permitida! O Peso líquido não pode ser menor que zero! Verifique!'
      USING ERRCODE = 'check_violation';
  END IF;
  RETURN NEW;
END
$$;

CREATE TRIGGER tg_pesagem_regras
  BEFORE INSERT OR UPDATE OR DELETE ON tervo_pec.pesagem
  FOR EACH ROW EXECUTE FUNCTION tervo_pec.tg_pesagem_regras();

CREATE TRIGGER tg_pesagem_gravacao
  BEFORE INSERT OR UPDATE OR DELETE ON tervo_pec.pesagem
  FOR EACH STATEMENT EXECUTE FUNCTION tervo.tg_exige_gravacao();
-- A justified exit/entry item is final: the weights and dates it was released with, and who
-- released it when, stay as released (the text of the reason may still be corrected).
CREATE FUNCTION tervo_pec.tg_pesagem_item_regras() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF tervo.sessao_superusuario() THEN
    RETURN NEW;
  END IF;
  IF nullif(btrim(OLD.justificativa), '') IS NOT NULL
     AND (OLD.peso_saida, OLD.data_saida, OLD.peso_entrada, OLD.data_entrada,
          OLD.usuario_justificativa, OLD.data_justificativa, OLD.id_pesagem)
         IS DISTINCT FROM
         (NEW.peso_saida, NEW.data_saida, NEW.peso_entrada, NEW.data_entrada,
          NEW.usuario_justificativa, NEW.data_justificativa, NEW.id_pesagem) THEN
    RAISE EXCEPTION 'Atenção! Registro já Justificado!' USING ERRCODE = 'check_violation';
  END IF;
  RETURN NEW;
END
$$;

CREATE TRIGGER tg_pesagem_item_regras
  BEFORE UPDATE ON tervo_pec.pesagem_item
  FOR EACH ROW EXECUTE FUNCTION tervo_pec.tg_pesagem_item_regras();
CREATE TRIGGER tg_pesagem_item_gravacao
  BEFORE INSERT OR UPDATE OR DELETE ON tervo_pec.pesagem_item
  FOR EACH STATEMENT EXECUTE FUNCTION tervo.tg_exige_gravacao();
CREATE TRIGGER tg_romaneio_gravacao
  BEFORE INSERT OR UPDATE OR DELETE ON tervo_ven.romaneio
  FOR EACH STATEMENT EXECUTE FUNCTION tervo.tg_exige_gravacao();
CREATE TRIGGER tg_notificacao_gravacao
  BEFORE INSERT OR UPDATE OR DELETE ON tervo.notificacao
  FOR EACH STATEMENT EXECUTE FUNCTION tervo.tg_exige_gravacao();

-- The company's mail password: no login reads the column; the release e-mail asks for it here,
-- and only a login holding tervo_email_liberacao gets it.
CREATE FUNCTION tervo_fis.senha_email_empresa(p_codigo_empresa numeric) RETURNS text
  LANGUAGE plpgsql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_senha text;
BEGIN
  IF NOT pg_has_role(session_user, 'tervo_email_liberacao', 'MEMBER') THEN
    RAISE EXCEPTION 'Usuário % não pode ler a senha de e-mail da empresa!', upper(session_user)
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  SELECT e.senha_faturamento INTO v_senha FROM tervo_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa;
  RETURN v_senha;
END
$$;
