-- The weighbridge logins queue one kind of e-mail: the tare divergence to logistics. The queue
-- takes it only addressed as the module addresses it (the company's logistics address, from the
-- process's sender or one of the login's own addresses), and stamps who queued it and when, so a
-- login typing SQL cannot use the suite's mail service to write to anyone as anyone.
SET ROLE tervo_admin;

CREATE FUNCTION tervo.tg_notificacao_regras() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_destino varchar(1000);
BEGIN
  IF tervo.sessao_superusuario() THEN
    RETURN NEW;
  END IF;
  IF NEW.id_processo_notificacao <> 5 THEN
    RAISE EXCEPTION 'A balança só envia a notificação de divergência de tara (processo 5)!'
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  SELECT p.email_dest_tara_logistica INTO v_destino
    FROM tervo_ven.parametros p WHERE p.codigo_empresa = NEW.codigo_empresa;
  IF NEW.destinatario IS DISTINCT FROM v_destino THEN
    RAISE EXCEPTION 'Destinatário da notificação diferente do configurado para a empresa %!', NEW.codigo_empresa
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  IF NEW.remetente IS DISTINCT FROM (SELECT pn.remetente_default FROM tervo.processo_notificacao pn
                                      WHERE pn.id_processo_notificacao = NEW.id_processo_notificacao)
     AND NOT EXISTS (SELECT 1 FROM tervo_ven.entidade_email ee
                       JOIN tervo_rh.funcionario f ON f.id_entidade = ee.id_entidade
                      WHERE trim(f.username) = upper(session_user) AND ee.email = NEW.remetente) THEN
    RAISE EXCEPTION 'Remetente da notificação não configurado para o usuário %!', upper(session_user)
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  NEW.usuario_criacao := upper(session_user);
  NEW.data_criacao := date_trunc('day', localtimestamp);
  NEW.tipo := 'E';
  NEW.enviado := 0;
  NEW.data_envio := NULL;
  RETURN NEW;
END
$$;
REVOKE EXECUTE ON FUNCTION tervo.tg_notificacao_regras() FROM PUBLIC;

CREATE TRIGGER tg_notificacao_regras
  BEFORE INSERT ON tervo.notificacao
  FOR EACH ROW EXECUTE FUNCTION tervo.tg_notificacao_regras();
