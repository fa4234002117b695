// Field helpers, the peripheral-parameter record and its stored words, and the text rules the
// indicator parsers share.
#include "platform/format/FormatSettings.h"
#include "scale/FieldHelpers.h"
#include "scale/ParametrizacaoPeriferico.h"
#include "scale/TextoIndicador.h"

#include <QtTest>

// Checks the small text and number conversions by feeding each one a table of inputs and comparing
// the result. QTest pairs a test with the function of the same name ending in _data and runs it
// once per row, so a new case is normally just a new row. Two tests have no table: one pins the
// enum ordinals and one the defaults of an unfilled parameter record, and a third walks through
// all byte values. The tests are independent of each other, except that the number test replaces
// the current format settings and leaves the last ones in place.
class TestFieldHelpers : public QObject {
    Q_OBJECT
private slots:
    void removeEspacos_data();
    void removeEspacos();
    void replicaCaractere_data();
    void replicaCaractere();
    void alinhaDireita_data();
    void alinhaDireita();
    void mascaraPlaca_data();
    void mascaraPlaca();
    void paridade_data();
    void paridade();
    void controleFluxo_data();
    void controleFluxo();
    void ordinaisEnumeracoes();
    void parametrizacaoSemLinha();
    void textoIndicadorGuardaTodoByte();
    void copiaTexto_data();
    void copiaTexto();
    void converteNumero_data();
    void converteNumero();
};

void TestFieldHelpers::removeEspacos_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("direita");
    QTest::addColumn<QString>("esquerda");
    QTest::addColumn<QString>("ambos");

    QTest::newRow("blanks both sides") << "   5  " << "   5" << "5  " << "5";
    QTest::newRow("empty") << "" << "" << "" << "";
    QTest::newRow("only blanks") << "    " << "" << "" << "";
    QTest::newRow("inner blanks kept") << " a b " << " a b" << "a b " << "a b";
    // Only the space character counts as a blank. A tab at each end stops both trims at once, so
    // even the space before the last tab stays.
    QTest::newRow("tab is not a blank") << "\t7 \t" << "\t7 \t" << "\t7 \t" << "\t7 \t";
    // The right trim removes the space after the line break and then stops at the line feed; the
    // carriage return and line feed are kept.
    QTest::newRow("line break is not a blank") << " 9\r\n " << " 9\r\n" << "9\r\n " << "9\r\n";
}

void TestFieldHelpers::removeEspacos()
{
    QFETCH(QString, s);
    QFETCH(QString, direita);
    QFETCH(QString, esquerda);
    QFETCH(QString, ambos);
    QCOMPARE(RemoveEspacosDireita(s), direita);
    QCOMPARE(RemoveEspacosEsquerda(s), esquerda);
    QCOMPARE(RemoveEspacos(s), ambos);
}

void TestFieldHelpers::replicaCaractere_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("three") << QChar(u'x') << 3 << "xxx";
    QTest::newRow("blanks") << QChar(u' ') << 2 << "  ";
    QTest::newRow("zero") << QChar(u'x') << 0 << "";
    // A count below zero gives an empty text, like zero, instead of an error.
    QTest::newRow("negative") << QChar(u'x') << -4 << "";
}

void TestFieldHelpers::replicaCaractere()
{
    QFETCH(QChar, c);
    QFETCH(int, n);
    QFETCH(QString, esperado);
    QCOMPARE(ReplicaCaractere(c, n), esperado);
}

void TestFieldHelpers::alinhaDireita_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("four chars to ten") << "1234" << 10 << "      1234";
    QTest::newRow("exact width") << "1234567890" << 10 << "1234567890";
    // The input has 14 characters, more than the width of 10, so no padding is added. Trimming
    // leaves 12, so the result can be wider than asked.
    QTest::newRow("longer is trimmed, not padded") << " 123456789012 " << 10 << "123456789012";
    // Padding counts the untrimmed length: 4 blanks for 6 characters, then the 2 trimmed ones.
    QTest::newRow("surrounding blanks shorten it") << "  AB  " << 10 << "    AB";
    // Nothing to trim, so the result is the full width in blanks.
    QTest::newRow("empty") << "" << 3 << "   ";
}

void TestFieldHelpers::alinhaDireita()
{
    QFETCH(QString, s);
    QFETCH(int, largura);
    QFETCH(QString, esperado);
    QCOMPARE(AlinhaDireita(s, largura), esperado);
}

void TestFieldHelpers::mascaraPlaca_data()
{
    QTest::addColumn<QString>("uf");
    QTest::addColumn<QString>("placa");
    QTest::addColumn<QString>("esperado");
    // The two masks differ only in the blank after the three letters; the rows below decide which
    // one applies.
    const QString com = QStringLiteral("lll 9a99");
    const QString sem = QStringLiteral("lll9a99");

    // The 26 Brazilian states and the Federal District. Each must give the mask with the blank,
    // even with an empty plate.
    const char *estados[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                             "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                             "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    for (const char *uf : estados)
        QTest::addRow("state %s", uf) << QString::fromLatin1(uf) << QString() << com;
    // The state is matched exactly: lower case, a foreign code or a trailing blank counts as no
    // match and gives the mask without the blank.
    QTest::newRow("lower-case state") << "sp" << "" << sem;
    QTest::newRow("foreign code") << "AR" << "" << sem;
    QTest::newRow("state with a blank") << "SP " << "" << sem;
    // The fifth character of this plate is a digit, which alone would give the mask with the
    // blank. The unknown state "XX" decides first.
    QTest::newRow("plate ignored when a state is given") << "XX" << "ABC 1234" << sem;
    // Without a state the fifth character decides. In "ABC 1234" it is 1, in "ABC1234" below it is
    // 2, and both give the mask with the blank.
    QTest::newRow("no state, 5th char digit") << "" << "ABC 1234" << com;
    QTest::newRow("no state, 5th char digit, no blank") << "" << "ABC1234" << com;
    // The fifth character is D, a letter, so the mask has no blank. The short and empty plates
    // below have no fifth character and end the same way.
    QTest::newRow("no state, 5th char letter") << "" << "ABC1D23" << sem;
    QTest::newRow("no state, short plate") << "" << "AB" << sem;
    QTest::newRow("both empty") << "" << "" << sem;
}

void TestFieldHelpers::mascaraPlaca()
{
    QFETCH(QString, uf);
    QFETCH(QString, placa);
    QFETCH(QString, esperado);
    QCOMPARE(MascaraPlaca(uf, placa), esperado);
}

void TestFieldHelpers::paridade_data()
{
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<int>("esperado");
    QTest::newRow("NENHUM") << "NENHUM" << int(ppNenhum);
    QTest::newRow("nenhum") << "nenhum" << int(ppNenhum);
    QTest::newRow("Par") << "Par" << int(ppPar);
    QTest::newRow("ÍMPAR") << "ÍMPAR" << int(ppImpar);
    // The accented letter must fold between cases as well, which a comparison limited to ASCII
    // would miss.
    QTest::newRow("ímpar lower case") << "ímpar" << int(ppImpar);
    // Without its accent the word is not recognized and gets the fallback, ppEspaco, not ppImpar.
    // Empty text and a word with a leading blank get the same fallback, so a misspelt word ends up
    // as space parity.
    QTest::newRow("IMPAR without accent") << "IMPAR" << int(ppEspaco);
    QTest::newRow("marca") << "marca" << int(ppMarca);
    QTest::newRow("ESPAÇO") << "ESPAÇO" << int(ppEspaco);
    QTest::newRow("empty") << "" << int(ppEspaco);
    QTest::newRow("surrounding blank") << " PAR" << int(ppEspaco);
}

void TestFieldHelpers::paridade()
{
    QFETCH(QString, palavra);
    QFETCH(int, esperado);
    QCOMPARE(int(ConverteParidade(palavra)), esperado);
}

void TestFieldHelpers::controleFluxo_data()
{
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<int>("esperado");
    QTest::newRow("NENHUM") << "NENHUM" << int(cfNenhum);
    QTest::newRow("hardware") << "hardware" << int(cfHardware);
    QTest::newRow("Software") << "Software" << int(cfSoftware);
    // Unknown words fall back to cfNenhum here, unlike parity, whose fallback is its last value.
    QTest::newRow("other name") << "XON/XOFF" << int(cfNenhum);
    QTest::newRow("RTS/CTS") << "RTS/CTS" << int(cfNenhum);
    QTest::newRow("empty") << "" << int(cfNenhum);
}

void TestFieldHelpers::controleFluxo()
{
    QFETCH(QString, palavra);
    QFETCH(int, esperado);
    QCOMPARE(int(ConverteControleFluxo(palavra)), esperado);
}

void TestFieldHelpers::ordinaisEnumeracoes()
{
    // The ordinals are stored, so the declared order is part of the data.
    QCOMPARE(int(ppNenhum), 0);
    QCOMPARE(int(ppPar), 1);
    QCOMPARE(int(ppImpar), 2);
    QCOMPARE(int(ppMarca), 3);
    QCOMPARE(int(ppEspaco), 4);
    QCOMPARE(int(cfNenhum), 0);
    QCOMPARE(int(cfHardware), 1);
    QCOMPARE(int(cfSoftware), 2);
}

void TestFieldHelpers::parametrizacaoSemLinha()
{
    // A record that no database row has filled; code that gets one relies on these starting
    // values.
    const TParametrizacaoPeriferico p;
    QCOMPARE(p.Parametrizado, false);
    // The two stabilization fields start at 1, while the other numbers checked here start at 0.
    QCOMPARE(p.UtilizaEstabilizacaoBalanca, 1);
    QCOMPARE(p.UtilizaEstabilizacaoBalancao, 1);
    QCOMPARE(p.ArmazenaBuffer, false);
    QVERIFY(p.Balanca.isEmpty());
    QVERIFY(p.TipoRotinaBalanca.isEmpty());
    QVERIFY(p.CaracterEstab.isEmpty());
    QVERIFY(p.MascaraStringPeso.isEmpty());
    QVERIFY(p.balancaComunicacao.isEmpty());
    QCOMPARE(p.TempoEspera, 0);
    QCOMPARE(p.QuantidadeVerificacaoPeso, 0);
    QCOMPARE(p.VariacaoVerificacaoPeso, 0.0);
    QCOMPARE(p.BitsParada, 0.0);
    QCOMPARE(p.FormaEnvioPeso, 0);
    QCOMPARE(p.protocoloCapturaPeso, qint16(0));
    QCOMPARE(p.balancaIpPorta, qint16(0));
    QCOMPARE(p.detectar_porta_serial, qint16(0));
    QCOMPARE(p.UsaSpoolImpressaoEtiqueta, false);
    QCOMPARE(p.EquipClasConfirmacaoAuto, false);
    QCOMPARE(p.TamanhoCarneMagra, qint16(0));
    QCOMPARE(p.id_parametro_balanca_item, 0.0);
    QCOMPARE(p.id_parametro_balanca, 0.0);
    // Each parity field is checked, those of the readers and the sorting equipment too, because an
    // uninitialized enum would hold an arbitrary value.
    for (TParidadePeriferico e : {p.Paridade, p.ParidadeLeitor, p.ParidadeLeitor2, p.ParidadeLeitorPH, p.EquipClasParidade})
        QCOMPARE(e, ppNenhum);
    for (TControleFluxo e : {p.ControleFluxo, p.ControleFluxoLeitor, p.ControleFluxoLeitor2,
                             p.ControleFluxoLeitorPH, p.EquipClasControleFluxo})
        QCOMPARE(e, cfNenhum);
}

void TestFieldHelpers::textoIndicadorGuardaTodoByte()
{
    QByteArray todos;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int b = 0; b < 256; ++b)
        todos.append(char(b));
    const QString texto = TextoIndicador(todos);
    // The data starts with a zero byte, so a conversion that stopped at a terminator would give a
    // shorter text.
    QCOMPARE(texto.size(), 256);
    for (int b = 0; b < 256; ++b)
        QCOMPARE(int(texto.at(b).unicode()), b);
    // Invalid UTF-8 stays one character per byte.
    QCOMPARE(TextoIndicador(QByteArray("\xC3\x28\xFF", 3)).size(), 3);
}

void TestFieldHelpers::copiaTexto_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("esperado");
    // Positions count from 1: starting at 2 and taking 3 characters of "abcdef" gives "bcd".
    QTest::newRow("inside") << "abcdef" << 2 << 3 << "bcd";
    // The position is raised to 1 but the length stays 2, so the result is "ab". The characters
    // that would lie before the start are not subtracted from the length.
    QTest::newRow("position below 1 counts as 1") << "abcdef" << -5 << 2 << "ab";
    QTest::newRow("position 0") << "abcdef" << 0 << 3 << "abc";
    // Only two characters remain from position 5, so asking for 10 gives "ef" without an error or
    // padding.
    QTest::newRow("runs past the end") << "abcdef" << 5 << 10 << "ef";
    QTest::newRow("zero length") << "abcdef" << 2 << 0 << "";
    QTest::newRow("negative length") << "abcdef" << 2 << -1 << "";
    // The text has 6 characters, so position 7 is just past the end and gives an empty text.
    QTest::newRow("position past the end") << "abcdef" << 7 << 1 << "";
    QTest::newRow("empty text") << "" << 1 << 1 << "";
}

void TestFieldHelpers::copiaTexto()
{
    QFETCH(QString, s);
    QFETCH(int, p);
    QFETCH(int, n);
    QFETCH(QString, esperado);
    QCOMPARE(CopiaTexto(s, p, n), esperado);
}

void TestFieldHelpers::converteNumero_data()
{
    QTest::addColumn<QString>("separador");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("converte");
    QTest::addColumn<double>("valor");
    QTest::newRow("comma workstation, comma") << "," << "12,5" << true << 12.5;
    // With a comma as the decimal separator a full stop makes the conversion fail; the text is
    // read neither as 12.5 nor as 125.
    QTest::newRow("comma workstation, full stop") << "," << "12.5" << false << 0.0;
    QTest::newRow("point workstation, full stop") << "." << "12.5" << true << 12.5;
    // Blanks around the number and leading zeros are accepted, as in "  0345 " giving 345, but a
    // blank between digits is not.
    QTest::newRow("blanks around") << "," << "  0345 " << true << 345.0;
    QTest::newRow("sign") << "," << "-7" << true << -7.0;
    QTest::newRow("inner blank") << "," << "1 25" << false << 0.0;
    QTest::newRow("only blanks") << "," << "   " << false << 0.0;
    QTest::newRow("empty") << "," << "" << false << 0.0;
    // The full stop is not taken as a thousands separator, so "1.234" does not become 1234.
    QTest::newRow("thousands separator") << "," << "1.234" << false << 0.0;
    // 400 nines exceed the largest double, about 1.8e308. The conversion must fail instead of
    // returning infinity.
    QTest::newRow("out of range") << "," << QString(400, u'9') << false << 0.0;
}

void TestFieldHelpers::converteNumero()
{
    QFETCH(QString, separador);
    QFETCH(QString, texto);
    QFETCH(bool, converte);
    QFETCH(double, valor);
    // ConverteNumero takes no separator argument and uses the current settings, so they must be
    // set before each call. A "." selects the C locale; the other rows use the Brazilian settings.
    fmt::FormatSettings::setCurrent(separador == u"."
                                        ? fmt::FormatSettings::fromLocale(QLocale::c())
                                        : fmt::FormatSettings::brazilian());
    const std::optional<double> v = ConverteNumero(texto);
    // Failure is an empty optional, not zero, so a real weight of 0 stays distinct from unreadable
    // text. The 0.0 in the failing rows is only a filler and is not compared.
    QCOMPARE(v.has_value(), converte);
    if (v)
        QCOMPARE(*v, valor);
}

// No application object is created: these are plain function calls that need no event loop.
QTEST_APPLESS_MAIN(TestFieldHelpers)
#include "tst_field_helpers.moc"
