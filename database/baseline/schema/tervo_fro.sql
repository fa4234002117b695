-- Schema tervo_fro: the fleet (vehicles, their types, makes and owners).

CREATE TABLE tervo_fro.tipo_frota (
  codigo_tipo                bigint        NOT NULL,
  descricao                  varchar(60)   NOT NULL,
  -- Load tolerances of this kind of vehicle, kg; 0 or empty: the company's limits apply.
  peso_maximo_frota_balancao numeric(14,3),
  peso_minimo_frota_balancao numeric(14,3),
  CONSTRAINT pk_tipo_frota PRIMARY KEY (codigo_tipo)
);

CREATE TABLE tervo_fro.marca (
  codigo_marca bigint      NOT NULL,
  descricao    varchar(60) NOT NULL,
  CONSTRAINT pk_marca PRIMARY KEY (codigo_marca)
);

CREATE TABLE tervo_fro.proprietario (
  codigo_proprietario bigint       NOT NULL,
  descricao           varchar(100) NOT NULL,
  CONSTRAINT pk_proprietario PRIMARY KEY (codigo_proprietario)
);

CREATE TABLE tervo_fro.equipamento (
  codigo_equipamento    bigint        NOT NULL,
  descricao             varchar(100),
  numero_placa          varchar(10),
  uf_placa              varchar(2),
  tara_kg               numeric(14,3),
  capacidade_carga      numeric(14,3),
  ativo_inativo         varchar(1)    NOT NULL DEFAULT 'A',
  codigo_marca          bigint,
  codigo_proprietario   bigint,
  id_entidade_motorista bigint,
  codigo_tipo           bigint,
  CONSTRAINT pk_equipamento PRIMARY KEY (codigo_equipamento),
  CONSTRAINT fk_equipamento_marca FOREIGN KEY (codigo_marca)
    REFERENCES tervo_fro.marca (codigo_marca),
  CONSTRAINT fk_equipamento_proprietario FOREIGN KEY (codigo_proprietario)
    REFERENCES tervo_fro.proprietario (codigo_proprietario),
  CONSTRAINT fk_equipamento_tipo_frota FOREIGN KEY (codigo_tipo)
    REFERENCES tervo_fro.tipo_frota (codigo_tipo),
  CONSTRAINT ck_equipamento_ativo_inativo CHECK (ativo_inativo IN ('A', 'I'))
);
-- The weighing list matches plates without blanks and dashes among active vehicles and takes the
-- highest code of a plate registered twice, straight from the index.
CREATE INDEX ix_equipamento_placa_ativa
  ON tervo_fro.equipamento ((replace(replace(numero_placa, ' ', ''), '-', '')), codigo_equipamento)
  WHERE ativo_inativo = 'A';
-- Vehicle identification matches plates without blanks, active or not.
CREATE INDEX ix_equipamento_placa ON tervo_fro.equipamento ((replace(numero_placa, ' ', '')));
CREATE INDEX ix_equipamento_tipo ON tervo_fro.equipamento (codigo_tipo);
