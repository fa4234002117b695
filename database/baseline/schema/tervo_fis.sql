-- Schema tervo_fis: companies and the accounting inconsistencies of on-line accounting.

CREATE TABLE tervo_fis.empresa (
  codigo_empresa                bigint        NOT NULL,
  razao_social                  varchar(100)  NOT NULL,
  nome_fantasia                 varchar(60),
  cnpj                          varchar(18),
  endereco                      varchar(100),
  numero                        varchar(10),
  bairro                        varchar(60),
  cidade                        varchar(60),
  uf                            varchar(2),
  cep                           varchar(9),
  telefone                      varchar(20),
  logotipo                      bytea,
  -- Mail account used for the weighing e-mails of the company.
  smtp                          varchar(100),
  pop3                          integer,
  porta                         integer,
  mail_faturamento_saida        varchar(200),
  senha_faturamento             varchar(100),
  possui_conexao_segura_ssl     smallint      NOT NULL DEFAULT 0,
  utiliza_autenticacao_servidor smallint      NOT NULL DEFAULT 0,
  CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa),
  CONSTRAINT ck_empresa_pop3 CHECK (pop3 BETWEEN 1 AND 65535),
  CONSTRAINT ck_empresa_porta CHECK (porta BETWEEN 1 AND 65535)
);

-- Inconsistencies found by a failed on-line accounting, staged for the session that ran it.
-- The accounting commits them before raising its error, so they survive the failed transaction.
CREATE TABLE tervo_fis.inconsistencia_contabil_pendente (
  sessao         text          NOT NULL DEFAULT tervo.chave_sessao(),
  id             bigint        GENERATED ALWAYS AS IDENTITY,
  codigo_empresa bigint,
  data           timestamp(0)  NOT NULL DEFAULT localtimestamp(0),
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro text          NOT NULL,
  CONSTRAINT pk_inconsistencia_contabil_pendente PRIMARY KEY (id)
);
CREATE INDEX ix_inconsistencia_contabil_pendente_sessao
  ON tervo_fis.inconsistencia_contabil_pendente (sessao);

-- Recorded inconsistencies; the view below shows each session its own rows, so the list and its
-- final "delete" of the error dialog touch nothing of other sessions.
CREATE TABLE tervo_fis.inconsistencia_contabilizacao_dados (
  sessao         text          NOT NULL DEFAULT tervo.chave_sessao(),
  id             bigint        GENERATED ALWAYS AS IDENTITY,
  codigo_empresa bigint,
  data           timestamp(0)  NOT NULL,
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro text          NOT NULL,
  CONSTRAINT pk_inconsistencia_contabilizacao PRIMARY KEY (id)
);
CREATE INDEX ix_inconsistencia_contabilizacao_sessao
  ON tervo_fis.inconsistencia_contabilizacao_dados (sessao, data);

CREATE VIEW tervo_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM tervo_fis.inconsistencia_contabilizacao_dados
   WHERE sessao = tervo.chave_sessao()
  WITH CASCADED CHECK OPTION;
