-- Schema tervo_pcp: peripheral parameters of each workstation (scale, readers, printers).

-- Scale models: the message routine of the model ('G' = generic fixed-position parser).
CREATE TABLE tervo_pcp.balanca (
  id_balanca                 bigint      NOT NULL,
  nome_modelo_balanca        varchar(30) NOT NULL,
  rotina                     varchar(1),
  forma_envio_peso           integer,
  posicao_inicio_seq_pesagem integer,
  tamanho_seq_pesagem        integer,
  CONSTRAINT pk_balanca PRIMARY KEY (id_balanca)
);

-- One row per workstation (ESTACAO, upper case) and company. Parities are stored as the words
-- 'Nenhum', 'Par', 'Ímpar', 'Marca', 'Espaço'; flow controls as 'Nenhum', 'Hardware', 'Software'.
CREATE TABLE tervo_pcp.parametro_balanca (
  id_parametro_balanca           bigint        NOT NULL,
  codigo_empresa                 bigint        NOT NULL,
  estacao                        varchar(60)   NOT NULL,
  balanca                        varchar(30),
  -- scale (an item's value takes precedence)
  armazena_buffer                smallint,
  bits_dados                     integer,
  bits_parada                    numeric(3,1),
  bits_segundos                  integer,
  caracter_estab                 varchar(5),
  caracter_zerada                varchar(5),
  controle_fluxo                 varchar(20),
  fim_string                     integer,
  inicio_string                  integer,
  intervalo_peso                 integer,
  mascara_string_peso            varchar(30),
  numero_decimais                integer,
  paridade                       varchar(20),
  porta                          varchar(255),
  posicoes_estab                 integer,
  posicoes_peso                  integer,
  quantidade_verificacao_peso    integer,
  sleep                          integer,
  tamanho_string                 integer,
  utiliza_estabilizacao_balanca  integer,
  variacao_verificacao_peso      numeric(14,3),
  utiliza_estabilizacao_balancao integer,
  -- first serial reader
  porta_leitor                   varchar(255),
  tipo_leitor                    varchar(30),
  string_inicio_leitor           varchar(10),
  string_fim_leitor              varchar(10),
  bits_segundos_leitor           integer,
  bits_dados_leitor              integer,
  bits_parada_leitor             numeric(3,1),
  paridade_leitor                varchar(20),
  controle_fluxo_leitor          varchar(20),
  enviar_feedback_leitor_serial  integer,
  -- second serial reader
  ativa_leitor_2                 integer,
  porta_leitor_2                 varchar(255),
  tipo_leitor_2                  varchar(30),
  string_inicio_leitor_2         varchar(10),
  string_fim_leitor_2            varchar(10),
  bits_segundos_leitor_2         integer,
  bits_dados_leitor_2            integer,
  bits_parada_leitor_2           numeric(3,1),
  paridade_leitor_2              varchar(20),
  controle_fluxo_leitor_2        varchar(20),
  env_feedback_leitor_serial_2   integer,
  -- pH meter
  porta_leitor_ph                varchar(255),
  tipo_leitor_ph                 varchar(30),
  bits_segundos_leitor_ph        integer,
  bits_dados_leitor_ph           integer,
  bits_parada_leitor_ph          numeric(3,1),
  paridade_leitor_ph             varchar(20),
  controle_fluxo_leitor_ph       varchar(20),
  utiliza_leitor_ph              integer,
  string_inicio_leitor_ph        varchar(10),
  string_fim_leitor_ph           varchar(10),
  tamanho_medicao_ph             integer,
  posicao_inicio_medicao_ph      integer,
  numero_decimais_medicao_ph     integer,
  -- printers, labels, RFID
  usa_spool_impressao_etiqueta   smallint,
  terminal_sem_porta_serial      integer,
  utiliza_rfid                   integer,
  porta_impressora_1             varchar(255),
  porta_impressora_2             varchar(255),
  terminal_dif                   smallint,
  trocar_prod_balanca_zerada     smallint,
  -- carcass-classification equipment
  equip_clas_confirmacao_auto    smallint,
  equip_clas_carc_ini_str        varchar(10),
  equip_clas_carc_fim_str        varchar(10),
  equip_clas_porta               varchar(255),
  equip_clas_bits_segundos       integer,
  equip_clas_bits_dados          integer,
  equip_clas_bits_parada         numeric(3,1),
  equip_clas_paridade            varchar(20),
  equip_clas_controle_fluxo      varchar(20),
  equip_clas_inicio_toucinho     smallint,
  equip_clas_tamanho_toucinho    smallint,
  equip_clas_inicio_lombo        smallint,
  equip_clas_tamanho_lombo       smallint,
  equip_clas_inicio_pcm          smallint,
  equip_clas_tamanho_pcm         smallint,
  CONSTRAINT pk_parametro_balanca PRIMARY KEY (id_parametro_balanca),
  CONSTRAINT fk_parametro_balanca_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES tervo_fis.empresa (codigo_empresa)
);
CREATE UNIQUE INDEX uk_parametro_balanca_estacao
  ON tervo_pcp.parametro_balanca (estacao, codigo_empresa);

-- Scale items of a workstation; PADRAO 1 (or empty) marks the default item.
-- COMUNICACAO: 'S' serial port, 'I' TCP (IP, IP_PORTA), anything else no link.
CREATE TABLE tervo_pcp.parametro_balanca_item (
  id_parametro_balanca_item     bigint        NOT NULL,
  id_parametro_balanca          bigint        NOT NULL,
  id_balanca                    bigint,
  descricao                     varchar(60),
  padrao                        smallint,
  comunicacao                   varchar(1),
  ip                            varchar(255),
  ip_porta                      integer,
  detectar_porta_serial         smallint,
  comando_leitura_balanca       smallint,
  protocolo_captura_peso        smallint,
  tamanho_buffer                integer,
  forma_envio_peso              integer,
  posicao_inicio_seq_pesagem    integer,
  tamanho_seq_pesagem           integer,
  armazena_buffer               smallint,
  bits_dados                    integer,
  bits_parada                   numeric(3,1),
  bits_segundos                 integer,
  caracter_estab                varchar(5),
  caracter_zerada               varchar(5),
  controle_fluxo                varchar(20),
  fim_string                    integer,
  inicio_string                 integer,
  intervalo_peso                integer,
  mascara_string_peso           varchar(30),
  numero_decimais               integer,
  paridade                      varchar(20),
  porta                         varchar(255),
  posicoes_estab                integer,
  posicoes_peso                 integer,
  quantidade_verificacao_peso   integer,
  sleep                         integer,
  tamanho_string                integer,
  utiliza_estabilizacao_balanca integer,
  variacao_verificacao_peso     numeric(14,3),
  CONSTRAINT pk_parametro_balanca_item PRIMARY KEY (id_parametro_balanca_item),
  CONSTRAINT fk_parametro_balanca_item_parametro FOREIGN KEY (id_parametro_balanca)
    REFERENCES tervo_pcp.parametro_balanca (id_parametro_balanca),
  CONSTRAINT fk_parametro_balanca_item_balanca FOREIGN KEY (id_balanca)
    REFERENCES tervo_pcp.balanca (id_balanca),
  CONSTRAINT ck_parametro_balanca_item_ip_porta CHECK (ip_porta BETWEEN 1 AND 65535)
);
CREATE INDEX ix_parametro_balanca_item_parametro
  ON tervo_pcp.parametro_balanca_item (id_parametro_balanca);
