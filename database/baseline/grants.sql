-- Privileges. tervo_admin owns every object and no login holds it. tervo_user gets what the
-- weighing module does with the suite's data and nothing more; logins hold no privilege until
-- SET ROLE tervo_user, apart from checking the role password. Every member of tervo_user reaches
-- the same grants, so who may write what is decided by the server's rules of
-- functions/direitos.sql (the marker role tervo_gravacao, the user's restrictions, the weighing
-- rules), not by these grants.

DO $$
DECLARE
  v_schema text;
BEGIN
  FOREACH v_schema IN ARRAY ARRAY['tervo', 'tervo_pec', 'tervo_pcp', 'tervo_ven', 'tervo_fis',
                                  'tervo_fro', 'tervo_rh', 'tervo_mat', 'pkg_tervo', 'pkg_pesagem',
                                  'pkg_erro', 'pkg_inconsistencia_contabil',
                                  'pkg_parametro_balanca_item'] LOOP
    EXECUTE format('REVOKE ALL ON SCHEMA %I FROM PUBLIC', v_schema);
    EXECUTE format('REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA %I FROM PUBLIC', v_schema);
    EXECUTE format('REVOKE EXECUTE ON ALL PROCEDURES IN SCHEMA %I FROM PUBLIC', v_schema);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO tervo_user', v_schema);
  END LOOP;
END
$$;

-- Before SET ROLE the login may only check the role password.
GRANT USAGE ON SCHEMA tervo TO PUBLIC;
GRANT EXECUTE ON FUNCTION tervo.habilitar_role(text, text) TO PUBLIC;

-- Read by the weighing screens.
GRANT SELECT ON
  tervo.config_tervo, tervo.auto_texto, tervo.processo_notificacao, tervo.mensagem_constraint,
  tervo_pec.categoria_pesagem, tervo_pec.categoria_pesagem_usuario, tervo_pec.parametros,
  tervo_pec.controle_veiculo,
  tervo_ven.parametros, tervo_ven.romaneio, tervo_ven.pedido, tervo_ven.item_pedido,
  tervo_ven.recepcao_produto, tervo_ven.entidade_email,
  tervo_mat.estado, tervo_mat.nota_saida,
  tervo_fro.equipamento, tervo_fro.marca, tervo_fro.proprietario, tervo_fro.tipo_frota,
  tervo_rh.funcionario, tervo_rh.funcionario_subordinado,
  tervo_pcp.balanca, tervo_pcp.parametro_balanca, tervo_pcp.parametro_balanca_item
TO tervo_user;

-- The company, but not its mail password (tervo_fis.senha_email_empresa hands that out).
GRANT SELECT (codigo_empresa, razao_social, nome_fantasia, cnpj, endereco, numero, bairro, cidade, uf,
              cep, telefone, logotipo, smtp, pop3, porta, mail_faturamento_saida,
              possui_conexao_segura_ssl, utiliza_autenticacao_servidor)
  ON tervo_fis.empresa TO tervo_user;

-- Written by the weighing screens (for the logins holding tervo_gravacao).
GRANT SELECT, INSERT, UPDATE, DELETE ON tervo_pec.pesagem, tervo_pec.pesagem_item TO tervo_user;
GRANT UPDATE (diferenca_peso, data_liberacao_peso, usuario_liberacao_peso, justificativa_liberacao_peso)
  ON tervo_ven.romaneio TO tervo_user;
GRANT INSERT ON tervo.notificacao TO tervo_user;
GRANT SELECT, INSERT, DELETE ON tervo.tervo_session TO tervo_user;
GRANT SELECT, DELETE ON tervo_fis.inconsistencia_contabilizacao TO tervo_user;

GRANT USAGE, SELECT ON SEQUENCE tervo_pec.sq_pesagem, tervo_pec.sq_pesagem_item, tervo.sq_notificacao
  TO tervo_user;

-- Server routines the module calls (and the session key its views use).
GRANT EXECUTE ON FUNCTION
  tervo.chave_sessao(), tervo.set_nls_parameters(),
  tervo.permissao_empresa(numeric),
  pkg_tervo.set_empresa(numeric), pkg_tervo.get_empresa(),
  pkg_tervo.get_no_insert(), pkg_tervo.get_no_update(), pkg_tervo.get_no_delete(),
  pkg_erro.mensagem_erro(text),
  pkg_inconsistencia_contabil.grava_inconsistencia(),
  pkg_inconsistencia_contabil.zera_inconsistencia(),
  pkg_pesagem.status_veiculo(numeric, numeric), pkg_pesagem.peso_romaneio(numeric),
  tervo_ven.concatena_romaneio(numeric),
  pkg_parametro_balanca_item.setar_porta_serial_balanca(numeric, varchar),
  tervo_fis.senha_email_empresa(numeric)
TO tervo_user;
-- The suite's accounting runs in the same sessions under the same role.
GRANT EXECUTE ON PROCEDURE
  pkg_inconsistencia_contabil.registra_falha(numeric, varchar, varchar, varchar, text[])
TO tervo_user;
GRANT EXECUTE ON FUNCTION
  pkg_inconsistencia_contabil.registra_inconsistencia(numeric, varchar, varchar, varchar, text)
TO tervo_user;
