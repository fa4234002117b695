-- Which build of the weighing software wrote each weight: its version and the SHA-256 of the
-- module that ran (what an inspector compares with the approved build). Rows written before
-- this version keep both empty.
SET ROLE tervo_admin;

ALTER TABLE tervo_pec.pesagem_trilha_peso
  ADD COLUMN versao_software varchar(40),
  ADD COLUMN soma_software   char(64);
COMMENT ON COLUMN tervo_pec.pesagem_trilha_peso.versao_software IS 'Version of the weighing software that wrote the row';
COMMENT ON COLUMN tervo_pec.pesagem_trilha_peso.soma_software IS 'SHA-256 of the weighing module that wrote the row, as it ran';
