-- Demo data of the weighbridge: a meat-packing group with three companies, its fleet, load
-- tickets, gate records and a week of weighings. Dates follow the current day so the list's
-- default range (the last 7 days) shows them. Loaded into suite_demo by the superuser.

SET client_min_messages = warning;

BEGIN;

-- Companies --------------------------------------------------------------------------------------

INSERT INTO tervo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, endereco, numero,
                               bairro, cidade, uf, cep, telefone, logotipo, smtp, pop3, porta,
                               mail_faturamento_saida, senha_faturamento, possui_conexao_segura_ssl,
                               utiliza_autenticacao_servidor) VALUES
  (1, 'Frigorífico Vale Verde Ltda', 'Vale Verde Matriz', '12.345.678/0001-90',
   'Rodovia BR-163, Km 12', 's/n', 'Distrito Industrial', 'Campo Grande', 'MS', '79100-000',
   '(67) 3321-4500',
   decode('iVBORw0KGgoAAAANSUhEUgAAAGAAAAAwCAIAAABhdOiYAAAAh0lEQVR42u3byw1AUABEUUVYWyhGc4oea98IEZ53bqaCs5+mHTo7WIPgFFA/9rYYIECAAAECBAgQIECAAAECBAgQIEAGCBAgQIAAAQJkgAABqgwo8wBtoOxVF1Du9UOgPFmRQHmvjwLlq70GlDJ7Cij/7QpQ6m4bKFoFCBAgQIBKATJvn4ubAA+wwpJlmAANAAAAAElFTkSuQmCC', 'base64'),
   'localhost', 110, 2525, 'faturamento@valeverde.example', NULL, 0, 0),
  (2, 'Frigorífico Vale Verde Ltda - Filial Goiás', 'Vale Verde Goiás', '12.345.678/0002-71',
   'Avenida dos Frigoríficos', '2350', 'Setor Industrial', 'Mozarlândia', 'GO', '76709-000',
   '(62) 3386-1200', NULL, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (3, 'Vale Verde Comercial Exportadora S/A', 'Vale Verde Export', '23.456.789/0001-05',
   'Rua Marechal Rondon', '845', 'Centro', 'Santos', 'SP', '11010-000',
   '(13) 3219-7700', NULL, NULL, NULL, NULL, NULL, NULL, 0, 0);

-- Users: which companies each may use, restrictions, weighing rights per category -------------

INSERT INTO tervo.usuario_empresa (usuario, codigo_empresa) VALUES
  ('OPERADOR', 1), ('OPERADOR', 2),
  ('SUPERVISOR', 1), ('SUPERVISOR', 2), ('SUPERVISOR', 3),
  ('CONSULTA', 1);

INSERT INTO tervo.usuario_restricao (usuario, no_insert, no_update, no_delete) VALUES
  ('OPERADOR', 0, 0, 0),
  ('CONSULTA', 1, 1, 1);

INSERT INTO tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao, confere_faturamento,
                                         informa_classificacao_graos, informa_doc_controle,
                                         conferir_peso_bruto, conferir_tara,
                                         utiliza_ctrl_pesagem_parcial, pesagem_local_embarque) VALUES
  (1, 'Entrada de Gado',                    0, 0, 1, 0, 0, 0, 0),
  (2, 'Expedição de Carne',                 1, 0, 0, 1, 1, 0, 0),
  (3, 'Transferência entre Unidades',       0, 0, 0, 0, 0, 1, 0),
  (4, 'Recebimento de Grãos',               0, 1, 1, 0, 0, 0, 0),
  (5, 'Expedição - Pesagem no Embarque',    1, 0, 0, 0, 0, 0, 1),
  (6, 'Expedição de Subprodutos',           0, 0, 0, 0, 0, 0, 0);

-- operador: captures and reverses; supervisor: everything; consulta: no rights.
INSERT INTO tervo_pec.categoria_pesagem_usuario (id_categoria_pesagem, usuario,
                                                 permite_alterar_peso_balancao,
                                                 permite_conferir_pesagem,
                                                 permite_estornar_peso_balancao)
SELECT c.id_categoria_pesagem, u.usuario, u.alterar, u.conferir, u.estornar
  FROM tervo_pec.categoria_pesagem c
 CROSS JOIN (VALUES ('OPERADOR', 0, 0, 1), ('SUPERVISOR', 1, 1, 1)) u(usuario, alterar, conferir, estornar);

-- States ---------------------------------------------------------------------------------------

INSERT INTO tervo_mat.estado (uf, nome) VALUES
  ('.', 'Não Informado / Exterior'),
  ('AC', 'Acre'), ('AL', 'Alagoas'), ('AM', 'Amazonas'), ('AP', 'Amapá'), ('BA', 'Bahia'),
  ('CE', 'Ceará'), ('DF', 'Distrito Federal'), ('ES', 'Espírito Santo'), ('GO', 'Goiás'),
  ('MA', 'Maranhão'), ('MG', 'Minas Gerais'), ('MS', 'Mato Grosso do Sul'), ('MT', 'Mato Grosso'),
  ('PA', 'Pará'), ('PB', 'Paraíba'), ('PE', 'Pernambuco'), ('PI', 'Piauí'), ('PR', 'Paraná'),
  ('RJ', 'Rio de Janeiro'), ('RN', 'Rio Grande do Norte'), ('RO', 'Rondônia'), ('RR', 'Roraima'),
  ('RS', 'Rio Grande do Sul'), ('SC', 'Santa Catarina'), ('SE', 'Sergipe'), ('SP', 'São Paulo'),
  ('TO', 'Tocantins');

-- Employees, superiors and e-mail addresses ------------------------------------------------------

INSERT INTO tervo_rh.funcionario (codigo_funcionario, id_entidade, nome, username, cargo,
                                  libera_carregamento_divergente) VALUES
  (101, 5101, 'Ana Paula Ribeiro',      'GERENTE',    'Gerente de Logística',     1),
  (102, 5102, 'Carlos Henrique Souza',  'SUPERVISOR', 'Supervisor de Expedição',  1),
  (103, 5103, 'João Pereira da Silva',  'OPERADOR',   'Operador de Balança',      0),
  (104, 5104, 'Lúcia Mendes Araújo',    'CONSULTA',   'Assistente Administrativa', 0),
  (201, 5201, 'Marcos Antônio Lima',    NULL,         'Motorista',                0),
  (202, 5202, 'Sebastião Ferreira Dias', NULL,        'Motorista',                0),
  (203, 5203, 'Valdir Gonçalves Rocha', NULL,         'Motorista',                0);

INSERT INTO tervo_rh.funcionario_subordinado (codigo_funcionario, codigo_subordinado) VALUES
  (101, 102),
  (102, 103),
  (102, 104);

INSERT INTO tervo_ven.entidade_email (id_entidade_email, id_entidade, email, tipo_mail) VALUES
  (1, 5101, 'ana.ribeiro@valeverde.example', 'PE'),
  (2, 5101, 'logistica@valeverde.example', 'CO'),
  (3, 5102, 'carlos.souza@valeverde.example', 'PE'),
  (4, 5103, 'balanca.matriz@valeverde.example', 'PE');

-- Notifications: tare divergences go to logistics (process 5) --------------------------------

INSERT INTO tervo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (1, 'Faturamento - Notas Fiscais Emitidas', 'faturamento@valeverde.example'),
  (5, 'Divergência de Tara - Logística', 'balanca@valeverde.example');

INSERT INTO tervo.auto_texto (id_auto_texto, descricao, assunto, mensagem) VALUES
  (1, 'Divergência de tara na balança', 'Divergência de Tara na Balança',
   'Prezados,' || chr(10) || chr(10) ||
   'Foi registrada uma divergência de tara na pesagem do veículo <PLACA_VEICULO>.' || chr(10) ||
   'Tara cadastrada: <TARA_VEICULO> kg' || chr(10) ||
   'Tara pesada: <TARA_PESAGEM> kg' || chr(10) ||
   'Diferença: <DIFERENCA_TARA> kg' || chr(10) ||
   'Motivo informado: <MOTIVO_LIBERACAO>' || chr(10) || chr(10) ||
   'Mensagem automática da balança rodoviária.');

-- Parameters per company ----------------------------------------------------------------------

INSERT INTO tervo_ven.parametros (codigo_empresa, peso_minimo_balancao, peso_maximo_balancao,
                                  tara_minima_balancao, tara_maxima_balancao,
                                  desabilitar_pesagem_balancao, percentual_tolerancia_tara,
                                  percentual_tolerancia_carga, permite_pesagem_mult_romaneio,
                                  peso_medio_gancho, peso_medio_pallet, email_dest_tara_logistica,
                                  id_auto_texto_tara_logistica) VALUES
  (1, 300, 300, 5000, 30000, 0, 3, 1.5, 0, 1.5, 25,
   'logistica@valeverde.example;transportes@valeverde.example', 1),
  (2, 250, 250, 5000, 30000, 0, 3, 1.5, 1, 1.6, 25, 'logistica.go@valeverde.example', 1),
  (3, 300, 300, 5000, 35000, 0, 2, 1, 0, 1.5, 22, NULL, 0);

INSERT INTO tervo_pec.parametros (codigo_empresa, balanca, obrigatorio_entrada_veiculo) VALUES
  (1, 'Generica', 0),
  (2, 'Generica', 1),
  (3, 'Generica', 0);

INSERT INTO tervo.config_tervo (calculo_faturamento, layout_ticket_balancao, arquivo_balancao,
                                utiliza_validacao_carga_exped) VALUES
  ('METODO_A', 'LAYOUT_B', NULL, 1);

-- Fleet ---------------------------------------------------------------------------------------

INSERT INTO tervo_fro.tipo_frota (codigo_tipo, descricao, peso_maximo_frota_balancao,
                                  peso_minimo_frota_balancao) VALUES
  (1, 'Caminhão Truck', 300, 300),
  (2, 'Carreta Frigorífica', 500, 400),
  (3, 'Bitrem Graneleiro', 0, 200),
  (4, 'Boiadeiro', NULL, NULL);

INSERT INTO tervo_fro.marca (codigo_marca, descricao) VALUES
  (1, 'RODOMAX'), (2, 'TRUCAÇO'), (3, 'VELOZ DIESEL');

INSERT INTO tervo_fro.proprietario (codigo_proprietario, descricao) VALUES
  (1, 'FROTA PRÓPRIA VALE VERDE'),
  (2, 'TRANSPORTES PANTANAL LTDA'),
  (3, 'RODOVIÁRIO SERRA AZUL LTDA');

INSERT INTO tervo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, tara_kg,
                                   capacidade_carga, ativo_inativo, codigo_marca,
                                   codigo_proprietario, id_entidade_motorista, codigo_tipo) VALUES
  (10, 'Carreta frigorífica 01', 'ABC-1234', 'MS', 15000, 27000, 'A', 1, 1, 5201, 2),
  (11, 'Truck baú 02',           'BRA2E19',  'MS', 9800,  14000, 'A', 2, 1, 5202, 1),
  (12, 'Carreta antiga',         'DEF-5678', 'GO', 14200, 25000, 'I', 3, 2, NULL, 2),
  (13, 'Boiadeiro 03',           'GHI-9012', 'MS', 12500, 16000, 'A', 1, 3, 5203, 4),
  (14, 'Bitrem graneleiro',      'RST3C45',  'MT', 19500, 37000, 'A', 3, 2, NULL, 3),
  -- the same truck registered twice: the later record counts
  (15, 'Carreta frigorífica 04', 'JKL-3456', 'MS', 15400, 27000, 'A', 1, 2, NULL, 2),
  (16, 'Carreta frigorífica 04 (recadastro)', 'JKL 3456', 'MS', 15600, 27000, 'A', 1, 2, NULL, 2);

-- Weighings -----------------------------------------------------------------------------------
-- Plates are stored as typed through the plate mask: 'ABC 1234', 'BRA 2E19'.

INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao,
                               uf_placa, placa, tara, data_tara, peso_bruto, data_peso_bruto,
                               peso_liquido, usuario, observacao, transportadora, marca_caminhao,
                               motorista, identidade, numero_container, uf_placa_container,
                               placa_container, umidade, impureza, ard_avar, esverdeado,
                               documento_controle, justificativa_tara, sequencial_controle_veiculo,
                               peso_bruto_parcial, data_peso_bruto_parcial, local_pesagem_parcial,
                               cancelado, usuario_cancelamento, data_cancelamento) VALUES
  -- cattle arriving: gross taken, waiting for the empty truck
  (1001, 1, 1, current_date, 'MS', 'GHI 9012', 0, NULL, 31480, current_date + time '06:42',
   31480, 'OPERADOR', 'Lote 2231 - 38 cabeças', 'RODOVIÁRIO SERRA AZUL LTDA', 'RODOMAX',
   'VALDIR GONÇALVES ROCHA', '1234567 SSP/MS', NULL, NULL, NULL, 0, 0, 0, 0, 'GTA 145872', NULL,
   7003, 0, NULL, NULL, 0, NULL, NULL),
  -- meat load: tare taken, ticket linked, nothing dispatched yet
  (1002, 1, 2, current_date, 'MS', 'ABC 1234', 15020, current_date + time '07:15', 0, NULL,
   -15020, 'OPERADOR', NULL, 'FROTA PRÓPRIA VALE VERDE', 'RODOMAX', 'MARCOS ANTÔNIO LIMA', NULL,
   NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, 7001, 0, NULL, NULL, 0, NULL, NULL),
  -- meat load closed, within the tolerance, invoiced
  (1003, 1, 2, current_date - 1, 'MS', 'JKL 3456', 15580, current_date - 1 + time '08:03', 33600,
   current_date - 1 + time '11:47', 18020, 'OPERADOR', 'Carga mercado interno',
   'TRANSPORTES PANTANAL LTDA', 'RODOMAX', 'SEBASTIÃO FERREIRA DIAS', NULL, NULL, NULL, NULL,
   0, 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, 0, NULL, NULL),
  -- meat load closed with a load divergence not yet released
  (1004, 1, 2, current_date - 2, 'MS', 'BRA 2E19', 9950, current_date - 2 + time '09:10', 30000,
   current_date - 2 + time '13:22', 20050, 'SUPERVISOR', NULL, 'FROTA PRÓPRIA VALE VERDE',
   'TRUCAÇO', 'SEBASTIÃO FERREIRA DIAS', NULL, NULL, NULL, NULL, 0, 0, 0, 0, NULL,
   'Caminhão com estrado novo na carroceria', NULL, 0, NULL, NULL, 0, NULL, NULL),
  -- cattle weighing typed by mistake and cancelled
  (1005, 1, 1, current_date - 3, 'MS', 'GHI 9012', 12480, current_date - 3 + time '10:30', 30940,
   current_date - 3 + time '10:05', 18460, 'OPERADOR', 'Pesagem em duplicidade',
   'RODOVIÁRIO SERRA AZUL LTDA', 'RODOMAX', 'VALDIR GONÇALVES ROCHA', NULL, NULL, NULL, NULL,
   0, 0, 0, 0, 'GTA 145790', NULL, NULL, 0, NULL, NULL, 1, 'SUPERVISOR',
   current_date - 3 + time '10:41'),
  -- grain arriving, classification typed
  (1006, 1, 4, current_date, 'MT', 'RST 3C45', 0, NULL, 56340, current_date + time '05:58',
   56340, 'OPERADOR', NULL, 'TRANSPORTES PANTANAL LTDA', 'VELOZ DIESEL', 'JOSÉ APARECIDO NUNES',
   NULL, NULL, NULL, NULL, 13.5, 1.2, 2.8, 0.6, 'NF 004512', NULL, NULL, 0, NULL, NULL, 0, NULL,
   NULL),
  -- transfer with exit/entry weighings: truck outside
  (1007, 1, 3, current_date - 1, 'MS', 'ABC 1234', 15010, current_date - 1 + time '06:20', 0,
   NULL, -15010, 'OPERADOR', 'Transferência de miúdos para a filial', 'FROTA PRÓPRIA VALE VERDE',
   'RODOMAX', 'MARCOS ANTÔNIO LIMA', NULL, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 0,
   NULL, NULL, 0, NULL, NULL),
  -- loading place: container truck at the gate, nothing weighed yet (tare, then the box
  -- section, then the hanging rails)
  (1008, 1, 5, current_date, 'SP', 'QWE 7F12', 0, NULL, 0, NULL,
   0, 'OPERADOR', 'Container exportação', 'RODOVIÁRIO SERRA AZUL LTDA', 'VELOZ DIESEL',
   'ROBERTO CARLOS PIRES', NULL, 'MSCU 482913-0', 'SP', 'RTY 4D21', 0, 0, 0, 0, NULL, NULL,
   NULL, 0, NULL, NULL, 0, NULL, NULL),
  -- meat load: loading in progress
  (1009, 1, 2, current_date, 'MS', 'JKL 3456', 15610, current_date + time '08:40', 0, NULL,
   -15610, 'OPERADOR', NULL, 'TRANSPORTES PANTANAL LTDA', 'RODOMAX', 'SEBASTIÃO FERREIRA DIAS',
   NULL, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, 7002, 0, NULL, NULL, 0, NULL, NULL),
  -- grain received and already used by a product reception
  (1010, 1, 4, current_date - 4, 'MT', 'RST 3C45', 19480, current_date - 4 + time '16:05', 55920,
   current_date - 4 + time '09:31', 36440, 'OPERADOR', NULL, 'TRANSPORTES PANTANAL LTDA',
   'VELOZ DIESEL', 'JOSÉ APARECIDO NUNES', NULL, NULL, NULL, NULL, 12.8, 0.9, 1.7, 0.3,
   'NF 004488', NULL, NULL, 0, NULL, NULL, 0, NULL, NULL),
  -- by-products shipped on an outgoing invoice
  (1011, 1, 6, current_date - 5, 'GO', 'DEF 5678', 14150, current_date - 5 + time '13:12', 26390,
   current_date - 5 + time '15:44', 12240, 'OPERADOR', 'Farinha de carne e ossos',
   'TRANSPORTES PANTANAL LTDA', 'VELOZ DIESEL', 'ANTÔNIO CARLOS MOURA', NULL, NULL, NULL, NULL,
   0, 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, 0, NULL, NULL),
  -- branch company: cattle arriving
  (1012, 2, 1, current_date, 'GO', 'HJK 2B34', 0, NULL, 29870, current_date + time '07:05',
   29870, 'OPERADOR', NULL, 'BOIADEIRA GOIANA LTDA', 'TRUCAÇO', 'WELLINGTON ALVES', NULL, NULL,
   NULL, NULL, 0, 0, 0, 0, 'GTA 300127', NULL, NULL, 0, NULL, NULL, 0, NULL, NULL);

INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, data_saida, peso_saida,
                                    usuario_saida, data_entrada, peso_entrada, usuario_entrada,
                                    justificativa, usuario_justificativa, data_justificativa) VALUES
  (1, 1007, current_date - 1 + time '06:35', 24680, 'OPERADOR', current_date - 1 + time '14:10',
   24390, 'OPERADOR', NULL, NULL, NULL),
  (2, 1007, current_date + time '06:50', 23950, 'OPERADOR', NULL, NULL, NULL, NULL, NULL, NULL);

-- Gate records: 7001/7002 inside the plant, 7003 inside with a weighing, 7004 gone ------------

INSERT INTO tervo_pec.controle_veiculo (sequencial_controle_veiculo, codigo_empresa, placa_veiculo,
                                        motorista, destino, data_chegada, data_entrada,
                                        data_saida) VALUES
  (7001, 1, 'ABC 1234', 'MARCOS ANTÔNIO LIMA', 'Expedição - Doca 3',
   current_date + time '06:55', current_date + time '07:02', NULL),
  (7002, 1, 'JKL 3456', 'SEBASTIÃO FERREIRA DIAS', 'Expedição - Doca 1',
   current_date + time '08:20', current_date + time '08:31', NULL),
  (7003, 1, 'GHI 9012', 'VALDIR GONÇALVES ROCHA', 'Curral de Recepção',
   current_date + time '06:25', current_date + time '06:33', NULL),
  (7004, 1, 'BRA 2E19', 'SEBASTIÃO FERREIRA DIAS', 'Expedição - Doca 2',
   current_date - 2 + time '08:45', current_date - 2 + time '08:58', current_date - 2 + time '13:40'),
  (7005, 1, 'BRA 2E19', 'SEBASTIÃO FERREIRA DIAS', 'Almoxarifado',
   current_date + time '05:40', current_date + time '05:47', NULL);

-- Load tickets, orders, items ------------------------------------------------------------------
-- 1003: master 5001 + child 5002, everything dispatched and invoiced.
-- 1004: 5004 dispatched, not invoiced, 850 kg over the tickets.
-- 1002: 5003 nothing dispatched. 1009: master 5005 dispatched, child 5006 not yet.
-- 1008: 5008 dispatched (boxes and rails), not invoiced.

INSERT INTO tervo_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, codigo_empresa,
                                data_romaneio, id_pesagem, codigo_veiculo, quantidade_gancho,
                                quantidade_pallet, diferenca_peso, data_liberacao_peso,
                                usuario_liberacao_peso, justificativa_liberacao_peso, lacre_navio,
                                lacre_inspecao, numero_lacre_agencia, numero_container,
                                numero_lacre) VALUES
  (5001, NULL, 1, current_date - 1, 1003, 15, 40, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0045871'),
  (5002, 5001, 1, current_date - 1, NULL, 15, 0, 10, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0045872'),
  (5003, NULL, 1, current_date, 1002, 10, 60, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (5004, NULL, 1, current_date - 2, 1004, 11, 0, 0, 850, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0045860'),
  (5005, NULL, 1, current_date, 1009, 15, 20, 4, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (5006, 5005, 1, current_date, NULL, 15, 0, 8, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (5007, NULL, 1, current_date, NULL, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (5008, NULL, 1, current_date, 1008, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'MSCU 482913-0', NULL);

INSERT INTO tervo_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, data_pedido,
                              nome_cliente, situacao, expedido) VALUES
  (9001, 1, 5001, current_date - 2, 'SUPERMERCADOS BOA COMPRA LTDA', 'F', 1),
  (9002, 1, 5002, current_date - 2, 'AÇOUGUE E CASA DE CARNES DO TRÊS LTDA', 'F', 1),
  (9003, 1, 5003, current_date - 1, 'DISTRIBUIDORA CENTRO-OESTE DE ALIMENTOS', 'A', 0),
  (9004, 1, 5004, current_date - 3, 'REDE DE ATACADO PANTANEIRO S/A', 'A', 1),
  (9005, 1, 5005, current_date - 1, 'SUPERMERCADOS BOA COMPRA LTDA', 'A', 1),
  (9006, 1, 5006, current_date - 1, 'CHURRASCARIA GAÚCHA DO CERRADO', 'A', 0),
  (9007, 1, 5007, current_date, 'MERCADO SÃO JORGE', 'A', 0),
  (9008, 1, 5008, current_date, 'EXPORTADORA PORTO DE SANTOS LTDA', 'A', 1);

INSERT INTO tervo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, descricao_produto,
                                   quantidade_peso_bruto, expedido) VALUES
  (90011, 9001, 'Traseiro bovino resfriado',      6120.5, 1),
  (90012, 9001, 'Dianteiro bovino resfriado',     3879.5, 1),
  (90013, 9001, 'Costela bovina congelada',        480,   0),
  (90021, 9002, 'Miúdos bovinos congelados',      7500,   1),
  (90031, 9003, 'Carcaça bovina resfriada',      18200,   0),
  (90041, 9004, 'Cortes bovinos embalados a vácuo', 19200, 1),
  (90051, 9005, 'Traseiro bovino resfriado',      8800,   1),
  (90061, 9006, 'Picanha congelada',              2400,   0),
  (90071, 9007, 'Acém congelado',                 1200,   0),
  (90081, 9008, 'Cortes bovinos em caixas',      14800,   1),
  (90082, 9008, 'Quartos bovinos do tendal',     15600,   1);

INSERT INTO tervo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao,
                                        id_pesagem) VALUES
  (301, 1, current_date - 4 + time '16:30', 1010);

INSERT INTO tervo_mat.nota_saida (id_nota_saida, codigo_empresa, nota_saida, serie, data_emissao,
                                  id_pesagem) VALUES
  (801, 1, 48213, '1', current_date - 5 + time '15:58', 1011);

-- Scale parameters --------------------------------------------------------------------------------
-- Workstations DEMO and LOCALHOST of company 1 read the indicator simulator over TCP
-- (127.0.0.1:4001). Generic frame: STX, stability character ('D' = stable), six weight digits
-- in kg, CR; positions count from the STX, which the message keeps.

INSERT INTO tervo_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso,
                               posicao_inicio_seq_pesagem, tamanho_seq_pesagem) VALUES
  (1, 'GENERICA', 'G', 0, NULL, NULL);

INSERT INTO tervo_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca,
                                         armazena_buffer, bits_dados, bits_parada, bits_segundos,
                                         caracter_estab, caracter_zerada, controle_fluxo,
                                         fim_string, inicio_string, intervalo_peso,
                                         mascara_string_peso, numero_decimais, paridade, porta,
                                         posicoes_estab, posicoes_peso,
                                         quantidade_verificacao_peso, sleep, tamanho_string,
                                         utiliza_estabilizacao_balanca, variacao_verificacao_peso,
                                         utiliza_estabilizacao_balancao, terminal_sem_porta_serial,
                                         utiliza_rfid, porta_impressora_1) VALUES
  (1, 1, 'DEMO', 'GENERICA', 0, 8, 1, 9600, 'D', 'Z', 'Nenhum', 13, 2, 10, '###,##0', 0,
   'Nenhum', 'COM1', 2, 3, 3, 50, 6, 1, 0, 1, 0, 0, 'LPT1'),
  (2, 1, 'LOCALHOST', 'GENERICA', 0, 8, 1, 9600, 'D', 'Z', 'Nenhum', 13, 2, 10, '###,##0', 0,
   'Nenhum', 'COM1', 2, 3, 3, 50, 6, 1, 0, 1, 0, 0, 'LPT1');

INSERT INTO tervo_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,
                                              id_balanca, descricao, padrao, comunicacao, ip,
                                              ip_porta, detectar_porta_serial,
                                              protocolo_captura_peso, tamanho_buffer,
                                              inicio_string, fim_string, caracter_estab,
                                              posicoes_estab, posicoes_peso, tamanho_string,
                                              numero_decimais, utiliza_estabilizacao_balanca,
                                              quantidade_verificacao_peso, sleep, porta,
                                              bits_segundos, bits_dados, bits_parada, paridade,
                                              controle_fluxo) VALUES
  (11, 1, 1, 'Balança rodoviária (indicador em rede)', 1, 'I', '127.0.0.1', 4001, 0, 0, 0,
   2, 13, 'D', 2, 3, 6, 0, 1, 3, 50, NULL, NULL, NULL, NULL, NULL, NULL),
  (12, 1, 1, 'Balança rodoviária (porta serial)', 0, 'S', NULL, NULL, 0, 0, 0,
   2, 13, 'D', 2, 3, 6, 0, 1, 3, 50, 'COM1', 9600, 8, 1, 'Nenhum', 'Nenhum'),
  (21, 2, 1, 'Balança rodoviária (indicador em rede)', 1, 'I', '127.0.0.1', 4001, 0, 0, 0,
   2, 13, 'D', 2, 3, 6, 0, 1, 3, 50, NULL, NULL, NULL, NULL, NULL, NULL),
  (22, 2, 1, 'Balança rodoviária (porta serial)', 0, 'S', NULL, NULL, 0, 0, 0,
   2, 13, 'D', 2, 3, 6, 0, 1, 3, 50, 'COM1', 9600, 8, 1, 'Nenhum', 'Nenhum');

-- Sequences continue after the demo rows.
DO $$
BEGIN
  PERFORM setval('tervo_pec.sq_pesagem', (SELECT max(id_pesagem) FROM tervo_pec.pesagem));
  PERFORM setval('tervo_pec.sq_pesagem_item', (SELECT max(id_pesagem_item) FROM tervo_pec.pesagem_item));
  PERFORM setval('tervo.sq_notificacao', 100, false);
END
$$;

COMMIT;
