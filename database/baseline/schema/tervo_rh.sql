-- Schema tervo_rh: employees (drivers, operators and who may release load divergences).

CREATE TABLE tervo_rh.funcionario (
  codigo_funcionario             bigint       NOT NULL,
  id_entidade                    bigint       NOT NULL,
  nome                           varchar(100) NOT NULL,
  username                       varchar(30),
  cargo                          varchar(60),
  libera_carregamento_divergente smallint     NOT NULL DEFAULT 0,
  CONSTRAINT pk_funcionario PRIMARY KEY (codigo_funcionario),
  CONSTRAINT uk_funcionario_entidade UNIQUE (id_entidade),
  CONSTRAINT ck_funcionario_libera CHECK (libera_carregamento_divergente IN (0, 1))
);
CREATE INDEX ix_funcionario_username ON tervo_rh.funcionario (btrim(username));

-- Who is superior of whom: codigo_funcionario is the superior of codigo_subordinado.
CREATE TABLE tervo_rh.funcionario_subordinado (
  codigo_funcionario bigint NOT NULL,
  codigo_subordinado bigint NOT NULL,
  CONSTRAINT pk_funcionario_subordinado PRIMARY KEY (codigo_funcionario, codigo_subordinado),
  CONSTRAINT fk_funcionario_subordinado_superior FOREIGN KEY (codigo_funcionario)
    REFERENCES tervo_rh.funcionario (codigo_funcionario),
  CONSTRAINT fk_funcionario_subordinado_subordinado FOREIGN KEY (codigo_subordinado)
    REFERENCES tervo_rh.funcionario (codigo_funcionario)
);
CREATE INDEX ix_funcionario_subordinado_subordinado
  ON tervo_rh.funcionario_subordinado (codigo_subordinado);
