-- Bookkeeping the database does on its own.

-- Last change of a weighing: who (the session's login) and when. The module only reads it.
CREATE FUNCTION tervo_pec.tg_pesagem_alteracao() RETURNS trigger
  LANGUAGE plpgsql
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NEW.usuario_alteracao := upper(session_user);
  NEW.data_alteracao := localtimestamp(0);
  RETURN NEW;
END
$$;

CREATE TRIGGER tg_pesagem_alteracao
  BEFORE UPDATE ON tervo_pec.pesagem
  FOR EACH ROW EXECUTE FUNCTION tervo_pec.tg_pesagem_alteracao();

-- The item screens read only the first 200 characters of a justification and write the field
-- back as read: keep the whole stored text when the first 200 characters come back unchanged.
CREATE FUNCTION tervo_pec.tg_pesagem_item_justificativa() RETURNS trigger
  LANGUAGE plpgsql
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF length(OLD.justificativa) > 200 AND NEW.justificativa = left(OLD.justificativa, 200) THEN
    NEW.justificativa := OLD.justificativa;
  END IF;
  RETURN NEW;
END
$$;

CREATE TRIGGER tg_pesagem_item_justificativa
  BEFORE UPDATE OF justificativa ON tervo_pec.pesagem_item
  FOR EACH ROW EXECUTE FUNCTION tervo_pec.tg_pesagem_item_justificativa();
