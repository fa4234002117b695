-- Package pkg_erro: turns a database error, as the client received it, into a text for the
-- operator. The input may start with the severity ("ERROR:  "), carry DETAIL/HINT/CONTEXT lines
-- and end with the SQLSTATE the client appended (" [SQLSTATE 23505]" or the driver's "(23505)").
-- Known constraints have texts of their own; unknown texts pass through unchanged, and a message
-- raised by the suite's own routines passes through without its decorations.

CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
  LANGUAGE plpgsql STABLE
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_estado    text;
  v_corpo     text;
  v_detalhe   text;
  v_nome      text;
  v_tipo      text;
  v_m         text[];
  v_conhecida tervo.mensagem_constraint%ROWTYPE;
BEGIN
  IF p_mensagem IS NULL OR btrim(p_mensagem) = '' THEN
    RETURN p_mensagem;
  END IF;

  v_m := regexp_match(p_mensagem, '\[SQLSTATE ([0-9A-Z]{5})\]');
  IF v_m IS NULL THEN
    v_m := regexp_match(p_mensagem, '\(([0-9A-Z]{5})\)\s*(QPSQL:[^\n]*)?\s*$');
  END IF;
  v_estado := v_m[1];

  -- The message proper: no severity, no client suffixes, no detail lines.
  v_corpo := regexp_replace(p_mensagem, '^\s*(ERROR|ERRO|FATAL|PANIC):\s+', '');
  v_corpo := regexp_replace(v_corpo, '\s*QPSQL:[^\n]*$', '');
  v_corpo := regexp_replace(v_corpo, '\s*\[SQLSTATE [0-9A-Z]{5}\]\s*$', '');
  IF v_estado IS NOT NULL THEN
    v_corpo := regexp_replace(v_corpo, '\s*\(' || v_estado || '\)\s*$', '');
  END IF;
  v_detalhe := (regexp_match(v_corpo, '\n\s*DETAIL:\s+([^\n]*)'))[1];
  v_corpo := regexp_replace(v_corpo, '\n\s*(DETAIL|HINT|CONTEXT|QUERY|WHERE|LINE [0-9]+):.*$', '');
  v_corpo := btrim(v_corpo, E' \t\r\n');

  IF v_estado = 'P0001' THEN
    RETURN v_corpo;
  END IF;

  v_nome := (regexp_match(v_corpo, 'constraint "([^"]+)"'))[1];
  IF v_nome IS NOT NULL THEN
    SELECT * INTO v_conhecida FROM tervo.mensagem_constraint WHERE nome_constraint = v_nome;
    IF FOUND THEN
      IF v_corpo ~* '^update or delete on table' THEN
        IF v_conhecida.mensagem_exclusao IS NOT NULL THEN
          RETURN v_conhecida.mensagem_exclusao;
        END IF;
      ELSE
        RETURN v_conhecida.mensagem;
      END IF;
    END IF;
  END IF;

  v_tipo := CASE
    WHEN v_estado = '23505' OR v_corpo ~* '^duplicate key value violates unique constraint' THEN 'unica'
    WHEN v_estado = '23503' OR v_corpo ~* 'violates foreign key constraint' THEN 'referencia'
    WHEN v_estado = '23502' OR v_corpo ~* 'violates not-null constraint' THEN 'obrigatorio'
    WHEN v_estado = '23514' OR v_corpo ~* 'violates check constraint' THEN 'regra'
    WHEN v_estado = '22001' OR v_corpo ~* '^value too long for type' THEN 'tamanho'
    WHEN v_estado = '22003' OR v_corpo ~* '^numeric field overflow'
         OR v_corpo ~* '^(smallint|integer|bigint) out of range'
         OR v_corpo ~* 'is out of range for type (smallint|integer|bigint|real|double precision|numeric)'
      THEN 'estouro'
    WHEN v_estado IN ('22007', '22008')
         OR v_corpo ~* '^(invalid input syntax for type (date|time|timestamp)|date/time field value out of range)'
      THEN 'data'
    WHEN v_estado = '22P02' OR v_corpo ~* '^invalid input syntax for type' THEN 'numero'
    WHEN v_estado IN ('55P03', '40P01')
         OR v_corpo ~* '^(canceling statement due to lock timeout|could not obtain lock|deadlock detected)'
      THEN 'bloqueio'
    WHEN v_estado = '42501' OR v_corpo ~* '^permission denied' THEN 'permissao'
    WHEN v_estado LIKE '08%' OR v_estado IN ('57P01', '57P02', '57P03')
         OR v_corpo ~* '(server closed the connection|no connection to the server|could not connect|terminating connection|connection to server .* failed)'
      THEN 'conexao'
  END;

  CASE v_tipo
  WHEN 'unica' THEN
    v_m := regexp_match(coalesce(v_detalhe, ''), 'Key \((.*)\)=\((.*)\) already exists');
    IF v_m IS NULL THEN
      RETURN 'Registro já cadastrado! Não é permitido gravar informações duplicadas.';
    END IF;
    RETURN format(E'Registro já cadastrado!\nJá existe um registro com %s = %s.', v_m[1], v_m[2]);

  WHEN 'referencia' THEN
    IF v_corpo ~* '^update or delete on table' THEN
      v_m := regexp_match(v_corpo, 'on table "[^"]+" violates foreign key constraint "[^"]+" on table "([^"]+)"');
      RETURN format(E'Operação não permitida!\nExistem registros em %s que dependem deste registro.',
                    coalesce(v_m[1], 'outra tabela'));
    END IF;
    v_m := regexp_match(coalesce(v_detalhe, ''), 'Key \((.*)\)=\((.*)\) is not present in table "([^"]+)"');
    IF v_m IS NULL THEN
      RETURN 'Registro relacionado não encontrado! Verifique os códigos informados.';
    END IF;
    RETURN format(E'Registro relacionado não encontrado!\nO valor %s informado em %s não está cadastrado em %s.',
                  v_m[2], v_m[1], v_m[3]);

  WHEN 'obrigatorio' THEN
    v_m := regexp_match(v_corpo, 'null value in column "([^"]+)"');
    RETURN format('Campo obrigatório não informado: %s!', coalesce(v_m[1], '?'));

  WHEN 'regra' THEN
    RETURN format('Valor não permitido! A informação não atende à regra %s.', coalesce(v_nome, 'do cadastro'));

  WHEN 'tamanho' THEN
    v_m := regexp_match(v_corpo, 'varying\(([0-9]+)\)|character\(([0-9]+)\)');
    IF v_m IS NULL THEN
      RETURN 'Texto maior que o permitido para o campo!';
    END IF;
    RETURN format('Texto maior que o permitido! O campo aceita no máximo %s caracteres.', coalesce(v_m[1], v_m[2]));

  WHEN 'estouro' THEN
    RETURN 'Valor numérico maior que o permitido para o campo!';

  WHEN 'data' THEN
    v_m := regexp_match(v_corpo, ': "(.*)"$');
    IF v_m IS NULL THEN
      RETURN 'Data inválida! Informe a data no formato dd/mm/aaaa.';
    END IF;
    RETURN format('Data inválida: %s! Informe a data no formato dd/mm/aaaa.', v_m[1]);

  WHEN 'numero' THEN
    v_m := regexp_match(v_corpo, 'for type ([a-z ]+): "(.*)"$');
    IF v_m IS NOT NULL AND v_m[1] ~ '^(date|time|timestamp)' THEN
      RETURN format('Data inválida: %s! Informe a data no formato dd/mm/aaaa.', v_m[2]);
    END IF;
    IF v_m IS NULL THEN
      RETURN 'Número inválido! Verifique o valor informado.';
    END IF;
    RETURN format('Número inválido: %s! Verifique o valor informado.', v_m[2]);

  WHEN 'bloqueio' THEN
    RETURN 'Registro bloqueado por outro usuário! Aguarde alguns instantes e tente novamente.';

  WHEN 'permissao' THEN
    RETURN 'Usuário sem permissão para realizar esta operação!';

  WHEN 'conexao' THEN
    RETURN 'Conexão com o banco de dados perdida! Feche o sistema e entre novamente.';

  ELSE
    RETURN p_mensagem;
  END CASE;
END
$$;

INSERT INTO tervo.mensagem_constraint (nome_constraint, mensagem, mensagem_exclusao) VALUES
  ('pk_pesagem', 'Já existe uma pesagem com este número!', NULL),
  ('fk_pesagem_empresa', 'Empresa da pesagem não cadastrada!',
   'A empresa possui pesagens e não pode ser excluída!'),
  ('fk_pesagem_categoria', 'Categoria de pesagem não cadastrada!',
   'A categoria possui pesagens e não pode ser excluída!'),
  ('fk_pesagem_item_pesagem', 'Pesagem do item não encontrada!',
   'A pesagem possui pesagens de saída/entrada e não pode ser excluída!'),
  ('fk_romaneio_pesagem', 'Pesagem do romaneio não encontrada!',
   'A pesagem está vinculada a um romaneio e não pode ser excluída!'),
  ('fk_recepcao_produto_pesagem', 'Pesagem da recepção de produtos não encontrada!',
   'A pesagem está vinculada a uma recepção de produtos e não pode ser excluída!'),
  ('fk_nota_saida_pesagem', 'Pesagem da nota de saída não encontrada!',
   'A pesagem está vinculada a uma nota de saída e não pode ser excluída!'),
  ('fk_categoria_pesagem_usuario_categoria', 'Categoria de pesagem não cadastrada!',
   'A categoria possui permissões de usuários e não pode ser excluída!'),
  ('ck_pesagem_tara', 'A tara não pode ser negativa!', NULL),
  ('ck_pesagem_peso_bruto', 'O peso bruto não pode ser negativo!', NULL),
  ('ck_pesagem_peso_bruto_parcial', 'O peso bruto parcial não pode ser negativo!', NULL),
  ('ck_pesagem_local_parcial', 'Local da 1ª pesagem inválido! Informe Caixaria ou Tendal.', NULL),
  ('ck_pesagem_local_final', 'Local da 2ª pesagem inválido! Informe Caixaria ou Tendal.', NULL),
  ('ck_pesagem_item_peso_saida', 'O peso de saída não pode ser negativo!', NULL),
  ('ck_pesagem_item_peso_entrada', 'O peso de entrada não pode ser negativo!', NULL);
