-- The database's schema version: one row per version applied (1: the baseline), written by
-- balanca-db in the same transaction as the version's own changes.
CREATE TABLE IF NOT EXISTS tervo.versao_esquema (
  versao       integer      NOT NULL,
  descricao    varchar(200) NOT NULL,
  soma_sha256  char(64)     NOT NULL, -- of the scripts that made the version
  ferramenta   varchar(40)  NOT NULL, -- the tool's version that applied it
  aplicada_por name         NOT NULL DEFAULT session_user,
  aplicada_em  timestamptz  NOT NULL DEFAULT clock_timestamp(),
  CONSTRAINT pk_versao_esquema PRIMARY KEY (versao)
);
ALTER TABLE tervo.versao_esquema OWNER TO tervo_admin;
REVOKE ALL ON tervo.versao_esquema FROM PUBLIC;
GRANT SELECT ON tervo.versao_esquema TO tervo_user;
