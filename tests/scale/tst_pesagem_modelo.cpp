// The model routine: whole-buffer and last-frame framing, offsets from the start character, the tolerance
// band, buffering of chunks and the cap on a buffer that never completes a frame.
#include "platform/format/FormatSettings.h"
#include "scale/PesagemModelo.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The same codes as CaracterInicio 2 and CaracterFim 3 in the parameters below. Changing one side
// alone would leave every frame unrecognised.
const QString STX(QChar(2));
const QString ETX(QChar(3));

// The start character sits at offset 0, so the first character of the content is at offset 1.
QString quadro(const QString &conteudo)
{
    return STX + conteudo + ETX;
}

// The base layout of most cases: start at offset 0, six weight characters at 1 to 6, stability
// character at 7, end at 8. In the frame of "000345S", the weight field is 000345 and the S at
// offset 7 marks it stable. Cases copy this record and change only what they test.
TParametrizacaoPeriferico modeloBufferInteiro()
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    // The name selects the framing: TOLEDO reads the first frame of the whole buffer, LIDER the
    // last complete frame.
    p.Balanca = QStringLiteral("TOLEDO");
    p.TipoRotinaBalanca = QStringLiteral("M");
    p.CaracterInicio = 2;
    p.CaracterFim = 3;
    p.PosicoesInicioPeso = 1;
    p.TamanhoString = 6;
    p.NumeroDecimais = 0;
    p.PosicoesInicioEstab = 7;
    p.CaracterEstab = QStringLiteral("S");
    // Three readings in a row within 10 of the band, after the one that opened it, make the weight
    // stable for the system.
    p.QuantidadeVerificacaoPeso = 3;
    p.VariacaoVerificacaoPeso = 10;
    return p;
}

// Same offsets as the whole-buffer model. Only the name, and with it the framing, differs, plus
// the choice of joining chunks.
TParametrizacaoPeriferico modeloUltimoQuadro(bool armazena = false)
{
    TParametrizacaoPeriferico p = modeloBufferInteiro();
    p.Balanca = QStringLiteral("LIDER");
    p.ArmazenaBuffer = armazena;
    return p;
}

// What the routine shows after one chunk.
struct Passo {
    // The steps of one case run on the same TPesagem, so each expected value includes what the
    // earlier chunks left behind.
    QString chunk;
    bool leu;
    double peso;
    // The reading that opens a band counts 0, so the number is one less than the readings inside
    // it.
    qint32 identicas;
    // Stable by the count of similar readings; the next field is stable by the character in the
    // frame. The two are independent, and either may be true alone.
    bool sistema;
    bool modulo;
    // The text still held after the chunk: empty once a frame was taken, otherwise the unread
    // text.
    QString stringLida;
};
using Passos = QList<Passo>;

// The routine as written, cutting the text after each frame; the real one moves a search base.
QString ultimoQuadroLiteral(const QString &inicio, const QString &fim, const QString &texto)
{
    // Holds the last complete frame so far, so a half frame at the end of the text does not
    // discard it.
    QString resultado;
    QString r = texto;
    for (;;) {
        // indexOf finds an empty string at position 0, so an empty delimiter is turned into "not
        // found" by hand, here and for the end.
        const qsizetype i = inicio.isEmpty() ? -1 : r.indexOf(inicio);
        const qsizetype f = fim.isEmpty() ? -1 : r.indexOf(fim);
        // Equality is allowed so that identical start and end delimiters match on one character:
        // "|ab|" gives "|" twice, and "|" is the result.
        if (i >= 0 && f >= 0 && f >= i) {
            // The one added takes in just the first character of the end delimiter. With a
            // two-character end, the second one is neither in the frame nor cut away.
            resultado = r.mid(i, f - i + 1);
            r.remove(0, f + 1);
        } else if (i >= 0 && f >= 0) {
            // The end comes before the start, so the text is cut past that stray end and searched
            // again. Both cutting branches remove at least one character, so the loop ends.
            r.remove(0, f + 1);
        } else {
            return resultado;
        }
    }
}

} // namespace

// addColumn and QFETCH need these types in Qt's meta-type system. The macro specialises a Qt
// template, so it has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(TParametrizacaoPeriferico)
Q_DECLARE_METATYPE(Passos)
Q_DECLARE_METATYPE(SituacaoLeitura)

class TestPesagemModelo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void extraiUltimoQuadro_data();
    void extraiUltimoQuadro();
    void extraiUltimoQuadroComoLiteral();
    void processa_data();
    void processa();
    void campoPeso_data();
    void campoPeso();
    void pesoTelaComMascara();
    void bufferSemQuadroLimitado_data();
    void bufferSemQuadroLimitado();
    void bufferLimitadoGuardaQuadroIniciado();
    void bufferInteiroComFimSolto();
};

void TestPesagemModelo::init()
{
    // Set before every row, so expected texts such as "12.345,6" do not depend on the machine's
    // locale or on an earlier test.
    fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());
}

void TestPesagemModelo::extraiUltimoQuadro_data()
{
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("fim");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("one frame") << STX << ETX << QStringLiteral("ab") + quadro(QStringLiteral("123")) + QStringLiteral("cd") << quadro(QStringLiteral("123"));
    QTest::newRow("two frames give the second") << STX << ETX << quadro(QStringLiteral("1")) + quadro(QStringLiteral("2")) << quadro(QStringLiteral("2"));
    // The second start has no end yet, so the complete first frame remains the answer.
    QTest::newRow("frame then half a frame") << STX << ETX << quadro(QStringLiteral("1")) + STX + QStringLiteral("2") << quadro(QStringLiteral("1"));
    QTest::newRow("stray end first") << STX << ETX << ETX + quadro(QStringLiteral("9")) << quadro(QStringLiteral("9"));
    // The two leading ends are dropped one at a time, then the frame is taken. The last end has no
    // start left, which stops the search with the frame kept.
    QTest::newRow("stray ends around") << STX << ETX << ETX + ETX + quadro(QStringLiteral("9")) + ETX << quadro(QStringLiteral("9"));
    // The first start opens the frame and a later one is plain content: the result runs from the
    // first start to the end and is not shortened to the inner part.
    QTest::newRow("start inside a frame") << STX << ETX << STX + QStringLiteral("a") + STX + QStringLiteral("b") + ETX << STX + QStringLiteral("a") + STX + QStringLiteral("b") + ETX;
    QTest::newRow("no end") << STX << ETX << STX + QStringLiteral("123") << QStringLiteral("");
    QTest::newRow("no start") << STX << ETX << QStringLiteral("123") + ETX << QStringLiteral("");
    QTest::newRow("empty text") << STX << ETX << "" << "";
    QTest::newRow("same start and end") << "|" << "|" << "|ab|" << "|";
    // An empty start delimiter counts as missing. Taking it as found at position 0 would return a
    // frame here.
    QTest::newRow("empty start never found") << QStringLiteral("") << ETX << quadro(QStringLiteral("1")) << QStringLiteral("");
}

void TestPesagemModelo::extraiUltimoQuadro()
{
    QFETCH(QString, inicio);
    QFETCH(QString, fim);
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(ExtraiUltimoQuadro(inicio, fim, texto), esperado);
}

void TestPesagemModelo::extraiUltimoQuadroComoLiteral()
{
    // Random texts over the start, end and one ordinary character, several start/end pairs.
    QRandomGenerator gerador(20240601);
    // Only three characters, so delimiters come up often and in awkward orders: doubled, stray,
    // nested and at the edges.
    const QString alfabeto = STX + ETX + QStringLiteral("a");
    // Besides the normal pair: swapped, identical, a two-character start whose last character is
    // the end, and an end that contains the start. In the last pair, the text STX + "a" has its
    // end at 0 and its start at 1, so the search must go on one character after the end's
    // position, not after its full length.
    const QList<QPair<QString, QString>> pares = {
        {STX, ETX}, {ETX, STX}, {STX, STX}, {STX + ETX, ETX}, {QStringLiteral("a"), STX + QStringLiteral("a")}};
    // The seed is fixed, so a failing text comes up again on every run.
    for (int n = 0; n < 5000; ++n) {
        QString texto;
        // Lengths run from 0 to 39, so the empty text is covered too.
        const int tamanho = int(gerador.bounded(40));
        for (int k = 0; k < tamanho; ++k)
            texto += alfabeto.at(int(gerador.bounded(alfabeto.size())));
        for (const auto &[inicio, fim] : pares)
            QCOMPARE(ExtraiUltimoQuadro(inicio, fim, texto), ultimoQuadroLiteral(inicio, fim, texto));
    }
}

void TestPesagemModelo::processa_data()
{
    QTest::addColumn<TParametrizacaoPeriferico>("parametros");
    QTest::addColumn<Passos>("passos");

    // The digits 000345 at offsets 1 to 6 give 345, and the S at offset 7 sets the module's flag.
    // It is the first reading, so the count is 0.
    QTest::newRow("six chars after the start")
        << modeloBufferInteiro() << Passos{{quadro(QStringLiteral("000345S")), true, 345, 0, false, true, QStringLiteral("")}};
    {
        TParametrizacaoPeriferico p = modeloBufferInteiro();
        // The number of decimals alone places the decimal point: 000345 becomes 34.5. A mark
        // inside the field does not scale it again, so the digits of 0003,5 give 35 and then 3.5.
        // The jumps between these weights exceed the band of 10, so the count stays at 0.
        p.NumeroDecimais = 1;
        // A sign in the field is the weight's: never dropped to read a positive weight.
        QTest::newRow("one decimal, the sign kept")
            << p << Passos{{quadro(QStringLiteral("000345M")), true, 34.5, 0, false, false, QStringLiteral("")},
                           {quadro(QStringLiteral("-00345M")), true, -34.5, 0, false, false, QStringLiteral("")},
                           {quadro(QStringLiteral("0003,5M")), true, 3.5, 0, false, false, QStringLiteral("")}};
    }
    QTest::newRow("model name in lower case")
        << [] { auto p = modeloBufferInteiro(); p.Balanca = QStringLiteral("toledo"); return p; }()
        << Passos{{quadro(QStringLiteral("000100S")), true, 100, 0, false, true, QStringLiteral("")}};
    // Reading the first frame empties the whole buffer, so the second frame, 200, is lost with it
    // even when buffering is on.
    QTest::newRow("whole-buffer model reads the first frame")
        << [] { auto p = modeloBufferInteiro(); p.ArmazenaBuffer = true; return p; }()
        << Passos{{quadro(QStringLiteral("000100S")) + quadro(QStringLiteral("000200S")), true, 100, 0, false, true, QStringLiteral("")}};
    // The stability character belongs to the frame that was read: the first ends in S, but the
    // second has M, so the module's flag stays false.
    QTest::newRow("last-frame model reads the second of two")
        << modeloUltimoQuadro() << Passos{{quadro(QStringLiteral("000100S")) + quadro(QStringLiteral("000200M")), true, 200, 0, false, false, QStringLiteral("")}};
    // The first chunk has no end and is kept. The second completes it to 000345S, which is read,
    // and the buffer is emptied.
    QTest::newRow("last-frame model, buffered halves")
        << modeloUltimoQuadro(true)
        << Passos{{STX + QStringLiteral("000"), false, 0, 0, false, false, STX + QStringLiteral("000")},
                  {QStringLiteral("345S") + ETX, true, 345, 0, false, true, QStringLiteral("")}};
    // Without buffering each chunk replaces the held text, so the second half arrives with no
    // start and gives no reading.
    QTest::newRow("halves without buffering are lost")
        << modeloUltimoQuadro(false)
        << Passos{{STX + QStringLiteral("000"), false, 0, 0, false, false, STX + QStringLiteral("000")},
                  {QStringLiteral("345S") + ETX, false, 0, 0, false, false, QStringLiteral("345S") + ETX}};
    // The weight 100 opens the band, and 108, 101 and 95 bring the count to 1, 2 and 3, where
    // QuantidadeVerificacaoPeso marks it stable. At 80 it leaves the band and the count restarts.
    // Repeated zeros never count, so an empty scale does not become stable this way.
    QTest::newRow("tolerance band")
        << modeloBufferInteiro()
        << Passos{{quadro(QStringLiteral("000100M")), true, 100, 0, false, false, QStringLiteral("")},
                  {quadro(QStringLiteral("000108M")), true, 108, 1, false, false, QStringLiteral("")},
                  {quadro(QStringLiteral("000101M")), true, 101, 2, false, false, QStringLiteral("")},
                  {quadro(QStringLiteral("000095M")), true, 95, 3, true, false, QStringLiteral("")},
                  {quadro(QStringLiteral("000080M")), true, 80, 0, false, false, QStringLiteral("")},
                  {quadro(QStringLiteral("000000M")), true, 0, 0, false, false, QStringLiteral("")},
                  {quadro(QStringLiteral("000000M")), true, 0, 0, false, false, QStringLiteral("")}};
    // A difference of exactly 10 still counts, as 110 does after 100; 111 restarts the count.
    QTest::newRow("band edges are inside")
        << modeloBufferInteiro()
        << Passos{{quadro(QStringLiteral("000100M")), true, 100, 0, false, false, QStringLiteral("")},
                  {quadro(QStringLiteral("000110M")), true, 110, 1, false, false, QStringLiteral("")},
                  {quadro(QStringLiteral("000100M")), true, 100, 2, false, false, QStringLiteral("")},
                  {quadro(QStringLiteral("000111M")), true, 111, 0, false, false, QStringLiteral("")}};
    {
        TParametrizacaoPeriferico p = modeloBufferInteiro();
        // The opening reading already has a count of 0, which meets a requirement of 0.
        p.QuantidadeVerificacaoPeso = 0;
        QTest::newRow("zero checks: system stable on any frame")
            << p << Passos{{quadro(QStringLiteral("000100M")), true, 100, 0, true, false, QStringLiteral("")}};
    }
    // A frame was found, so the buffer is emptied and the S still sets the module's flag. The
    // field holds no number, though, so the weight falls to 0 and LeuString is false instead of
    // the old 100 being kept.
    QTest::newRow("frame without digits gives zero, not read")
        << modeloBufferInteiro()
        << Passos{{quadro(QStringLiteral("000100S")), true, 100, 0, false, true, QStringLiteral("")},
                  {quadro(QStringLiteral(" ab   S")), false, 0, 0, false, true, QStringLiteral("")}};
    // Both delimiters are present but in the wrong order. Nothing is read, and the text is held as
    // it came.
    QTest::newRow("end before start: no frame")
        << modeloBufferInteiro() << Passos{{ETX + QStringLiteral("000100S") + STX, false, 0, 0, false, false, ETX + QStringLiteral("000100S") + STX}};
    // With one check required, the second 100 is already stable. The third chunk has no start or
    // end: both stability flags and LeuString are cleared, while the weight and the count keep
    // their last values.
    QTest::newRow("flags cleared by a chunk without frame")
        << [] { auto p = modeloBufferInteiro(); p.QuantidadeVerificacaoPeso = 1; return p; }()
        << Passos{{quadro(QStringLiteral("000100S")), true, 100, 0, false, true, QStringLiteral("")},
                  {quadro(QStringLiteral("000100S")), true, 100, 1, true, true, QStringLiteral("")},
                  {QStringLiteral("000100S"), false, 100, 1, false, false, QStringLiteral("000100S")}};
    // The frame itself is well formed; the name OUTRA selects neither framing, so the text stays
    // unread.
    QTest::newRow("other model never frames")
        << [] { auto p = modeloBufferInteiro(); p.Balanca = QStringLiteral("OUTRA"); return p; }()
        << Passos{{quadro(QStringLiteral("000100S")), false, 0, 0, false, false, quadro(QStringLiteral("000100S"))}};
    {
        TParametrizacaoPeriferico p = modeloBufferInteiro();
        // Offset 30 lies far beyond the nine characters of the frame, and the expected character
        // is empty as well. Nothing compared with nothing must not pass as stable.
        p.PosicoesInicioEstab = 30;
        p.CaracterEstab = QString();
        QTest::newRow("no character at the stability offset")
            << p << Passos{{quadro(QStringLiteral("000100S")), true, 100, 0, false, false, QStringLiteral("")}};
    }
    {
        TParametrizacaoPeriferico p = modeloBufferInteiro();
        // Code 0 is a real start character here, not a sign that none is configured.
        p.CaracterInicio = 0;
        p.CaracterFim = 13;
        QTest::newRow("NUL start and CR end")
            << p << Passos{{QString(QChar(0)) + QStringLiteral("000042S\r"), true, 42, 0, false, true, QStringLiteral("")}};
    }
    {
        TParametrizacaoPeriferico p = modeloBufferInteiro();
        // The three status characters move the weight to offsets 4 to 9, and the second of them,
        // at offset 2, serves as the stability character. In "p0 001234000000" it is 0, so the
        // module is stable, and the weight is 1234 without the tare digits. In the next frame it
        // is 8, so not stable, while 1236 is within 10 of 1234 and counts 1.
        p.PosicoesInicioPeso = 4;
        p.PosicoesInicioEstab = 2;
        p.CaracterEstab = QStringLiteral("0");
        p.CaracterFim = 13;
        // Start, three status bytes, six weight digits, six tare digits, CR.
        QTest::newRow("continuous frame with status and tare")
            << p << Passos{{STX + QStringLiteral("p0 001234000000\r"), true, 1234, 0, false, true, QStringLiteral("")},
                           {STX + QStringLiteral("p8 001236000000\r"), true, 1236, 1, false, false, QStringLiteral("")}};
    }
}

void TestPesagemModelo::processa()
{
    QFETCH(TParametrizacaoPeriferico, parametros);
    QFETCH(Passos, passos);
    // One object for all the steps: buffer, count and weight must carry over from chunk to chunk.
    TPesagem pesagem;
    for (int i = 0; i < passos.size(); ++i) {
        const Passo &p = passos.at(i);
        ProcessaPesagemModelo(pesagem, parametros, p.chunk);
        // The whole state is put in the message because a failure in the middle of a sequence is
        // hard to place from one value. The held text is percent-encoded so that control
        // characters show, STX as %02.
        const QString onde = QStringLiteral("chunk %1: leu %2 peso %3 identicas %4 sistema %5 modulo %6 lida %7")
                                 .arg(i + 1)
                                 .arg(pesagem.LeuString)
                                 .arg(pesagem.Peso)
                                 .arg(pesagem.LeiturasIdenticas)
                                 .arg(pesagem.EstabilizadoSistema)
                                 .arg(pesagem.EstabilizadoModulo)
                                 .arg(QString::fromLatin1(pesagem.StringLida.toLatin1().toPercentEncoding()));
        QVERIFY2(pesagem.LeuString == p.leu, qPrintable(onde));
        // Exact comparison works because the weights in the table, such as 34.5 and -34.5, are
        // represented exactly in a double.
        QVERIFY2(pesagem.Peso == p.peso, qPrintable(onde));
        QVERIFY2(pesagem.LeiturasIdenticas == p.identicas, qPrintable(onde));
        QVERIFY2(pesagem.EstabilizadoSistema == p.sistema, qPrintable(onde));
        QVERIFY2(pesagem.EstabilizadoModulo == p.modulo, qPrintable(onde));
        QVERIFY2(pesagem.StringLida == p.stringLida, qPrintable(onde));
    }
}

// After a stable 30 000, one frame of every kind, for both framings: only a well-formed field is a
// reading (LeuString); anything else is a frame that says why and restarts the tolerance band.
void TestPesagemModelo::campoPeso_data()
{
    QTest::addColumn<TParametrizacaoPeriferico>("parametros");
    QTest::addColumn<QString>("bom"); // the frame of 30 000
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<SituacaoLeitura>("situacao");
    QTest::addColumn<double>("peso");

    const auto valida = SituacaoLeitura::Valida;
    const auto invalida = SituacaoLeitura::Invalida;
    const TParametrizacaoPeriferico ultimo = modeloUltimoQuadro();
    const QString bom = quadro(QStringLiteral("030000S"));
    // Appends the stability character to a field that should be six characters long, so a row
    // differs from the good frame only in the field. The weight passed for a frame that is not
    // valid is a placeholder that campoPeso() does not compare.
    const auto linha = [&](const char *nome, const QString &campo, SituacaoLeitura situacao, double peso) {
        QTest::addRow("last frame, %s", nome) << ultimo << bom << quadro(campo + QStringLiteral("S")) << situacao << peso;
    };
    linha("good", QStringLiteral("014800"), valida, 14800);
    linha("padded", QStringLiteral("   750"), valida, 750);
    linha("negative", QStringLiteral("-01000"), valida, -1000);
    // Blanks between the sign and the digits are accepted: the result is -20, not 20 and not an
    // error.
    linha("negative, padded", QStringLiteral("-   20"), valida, -20);
    // The record has no decimals, and the mark is only dropped: 0300,0 becomes 03000, so 3000.
    linha("decimal mark", QStringLiteral("0300,0"), valida, 3000);
    linha("overload letters", QStringLiteral("  OL  "), invalida, 0);
    linha("blanks", QStringLiteral("      "), invalida, 0);
    linha("NULs", QString(6, QChar(0)), invalida, 0);
    // The NUL must not be skipped or end the field early, since 03 or 03000 would then pass for a
    // weight.
    linha("NUL inside", QStringLiteral("03") + QChar(0) + QStringLiteral("000"), invalida, 0);
    linha("two marks", QStringLiteral("3.00,0"), invalida, 0);
    linha("sign alone", QStringLiteral("     -"), invalida, 0);
    // Six nines would parse as 999999, so the field has to be recognised as overload before it is
    // taken as a number.
    linha("all nines: overload", QStringLiteral("999999"), SituacaoLeitura::Sobrecarga, 0);
    linha("all dashes: underload", QStringLiteral("------"), SituacaoLeitura::AbaixoDeZero, 0);
    // Built without the helper because the length is what changes. With five characters between
    // the delimiters, the end lands at offset 6, inside the weight field.
    QTest::addRow("last frame, too short") << ultimo << bom << quadro(QStringLiteral("03000")) << invalida << 0.0;
    // The six characters at the weight's offsets read 030000 and look good by themselves. Only the
    // extra character in the frame shows that the digits may be shifted.
    QTest::addRow("last frame, too long") << ultimo << bom << quadro(QStringLiteral("0300000S")) << invalida << 0.0;

    // Continuous output: STX, status bytes A B C, six weight digits, six tare digits, CR. Bit 1
    // of B is the sign, bit 2 a weight out of range.
    TParametrizacaoPeriferico continuo = modeloBufferInteiro();
    // The layout of the continuous case in processa_data(): weight at offsets 4 to 9, B at offset
    // 2 and CR as the end.
    continuo.PosicoesInicioPeso = 4;
    continuo.PosicoesInicioEstab = 2;
    continuo.CaracterEstab = QStringLiteral("0");
    continuo.CaracterFim = 13;
    // Only B varies; A and C stay 0. As digits, 2 sets bit 1, 4 sets bit 2 and 6 sets both,
    // counting bits from 0.
    const auto status = [](char b, const char *peso) {
        return STX + QLatin1Char('0') + QLatin1Char(b) + QLatin1Char('0') + QLatin1String(peso)
            + QStringLiteral("000000\r");
    };
    const QString bomContinuo = status('0', "030000");
    QTest::addRow("continuous, good") << continuo << bomContinuo << status('0', "014800") << valida << 14800.0;
    // The digits carry no sign here; B gives it, so 000020 becomes -20.
    QTest::addRow("continuous, negative by the sign bit") << continuo << bomContinuo << status('2', "000020") << valida << -20.0;
    // The digits are the same as in the good frame, so the status bit must win over a field that
    // would otherwise be valid.
    QTest::addRow("continuous, overload bit") << continuo << bomContinuo << status('4', "030000")
                                              << SituacaoLeitura::Sobrecarga << 0.0;
    // Out of range together with the sign means below zero, whatever the digits say.
    QTest::addRow("continuous, underload bits") << continuo << bomContinuo << status('6', "000000")
                                                << SituacaoLeitura::AbaixoDeZero << 0.0;
    QTest::addRow("continuous, all nines") << continuo << bomContinuo << status('0', "999999")
                                           << SituacaoLeitura::Sobrecarga << 0.0;
    // The third character of the field is the letter O, not a zero.
    QTest::addRow("continuous, garbage") << continuo << bomContinuo << status('0', "03O000") << invalida << 0.0;
    // After the three status characters only 0300 is left, and the CR falls at offset 8, within
    // the weight field.
    QTest::addRow("continuous, cut short") << continuo << bomContinuo << STX + QStringLiteral("0000300\r") << invalida << 0.0;
}

void TestPesagemModelo::campoPeso()
{
    QFETCH(TParametrizacaoPeriferico, parametros);
    QFETCH(QString, bom);
    QFETCH(QString, chunk);
    QFETCH(SituacaoLeitura, situacao);
    QFETCH(double, peso);
    TPesagem pesagem;
    // Sent twice so that the count reaches 1. With a single frame it would be 0 already, and the
    // restart checked below could not be seen.
    ProcessaPesagemModelo(pesagem, parametros, bom);
    ProcessaPesagemModelo(pesagem, parametros, bom);
    QVERIFY(pesagem.LeuString);
    QCOMPARE(pesagem.Peso, 30000.0);
    QCOMPARE(pesagem.LeiturasIdenticas, 1);

    ProcessaPesagemModelo(pesagem, parametros, chunk);
    // True for each of these chunks, valid or not: a frame was found. LeuString says whether it
    // also held a weight, and Situacao gives the reason if not.
    QVERIFY(pesagem.LeuQuadro);
    QCOMPARE(pesagem.Situacao, situacao);
    QCOMPARE(pesagem.LeuString, situacao == SituacaoLeitura::Valida);
    if (situacao == SituacaoLeitura::Valida)
        QCOMPARE(pesagem.Peso, peso);
    else
        QCOMPARE(pesagem.LeiturasIdenticas, 0);
}

void TestPesagemModelo::pesoTelaComMascara()
{
    TParametrizacaoPeriferico p = modeloBufferInteiro();
    p.NumeroDecimais = 1;
    // The mask is written with comma for thousands and point for decimals, while the output
    // follows the current settings: 123456 with one decimal is 12345.6 and shows as 12.345,6.
    p.MascaraStringPeso = QStringLiteral("#,##0.0");
    TPesagem pesagem;
    ProcessaPesagemModelo(pesagem, p, quadro(QStringLiteral("123456S")));
    QCOMPARE(pesagem.PesoTela, QStringLiteral("12.345,6"));
    // A chunk without a frame leaves the display text alone.
    ProcessaPesagemModelo(pesagem, p, QStringLiteral("garbage"));
    QCOMPARE(pesagem.PesoTela, QStringLiteral("12.345,6"));
    // Without a mask the number is shown plainly but still with the decimal comma: 345 with one
    // decimal gives 34,5.
    p.MascaraStringPeso.clear();
    ProcessaPesagemModelo(pesagem, p, quadro(QStringLiteral("000345S")));
    QCOMPARE(pesagem.PesoTela, QStringLiteral("34,5"));
}

void TestPesagemModelo::bufferSemQuadroLimitado_data()
{
    QTest::addColumn<qint32>("inicio");
    QTest::newRow("start STX") << 2;
    // A text search for NUL also matches the terminator past the end and emptied the buffer.
    QTest::newRow("start NUL") << 0;
}

void TestPesagemModelo::bufferSemQuadroLimitado()
{
    QFETCH(qint32, inicio);
    TParametrizacaoPeriferico p = modeloUltimoQuadro(true);
    p.CaracterInicio = inicio;
    TPesagem pesagem;
    // In total 10,000 characters without a start or an end, far more than the cap, which is
    // checked after every chunk.
    for (int i = 0; i < 200; ++i) {
        ProcessaPesagemModelo(pesagem, p, QString(50, u'x'));
        QVERIFY(pesagem.StringLida.size() <= TamanhoMaximoStringLida);
        QVERIFY(!pesagem.LeuString);
    }
    // The cut leaves exactly the maximum, neither less nor nothing, which for the NUL start shows
    // that no false match emptied the buffer.
    QCOMPARE(pesagem.StringLida, QString(TamanhoMaximoStringLida, u'x'));
    // A huge chunk without a frame is cut as well.
    ProcessaPesagemModelo(pesagem, p, QString(1 << 20, u'y'));
    QCOMPARE(pesagem.StringLida.size(), TamanhoMaximoStringLida);
    // Only the newest characters survive: none of the earlier x is left in front.
    QCOMPARE(pesagem.StringLida, QString(TamanhoMaximoStringLida, u'y'));
    // A full buffer must still take a new frame. It arrives behind the old text, and the frame is
    // found at the end and read as 777.
    ProcessaPesagemModelo(pesagem, p, QChar(inicio) + QStringLiteral("000777S") + ETX);
    QVERIFY(pesagem.LeuString);
    QCOMPARE(pesagem.Peso, 777.0);
    QVERIFY(pesagem.StringLida.isEmpty());
}

void TestPesagemModelo::bufferLimitadoGuardaQuadroIniciado()
{
    const TParametrizacaoPeriferico p = modeloUltimoQuadro(true);
    TPesagem pesagem;
    // The text exceeds the cap but holds an opened frame at its end, so the cut falls at the start
    // character: the 2000 filler characters go and the four from STX on stay.
    ProcessaPesagemModelo(pesagem, p, QString(2000, u'x') + STX + QStringLiteral("000"));
    QCOMPARE(pesagem.StringLida, STX + QStringLiteral("000"));
    // Completes the kept half to 000123S. Had the cut lost the start, this chunk would give no
    // reading.
    ProcessaPesagemModelo(pesagem, p, QStringLiteral("123S") + ETX);
    QVERIFY(pesagem.LeuString);
    QCOMPARE(pesagem.Peso, 123.0);
}

void TestPesagemModelo::bufferInteiroComFimSolto()
{
    // Buffered frames of the whole-buffer model behind a stray end character: the first end stays before the first
    // start, so no frame is read until the buffer reaches its cap and is cut at a start.
    TParametrizacaoPeriferico p = modeloBufferInteiro();
    p.ArmazenaBuffer = true;
    TPesagem pesagem;
    // The tail of a frame whose beginning was missed. Its end character stays at the front of the
    // buffer.
    ProcessaPesagemModelo(pesagem, p, QStringLiteral("45") + ETX);
    const QString q = quadro(QStringLiteral("000100S"));
    // Stays at -1 until a frame is read, which also ends the loop. The limit of 200 frames, 1800
    // characters, keeps the loop finite if no reading ever comes.
    int primeiraLeitura = -1;
    for (int i = 0; i < 200 && primeiraLeitura < 0; ++i) {
        ProcessaPesagemModelo(pesagem, p, q);
        if (pesagem.LeuString)
            primeiraLeitura = i;
    }
    QVERIFY(primeiraLeitura > 0);
    // Each frame has nine characters, so this says that the buffer was within one frame of the cap
    // when the first reading came. An earlier reading would mean that something other than the cap
    // had removed the stray end.
    QVERIFY(primeiraLeitura * q.size() >= TamanhoMaximoStringLida - q.size());
    QCOMPARE(pesagem.Peso, 100.0);
}

// The weighing routine works on strings and records in memory, so no application object is
// created.
QTEST_APPLESS_MAIN(TestPesagemModelo)
#include "tst_pesagem_modelo.moc"
