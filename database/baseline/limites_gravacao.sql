-- Limits on the weighing module's writes. Loaded after grants.sql, as its own block.

-- How long a save waits for a row another session holds before it gives up with
-- "Registro bloqueado por outro usuário!" (the operator's input stays on the screen).
ALTER TABLE tervo.config_tervo ADD COLUMN IF NOT EXISTS espera_bloqueio_gravacao integer;
COMMENT ON COLUMN tervo.config_tervo.espera_bloqueio_gravacao IS
  'Longest wait in ms for a row locked by another session when a weighing is saved (empty: 5000; 0: no limit)';

-- A weight is a number of kilograms, never negative and never NaN (numeric takes 'NaN' and ranks
-- it above every number, so ">= 0" alone lets it through).
ALTER TABLE tervo_pec.pesagem
  ADD CONSTRAINT ck_pesagem_pesos_numero CHECK (
    tara <> 'NaN' AND peso_bruto <> 'NaN' AND peso_liquido <> 'NaN' AND peso_bruto_parcial <> 'NaN'
    AND peso_tara_conferencia <> 'NaN' AND peso_bruto_conferencia <> 'NaN' AND diferenca_peso_tara <> 'NaN'),
  ADD CONSTRAINT ck_pesagem_conferencia_tara CHECK (peso_tara_conferencia >= 0),
  ADD CONSTRAINT ck_pesagem_conferencia_bruto CHECK (peso_bruto_conferencia >= 0);

ALTER TABLE tervo_pec.pesagem_item
  ADD CONSTRAINT ck_pesagem_item_pesos_numero CHECK (peso_saida <> 'NaN' AND peso_entrada <> 'NaN');

ALTER TABLE tervo_pec.pesagem_trilha_peso
  ADD CONSTRAINT ck_pesagem_trilha_peso_valor CHECK (valor >= 0 AND valor <> 'NaN');

INSERT INTO tervo.mensagem_constraint (nome_constraint, mensagem, mensagem_exclusao) VALUES
  ('ck_pesagem_pesos_numero', 'Peso inválido! Informe um número de quilos.', NULL),
  ('ck_pesagem_conferencia_tara', 'A tara de conferência não pode ser negativa!', NULL),
  ('ck_pesagem_conferencia_bruto', 'O peso bruto de conferência não pode ser negativo!', NULL),
  ('ck_pesagem_item_pesos_numero', 'Peso inválido! Informe um número de quilos.', NULL),
  ('ck_pesagem_trilha_peso_valor', 'Peso inválido! Informe um número de quilos.', NULL);
