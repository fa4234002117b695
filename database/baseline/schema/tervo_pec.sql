-- Schema tervo_pec: weighings, their items and categories, the gate's vehicle-entry control.

CREATE TABLE tervo_pec.categoria_pesagem (
  id_categoria_pesagem         bigint       NOT NULL,
  descricao                    varchar(100) NOT NULL,
  confere_faturamento          smallint     NOT NULL DEFAULT 0,
  informa_classificacao_graos  smallint     NOT NULL DEFAULT 0,
  informa_doc_controle         smallint     NOT NULL DEFAULT 0,
  conferir_peso_bruto          smallint     NOT NULL DEFAULT 0,
  conferir_tara                smallint     NOT NULL DEFAULT 0,
  utiliza_ctrl_pesagem_parcial smallint     NOT NULL DEFAULT 0,
  pesagem_local_embarque       smallint     NOT NULL DEFAULT 0,
  CONSTRAINT pk_categoria_pesagem PRIMARY KEY (id_categoria_pesagem)
);

-- Weighing rights of a database user (upper case) in one category; no row, no right.
CREATE TABLE tervo_pec.categoria_pesagem_usuario (
  id_categoria_pesagem           bigint      NOT NULL,
  usuario                        varchar(30) NOT NULL,
  permite_alterar_peso_balancao  smallint    NOT NULL DEFAULT 0,
  permite_conferir_pesagem       smallint    NOT NULL DEFAULT 0,
  permite_estornar_peso_balancao smallint    NOT NULL DEFAULT 0,
  CONSTRAINT pk_categoria_pesagem_usuario PRIMARY KEY (id_categoria_pesagem, usuario),
  CONSTRAINT fk_categoria_pesagem_usuario_categoria FOREIGN KEY (id_categoria_pesagem)
    REFERENCES tervo_pec.categoria_pesagem (id_categoria_pesagem),
  CONSTRAINT ck_categoria_pesagem_usuario_maiusculo CHECK (usuario = upper(usuario))
);

-- Weighing parameters of a company.
CREATE TABLE tervo_pec.parametros (
  codigo_empresa              bigint      NOT NULL,
  balanca                     varchar(30),
  obrigatorio_entrada_veiculo smallint    NOT NULL DEFAULT 0,
  CONSTRAINT pk_parametros_pec PRIMARY KEY (codigo_empresa),
  CONSTRAINT fk_parametros_pec_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES tervo_fis.empresa (codigo_empresa)
);

-- Vehicle entry control of the gate (written by the gate module).
CREATE TABLE tervo_pec.controle_veiculo (
  sequencial_controle_veiculo bigint       NOT NULL,
  codigo_empresa              bigint       NOT NULL,
  placa_veiculo               varchar(10)  NOT NULL,
  motorista                   varchar(100),
  destino                     varchar(100),
  data_chegada                timestamp(0),
  data_entrada                timestamp(0),
  data_saida                  timestamp(0),
  CONSTRAINT pk_controle_veiculo PRIMARY KEY (sequencial_controle_veiculo),
  CONSTRAINT fk_controle_veiculo_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES tervo_fis.empresa (codigo_empresa)
);
-- Entry records still inside the plant, looked up by plate without blanks.
CREATE INDEX ix_controle_veiculo_placa_dentro
  ON tervo_pec.controle_veiculo (codigo_empresa, (replace(placa_veiculo, ' ', '')))
  WHERE data_saida IS NULL;
CREATE INDEX ix_controle_veiculo_placa ON tervo_pec.controle_veiculo (placa_veiculo);

-- The weighing record.
CREATE TABLE tervo_pec.pesagem (
  id_pesagem                     bigint        NOT NULL,
  codigo_empresa                 bigint        NOT NULL,
  id_categoria_pesagem           bigint        NOT NULL,
  data_criacao                   timestamp(0)  NOT NULL,
  uf_placa                       varchar(2),
  placa                          varchar(10),
  tara                           numeric(14,3) DEFAULT 0,
  data_tara                      timestamp(0),
  peso_bruto                     numeric(14,3) DEFAULT 0,
  data_peso_bruto                timestamp(0),
  peso_liquido                   numeric(14,3) DEFAULT 0,
  usuario                        varchar(30),
  observacao                     varchar(2000),
  transportadora                 varchar(100),
  marca_caminhao                 varchar(60),
  motorista                      varchar(100),
  identidade                     varchar(30),
  numero_container               varchar(20),
  uf_placa_container             varchar(2),
  placa_container                varchar(10),
  umidade                        numeric(7,3),
  impureza                       numeric(7,3),
  ard_avar                       numeric(7,3),
  esverdeado                     numeric(7,3),
  documento_controle             varchar(50),
  justificativa_tara             varchar(4000),
  diferenca_peso_tara            numeric(14,3),
  usuario_divergencia_tara       varchar(30),
  justificativa_divergencia_tara varchar(4000),
  peso_tara_conferencia          numeric(14,3),
  data_conferencia_tara          timestamp(0),
  usuario_conferencia_tara       varchar(30),
  peso_bruto_conferencia         numeric(14,3),
  data_conferencia_bruto         timestamp(0),
  usuario_conferencia_bruto      varchar(30),
  observacao_conferencia         varchar(2000),
  -- Entry record of the gate; 0 or empty = none, hence no foreign key.
  sequencial_controle_veiculo    bigint,
  peso_bruto_parcial             numeric(14,3) DEFAULT 0,
  data_peso_bruto_parcial        timestamp(0),
  local_pesagem_parcial          smallint,
  local_pesagem_final            smallint,
  data_encerramento_manual       timestamp(0),
  usuario_encerramento_manual    varchar(30),
  cancelado                      smallint      NOT NULL DEFAULT 0,
  usuario_cancelamento           varchar(30),
  data_cancelamento              timestamp(0),
  usuario_alteracao              varchar(30),
  data_alteracao                 timestamp(0),
  CONSTRAINT pk_pesagem PRIMARY KEY (id_pesagem),
  CONSTRAINT fk_pesagem_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES tervo_fis.empresa (codigo_empresa),
  CONSTRAINT fk_pesagem_categoria FOREIGN KEY (id_categoria_pesagem)
    REFERENCES tervo_pec.categoria_pesagem (id_categoria_pesagem),
  CONSTRAINT ck_pesagem_tara CHECK (tara >= 0),
  CONSTRAINT ck_pesagem_peso_bruto CHECK (peso_bruto >= 0),
  CONSTRAINT ck_pesagem_peso_bruto_parcial CHECK (peso_bruto_parcial >= 0),
  CONSTRAINT ck_pesagem_cancelado CHECK (cancelado IN (0, 1)),
  -- 1 = "Caixaria", 2 = "Tendal"
  CONSTRAINT ck_pesagem_local_parcial CHECK (local_pesagem_parcial IN (1, 2)),
  CONSTRAINT ck_pesagem_local_final CHECK (local_pesagem_final IN (1, 2))
);
CREATE INDEX ix_pesagem_lista
  ON tervo_pec.pesagem (codigo_empresa, id_categoria_pesagem, data_criacao);
CREATE INDEX ix_pesagem_placa ON tervo_pec.pesagem (placa);
-- Vehicle identification: the last weighing of a plate without blanks, straight from the index.
CREATE INDEX ix_pesagem_placa_sem_espaco ON tervo_pec.pesagem ((replace(placa, ' ', '')), id_pesagem);
CREATE INDEX ix_pesagem_controle_veiculo
  ON tervo_pec.pesagem (sequencial_controle_veiculo) WHERE sequencial_controle_veiculo > 0;
CREATE INDEX ix_pesagem_categoria ON tervo_pec.pesagem (id_categoria_pesagem);

-- Exit and entry weighings of a weighing's vehicle.
CREATE TABLE tervo_pec.pesagem_item (
  id_pesagem_item       bigint        NOT NULL,
  id_pesagem            bigint        NOT NULL,
  data_saida            timestamp(0),
  peso_saida            numeric(14,3),
  usuario_saida         varchar(30),
  data_entrada          timestamp(0),
  peso_entrada          numeric(14,3),
  usuario_entrada       varchar(30),
  justificativa         varchar(4000),
  usuario_justificativa varchar(30),
  data_justificativa    timestamp(0),
  CONSTRAINT pk_pesagem_item PRIMARY KEY (id_pesagem_item),
  CONSTRAINT fk_pesagem_item_pesagem FOREIGN KEY (id_pesagem)
    REFERENCES tervo_pec.pesagem (id_pesagem),
  CONSTRAINT ck_pesagem_item_peso_saida CHECK (peso_saida >= 0),
  CONSTRAINT ck_pesagem_item_peso_entrada CHECK (peso_entrada >= 0)
);
CREATE INDEX ix_pesagem_item_pesagem ON tervo_pec.pesagem_item (id_pesagem);

CREATE SEQUENCE tervo_pec.sq_pesagem;
CREATE SEQUENCE tervo_pec.sq_pesagem_item;
