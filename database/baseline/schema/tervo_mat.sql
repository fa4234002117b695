-- Schema tervo_mat: states and outgoing invoices.

-- States of vehicle plates; the row '.' stands for "not informed / abroad".
CREATE TABLE tervo_mat.estado (
  uf   varchar(2)  NOT NULL,
  nome varchar(60) NOT NULL,
  CONSTRAINT pk_estado PRIMARY KEY (uf)
);

CREATE TABLE tervo_mat.nota_saida (
  id_nota_saida  bigint        NOT NULL,
  codigo_empresa bigint        NOT NULL,
  nota_saida     bigint        NOT NULL,
  serie          varchar(3)    NOT NULL DEFAULT '1',
  data_emissao   timestamp(0)  NOT NULL,
  id_pesagem     bigint,
  CONSTRAINT pk_nota_saida PRIMARY KEY (id_nota_saida),
  CONSTRAINT uk_nota_saida UNIQUE (codigo_empresa, serie, nota_saida),
  CONSTRAINT fk_nota_saida_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES tervo_fis.empresa (codigo_empresa),
  CONSTRAINT fk_nota_saida_pesagem FOREIGN KEY (id_pesagem)
    REFERENCES tervo_pec.pesagem (id_pesagem)
);
CREATE INDEX ix_nota_saida_pesagem ON tervo_mat.nota_saida (id_pesagem);
