-- A justified exit/entry item stays final: blanking its reason no longer reopens it, and it is
-- not deleted. "Justified" is any trace of the release: the reason, who released it or when.
SET ROLE tervo_admin;

CREATE OR REPLACE FUNCTION tervo_pec.tg_pesagem_item_regras() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_justificado boolean;
BEGIN
  IF tervo.sessao_superusuario() THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  v_justificado := nullif(btrim(OLD.justificativa), '') IS NOT NULL
                   OR OLD.usuario_justificativa IS NOT NULL OR OLD.data_justificativa IS NOT NULL;
  IF NOT v_justificado THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'DELETE'
     OR nullif(btrim(NEW.justificativa), '') IS NULL
     OR (OLD.peso_saida, OLD.data_saida, OLD.peso_entrada, OLD.data_entrada,
         OLD.usuario_justificativa, OLD.data_justificativa, OLD.id_pesagem)
        IS DISTINCT FROM
        (NEW.peso_saida, NEW.data_saida, NEW.peso_entrada, NEW.data_entrada,
         NEW.usuario_justificativa, NEW.data_justificativa, NEW.id_pesagem) THEN
    RAISE EXCEPTION 'Atenção! Registro já Justificado!' USING ERRCODE = 'check_violation';
  END IF;
  RETURN NEW;
END
$$;

DROP TRIGGER tg_pesagem_item_regras ON tervo_pec.pesagem_item;
CREATE TRIGGER tg_pesagem_item_regras
  BEFORE UPDATE OR DELETE ON tervo_pec.pesagem_item
  FOR EACH ROW EXECUTE FUNCTION tervo_pec.tg_pesagem_item_regras();
