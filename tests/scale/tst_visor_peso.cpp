// The live weight display of the capturing screens: what it says in each reading state (in words,
// not by colour alone), the unit, the link state beside it, and digits that grow with the panel
// while the widest weight still fits.
#include "platform/format/FormatSettings.h"
#include "scale/CapturaPeso.h"
#include "scale/VisorPeso.h"
#include "tests/support/ParametrosDemo.h"

#include "Frames.h"

#include <QLabel>
#include <QtTest>

namespace {

// Builds one frame with the simulator's default layout and turns it into text byte by byte, so the
// control characters and each digit keep the positions the parameters refer to.
QString quadro(double peso, bool estavel)
{
    return QString::fromLatin1(sim::genericFrame(sim::GenericLayout{}, 0, sim::Reading{peso, estavel}));
}

} // namespace

// Each test makes its own CapturaPeso and VisorPeso, so no reading carries over from one row to
// the next; only parametros is shared, handed to each capture by address.
class TestVisorPeso : public QObject {
    Q_OBJECT
    TParametrizacaoPeriferico parametros = testsupport::parametrosDemo();

private slots:
    // The expected texts depend on this: with the Brazilian settings 41860 is shown as "41.860".
    // It runs once, before the first test.
    void initTestCase() { fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian()); }

    void textosPorEstado_data()
    {
        // The values of each row must follow the order and the types of these columns, and QFETCH
        // must use the same names and types.
        QTest::addColumn<double>("peso");
        QTest::addColumn<bool>("estavel");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QColor>("cor");
        // Qt Test stores a char literal in a row as a QString decoded from UTF-8, which lets the
        // symbols and accents match the QString columns.
        QTest::newRow("estável") << 41860.0 << true << "41.860" << "■ Estável" << CapturaPeso::corEstavel();
        QTest::newRow("em movimento") << 41240.0 << false << "41.240" << "≈ Em movimento" << CapturaPeso::corInstavel();
        // A stable zero counts as a real reading: it shows a digit, the unit and the stable
        // colour, not the "Sem leitura" text.
        QTest::newRow("zero estável") << 0.0 << true << "0" << "■ Estável" << CapturaPeso::corEstavel();
    }
    void textosPorEstado()
    {
        QFETCH(double, peso);
        QFETCH(bool, estavel);
        QFETCH(QString, digitos);
        QFETCH(QString, situacao);
        QFETCH(QColor, cor);
        CapturaPeso captura;
        captura.setParametroPeriferico(&parametros);
        captura.ConfiguraBalanca();
        VisorPeso visor;
        visor.ligaCaptura(&captura);
        // Checking the idle texts first shows that the values compared below come from the frame.
        QCOMPARE(visor.lblPeso->text(), QStringLiteral("Peso"));
        QVERIFY(visor.lblUnidade->text().isEmpty());
        QVERIFY(visor.lblEstadoLink->text().isEmpty());

        // The frame goes straight into the capture, with no port or event loop, so the labels have
        // to be updated before this call returns.
        captura.TrataLeituraBalanca(quadro(peso, estavel));
        QCOMPARE(visor.lblPeso->text(), digitos);
        QCOMPARE(visor.lblUnidade->text(), QStringLiteral("kg"));
        QCOMPARE(visor.lblSituacao->text(), situacao);
        QCOMPARE(visor.lblEstadoLink->text(), QStringLiteral("Balança conectada"));
        QCOMPARE(visor.lblPeso->palette().color(QPalette::WindowText), cor);
        // The words carry the state: the two states never read alike.
        QCOMPARE(VisorPeso::textoSituacao(CapturaPeso::SituacaoPeso::Estavel) == situacao, estavel);
    }

    // A frame with the stable mark that is no weight to take: said in words, never green, no
    // stability claim; a negative weight keeps its sign and unit.
    void quadroQueNaoSeCaptura_data()
    {
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("situacao");
        // The literal is split because a hex escape takes every hex digit that follows: "\x02D"
        // would be the single character 0x2D. After STX and 'D' come six weight characters,
        // "-01000", which are shown as "-1.000".
        QTest::newRow("negativo") << QByteArray("\x02" "D-01000\r") << "-1.000" << "kg" << "▼ Peso negativo";
        QTest::newRow("ilegível") << QByteArray("\x02" "D  OL  \r") << "Leitura inválida" << "" << "";
        QTest::newRow("em branco") << QByteArray("\x02" "D      \r") << "Leitura inválida" << "" << "";
        QTest::newRow("sobrecarga") << QByteArray("\x02" "D999999\r") << "Sobrecarga" << "" << "";
        QTest::newRow("abaixo de zero") << QByteArray("\x02" "D------\r") << "Abaixo de zero" << "" << "";
    }
    void quadroQueNaoSeCaptura()
    {
        QFETCH(QByteArray, quadro);
        QFETCH(QString, digitos);
        QFETCH(QString, unidade);
        QFETCH(QString, situacao);
        CapturaPeso captura;
        captura.setParametroPeriferico(&parametros);
        captura.ConfiguraBalanca();
        VisorPeso visor;
        visor.ligaCaptura(&captura);
        // The leading :: is needed because the fetched QByteArray hides the function of the same
        // name. A good weight is shown first, so a display that merely kept its old text would
        // fail the checks below.
        captura.TrataLeituraBalanca(::quadro(30000, true));
        QCOMPARE(visor.lblPeso->text(), QStringLiteral("30.000"));

        captura.TrataLeituraBalanca(QString::fromLatin1(quadro));
        QCOMPARE(visor.lblPeso->text(), digitos);
        QCOMPARE(visor.lblUnidade->text(), unidade);
        QCOMPARE(visor.lblSituacao->text(), situacao);
        QCOMPARE(visor.lblPeso->palette().color(QPalette::WindowText), CapturaPeso::corRecusada());
        // Without this the colour check above would still pass if both states shared one colour.
        QVERIFY(CapturaPeso::corRecusada() != CapturaPeso::corEstavel());
    }

    // Once the reading is older than its bound: no weight, no unit, no stability claim.
    void leituraVencidaNaoMostraPeso()
    {
        CapturaPeso captura;
        captura.setParametroPeriferico(&parametros);
        captura.ConfiguraBalanca();
        // The short bound lets the reading expire well within the default five seconds that
        // QTRY_COMPARE waits.
        captura.setValidadeLeitura(30);
        VisorPeso visor;
        visor.ligaCaptura(&captura);
        captura.TrataLeituraBalanca(quadro(41860, true));
        QCOMPARE(visor.lblUnidade->text(), QStringLiteral("kg"));
        // Only the weight is polled while events are processed; the checks after it run once, so
        // the other labels must change together with it.
        QTRY_COMPARE(visor.lblPeso->text(), QStringLiteral("Sem leitura"));
        QVERIFY(visor.lblUnidade->text().isEmpty());
        QVERIFY(visor.lblSituacao->text().isEmpty());
        QCOMPARE(visor.lblEstadoLink->text(), QStringLiteral("Sem leitura"));
        QCOMPARE(visor.lblPeso->palette().color(QPalette::WindowText), CapturaPeso::corSemLeitura());
    }

    // Bigger panel, bigger digits; a narrow panel shrinks them until the widest weight fits.
    void digitosCrescemComOPainel()
    {
        CapturaPeso captura;
        captura.setParametroPeriferico(&parametros);
        captura.ConfiguraBalanca();
        VisorPeso visor;
        visor.ligaCaptura(&captura);
        captura.TrataLeituraBalanca(quadro(41860, true));
        visor.resize(900, 100);
        visor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&visor));
        // pixelSize() is -1 for a font set in points, so these comparisons rely on the labels
        // having their fonts set in pixels.
        const int pequeno = visor.lblPeso->font().pixelSize();
        visor.resize(1500, 260);
        QTRY_VERIFY(visor.lblPeso->font().pixelSize() > pequeno);
        QVERIFY(visor.lblUnidade->font().pixelSize() < visor.lblPeso->font().pixelSize());

        // The height stays at 260 and only the width drops, so it is the width that must now limit
        // the digits.
        visor.resize(520, 260);
        // The sample has a sign, a thousands separator and a decimal, so it is wider than the
        // "41.860" on display; fitting it leaves room for longer weights.
        QTRY_VERIFY(QFontMetrics(visor.lblPeso->font()).horizontalAdvance(QStringLiteral("-888.888,8"))
                    <= visor.lblPeso->width());
        QVERIFY(QFontMetrics(visor.lblPeso->font()).horizontalAdvance(visor.lblPeso->text()) <= visor.lblPeso->width());
    }
};

// The Q_OBJECT class is declared in a .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestVisorPeso)
#include "tst_visor_peso.moc"
