-- Weight trail: one row for every weight written into a weighing or its exit/entry items
-- (captured from the indicator, read from the weight file, typed, reversed, or moved by a
-- manual closing or reopening), with what it came from. Append-only: nobody
-- updates or deletes a row, the owner included (the triggers hold even for a role that could
-- grant itself the privilege back). Loaded after grants.sql, as its own block.

ALTER TABLE tervo.config_tervo ADD COLUMN IF NOT EXISTS validade_leitura_balanca integer;
COMMENT ON COLUMN tervo.config_tervo.validade_leitura_balanca IS
  'Age in ms beyond which an indicator reading is neither shown as live nor captured (empty: 1000)';

CREATE SEQUENCE tervo_pec.sq_pesagem_trilha_peso;

CREATE TABLE tervo_pec.pesagem_trilha_peso (
  id_trilha_peso bigint       NOT NULL DEFAULT nextval('tervo_pec.sq_pesagem_trilha_peso'),
  id_pesagem     bigint       NOT NULL,
  id_pesagem_item bigint,     -- the exit/entry item the weight belongs to, if any
  campo          varchar(40)  NOT NULL,
  valor          numeric(14,3) NOT NULL,
  origem         varchar(10)  NOT NULL,
  texto_origem   text,
  data_leitura   timestamp(3),
  estacao        varchar(64)  NOT NULL,
  usuario        varchar(64)  NOT NULL,
  data_registro  timestamp(3) NOT NULL,
  CONSTRAINT pk_pesagem_trilha_peso PRIMARY KEY (id_trilha_peso),
  CONSTRAINT ck_pesagem_trilha_peso_origem CHECK (origem IN ('INDICADOR', 'ARQUIVO', 'DIGITADO', 'ESTORNO', 'MANUAL'))
);
CREATE INDEX ix_pesagem_trilha_peso_pesagem ON tervo_pec.pesagem_trilha_peso (id_pesagem);

-- The login and the time are the server's, never the client's word.
CREATE FUNCTION tervo_pec.trilha_peso_registra() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.usuario := session_user;
  NEW.data_registro := clock_timestamp();
  RETURN NEW;
END
$$;

CREATE FUNCTION tervo_pec.trilha_peso_imutavel() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION 'A trilha de pesos não pode ser alterada nem excluída.' USING ERRCODE = 'insufficient_privilege';
END
$$;

CREATE TRIGGER trilha_peso_registra BEFORE INSERT ON tervo_pec.pesagem_trilha_peso
  FOR EACH ROW EXECUTE FUNCTION tervo_pec.trilha_peso_registra();
CREATE TRIGGER trilha_peso_sem_alteracao BEFORE UPDATE OR DELETE ON tervo_pec.pesagem_trilha_peso
  FOR EACH ROW EXECUTE FUNCTION tervo_pec.trilha_peso_imutavel();
CREATE TRIGGER trilha_peso_sem_truncate BEFORE TRUNCATE ON tervo_pec.pesagem_trilha_peso
  FOR EACH STATEMENT EXECUTE FUNCTION tervo_pec.trilha_peso_imutavel();

REVOKE ALL ON tervo_pec.pesagem_trilha_peso FROM PUBLIC;
REVOKE UPDATE, DELETE, TRUNCATE ON tervo_pec.pesagem_trilha_peso FROM tervo_admin;
REVOKE EXECUTE ON FUNCTION tervo_pec.trilha_peso_registra(), tervo_pec.trilha_peso_imutavel() FROM PUBLIC;
GRANT SELECT, INSERT ON tervo_pec.pesagem_trilha_peso TO tervo_user;
GRANT USAGE, SELECT ON SEQUENCE tervo_pec.sq_pesagem_trilha_peso TO tervo_user;
