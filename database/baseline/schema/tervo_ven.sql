-- Schema tervo_ven: sales parameters, load tickets, orders, product receptions, e-mails.

-- Sales parameters of a company: load and tare tolerances, hook and pallet averages, the
-- logistics notification of tare divergences.
CREATE TABLE tervo_ven.parametros (
  codigo_empresa                bigint        NOT NULL,
  peso_minimo_balancao          numeric(14,3),
  peso_maximo_balancao          numeric(14,3),
  tara_minima_balancao          numeric(14,3),
  tara_maxima_balancao          numeric(14,3),
  desabilitar_pesagem_balancao  smallint      NOT NULL DEFAULT 0,
  percentual_tolerancia_tara    numeric(7,3),
  percentual_tolerancia_carga   numeric(7,3),
  permite_pesagem_mult_romaneio smallint      NOT NULL DEFAULT 0,
  peso_medio_gancho             numeric(14,3),
  peso_medio_pallet             numeric(14,3),
  email_dest_tara_logistica     varchar(1000),
  -- Automatic text of the tare notification; 0 or empty = no notification, hence no foreign key.
  id_auto_texto_tara_logistica  bigint,
  CONSTRAINT pk_parametros_ven PRIMARY KEY (codigo_empresa),
  CONSTRAINT fk_parametros_ven_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES tervo_fis.empresa (codigo_empresa)
);

-- Load tickets. A child ticket points to its master; the sales module links a master ticket to
-- the weighing of the truck that carries it.
CREATE TABLE tervo_ven.romaneio (
  sequencial_romaneio          bigint        NOT NULL,
  sequencial_romaneio_mestre   bigint,
  codigo_empresa               bigint        NOT NULL,
  data_romaneio                timestamp(0),
  id_pesagem                   bigint,
  codigo_veiculo               bigint,
  quantidade_gancho            integer,
  quantidade_pallet            integer,
  diferenca_peso               numeric(14,3),
  data_liberacao_peso          timestamp(0),
  usuario_liberacao_peso       varchar(30),
  justificativa_liberacao_peso varchar(4000),
  lacre_navio                  varchar(30),
  lacre_inspecao               varchar(30),
  numero_lacre_agencia         varchar(30),
  numero_container             varchar(20),
  numero_lacre                 varchar(30),
  CONSTRAINT pk_romaneio PRIMARY KEY (sequencial_romaneio),
  CONSTRAINT fk_romaneio_mestre FOREIGN KEY (sequencial_romaneio_mestre)
    REFERENCES tervo_ven.romaneio (sequencial_romaneio),
  CONSTRAINT fk_romaneio_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES tervo_fis.empresa (codigo_empresa),
  CONSTRAINT fk_romaneio_pesagem FOREIGN KEY (id_pesagem)
    REFERENCES tervo_pec.pesagem (id_pesagem),
  CONSTRAINT fk_romaneio_veiculo FOREIGN KEY (codigo_veiculo)
    REFERENCES tervo_fro.equipamento (codigo_equipamento),
  CONSTRAINT ck_romaneio_quantidade_gancho CHECK (quantidade_gancho >= 0),
  CONSTRAINT ck_romaneio_quantidade_pallet CHECK (quantidade_pallet >= 0)
);
CREATE INDEX ix_romaneio_pesagem ON tervo_ven.romaneio (id_pesagem);
CREATE INDEX ix_romaneio_mestre ON tervo_ven.romaneio (sequencial_romaneio_mestre);

-- Orders; SITUACAO 'F' = invoiced, EXPEDIDO 1 = dispatched.
CREATE TABLE tervo_ven.pedido (
  sequencial_pedido   bigint        NOT NULL,
  codigo_empresa      bigint        NOT NULL,
  sequencial_romaneio bigint,
  data_pedido         timestamp(0),
  nome_cliente        varchar(100),
  situacao            varchar(1)    NOT NULL DEFAULT 'A',
  expedido            smallint      NOT NULL DEFAULT 0,
  CONSTRAINT pk_pedido PRIMARY KEY (sequencial_pedido),
  CONSTRAINT fk_pedido_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES tervo_fis.empresa (codigo_empresa),
  CONSTRAINT fk_pedido_romaneio FOREIGN KEY (sequencial_romaneio)
    REFERENCES tervo_ven.romaneio (sequencial_romaneio),
  CONSTRAINT ck_pedido_expedido CHECK (expedido IN (0, 1))
);
CREATE INDEX ix_pedido_romaneio ON tervo_ven.pedido (sequencial_romaneio);

CREATE TABLE tervo_ven.item_pedido (
  sequencial_item_pedido bigint        NOT NULL,
  sequencial_pedido      bigint        NOT NULL,
  descricao_produto      varchar(100),
  quantidade_peso_bruto  numeric(14,3) NOT NULL DEFAULT 0,
  expedido               smallint      NOT NULL DEFAULT 0,
  CONSTRAINT pk_item_pedido PRIMARY KEY (sequencial_item_pedido),
  CONSTRAINT fk_item_pedido_pedido FOREIGN KEY (sequencial_pedido)
    REFERENCES tervo_ven.pedido (sequencial_pedido),
  CONSTRAINT ck_item_pedido_expedido CHECK (expedido IN (0, 1))
);
CREATE INDEX ix_item_pedido_pedido ON tervo_ven.item_pedido (sequencial_pedido);

-- Product receptions (grain, cattle) that used a weighing.
CREATE TABLE tervo_ven.recepcao_produto (
  id_recepcao_produto bigint        NOT NULL,
  codigo_empresa      bigint        NOT NULL,
  data_recepcao       timestamp(0)  NOT NULL,
  id_pesagem          bigint,
  CONSTRAINT pk_recepcao_produto PRIMARY KEY (id_recepcao_produto),
  CONSTRAINT fk_recepcao_produto_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES tervo_fis.empresa (codigo_empresa),
  CONSTRAINT fk_recepcao_produto_pesagem FOREIGN KEY (id_pesagem)
    REFERENCES tervo_pec.pesagem (id_pesagem)
);
CREATE INDEX ix_recepcao_produto_pesagem ON tervo_ven.recepcao_produto (id_pesagem);

-- E-mail addresses of an entity (person or company); TIPO_MAIL 'PE' = personal.
CREATE TABLE tervo_ven.entidade_email (
  id_entidade_email bigint       NOT NULL,
  id_entidade       bigint       NOT NULL,
  email             varchar(200) NOT NULL,
  tipo_mail         varchar(2)   NOT NULL,
  CONSTRAINT pk_entidade_email PRIMARY KEY (id_entidade_email)
);
CREATE INDEX ix_entidade_email_entidade ON tervo_ven.entidade_email (id_entidade);
