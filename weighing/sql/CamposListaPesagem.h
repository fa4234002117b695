/*
 * Pairs C++ identifiers with the exact text by which statements spell their fields and parameters;
 * it holds constant strings and no logic. The compiler checks only the identifier, not the text
 * inside the literal, so an alias changed in a statement must be changed here in the same step.
 * Being inline, each constant is one object shared by all the files that include the header.
 * Several identifiers recur in sibling namespaces such as campos::atualiza and campos::veiculos,
 * sometimes with another spelling, so the namespace in scope decides which field is meant.
 */
#pragma once
// Field and parameter names of the weighing list's statements (ListaPesagem.cpp), as the statements
// spell them. The aliases of the list (sqlpesagem::MainTable) are shared by the ticket (Q_Ticket) and
// the list's update object (UPD_MainTable*). Screens, statements and tests name the fields only
// through these, so a misspelt name does not compile.
#include <QString>

namespace campos::lista {

// The list's aliases.
inline const QString NumeroPesagem = QStringLiteral("Número Pesagem");
// Spelt "Placa" here but "PLACA" in campos::atualiza and campos::veiculos. Qualify the name where
// two of these namespaces are in use: importing both makes a bare Placa ambiguous.
inline const QString Placa = QStringLiteral("Placa");
inline const QString UfPlaca = QStringLiteral("UF Placa");
// The blanks and the "(Kg)" belong to the name, so in SQL text such an alias needs double quotes.
// The unit stands only in the aliases of the weights; the matching date and time aliases go
// without it.
inline const QString PesoBruto = QStringLiteral("Peso Bruto (Kg)");
inline const QString DataPesoBruto = QStringLiteral("Data Peso Bruto");
// The text is "Horário Peso", without the "Bruto" that the weight and date aliases carry, so it
// cannot be derived from them by swapping the first word.
inline const QString HorarioPeso = QStringLiteral("Horário Peso");
inline const QString Tara = QStringLiteral("Tara (Kg)");
inline const QString DataTara = QStringLiteral("Data Tara");
inline const QString HorarioTara = QStringLiteral("Horário Tara");
// The accent is part of the name: "Usuario" would be another string, and
// campos::romaneios::Usuario is in fact "USUARIO". The source must therefore be read as UTF-8 by
// the compiler, or the accented literals here change.
inline const QString Usuario = QStringLiteral("Usuário");
inline const QString Liquido = QStringLiteral("Líquido (Kg)");
// One of three similar names: this alias is "Categoria Pesagem", IdCategoriaPesagem is
// "ID_CATEGORIA_PESAGEM", and CategoriaPesagemParam is the list's parameter "CATEGORIA_PESAGEM".
inline const QString CategoriaPesagem = QStringLiteral("Categoria Pesagem");
inline const QString PesoBrutoParcial = QStringLiteral("Peso Bruto Parcial (Kg)");
inline const QString DataPesoBrutoParcial = QStringLiteral("Data Peso Bruto Parcial");
// Follows the pattern of HorarioPeso: "Bruto" is left out here too, although the partial weight
// and its date both have it.
inline const QString HorarioPesoParcial = QStringLiteral("Horário Peso Parcial");

// The list's fields named after their columns; the ticket and the categories share some of them.
inline const QString IdCategoriaPesagem = QStringLiteral("ID_CATEGORIA_PESAGEM");
// The detail screens' statement spells the same column in lower case, which is why
// campos::detalhe::categoria has a ConfereFaturamento of its own.
inline const QString ConfereFaturamento = QStringLiteral("CONFERE_FATURAMENTO");
inline const QString DataCriacao = QStringLiteral("DATA_CRIACAO");
inline const QString Observacao = QStringLiteral("OBSERVACAO");
inline const QString CodigoEmpresa = QStringLiteral("CODIGO_EMPRESA");
inline const QString Transportadora = QStringLiteral("TRANSPORTADORA");
inline const QString MarcaCaminhao = QStringLiteral("MARCA_CAMINHAO");
inline const QString Motorista = QStringLiteral("MOTORISTA");
inline const QString Identidade = QStringLiteral("IDENTIDADE");
inline const QString Situacao = QStringLiteral("SITUACAO");
// Not the same field as DiferencaTara ("DIFERENCA_TARA") further down. Both identifiers compile
// wherever either does, so a mix-up shows only at run time.
inline const QString DiferencaPesoTara = QStringLiteral("DIFERENCA_PESO_TARA");
inline const QString UsuarioDivergenciaTara = QStringLiteral("USUARIO_DIVERGENCIA_TARA");
inline const QString JustificativaDivergenciaTara = QStringLiteral("JUSTIFICATIVA_DIVERGENCIA_TARA");
// Separate from JustificativaDivergenciaTara just above: two fields hold a tare justification, and
// writing one leaves the other as it was.
inline const QString JustificativaTara = QStringLiteral("JUSTIFICATIVA_TARA");
inline const QString NumeroContainer = QStringLiteral("NUMERO_CONTAINER");
inline const QString PlacaContainer = QStringLiteral("PLACA_CONTAINER");
inline const QString UfPlacaContainer = QStringLiteral("UF_PLACA_CONTAINER");
inline const QString DocumentoControle = QStringLiteral("DOCUMENTO_CONTROLE");
inline const QString Umidade = QStringLiteral("UMIDADE");
inline const QString ArdAvar = QStringLiteral("ARD_AVAR");
inline const QString Impureza = QStringLiteral("IMPUREZA");
inline const QString Esverdeado = QStringLiteral("ESVERDEADO");
inline const QString ExisteDivergencia = QStringLiteral("EXISTE_DIVERGENCIA");
inline const QString TaraVeiculo = QStringLiteral("TARA_VEICULO");
inline const QString CapacidadeCarga = QStringLiteral("CAPACIDADE_CARGA");
// The check weights have their own fields, dates and users beside "Tara (Kg)" and "Peso Bruto
// (Kg)", so setting a check value by these names does not touch the weighed one.
inline const QString PesoTaraConferencia = QStringLiteral("PESO_TARA_CONFERENCIA");
inline const QString PesoBrutoConferencia = QStringLiteral("PESO_BRUTO_CONFERENCIA");
inline const QString DataConferenciaTara = QStringLiteral("DATA_CONFERENCIA_TARA");
inline const QString DataConferenciaBruto = QStringLiteral("DATA_CONFERENCIA_BRUTO");
inline const QString UsuarioConferenciaTara = QStringLiteral("USUARIO_CONFERENCIA_TARA");
inline const QString UsuarioConferenciaBruto = QStringLiteral("USUARIO_CONFERENCIA_BRUTO");
inline const QString ObservacaoConferencia = QStringLiteral("OBSERVACAO_CONFERENCIA");
inline const QString PendenteSaida = QStringLiteral("PENDENTE_SAIDA");
inline const QString StatusVeiculo = QStringLiteral("STATUS_VEICULO");
inline const QString PesoCarregado = QStringLiteral("PESO_CARREGADO");
// Spelt as in campos::atualiza and campos::veiculos, so the field of the list and the parameter of
// those statements share one text.
inline const QString SequencialControleVeiculo = QStringLiteral("SEQUENCIAL_CONTROLE_VEICULO");
inline const QString Cancelado = QStringLiteral("CANCELADO");
inline const QString DataSaidaControle = QStringLiteral("DATA_SAIDA_CONTROLE");
inline const QString DataEntradaControle = QStringLiteral("DATA_ENTRADA_CONTROLE");
inline const QString DataChegadaControle = QStringLiteral("DATA_CHEGADA_CONTROLE");
inline const QString MotoristaControle = QStringLiteral("MOTORISTA_CONTROLE");
inline const QString DescricaoControle = QStringLiteral("DESCRICAO_CONTROLE");
inline const QString UsuarioAlteracao = QStringLiteral("USUARIO_ALTERACAO");
inline const QString DataAlteracao = QStringLiteral("DATA_ALTERACAO");
inline const QString UsuarioCancelamento = QStringLiteral("USUARIO_CANCELAMENTO");
inline const QString DataCancelamento = QStringLiteral("DATA_CANCELAMENTO");
inline const QString PesagemLocalEmbarque = QStringLiteral("PESAGEM_LOCAL_EMBARQUE");
inline const QString LocalPesagemParcial = QStringLiteral("LOCAL_PESAGEM_PARCIAL");
inline const QString LocalPesagemFinal = QStringLiteral("LOCAL_PESAGEM_FINAL");
inline const QString DataEncerramentoManual = QStringLiteral("DATA_ENCERRAMENTO_MANUAL");
inline const QString UsuarioEncerramentoManual = QStringLiteral("USUARIO_ENCERRAMENTO_MANUAL");
// The same text serves as a field of the list and as a parameter of statements that compare the
// version read. Bind the value that came with the record: a freshly read one would hide a change
// made in between.
inline const QString VersaoRegistro = QStringLiteral("VERSAO_REGISTRO");
inline const QString DiferencaTara = QStringLiteral("DIFERENCA_TARA");
inline const QString DiferencaCarga = QStringLiteral("DIFERENCA_CARGA");

// The list's parameters besides SITUACAO and CODIGO_EMPRESA.
inline const QString DataInicial = QStringLiteral("DATA_INICIAL");
inline const QString DataFinal = QStringLiteral("DATA_FINAL");
// The suffix Param keeps this apart from the alias CategoriaPesagem, which would otherwise be
// declared twice in this namespace with different text.
inline const QString CategoriaPesagemParam = QStringLiteral("CATEGORIA_PESAGEM");

// The ticket's seals and container, from its first load ticket (Q_Ticket).
inline const QString LacreNavio = QStringLiteral("LACRE_NAVIO");
inline const QString LacreInspecao = QStringLiteral("LACRE_INSPECAO");
inline const QString NumeroLacreAgencia = QStringLiteral("NUMERO_LACRE_AGENCIA");
// The trailing 1 is part of the field name and keeps it distinct from the list's own
// "NUMERO_CONTAINER" (NumeroContainer).
inline const QString NumeroContainerRomaneio = QStringLiteral("NUMERO_CONTAINER1");
inline const QString NumeroLacre = QStringLiteral("NUMERO_LACRE");

// Companies (Q_Empresa).
inline const QString RazaoSocial = QStringLiteral("RAZAO_SOCIAL");
inline const QString RazaoEmpresa = QStringLiteral("RAZAO_EMPRESA");
inline const QString Endereco = QStringLiteral("ENDERECO");
inline const QString Cidade = QStringLiteral("CIDADE");
inline const QString Bairro = QStringLiteral("BAIRRO");

// Categories (Q_Categoria), besides the list's ID_CATEGORIA_PESAGEM, CONFERE_FATURAMENTO and
// PESAGEM_LOCAL_EMBARQUE.
inline const QString Descricao = QStringLiteral("DESCRICAO");
// campos::detalhe::categoria holds the lower-case spelling of this column for the statement in
// DetalhePesagem.cpp; use the constant that belongs to the statement being read.
inline const QString InformaClassificacaoGraos = QStringLiteral("INFORMA_CLASSIFICACAO_GRAOS");
inline const QString UtilizaCtrlPesagemParcial = QStringLiteral("UTILIZA_CTRL_PESAGEM_PARCIAL");

// Sales parameters (Q_ParametrosVenda).
inline const QString PesoMinimoBalancao = QStringLiteral("PESO_MINIMO_BALANCAO");
// Q_PesagemItem also reads this column and PESO_MINIMO_BALANCAO, as the company limits used when
// the fleet type has none above 0. It spells them in its own SQL text, so renaming a column means
// editing that statement as well as this constant.
inline const QString PesoMaximoBalancao = QStringLiteral("PESO_MAXIMO_BALANCAO");
inline const QString TaraMinimaBalancao = QStringLiteral("TARA_MINIMA_BALANCAO");
inline const QString TaraMaximaBalancao = QStringLiteral("TARA_MAXIMA_BALANCAO");
inline const QString DesabilitarPesagemBalancao = QStringLiteral("DESABILITAR_PESAGEM_BALANCAO");
// campos::romaneios declares Assunto and Mensagem with the same text. They are still separate
// objects, so importing both namespaces makes the bare names ambiguous.
inline const QString Assunto = QStringLiteral("ASSUNTO");
inline const QString Mensagem = QStringLiteral("MENSAGEM");
inline const QString EmailDestTaraLogistica = QStringLiteral("EMAIL_DEST_TARA_LOGISTICA");
inline const QString IdAutoTextoTaraLogistica = QStringLiteral("ID_AUTO_TEXTO_TARA_LOGISTICA");
inline const QString PercentualToleranciaTara = QStringLiteral("PERCENTUAL_TOLERANCIA_TARA");
inline const QString PercentualToleranciaCarga = QStringLiteral("PERCENTUAL_TOLERANCIA_CARGA");
inline const QString PermitePesagemMultRomaneio = QStringLiteral("PERMITE_PESAGEM_MULT_ROMANEIO");

// Weighing parameters (Q_Parametros).
inline const QString ObrigatorioEntradaVeiculo = QStringLiteral("OBRIGATORIO_ENTRADA_VEICULO");

// The links that forbid cancelling (Q_RecepcaoProduto, Q_NotaSaida) and the cancelling itself
// (CancelaPesagem, which also takes VERSAO_REGISTRO): all keyed by ID_PESAGEM.
inline const QString IdPesagem = QStringLiteral("ID_PESAGEM");
inline const QString IdRecepcaoProduto = QStringLiteral("ID_RECEPCAO_PRODUTO");
inline const QString NotaSaida = QStringLiteral("NOTA_SAIDA");
inline const QString DataEmissao = QStringLiteral("DATA_EMISSAO");

// The company-wide scale name (Q_BalancaPec), written in lower case.
namespace balancaPec {
inline const QString Balanca = QStringLiteral("balanca");
// Hides the outer CodigoEmpresa ("CODIGO_EMPRESA") inside this namespace only. Write
// balancaPec::CodigoEmpresa for the lower-case spelling, since a bare name under campos::lista
// gives the upper-case one.
inline const QString CodigoEmpresa = QStringLiteral("codigo_empresa");
} // namespace balancaPec

} // namespace campos::lista
