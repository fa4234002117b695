-- Schema tervo: the suite's own configuration, users' rights, notifications and the
-- per-session tables.

-- Key of a backend session: its process id and the moment the backend started, so a process id
-- reused by a later session does not lead to the rows of an earlier one.
CREATE FUNCTION tervo.chave_backend(p_pid integer, p_inicio timestamptz) RETURNS text
  LANGUAGE sql IMMUTABLE
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT p_pid::text || '@' || to_char(p_inicio AT TIME ZONE 'UTC', 'YYYYMMDDHH24MISSUS')
$$;

-- Key of the current session. Runs as the owner because pg_stat_activity shows a backend's start
-- only to readers of statistics; it returns nothing but the caller's own key.
CREATE FUNCTION tervo.chave_sessao() RETURNS text
  LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT tervo.chave_backend(a.pid, a.backend_start)
    FROM pg_stat_get_activity(pg_backend_pid()) a
$$;

-- Single-row configuration, one column per setting (read by column name).
CREATE TABLE tervo.config_tervo (
  calculo_faturamento           varchar(20),
  layout_ticket_balancao        varchar(20),
  arquivo_balancao              varchar(255),
  utiliza_validacao_carga_exped smallint
);
CREATE UNIQUE INDEX config_tervo_uma_linha ON tervo.config_tervo ((true));

-- Automatic texts: subject and body templates with <PLACEHOLDER> marks.
CREATE TABLE tervo.auto_texto (
  id_auto_texto bigint       NOT NULL,
  descricao     varchar(100) NOT NULL,
  assunto       varchar(200),
  mensagem      text,
  CONSTRAINT pk_auto_texto PRIMARY KEY (id_auto_texto)
);

CREATE TABLE tervo.processo_notificacao (
  id_processo_notificacao bigint       NOT NULL,
  descricao               varchar(100) NOT NULL,
  remetente_default       varchar(200),
  CONSTRAINT pk_processo_notificacao PRIMARY KEY (id_processo_notificacao)
);

-- Outgoing notifications, sent by the suite's notification service (enviado = 0 means queued).
CREATE TABLE tervo.notificacao (
  id_notificacao          bigint       NOT NULL,
  id_processo_notificacao bigint       NOT NULL,
  data_criacao            timestamp(0) NOT NULL,
  usuario_criacao         varchar(30)  NOT NULL,
  tipo                    varchar(1)   NOT NULL,
  remetente               varchar(200),
  destinatario            varchar(1000),
  assunto                 varchar(200),
  mensagem                text,
  enviado                 smallint     NOT NULL DEFAULT 0,
  data_envio              timestamp(0),
  tabela                  varchar(60),
  chave                   varchar(100),
  codigo_empresa          bigint,
  -- No key to the process table: a row whose sender is the user's own e-mail may name a
  -- process that is not configured (yet).
  CONSTRAINT pk_notificacao PRIMARY KEY (id_notificacao),
  CONSTRAINT ck_notificacao_enviado CHECK (enviado IN (0, 1))
);
CREATE INDEX ix_notificacao_pendente ON tervo.notificacao (id_notificacao) WHERE enviado = 0;

CREATE SEQUENCE tervo.sq_notificacao;

-- Insert/update/delete restrictions of a database user (user name in upper case). No row: none.
CREATE TABLE tervo.usuario_restricao (
  usuario   varchar(30) NOT NULL,
  no_insert smallint    NOT NULL DEFAULT 0,
  no_update smallint    NOT NULL DEFAULT 0,
  no_delete smallint    NOT NULL DEFAULT 0,
  CONSTRAINT pk_usuario_restricao PRIMARY KEY (usuario),
  CONSTRAINT ck_usuario_restricao_maiusculo CHECK (usuario = upper(usuario))
);

-- Companies a database user may work with.
CREATE TABLE tervo.usuario_empresa (
  usuario        varchar(30) NOT NULL,
  codigo_empresa bigint      NOT NULL,
  CONSTRAINT pk_usuario_empresa PRIMARY KEY (usuario, codigo_empresa),
  CONSTRAINT ck_usuario_empresa_maiusculo CHECK (usuario = upper(usuario))
);

-- Hash (crypt) of the password that enables an application role.
CREATE TABLE tervo.role_senha (
  role_name  name NOT NULL,
  senha_hash text NOT NULL,
  CONSTRAINT pk_role_senha PRIMARY KEY (role_name)
);

-- Operator texts for known constraints: mensagem for a violation of the constraint itself (or a
-- reference to a missing row), mensagem_exclusao for a row that others still reference.
CREATE TABLE tervo.mensagem_constraint (
  nome_constraint    name          NOT NULL,
  mensagem           varchar(500)  NOT NULL,
  mensagem_exclusao  varchar(500),
  CONSTRAINT pk_mensagem_constraint PRIMARY KEY (nome_constraint)
);

-- Session hand-over rows of the host. The view shows and changes only the rows of the session
-- that reads it; the session key is filled in by the table's default.
CREATE TABLE tervo.tervo_session_dados (
  sessao  text          NOT NULL DEFAULT tervo.chave_sessao(),
  name    varchar(100)  NOT NULL,
  n_value numeric,
  c_value varchar(4000)
);
CREATE INDEX ix_tervo_session_dados_sessao ON tervo.tervo_session_dados (sessao, name);

CREATE VIEW tervo.tervo_session WITH (security_barrier) AS
  SELECT name, n_value, c_value
    FROM tervo.tervo_session_dados
   WHERE sessao = tervo.chave_sessao()
  WITH CASCADED CHECK OPTION;
