// The generic indicator-message parser: fixed positions, stability by character or repetition,
// length check, weighing-sequence mode, bracket protocol and the cutting of buffered chunks.
#include "platform/format/FormatSettings.h"
#include "scale/TextoIndicador.h"
#include "scale/U_RotinaBalanca.h"

#include <QtTest>

namespace {

// The defaults describe "E000100": a stability character at position 1 and a six-character weight
// from position 2. Positions count from 1. Each test row changes only the settings it is about.
struct ConfigBalanca {
    qint16 posicaoEstab = 1;
    // Any other character at the position, such as the M in many rows, means that the weight is
    // still moving.
    QString caracterEstavel = QStringLiteral("E");
    qint16 posicaoPeso = 2;
    qint16 tamanhoPeso = 6;
    qint16 casas = 0;
    // 1 judges stability by the character and 0 by repetition; with 2 no reading is expected to be
    // stable.
    qint16 utilizaEstab = 1;
    // How often a weight must repeat after its first appearance before it is stable. With 0 it
    // does not become stable, unless prt1 is set.
    qint16 verificacoes = 0;
    bool prt1 = false;
    qint16 protocolo = 0;
    // 0 lets messages of different lengths through. In geraStringLeitura() the same setting is the
    // length of a cut message, and there 0 stands for 25.
    qint16 tamanhoBuffer = 0;
    qint16 formaEnvio = 0;
    qint16 posicaoSequencia = 0;
    // Not a setting of the parser: configura() leaves it out, and processarString() hands it to
    // usaSeparador() for the process-wide format settings.
    QChar separador = u',';
};

// One message and what the parser shows after it.
struct Passo {
    // Bytes and not a QString, because messages may hold NULs and bytes that are no valid text.
    QByteArray mensagem;
    // The weight held after the message. When a message fails, this is the previous weight and not
    // zero.
    double peso;
    bool estavel;
    bool processada;
};
using Passos = QList<Passo>;

// Sets every option except separador, so a row depends on nothing but its own ConfigBalanca.
void configura(TBalanca &b, const ConfigBalanca &c)
{
    b.setPosicaoCaracterEstabilizacao(c.posicaoEstab);
    b.setCaracterPesoEstavel(c.caracterEstavel);
    b.setPosicaoInicioPeso(c.posicaoPeso);
    b.setTamanhoPeso(c.tamanhoPeso);
    b.setCasasDecimaisPeso(c.casas);
    b.setUtilizaEstabilizacaoBalanca(c.utilizaEstab);
    b.setQuantidadeVerificacoesPeso(c.verificacoes);
    b.setUtilizaProtocoloPrt1(c.prt1);
    b.setProtocoloCapturaPeso(c.protocolo);
    b.setTamanhoBuffer(c.tamanhoBuffer);
    b.setFormaEnvioPeso(c.formaEnvio);
    b.setPosicaoInicioIndicadorPesagem(c.posicaoSequencia);
}

// Changes the settings for the whole process, so the choice lasts until the next call; init() puts
// the comma back before every test and data row.
void usaSeparador(QChar separador)
{
    fmt::FormatSettings s = fmt::FormatSettings::brazilian();
    s.decimalSeparator = separador;
    // The thousands mark changes sides with the decimal one, so the two are never the same
    // character.
    s.thousandSeparator = separador == u',' ? u'.' : u',';
    fmt::FormatSettings::setCurrent(s);
}

ConfigBalanca repeticao(qint16 verificacoes)
{
    ConfigBalanca c;
    c.utilizaEstab = 0;
    c.verificacoes = verificacoes;
    return c;
}

// Protocol 2 reads a value between brackets. The fixed positions keep their defaults, and
// stability stays in mode 1, where a U in the message takes the place of the character.
ConfigBalanca colchetes()
{
    ConfigBalanca c;
    c.protocolo = 2;
    return c;
}

ConfigBalanca sequencia()
{
    // "E12 000100": sequence number from position 2, closed by a blank; weight after it.
    ConfigBalanca c;
    // The weight position is left at its default, because the parser works it out from the blank:
    // in "E12 000100" the number and its blank take positions 2 to 4, so the weight starts at 5.
    c.formaEnvio = 1;
    c.posicaoSequencia = 2;
    return c;
}

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace. It lets these types be used as test data columns.
Q_DECLARE_METATYPE(ConfigBalanca)
Q_DECLARE_METATYPE(SituacaoLeitura)
Q_DECLARE_METATYPE(Passos)

class TestBalanca : public QObject {
    Q_OBJECT
private slots:
    void init();
    void processarString_data();
    void processarString();
    void campoPeso_data();
    void campoPeso();
    void criadoZerado();
    void sequenciaMoveCampoPeso();
    void bytesMantemPosicoes();
    void geraStringLeitura_data();
    void geraStringLeitura();
};

void TestBalanca::init()
{
    // A row may have switched to the full stop; without this the tests after it would inherit that
    // separator.
    usaSeparador(u',');
}

void TestBalanca::processarString_data()
{
    QTest::addColumn<ConfigBalanca>("config");
    QTest::addColumn<Passos>("passos");

    const ConfigBalanca padrao;

    QTest::newRow("stability character")
        << padrao << Passos{{"E000100", 100, true, true}, {"M000200", 200, false, true}, {"E000200", 200, true, true}};
    {
        // The weight takes positions 1 to 6 and the character position 7. The last message ends at
        // 6: its weight is still read, but with no character there it is not stable.
        ConfigBalanca c;
        c.posicaoEstab = 7;
        c.posicaoPeso = 1;
        QTest::newRow("stability character after the weight")
            << c << Passos{{"000150E", 150, true, true}, {"000150 ", 150, false, true}, {"000150", 150, false, true}};
    }
    {
        ConfigBalanca c;
        c.utilizaEstab = 2;
        QTest::newRow("stability mode 2 is never stable")
            << c << Passos{{"E000100", 100, false, true}, {"E000100", 100, false, true}};
    }
    {
        // Nothing at the position is no stability character, even when none is configured.
        ConfigBalanca c;
        c.posicaoEstab = 20;
        c.caracterEstavel = QString();
        QTest::newRow("no character past the end")
            << c << Passos{{"E000100", 100, false, true}};
    }
    // The first 100 differs from the initial 0 and counts no repetition; messages 2, 3 and 4 make
    // it 1, 2 and 3, so the fourth is stable. The change to 150 starts again from nothing, and
    // once stable a repeated weight stays so.
    QTest::newRow("repetition 3")
        << repeticao(3)
        << Passos{{"E000100", 100, false, true}, {"E000100", 100, false, true}, {"E000100", 100, false, true},
                  {"E000100", 100, true, true},  {"E000150", 150, false, true}, {"E000150", 150, false, true},
                  {"E000150", 150, false, true}, {"E000150", 150, true, true},  {"E000150", 150, true, true}};
    QTest::newRow("repetition 0 never stable")
        << repeticao(0) << Passos{{"E000100", 100, false, true}, {"E000100", 100, false, true}, {"E000100", 100, false, true}};
    {
        // Protocol 1 makes even a new weight stable at once, although the count of 0 alone would
        // never do so and the messages begin with M.
        ConfigBalanca c = repeticao(0);
        c.prt1 = true;
        QTest::newRow("repetition 0 with protocol 1 always stable")
            << c << Passos{{"M000100", 100, true, true}, {"M000250", 250, true, true}};
    }
    {
        ConfigBalanca c;
        c.caracterEstavel = QStringLiteral("X");
        c.prt1 = true;
        QTest::newRow("protocol 1 overrides the character")
            << c << Passos{{"E000100", 100, true, true}};
    }
    // A signed field is a (negative) reading; letters are none: the weight stays, unprocessed, and
    // the message does not count as a repetition.
    QTest::newRow("sign is a negative reading, letters no reading")
        << repeticao(2)
        << Passos{{"E000100", 100, false, true}, {"E-00100", -100, false, true}, {"E00A100", -100, false, false},
                  {"E-00100", -100, false, true}, {"E-00100", -100, true, true}};
    // A new parser holds weight 0, so a first reading of 0 is already one repetition and meets the
    // limit of 1.
    QTest::newRow("first reading of zero repeats the initial zero")
        << repeticao(1) << Passos{{"E000000", 0, true, true}};
    {
        // Two implied decimals divide the digits by 100: 000125 gives 1.25. A single comma and a
        // single full stop do not disturb this: "1,2.50" counts as 1250 and gives 12.5.
        ConfigBalanca c;
        c.casas = 2;
        QTest::newRow("implied decimals")
            << c << Passos{{"E000125", 1.25, true, true}, {"E001.25", 1.25, true, true}, {"E1,2.50", 12.5, true, true}};
    }
    {
        // One full stop is dropped and the second survives. With a comma as decimal mark "1.2.50"
        // is then no number; with a point it is 12.50, divided by 100 to 0.125.
        ConfigBalanca c;
        c.casas = 2;
        QTest::newRow("surviving full stop fails with comma separator")
            << c << Passos{{"E000125", 1.25, true, true}, {"E1.2.50", 1.25, true, false}};
        // The row above holds its own copy of c, so changing the separator now affects only the
        // rows that follow.
        c.separador = u'.';
        QTest::newRow("surviving full stop converts with point separator")
            << c << Passos{{"E1.2.50", 0.125, true, true}};
        // Dropping one of three full stops leaves two, which is no number even when the point is
        // the decimal mark.
        QTest::newRow("three full stops are no reading")
            << c << Passos{{"E000125", 1.25, true, true}, {"E1.2.5.", 1.25, true, false}};
    }
    QTest::newRow("blanks around the field")
        << padrao << Passos{{"E  100 ", 100, true, true}, {"E    7 ", 7, true, true}};
    // Blanks are accepted around the digits but not between them: "1 00" must not be read as 100.
    QTest::newRow("blank inside the field is no reading")
        << padrao << Passos{{"E000100", 100, true, true}, {"E 1 00 ", 100, true, false}};
    QTest::newRow("blank field is no reading")
        << padrao << Passos{{"E000100", 100, true, true}, {"E      ", 100, true, false}};
    // Carriage returns and line feeds go before positions are counted, so this message is read as
    // "E000100", even with a break in the middle of the weight.
    QTest::newRow("line breaks do not count as positions")
        << padrao << Passos{{"\r\nE000\r100\n", 100, true, true}};
    // Not even an empty message clears anything: weight and stability stay as the last good
    // reading left them, and only the processed flag turns false.
    QTest::newRow("field past the end is no reading")
        << padrao << Passos{{"E000100", 100, true, true}, {"E", 100, true, false}, {"", 100, true, false}};
    {
        // The first message is 7 + 10 = 17 characters long and passes; 16 and 18 are refused and
        // leave both weight and stability alone. The last is 17 again, so its 200 and its M take
        // effect.
        ConfigBalanca c;
        c.tamanhoBuffer = 17;
        QTest::newRow("length check")
            << c << Passos{{"E000100xxxxxxxxxx", 100, true, true},
                           {"M000200xxxxxxxxx", 100, true, false},
                           {"M000200xxxxxxxxxxx", 100, true, false},
                           {"M000200xxxxxxxxxx", 200, false, true}};
    }
    {
        // The length check counts line breaks; the positions do not.
        ConfigBalanca c;
        // Seven characters and two line break characters make 9. The same kind of message without
        // the break has 7 and is refused.
        c.tamanhoBuffer = 9;
        QTest::newRow("length check counts line breaks")
            << c << Passos{{"E000100\r\n", 100, true, true}, {"E000200", 100, true, false}};
    }
    {
        // Ten to the power of 400 does not fit in a double, whose limit is near 1.8e308, so the
        // division has no usable result and the message must be refused.
        ConfigBalanca c = repeticao(1);
        c.casas = 400;
        QTest::newRow("decimals beyond double range are no reading")
            << c << Passos{{"E000100", 0, false, false}};
    }
    // A new sequence number, first 12 and later 13, shows weight 0 for that one message; the
    // weight is taken from the next message with the same number. Stable is expected throughout,
    // also for messages that begin with M.
    QTest::newRow("sequence mode")
        << sequencia()
        << Passos{{"E12 000100", 0, true, true},   {"M12 000100", 100, true, true}, {"M12 000120", 120, true, true},
                  {"M13 000250", 0, true, true},   {"M13 000250", 250, true, true}};
    {
        // With stability by repetition and a count of 0, the message that brings a new number
        // still ends as stable, but the next one does not.
        ConfigBalanca c = sequencia();
        c.utilizaEstab = 0;
        c.verificacoes = 0;
        QTest::newRow("sequence mode without repetition count")
            << c << Passos{{"E12 000100", 0, true, true}, {"E12 000100", 100, false, true}};
    }
    {
        // Without the closing blank the sequence number does not convert, so it counts as the
        // same weighing and the weight field starts at the sequence position.
        QTest::newRow("sequence number without blank")
            << sequencia() << Passos{{"E000100", 100, true, true}};
    }
    // "1A" does not convert, so the message counts as part of weighing 12 and its 300 is taken at
    // once, not preceded by a 0. The blank still sets where the weight starts.
    QTest::newRow("sequence number with letters is the previous one")
        << sequencia() << Passos{{"E12 000100", 0, true, true}, {"E1A 000300", 300, true, true}};

    // The first two messages only build up the confirmation: the weight stays 0 and they are not
    // processed, though already marked stable. The third equal one delivers the value, and further
    // ones pass directly.
    QTest::newRow("bracket value needs three messages")
        << colchetes()
        << Passos{{"[100]", 0, true, false}, {"[100]", 0, true, false}, {"[100]", 100, true, true},
                  {"[100]", 100, true, true}};
    // Two messages of 100 are not enough, and the first 200 discards them. The value then needs
    // its own three messages, so 100 never becomes the weight.
    QTest::newRow("bracket change restarts the confirmation")
        << colchetes()
        << Passos{{"[100]", 0, true, false}, {"[100]", 0, true, false}, {"[200]", 0, true, false},
                  {"[200]", 0, true, false}, {"[200]", 200, true, true}};
    QTest::newRow("bracket U marks unstable")
        << colchetes() << Passos{{"[U100]", 0, false, false}, {"[U100]", 0, false, false}, {"[U100]", 100, false, true}};
    QTest::newRow("bracket negative")
        << colchetes() << Passos{{"[-5]", 0, true, false}, {"[-5]", 0, true, false}, {"[-5]", -5, true, true}};
    // The comma is the decimal separator in force here, yet the full stop is read as the decimal
    // mark. The line break on the third message does not make it differ from the first two.
    QTest::newRow("bracket full stop is the decimal mark")
        << colchetes() << Passos{{"[12.5]", 0, true, false}, {"[12.5]", 0, true, false}, {"[12.5]\r\n", 12.5, true, true}};
    QTest::newRow("bracket second closing bracket rejected")
        << colchetes() << Passos{{"[100]]", 0, false, false}, {"[[100]", 0, false, false}};
    // U is accepted only directly after the opening bracket, and only once.
    QTest::newRow("bracket U not first rejected")
        << colchetes() << Passos{{"[1U00]", 0, false, false}, {"[UU100]", 0, false, false}};
    QTest::newRow("bracket two full stops rejected")
        << colchetes() << Passos{{"[10.0.0]", 0, false, false}};
    {
        // The value is still confirmed by three messages; only the stable flag is missing, since
        // repetition with a count of 0 never grants it.
        ConfigBalanca c = colchetes();
        c.utilizaEstab = 0;
        QTest::newRow("bracket with repetition 0 never stable")
            << c << Passos{{"[100]", 0, false, false}, {"[100]", 0, false, false}, {"[100]", 100, false, true}};
    }
    // Screening passed, then nothing is left to read: the message fails after StringProcessada
    // was set, and keeps it.
    QTest::newRow("bracket empty message")
        << colchetes() << Passos{{"[]", 0, false, true}, {"", 0, false, true}};
    // Fails without ever being processed, unlike the empty message above, whose flag stays set.
    QTest::newRow("bracket non-number keeps the previous weight")
        << colchetes() << Passos{{"[abc]", 0, false, false}};
}

void TestBalanca::processarString()
{
    QFETCH(ConfigBalanca, config);
    QFETCH(Passos, passos);
    usaSeparador(config.separador);

    // One parser lives through all steps of a row, so each expectation builds on the messages
    // before it.
    TBalanca b;
    configura(b, config);
    for (int i = 0; i < passos.size(); ++i) {
        const Passo &p = passos.at(i);
        b.processarString(TextoIndicador(p.mensagem));
        // Built before the checks so that any of them can report the message number and the whole
        // state. Percent encoding keeps NULs and line breaks readable in the log.
        const QString onde = QStringLiteral("message %1 \"%2\": peso %3 estavel %4 processada %5")
                                 .arg(i + 1)
                                 .arg(QString::fromLatin1(p.mensagem.toPercentEncoding()))
                                 .arg(b.Peso())
                                 .arg(b.PesoEstavel())
                                 .arg(b.StringProcessada());
        // An exact comparison of doubles; the expected values, such as 1.25, 12.5 and 0.125, have
        // exact binary forms.
        QVERIFY2(b.Peso() == p.peso, qPrintable(onde));
        QVERIFY2(b.PesoEstavel() == p.estavel, qPrintable(onde));
        QVERIFY2(b.StringProcessada() == p.processada, qPrintable(onde));
    }
}

// After a stable 30 000, one message of every kind: only a well-formed field is a reading; anything
// else leaves the weight as it was, unprocessed and uncounted, and says what it was.
void TestBalanca::campoPeso_data()
{
    QTest::addColumn<QByteArray>("mensagem");
    QTest::addColumn<SituacaoLeitura>("situacao");
    QTest::addColumn<double>("peso"); // the reading, when there is one

    const auto valida = SituacaoLeitura::Valida;
    const auto invalida = SituacaoLeitura::Invalida;
    QTest::newRow("good") << QByteArray("E014800") << valida << 14800.0;
    QTest::newRow("same weight") << QByteArray("E030000") << valida << 30000.0;
    QTest::newRow("padded with blanks") << QByteArray("E   750") << valida << 750.0;
    QTest::newRow("negative") << QByteArray("E-01000") << valida << -1000.0;
    // Blanks may stand between the sign and the digits, though not between digits.
    QTest::newRow("negative, padded") << QByteArray("E-   20") << valida << -20.0;
    QTest::newRow("plus sign") << QByteArray("E+01000") << valida << 1000.0;
    QTest::newRow("zero") << QByteArray("E000000") << valida << 0.0;
    QTest::newRow("overload letters") << QByteArray("E  OL  ") << invalida << 0.0;
    QTest::newRow("garbage") << QByteArray("E0x1F00") << invalida << 0.0;
    QTest::newRow("blanks") << QByteArray("E      ") << invalida << 0.0;
    // The length is given because a QByteArray made from a plain literal would end at the first
    // NUL.
    QTest::newRow("NULs") << QByteArray("E\0\0\0\0\0\0", 7) << invalida << 0.0;
    // The literal is split because an octal escape takes up to three digits: written in one piece,
    // the NUL would swallow two of the zeros after it.
    QTest::newRow("NUL inside") << QByteArray("E03\0" "000", 7) << invalida << 0.0;
    QTest::newRow("sign alone") << QByteArray("E     -") << invalida << 0.0;
    QTest::newRow("two signs") << QByteArray("E--1000") << invalida << 0.0;
    QTest::newRow("sign after digits") << QByteArray("E01000-") << invalida << 0.0;
    QTest::newRow("too short") << QByteArray("E03000") << invalida << 0.0;
    // Six digits fit the field, but a seventh follows directly; reading the first six would give a
    // plausible and wrong 30000.
    QTest::newRow("too long") << QByteArray("E0300000") << invalida << 0.0;
    // Nines across the whole field are an overload signal and not a weight. With one blank in the
    // field, as in the last row, 99999 is an ordinary reading.
    QTest::newRow("all nines: overload") << QByteArray("E999999") << SituacaoLeitura::Sobrecarga << 0.0;
    QTest::newRow("all dashes: underload") << QByteArray("E------") << SituacaoLeitura::AbaixoDeZero << 0.0;
    QTest::newRow("nines with a blank are a weight") << QByteArray("E 99999") << valida << 99999.0;
}

void TestBalanca::campoPeso()
{
    QFETCH(QByteArray, mensagem);
    QFETCH(SituacaoLeitura, situacao);
    QFETCH(double, peso);
    TBalanca b;
    configura(b, ConfigBalanca{});
    // Starts each row from a stable 30000, so that a weight wrongly changed or cleared by the
    // second message can be seen.
    b.processarString(TextoIndicador("E030000"));
    QCOMPARE(b.Situacao(), SituacaoLeitura::Valida);
    // Noted here and not assumed, so the checks below depend only on how the second message
    // changes the count.
    const qint32 repeticoes = b.QuantidadeVezesPesoVerificado;

    b.processarString(TextoIndicador(mensagem));
    QCOMPARE(b.Situacao(), situacao);
    QCOMPARE(b.StringProcessada(), situacao == SituacaoLeitura::Valida);
    if (situacao == SituacaoLeitura::Valida) {
        QCOMPARE(b.Peso(), peso);
        // Repeating 30000 adds one; any other valid weight begins again at 0.
        QCOMPARE(b.QuantidadeVezesPesoVerificado, peso == 30000.0 ? repeticoes + 1 : 0);
    } else {
        // Overload and underload are treated like garbage here: weight, stability and count all
        // stay, and only Situacao() tells the cases apart.
        QCOMPARE(b.Peso(), 30000.0);
        QVERIFY(b.PesoEstavel());
        QCOMPARE(b.QuantidadeVezesPesoVerificado, repeticoes);
    }
}

// No setter is called: every value must come from the constructor, since plain C++ number members
// would otherwise hold whatever was in memory.
void TestBalanca::criadoZerado()
{
    const TBalanca b;
    QCOMPARE(b.Peso(), 0.0);
    QCOMPARE(b.PesoEstavel(), false);
    QCOMPARE(b.StringProcessada(), false);
    QCOMPARE(b.PosicaoInicioPeso(), qint16(0));
    QCOMPARE(b.TamanhoBuffer(), qint16(0));
    QCOMPARE(b.ProtocoloCapturaPeso(), qint16(0));
    QVERIFY(b.CaracterPesoEstavel().isEmpty());
    QVERIFY(!b.UltimaLeituraBalanca().isValid());
    QCOMPARE(b.QuantidadeVezesPesoVerificado, 0);
    QCOMPARE(b.QuantidadeChecagemPeso, 0);
    // With 0 as the previous number, the first real sequence number counts as a new weighing.
    QCOMPARE(b.vSeqPesagemAnterior, 0.0);
}

void TestBalanca::sequenciaMoveCampoPeso()
{
    TBalanca b;
    configura(b, sequencia());
    // A position far beyond the message, so the later 7 can only have been worked out by the
    // parser.
    b.setPosicaoInicioPeso(40);
    b.processarString(QStringLiteral("E1234 000100"));
    // The length covers the closing blank: "1234 " is 5, and 2 + 5 = 7 is where the weight starts.
    QCOMPARE(b.TamanhoIndicadorPesagem(), qint16(5));
    QCOMPARE(b.PosicaoInicioPeso(), qint16(7));
    QCOMPARE(b.vSeqPesagemAnterior, 1234.0);
    b.processarString(QStringLiteral("E1234 000180"));
    QCOMPARE(b.Peso(), 180.0);
    // The positions are found anew in every message.
    b.processarString(QStringLiteral("E77 000000"));
    // The shorter number moves the weight back: "77 " is 3 long, so it starts at 2 + 3 = 5.
    // Positions kept from the message before would miss it.
    QCOMPARE(b.TamanhoIndicadorPesagem(), qint16(3));
    QCOMPARE(b.PosicaoInicioPeso(), qint16(5));
    QCOMPARE(b.vSeqPesagemAnterior, 77.0);
}

void TestBalanca::bytesMantemPosicoes()
{
    // High bytes, NULs and invalid UTF-8 before the weight still take one position each.
    ConfigBalanca c;
    // The two bytes in front push everything along: the stability character is the third position
    // and the weight the fourth to ninth.
    c.posicaoEstab = 3;
    c.posicaoPeso = 4;
    TBalanca b;
    configura(b, c);
    // The literal is split because a hexadecimal escape takes every hex digit after it, and
    // E000100 consists of nothing else. The length 10 is given since the second byte is a NUL.
    b.processarString(TextoIndicador(QByteArray("\xE9\x00" "E000100\xFF", 10)));
    QCOMPARE(b.Peso(), 100.0);
    QCOMPARE(b.PesoEstavel(), true);
}

void TestBalanca::geraStringLeitura_data()
{
    QTest::addColumn<int>("tamanhoBuffer");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<QStringList>("pedacos");
    QTest::addColumn<QStringList>("esperados");

    const QString stx(QChar(2));
    // The start character is not part of the message. 23 + 2 = 25 characters complete it on the
    // second call, and the third call finds nothing left over.
    QTest::newRow("default length 25")
        << 0 << 2 << QStringList{stx + QString(23, u'a'), QStringLiteral("bb"), QString()}
        << QStringList{QString(), QString(23, u'a') + QStringLiteral("bb"), QString()};
    // "xx" is thrown away and "abc" waits for more. The second chunk completes "abcde" and leaves
    // the start of another message, which "hij" completes as "fghij".
    QTest::newRow("garbage before the start character")
        << 5 << 2 << QStringList{QStringLiteral("xx") + stx + QStringLiteral("abc"), QStringLiteral("de") + stx + QStringLiteral("fg"), QStringLiteral("hij")}
        << QStringList{QString(), QStringLiteral("abcde"), QStringLiteral("fghij")};
    // Each call returns at most one message. The second is already in the buffer and comes out on
    // the next call, even with an empty chunk.
    QTest::newRow("one message per call")
        << 3 << 2 << QStringList{stx + QStringLiteral("abc") + stx + QStringLiteral("def"), QString(), QString()}
        << QStringList{QStringLiteral("abc"), QStringLiteral("def"), QString()};
    // Text without a start character yields nothing, however long, and does not get in the way of
    // the message after it.
    QTest::newRow("no start character")
        << 3 << 2 << QStringList{QStringLiteral("abcdef"), stx + QStringLiteral("ghi")}
        << QStringList{QString(), QStringLiteral("ghi")};
    QTest::newRow("start code 0 finds a NUL")
        << 5 << 0 << QStringList{QString(QChar(0)) + QStringLiteral("abcde")}
        << QStringList{QStringLiteral("abcde")};
    QTest::newRow("start code outside the characters never matches")
        << 3 << -1 << QStringList{QStringLiteral("abcdef")} << QStringList{QString()};
    // Cut to its last 200 characters, the incomplete message loses its start character.
    QTest::newRow("longer than 200 keeps the last 200")
        << 250 << 2 << QStringList{QString(100, u'x') + stx + QString(200, u'y'), QString(50, u'z'), stx + QString(250, u'w')}
        << QStringList{QString(), QString(), QString(250, u'w')};
    // The last 200 characters are the start character and the 199 y, so the message survives the
    // cut and 199 + 51 = 250 completes it. One more y and the start character would be lost, as in
    // the row above.
    QTest::newRow("incomplete at 200 kept whole")
        << 250 << 2 << QStringList{QString(100, u'x') + stx + QString(199, u'y'), QString(51, u'z')}
        << QStringList{QString(), QString(199, u'y') + QString(51, u'z')};
}

void TestBalanca::geraStringLeitura()
{
    QFETCH(int, tamanhoBuffer);
    QFETCH(int, inicio);
    QFETCH(QStringList, pedacos);
    QFETCH(QStringList, esperados);
    // One parser for all chunks of a row, since the text left over from one call is what the next
    // one continues.
    TBalanca b;
    b.setTamanhoBuffer(qint16(tamanhoBuffer));
    b.setCaracterInicioString(inicio);
    for (int i = 0; i < pedacos.size(); ++i)
        QVERIFY2(b.geraStringLeitura(pedacos.at(i)) == esperados.at(i), qPrintable(QStringLiteral("chunk %1").arg(i + 1)));
}

// No application object is created: the parser is called directly and needs neither an event loop
// nor a window.
QTEST_APPLESS_MAIN(TestBalanca)
#include "tst_balanca.moc"
