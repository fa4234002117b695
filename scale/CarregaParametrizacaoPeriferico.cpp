/*
 * Builds the peripheral settings of one workstation from a single database row. One query joins
 * the workstation's parameter row with at most one of its scale items and that item's scale model,
 * and COALESCE settles which of them supplies a value before the row reaches the C++ side. The
 * function then copies the row column by column into a TParametrizacaoPeriferico, through small
 * lambdas that fix how a column is converted. A column therefore has to appear in the select list
 * under the very name that is later looked up, so a new setting needs a change in both places.
 */
#include "CarregaParametrizacaoPeriferico.h"

#include "platform/db/TempQuery.h"

#include <QLocale>

namespace {

// The item's value wins over the workstation row's, and the model's over the workstation's.
const QStringList statement{
    QStringLiteral("/*ROTINASBALANCA*/ SELECT"),
    QStringLiteral("       COALESCE(PBI.ARMAZENA_BUFFER, P.ARMAZENA_BUFFER) ARMAZENA_BUFFER,"),
    QStringLiteral("       COALESCE(PBI.BITS_DADOS, P.BITS_DADOS) BITS_DADOS,"),
    QStringLiteral("       COALESCE(PBI.BITS_PARADA, P.BITS_PARADA) BITS_PARADA,"),
    QStringLiteral("       COALESCE(PBI.BITS_SEGUNDOS, P.BITS_SEGUNDOS) BITS_SEGUNDOS,"),
    QStringLiteral("       COALESCE(PBI.CARACTER_ESTAB, P.CARACTER_ESTAB) CARACTER_ESTAB,"),
    QStringLiteral("       COALESCE(PBI.CARACTER_ZERADA, P.CARACTER_ZERADA) CARACTER_ZERADA,"),
    QStringLiteral("       COALESCE(PBI.CONTROLE_FLUXO, P.CONTROLE_FLUXO) CONTROLE_FLUXO,"),
    QStringLiteral("       COALESCE(PBI.FIM_STRING, P.FIM_STRING) FIM_STRING,"),
    QStringLiteral("       COALESCE(PBI.INICIO_STRING, P.INICIO_STRING) INICIO_STRING,"),
    QStringLiteral("       COALESCE(PBI.INTERVALO_PESO, P.INTERVALO_PESO) INTERVALO_PESO,"),
    QStringLiteral("       COALESCE(PBI.MASCARA_STRING_PESO, P.MASCARA_STRING_PESO) MASCARA_STRING_PESO,"),
    QStringLiteral("       COALESCE(PBI.NUMERO_DECIMAIS, P.NUMERO_DECIMAIS) NUMERO_DECIMAIS,"),
    QStringLiteral("       COALESCE(PBI.PARIDADE, P.PARIDADE) PARIDADE,"),
    QStringLiteral("       COALESCE(PBI.PORTA, P.PORTA) PORTA,"),
    QStringLiteral("       COALESCE(PBI.POSICOES_ESTAB, P.POSICOES_ESTAB) POSICOES_ESTAB,"),
    QStringLiteral("       COALESCE(PBI.POSICOES_PESO, P.POSICOES_PESO) POSICOES_PESO,"),
    QStringLiteral("       COALESCE(PBI.QUANTIDADE_VERIFICACAO_PESO, P.QUANTIDADE_VERIFICACAO_PESO) QUANTIDADE_VERIFICACAO_PESO,"),
    QStringLiteral("       COALESCE(PBI.SLEEP, P.SLEEP) SLEEP,"),
    QStringLiteral("       COALESCE(PBI.TAMANHO_STRING, P.TAMANHO_STRING) TAMANHO_STRING,"),
    QStringLiteral("       COALESCE(PBI.UTILIZA_ESTABILIZACAO_BALANCA, P.UTILIZA_ESTABILIZACAO_BALANCA) UTILIZA_ESTABILIZACAO_BALANCA,"),
    QStringLiteral("       COALESCE(PBI.VARIACAO_VERIFICACAO_PESO, P.VARIACAO_VERIFICACAO_PESO) VARIACAO_VERIFICACAO_PESO,"),
    QStringLiteral("       COALESCE(PBI.FORMA_ENVIO_PESO, B.FORMA_ENVIO_PESO) FORMA_ENVIO_PESO,"),
    QStringLiteral("       COALESCE(PBI.POSICAO_INICIO_SEQ_PESAGEM, B.POSICAO_INICIO_SEQ_PESAGEM) POSICAO_INICIO_SEQ_PESAGEM,"),
    QStringLiteral("       COALESCE(PBI.TAMANHO_SEQ_PESAGEM, B.TAMANHO_SEQ_PESAGEM) TAMANHO_SEQ_PESAGEM,"),
    QStringLiteral("       COALESCE(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA,"),
    QStringLiteral("       COALESCE(B.ROTINA, 'G') ROTINA,"),
    QStringLiteral("       COALESCE(PBI.TAMANHO_BUFFER, 0) TAMANHO_BUFFER,"),
    QStringLiteral("       PBI.COMANDO_LEITURA_BALANCA,"),
    QStringLiteral("       PBI.PROTOCOLO_CAPTURA_PESO,"),
    QStringLiteral("       PBI.COMUNICACAO,"),
    QStringLiteral("       PBI.id_parametro_balanca_item,"),
    QStringLiteral("       PBI.detectar_porta_serial,"),
    QStringLiteral("       PBI.IP,"),
    QStringLiteral("       PBI.IP_PORTA,"),
    QStringLiteral("       P.UTILIZA_ESTABILIZACAO_BALANCAO,"),
    QStringLiteral("       P.PORTA_LEITOR,"),
    QStringLiteral("       P.TIPO_LEITOR,"),
    QStringLiteral("       P.STRING_INICIO_LEITOR,"),
    QStringLiteral("       P.STRING_FIM_LEITOR,"),
    QStringLiteral("       P.BITS_SEGUNDOS_LEITOR,"),
    QStringLiteral("       P.BITS_DADOS_LEITOR,"),
    QStringLiteral("       P.BITS_PARADA_LEITOR,"),
    QStringLiteral("       P.PARIDADE_LEITOR,"),
    QStringLiteral("       P.CONTROLE_FLUXO_LEITOR,"),
    QStringLiteral("       P.ENVIAR_FEEDBACK_LEITOR_SERIAL,"),
    QStringLiteral("       P.ATIVA_LEITOR_2,"),
    QStringLiteral("       P.PORTA_LEITOR_2,"),
    QStringLiteral("       P.TIPO_LEITOR_2,"),
    QStringLiteral("       P.STRING_INICIO_LEITOR_2,"),
    QStringLiteral("       P.STRING_FIM_LEITOR_2,"),
    QStringLiteral("       P.BITS_SEGUNDOS_LEITOR_2,"),
    QStringLiteral("       P.BITS_DADOS_LEITOR_2,"),
    QStringLiteral("       P.BITS_PARADA_LEITOR_2,"),
    QStringLiteral("       P.PARIDADE_LEITOR_2,"),
    QStringLiteral("       P.CONTROLE_FLUXO_LEITOR_2,"),
    QStringLiteral("       P.ENV_FEEDBACK_LEITOR_SERIAL_2,"),
    QStringLiteral("       P.PORTA_LEITOR_PH,"),
    QStringLiteral("       P.TIPO_LEITOR_PH,"),
    QStringLiteral("       P.BITS_SEGUNDOS_LEITOR_PH,"),
    QStringLiteral("       P.BITS_DADOS_LEITOR_PH,"),
    QStringLiteral("       P.BITS_PARADA_LEITOR_PH,"),
    QStringLiteral("       P.PARIDADE_LEITOR_PH,"),
    QStringLiteral("       P.CONTROLE_FLUXO_LEITOR_PH,"),
    QStringLiteral("       P.UTILIZA_LEITOR_PH,"),
    QStringLiteral("       P.STRING_INICIO_LEITOR_PH,"),
    QStringLiteral("       P.STRING_FIM_LEITOR_PH,"),
    QStringLiteral("       P.TAMANHO_MEDICAO_PH,"),
    QStringLiteral("       P.POSICAO_INICIO_MEDICAO_PH,"),
    QStringLiteral("       P.NUMERO_DECIMAIS_MEDICAO_PH,"),
    QStringLiteral("       P.USA_SPOOL_IMPRESSAO_ETIQUETA,"),
    QStringLiteral("       P.TERMINAL_SEM_PORTA_SERIAL,"),
    QStringLiteral("       P.UTILIZA_RFID,"),
    QStringLiteral("       P.EQUIP_CLAS_CONFIRMACAO_AUTO,"),
    QStringLiteral("       P.EQUIP_CLAS_CARC_INI_STR,"),
    QStringLiteral("       P.EQUIP_CLAS_CARC_FIM_STR,"),
    QStringLiteral("       P.EQUIP_CLAS_PORTA,"),
    QStringLiteral("       P.EQUIP_CLAS_BITS_SEGUNDOS,"),
    QStringLiteral("       P.EQUIP_CLAS_BITS_DADOS,"),
    QStringLiteral("       P.EQUIP_CLAS_BITS_PARADA,"),
    QStringLiteral("       P.EQUIP_CLAS_PARIDADE,"),
    QStringLiteral("       P.EQUIP_CLAS_CONTROLE_FLUXO,"),
    QStringLiteral("       P.EQUIP_CLAS_INICIO_TOUCINHO,"),
    QStringLiteral("       P.EQUIP_CLAS_TAMANHO_TOUCINHO,"),
    QStringLiteral("       P.EQUIP_CLAS_INICIO_LOMBO,"),
    QStringLiteral("       P.EQUIP_CLAS_TAMANHO_LOMBO,"),
    QStringLiteral("       P.EQUIP_CLAS_INICIO_PCM,"),
    QStringLiteral("       P.EQUIP_CLAS_TAMANHO_PCM,"),
    QStringLiteral("       P.TROCAR_PROD_BALANCA_ZERADA,"),
    QStringLiteral("       P.PORTA_IMPRESSORA_1,"),
    QStringLiteral("       P.PORTA_IMPRESSORA_2,"),
    QStringLiteral("       P.TERMINAL_DIF,"),
    QStringLiteral("       P.ID_PARAMETRO_BALANCA"),    QStringLiteral("  FROM TERVO_PCP.PARAMETRO_BALANCA P"),
    QStringLiteral("  LEFT JOIN TERVO_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA"),
    QStringLiteral("  LEFT JOIN TERVO_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA"),
    QStringLiteral(" WHERE P.ESTACAO = :NOME_ESTACAO"),
    QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    QStringLiteral("   AND ((:ITEM_BALANCA::int <> 0 AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA)"),
    QStringLiteral("     OR (:ITEM_BALANCA::int = 0 AND COALESCE(PBI.PADRAO, 1) = 1))"),
    // Among several default items the lowest identifier wins, so the choice never varies.
    QStringLiteral(" ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM NULLS FIRST"),
    QStringLiteral(" LIMIT 1")};

} // namespace

// A nonzero itemBalanca asks for exactly that item, and it must belong to this workstation and
// company; there is no fall back to the default item. Zero takes the item whose PADRAO is 1 or
// NULL, or the workstation row alone when it has no items, since the left join then leaves the PBI
// columns NULL. A workstation whose items are all marked as not default gives no row for zero.
TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(qint32 codigoEmpresa, const QString &nomeEstacao,
                                                          qint32 itemBalanca)
{
    // Starts with the record's own defaults, which are what the caller gets back when no row
    // matches.
    TParametrizacaoPeriferico r;
    db::TempQuery q;
    q->setSql(statement);
    q->paramByName(QStringLiteral("NOME_ESTACAO")).setAsString(nomeEstacao);
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(codigoEmpresa);
    // ITEM_BALANCA stands in the statement three times under one name, so this one value both
    // picks the branch of the WHERE clause and names the item.
    q->paramByName(QStringLiteral("ITEM_BALANCA")).setAsInteger(itemBalanca);
    q->open();
    // Reached for an unknown workstation or company, for an item that is not this workstation's,
    // and for zero when none of the existing items is a default. Parametrizado is not set on this
    // path, which lets the caller tell it from a loaded row.
    if (q->isEmpty())
        return r;

    // The default locale decides how letters are upper-cased for the codes and port names below.
    const QLocale locale;
    // The lambdas capture the query by reference and read its current row, so they are valid only
    // while q is open on that row.
    auto text = [&](const char *c) { return q->fieldByName(QLatin1String(c)).asString(); };
    // For codes and port names that should match however they were typed: "com3" and "COM3" load
    // as the same text.
    auto upper = [&](const char *c) { return locale.toUpper(text(c)); };
    // Keeps one character: "ST" gives "S", and an empty text stays empty.
    auto firstChar = [&](const char *c) { return text(c).left(1); };
    auto int32 = [&](const char *c) { return qint32(q->fieldByName(QLatin1String(c)).asInteger()); };
    auto int16 = [&](const char *c) { return qint16(q->fieldByName(QLatin1String(c)).asInteger()); };
    // Keeps fractions, which stop bits need: 1.5 is a valid serial setting.
    auto real = [&](const char *c) { return q->fieldByName(QLatin1String(c)).asFloat(); };
    // Reads an integer and widens it to double, so the field gets a whole number although its type
    // could hold a fraction.
    auto whole = [&](const char *c) { return double(q->fieldByName(QLatin1String(c)).asInteger()); };
    // Only exactly 1 is true; NULL, 0 and other numbers such as 2 are false. Columns read with
    // int32 or int16 instead hand their number on unchanged.
    auto flag = [&](const char *c) { return !q->fieldByName(QLatin1String(c)).isNull() && real(c) == 1; };
    // Upper-cased before conversion, so "n" and "N" mean the same parity; flow does likewise for
    // flow control.
    auto parity = [&](const char *c) { return ConverteParidade(upper(c)); };
    auto flow = [&](const char *c) { return ConverteControleFluxo(upper(c)); };

    // Set only once a row has been found.
    r.Parametrizado = true;
    r.ArmazenaBuffer = flag("ARMAZENA_BUFFER");
    r.Balanca = upper("NOME_MODELO_BALANCA");
    // The query supplies "G" when the item has no model or the model has no routine. That is the
    // routine for which CapturaPeso::ConfiguraBalanca sets up the parser.
    r.TipoRotinaBalanca = upper("ROTINA");
    r.PortaComunicacao = upper("PORTA");
    // The wait in ms before CapturaPeso handles a frame. It also lengthens the age a reading may
    // have: with the default bound of 1000 and a wait of 200, the limit is 1200 ms.
    r.TempoEspera = int32("SLEEP");
    r.CaracterEstab = firstChar("CARACTER_ESTAB");
    // The column and the field are named differently: CARACTER_ZERADA fills CaracterOsc.
    r.CaracterOsc = firstChar("CARACTER_ZERADA");
    r.MascaraStringPeso = text("MASCARA_STRING_PESO");
    r.UtilizaEstabilizacaoBalanca = int32("UTILIZA_ESTABILIZACAO_BALANCA");
    // One letter apart from the setting above, but a separate column: this one comes from the
    // workstation row alone, while the other can be overridden by the item.
    r.UtilizaEstabilizacaoBalancao = int32("UTILIZA_ESTABILIZACAO_BALANCAO");
    // Exists only on the item; the query turns a missing item or a NULL into 0.
    r.TamanhoBuffer = int32("TAMANHO_BUFFER");
    r.TamanhoString = int32("TAMANHO_STRING");
    r.NumeroDecimais = int32("NUMERO_DECIMAIS");
    // The scale's start and end characters are numbers, from which CapturaPeso builds the packet
    // splitter's strings. The readers' counterparts further down are kept as text.
    r.CaracterInicio = int32("INICIO_STRING");
    r.CaracterFim = int32("FIM_STRING");
    r.PosicoesInicioPeso = int32("POSICOES_PESO");
    r.PosicoesInicioEstab = int32("POSICOES_ESTAB");
    r.QuantidadeVerificacaoPeso = int32("QUANTIDADE_VERIFICACAO_PESO");
    // Loaded as a whole number, so the tolerated variation cannot be a fraction of a unit.
    r.VariacaoVerificacaoPeso = whole("VARIACAO_VERIFICACAO_PESO");
    r.BitsSegundos = int32("BITS_SEGUNDOS");
    r.BitsDados = int32("BITS_DADOS");
    r.BitsParada = real("BITS_PARADA");
    r.Paridade = parity("PARIDADE");
    r.ControleFluxo = flow("CONTROLE_FLUXO");
    r.IntervaloPeso = int32("INTERVALO_PESO");

    // The reader settings come from the workstation row only, so choosing another scale item
    // leaves them as they are.
    r.PortaComunicacaoLeitor = upper("PORTA_LEITOR");
    r.TipoLeitor = text("TIPO_LEITOR");
    r.StringInicioLeitor = text("STRING_INICIO_LEITOR");
    r.StringFimLeitor = text("STRING_FIM_LEITOR");
    r.BitsSegundosLeitor = int32("BITS_SEGUNDOS_LEITOR");
    r.BitsDadosLeitor = int32("BITS_DADOS_LEITOR");
    r.BitsParadaLeitor = real("BITS_PARADA_LEITOR");
    r.ParidadeLeitor = parity("PARIDADE_LEITOR");
    r.ControleFluxoLeitor = flow("CONTROLE_FLUXO_LEITOR");
    r.EnviarFeedBackLeitorSerial = int32("ENVIAR_FEEDBACK_LEITOR_SERIAL");

    // These three fall back from the item to the scale model, not to the workstation row; without
    // an item there is no model either, and the columns are NULL.
    r.FormaEnvioPeso = int32("FORMA_ENVIO_PESO");
    r.PosicaoInicioIndicadorPesagem = int32("POSICAO_INICIO_SEQ_PESAGEM");
    r.TamanhoIndicadorPesagem = int32("TAMANHO_SEQ_PESAGEM");

    r.AtivaLeitor2 = int32("ATIVA_LEITOR_2");
    r.PortaComunicacaoLeitor2 = upper("PORTA_LEITOR_2");
    r.TipoLeitor2 = text("TIPO_LEITOR_2");
    r.StringInicioLeitor2 = text("STRING_INICIO_LEITOR_2");
    r.StringFimLeitor2 = text("STRING_FIM_LEITOR_2");
    r.BitsSegundosLeitor2 = int32("BITS_SEGUNDOS_LEITOR_2");
    r.BitsDadosLeitor2 = int32("BITS_DADOS_LEITOR_2");
    r.BitsParadaLeitor2 = real("BITS_PARADA_LEITOR_2");
    r.ParidadeLeitor2 = parity("PARIDADE_LEITOR_2");
    r.ControleFluxoLeitor2 = flow("CONTROLE_FLUXO_LEITOR_2");
    // The column is abbreviated to ENV_ here, unlike ENVIAR_ for the first reader.
    r.EnviarFeedBackLeitorSerial2 = int32("ENV_FEEDBACK_LEITOR_SERIAL_2");

    r.PortaComunicacaoLeitorPH = upper("PORTA_LEITOR_PH");
    r.TipoLeitorPH = text("TIPO_LEITOR_PH");
    r.BitsSegundosLeitorPH = int32("BITS_SEGUNDOS_LEITOR_PH");
    r.BitsDadosLeitorPH = int32("BITS_DADOS_LEITOR_PH");
    r.BitsParadaLeitorPH = real("BITS_PARADA_LEITOR_PH");
    r.ParidadeLeitorPH = parity("PARIDADE_LEITOR_PH");
    r.ControleFluxoLeitorPH = flow("CONTROLE_FLUXO_LEITOR_PH");
    r.TerminalPossuiLeitorPH = int32("UTILIZA_LEITOR_PH");
    r.StringInicioLeitorPH = text("STRING_INICIO_LEITOR_PH");
    r.StringFimLeitorPH = text("STRING_FIM_LEITOR_PH");
    r.TamanhoMedicaoPH = int32("TAMANHO_MEDICAO_PH");
    r.PosicaoInicioMedicaoPH = int32("POSICAO_INICIO_MEDICAO_PH");
    r.NumeroDecimaisMedicaoPH = int32("NUMERO_DECIMAIS_MEDICAO_PH");

    r.UsaSpoolImpressaoEtiqueta = flag("USA_SPOOL_IMPRESSAO_ETIQUETA");
    r.TerminalSemPortaSerial = int32("TERMINAL_SEM_PORTA_SERIAL");
    r.utilizaRFID = int32("UTILIZA_RFID");

    r.EquipClasConfirmacaoAuto = flag("EQUIP_CLAS_CONFIRMACAO_AUTO");
    r.EquipClasCarcIniStr = text("EQUIP_CLAS_CARC_INI_STR");
    r.EquipClasCarcFimStr = text("EQUIP_CLAS_CARC_FIM_STR");
    r.EquipClasPortaComunicacao = upper("EQUIP_CLAS_PORTA");
    r.EquipClasBitsSegundos = int32("EQUIP_CLAS_BITS_SEGUNDOS");
    r.EquipClasBitsDados = int32("EQUIP_CLAS_BITS_DADOS");
    // Read as a whole number, unlike the stop bits of the scale and the readers.
    r.EquipClasBitsParada = whole("EQUIP_CLAS_BITS_PARADA");
    r.EquipClasParidade = parity("EQUIP_CLAS_PARIDADE");
    r.EquipClasControleFluxo = flow("EQUIP_CLAS_CONTROLE_FLUXO");
    r.PosicaoInicialToucinho = int16("EQUIP_CLAS_INICIO_TOUCINHO");
    r.TamanhoToucinho = int16("EQUIP_CLAS_TAMANHO_TOUCINHO");
    r.PosicaoInicialLombo = int16("EQUIP_CLAS_INICIO_LOMBO");
    r.TamanhoLombo = int16("EQUIP_CLAS_TAMANHO_LOMBO");
    // Also a start position, like the two Inicial fields above, despite the shorter name.
    r.PosicaoCarneMagra = int16("EQUIP_CLAS_INICIO_PCM");
    r.TamanhoCarneMagra = int16("EQUIP_CLAS_TAMANHO_PCM");

    r.ComandoLeituraPrix = int16("COMANDO_LEITURA_BALANCA");
    r.protocoloBalancaPrix = int16("PROTOCOLO_CAPTURA_PESO");
    r.trocarProdBalancaZerada = int16("TROCAR_PROD_BALANCA_ZERADA");
    // Same column as protocoloBalancaPrix, so the two fields are equal after a load.
    r.protocoloCapturaPeso = int16("PROTOCOLO_CAPTURA_PESO");
    r.portaImpressora1 = text("PORTA_IMPRESSORA_1");
    r.portaImpressora2 = text("PORTA_IMPRESSORA_2");
    // Selects serial or TCP when CapturaPeso opens the link. It is not upper-cased, so the case
    // stored in the database reaches the comparison.
    r.balancaComunicacao = text("COMUNICACAO");
    r.balancaIP = text("IP");
    // TCP ports go up to 65535; anything outside that range means no usable port.
    const qint64 porta = q->fieldByName(QStringLiteral("IP_PORTA")).asInteger();
    // The range is checked before narrowing because quint16 would wrap: 70000 would become 4464, a
    // valid-looking but wrong port. Zero stands for no port.
    r.balancaIpPorta = porta > 0 && porta <= 65535 ? quint16(porta) : 0;
    r.terminalDIF = int16("TERMINAL_DIF");
    r.detectar_porta_serial = int16("detectar_porta_serial");
    // Tells which item was chosen, useful when the caller passed zero. The column is NULL when the
    // workstation has no items, whereas the workstation's own identifier below comes from the row
    // that matched.
    r.id_parametro_balanca_item = real("id_parametro_balanca_item");
    r.id_parametro_balanca = real("ID_PARAMETRO_BALANCA");
    return r;
}
