/*
 * Checks two weighing rules row by row: which load limits apply and whether a net weight strays
 * from the dispatched one beyond them, and whether a weighed tare strays from the registered one
 * beyond a percentage. Each test is a pair of slots: the _data slot fills named rows, then Qt Test
 * runs its partner once per row, which fetches the columns, calls one function of regras and
 * compares the fields of its result. The rows share no state, so each can be changed alone. The
 * toString overload sits in regras so that QCOMPARE finds it by argument-dependent lookup.
 */
#include <QTest>

#include "weighing/rules/DivergenciaCarga.h"
#include "weighing/rules/VerificacaoTara.h"

#include <optional>

namespace regras {

// Names in failure messages instead of bare numbers.
char *toString(ResultadoTara r)
{
    // The enumerator's numeric value is the index, so the names must follow the order of
    // ResultadoTara. A value without its name here would be read past the end of the table.
    static const char *const nomes[] = {"NaoVerifica", "SemTara", "Dentro", "Menor", "Maior"};
    // Qt Test frees the returned text with delete[], so it must be a heap copy and not a pointer
    // into the static table.
    return qstrdup(nomes[int(r)]);
}

} // namespace regras

using regras::LimitesCarga;
using regras::ResultadoTara;
using LimitesOpcionais = std::optional<LimitesCarga>;

class TestRegrasDivergencia : public QObject
{
    Q_OBJECT

private slots:
    void loadLimits_data();
    void loadLimits();
    void loadDivergence_data();
    void loadDivergence();
    void tareCheck_data();
    void tareCheck();
};

void TestRegrasDivergencia::loadLimits_data()
{
    // Rows must stream their values in the order and with the exact types of these columns. That
    // is why the plain numbers carry a decimal point: an int streamed into a double column is a
    // type mismatch.
    QTest::addColumn<LimitesOpcionais>("empresa");
    QTest::addColumn<LimitesOpcionais>("frota");
    QTest::addColumn<double>("superior");
    QTest::addColumn<double>("inferior");

    const LimitesOpcionais nenhum;
    // The inner braces build a LimitesCarga with the upper limit first: the load may go 300 over
    // or fall 200 short.
    QTest::newRow("company only") << LimitesOpcionais{{300, 200}} << nenhum << 300.0 << 200.0;
    QTest::newRow("fleet only") << nenhum << LimitesOpcionais{{500, 400}} << 500.0 << 400.0;
    QTest::newRow("fleet wider than company") << LimitesOpcionais{{300, 200}} << LimitesOpcionais{{500, 400}} << 500.0
                                              << 400.0;
    // The fleet wins even when it is stricter: no taking the larger of the two.
    QTest::newRow("fleet narrower than company") << LimitesOpcionais{{300, 200}} << LimitesOpcionais{{30, 20}} << 30.0
                                                 << 20.0;
    // Two empty optionals give limits of 0 and 0, under which a single kilogram over is already
    // outside, as "no tolerance, one over" shows in loadDivergence_data().
    QTest::newRow("neither: no tolerance") << nenhum << nenhum << 0.0 << 0.0;
}

void TestRegrasDivergencia::loadLimits()
{
    QFETCH(LimitesOpcionais, empresa);
    QFETCH(LimitesOpcionais, frota);
    QFETCH(double, superior);
    QFETCH(double, inferior);

    const LimitesCarga limites = regras::limitesCarga(empresa, frota);
    // QCOMPARE allows doubles a tiny relative error, which shrinks to nothing when one side is 0,
    // so an expected 0.0 demands an exact zero. A failed QCOMPARE leaves the function, and the
    // ones after it are not run for that row.
    QCOMPARE(limites.superior, superior);
    QCOMPARE(limites.inferior, inferior);
}

void TestRegrasDivergencia::loadDivergence_data()
{
    // The first seven columns are arguments, the last four the expected fields. The net is given,
    // not computed, so a row has to keep it equal to the full or partial gross minus the tare.
    QTest::addColumn<double>("liquido");
    QTest::addColumn<double>("expedido");
    QTest::addColumn<double>("superior");
    QTest::addColumn<double>("inferior");
    QTest::addColumn<double>("tara");
    QTest::addColumn<double>("bruto");
    QTest::addColumn<double>("brutoParcial");
    QTest::addColumn<bool>("comparada");
    QTest::addColumn<double>("divergencia");
    QTest::addColumn<bool>("fora");
    QTest::addColumn<double>("diferencaRomaneio");

    // 10000 kg dispatched, may exceed by 300 and fall short by 200; the tare is 15000.
    // Without a tare or a gross the net would be far off: a comparison would show it outside.
    QTest::newRow("no tare") << 25000.0 << 10000.0 << 300.0 << 200.0 << 0.0 << 25000.0 << 0.0 << false << 0.0 << false
                             << 0.0;
    QTest::newRow("no tare, partial gross") << 25000.0 << 10000.0 << 300.0 << 200.0 << 0.0 << 0.0 << 25000.0 << false
                                            << 0.0 << false << 0.0;
    // The net is 0 - 15000 = -15000. With neither gross taken nothing is compared, and the result
    // fields stay false and 0.
    QTest::newRow("no gross") << -15000.0 << 10000.0 << 300.0 << 200.0 << 15000.0 << 0.0 << 0.0 << false << 0.0
                              << false << 0.0;
    // A partial gross is enough to compare: 25100 - 15000 = 10100, which is 100 over. Inside the
    // limits divergencia still reports the 100, while diferencaRomaneio stays 0.
    QTest::newRow("partial gross alone, inside") << 10100.0 << 10000.0 << 300.0 << 200.0 << 15000.0 << 0.0 << 25100.0
                                                 << true << 100.0 << false << 0.0;
    // Once outside, diferencaRomaneio carries the whole 400, not just the 100 beyond the limit.
    QTest::newRow("partial gross alone, outside") << 10400.0 << 10000.0 << 300.0 << 200.0 << 15000.0 << 0.0 << 25400.0
                                                  << true << 400.0 << true << 400.0;
    // A divergence of 0 with comparada true is a real match; the same 0 with comparada false only
    // means that nothing was compared.
    QTest::newRow("net equals dispatched") << 10000.0 << 10000.0 << 300.0 << 200.0 << 15000.0 << 25000.0 << 0.0 << true
                                           << 0.0 << false << 0.0;
    QTest::newRow("exactly at the upper bound") << 10300.0 << 10000.0 << 300.0 << 200.0 << 15000.0 << 25300.0 << 0.0
                                                << true << 300.0 << false << 0.0;
    QTest::newRow("one above the upper bound") << 10301.0 << 10000.0 << 300.0 << 200.0 << 15000.0 << 25301.0 << 0.0
                                               << true << 301.0 << true << 301.0;
    // A shortage keeps its minus sign, 9800 - 10000 = -200, and the bound itself still counts as
    // inside.
    QTest::newRow("exactly at the lower bound") << 9800.0 << 10000.0 << 300.0 << 200.0 << 15000.0 << 24800.0 << 0.0
                                                << true << -200.0 << false << 0.0;
    QTest::newRow("one below the lower bound") << 9799.0 << 10000.0 << 300.0 << 200.0 << 15000.0 << 24799.0 << 0.0
                                               << true << -201.0 << true << -201.0;
    // Short by more than the lower limit but less than the upper one.
    QTest::newRow("short by 250") << 9750.0 << 10000.0 << 300.0 << 200.0 << 15000.0 << 24750.0 << 0.0 << true
                                  << -250.0 << true << -250.0;
    // The same 250 is accepted above and refused below, so this row and the one before it catch
    // limits used the wrong way round.
    QTest::newRow("over by 250") << 10250.0 << 10000.0 << 300.0 << 200.0 << 15000.0 << 25250.0 << 0.0 << true << 250.0
                                 << false << 0.0;
    QTest::newRow("no tolerance, one over") << 10001.0 << 10000.0 << 0.0 << 0.0 << 15000.0 << 25001.0 << 0.0 << true
                                            << 1.0 << true << 1.0;
    QTest::newRow("no tolerance, exact") << 10000.0 << 10000.0 << 0.0 << 0.0 << 15000.0 << 25000.0 << 0.0 << true << 0.0
                                         << false << 0.0;
    // A dispatched weight of 0 does not switch the comparison off: the whole net of 10000 counts
    // as excess.
    QTest::newRow("nothing dispatched") << 10000.0 << 0.0 << 300.0 << 200.0 << 15000.0 << 25000.0 << 0.0 << true
                                        << 10000.0 << true << 10000.0;
}

void TestRegrasDivergencia::loadDivergence()
{
    QFETCH(double, liquido);
    QFETCH(double, expedido);
    QFETCH(double, superior);
    QFETCH(double, inferior);
    QFETCH(double, tara);
    QFETCH(double, bruto);
    QFETCH(double, brutoParcial);
    QFETCH(bool, comparada);
    QFETCH(double, divergencia);
    QFETCH(bool, fora);
    QFETCH(double, diferencaRomaneio);

    const regras::DivergenciaCarga d =
        regras::divergenciaCarga(liquido, expedido, LimitesCarga{superior, inferior}, tara, bruto, brutoParcial);
    QCOMPARE(d.comparada, comparada);
    QCOMPARE(d.divergencia, divergencia);
    QCOMPARE(d.fora, fora);
    QCOMPARE(d.diferencaRomaneio, diferencaRomaneio);
}

void TestRegrasDivergencia::tareCheck_data()
{
    QTest::addColumn<bool>("confereFaturamento");
    QTest::addColumn<bool>("validaVeiculo");
    QTest::addColumn<double>("registrada");
    QTest::addColumn<double>("pesada");
    QTest::addColumn<double>("percentual");
    QTest::addColumn<ResultadoTara>("resultado");
    QTest::addColumn<double>("limite");
    QTest::addColumn<double>("diferenca");
    QTest::addColumn<bool>("exigeJustificativa");

    // Registered 15000 at 5 %: the tolerance is 750, inside from 14250 to 15750.
    QTest::newRow("invoicing check off") << false << true << 15000.0 << 20000.0 << 5.0 << ResultadoTara::NaoVerifica
                                         << 0.0 << 0.0 << false;
    // Both switches must be on for a check. The weighed 20000 is 5000 above the registered tare,
    // so a check that ran by mistake would show up as Maior.
    QTest::newRow("vehicle check off") << true << false << 15000.0 << 20000.0 << 5.0 << ResultadoTara::NaoVerifica
                                       << 0.0 << 0.0 << false;
    // A switched-off check is reported ahead of the tare that was not weighed.
    QTest::newRow("check off and no tare") << false << true << 15000.0 << 0.0 << 5.0 << ResultadoTara::NaoVerifica
                                           << 0.0 << 0.0 << false;
    // A weighed 0 means that no tare was taken, not one that is 15000 too light, so no
    // justification is asked.
    QTest::newRow("no tare weighed") << true << true << 15000.0 << 0.0 << 5.0 << ResultadoTara::SemTara << 0.0 << 0.0
                                     << false;
    QTest::newRow("equal to registered") << true << true << 15000.0 << 15000.0 << 5.0 << ResultadoTara::Dentro << 0.0
                                         << 0.0 << false;
    // diferenca is a distance without sign, 15000 - 14250 = 750, and is reported even inside the
    // tolerance, where limite stays 0.
    QTest::newRow("exactly at the lower bound") << true << true << 15000.0 << 14250.0 << 5.0 << ResultadoTara::Dentro
                                                << 0.0 << 750.0 << false;
    // limite is the bound that was crossed, but diferenca is measured from the registered tare:
    // 15000 - 14249 = 751, not 1.
    QTest::newRow("one below the lower bound") << true << true << 15000.0 << 14249.0 << 5.0 << ResultadoTara::Menor
                                               << 14250.0 << 751.0 << true;
    QTest::newRow("exactly at the upper bound") << true << true << 15000.0 << 15750.0 << 5.0 << ResultadoTara::Dentro
                                                << 0.0 << 750.0 << false;
    QTest::newRow("one above the upper bound") << true << true << 15000.0 << 15751.0 << 5.0 << ResultadoTara::Maior
                                               << 15750.0 << 751.0 << true;
    QTest::newRow("far below") << true << true << 15000.0 << 5000.0 << 5.0 << ResultadoTara::Menor << 14250.0
                               << 10000.0 << true;
    // The tolerance follows the registered tare: 10 % of 12000 is 1200, so the upper bound is
    // 13200, and 13201 is 1201 away from 12000.
    QTest::newRow("10 % of 12000, one above") << true << true << 12000.0 << 13201.0 << 10.0 << ResultadoTara::Maior
                                              << 13200.0 << 1201.0 << true;
    QTest::newRow("10 % of 12000, at the lower bound") << true << true << 12000.0 << 10800.0 << 10.0
                                                       << ResultadoTara::Dentro << 0.0 << 1200.0 << false;
    // At 0 % both bounds fall on the registered tare itself, so limite is 15000.
    QTest::newRow("no tolerance, one below") << true << true << 15000.0 << 14999.0 << 0.0 << ResultadoTara::Menor
                                             << 15000.0 << 1.0 << true;
    QTest::newRow("no tolerance, exact") << true << true << 15000.0 << 15000.0 << 0.0 << ResultadoTara::Dentro << 0.0
                                         << 0.0 << false;
    // Without a registered tare the tolerance is 0 too: any weighed tare is above it.
    QTest::newRow("no registered tare, 1 kg") << true << true << 0.0 << 1.0 << 5.0 << ResultadoTara::Maior << 0.0
                                              << 1.0 << true;
    // Here limite 0 is the crossed bound itself, so a 0 in that field does not prove that the tare
    // was inside; resultado has to be read for that.
    QTest::newRow("no registered tare, 15000") << true << true << 0.0 << 15000.0 << 5.0 << ResultadoTara::Maior << 0.0
                                               << 15000.0 << true;
}

void TestRegrasDivergencia::tareCheck()
{
    QFETCH(bool, confereFaturamento);
    QFETCH(bool, validaVeiculo);
    QFETCH(double, registrada);
    QFETCH(double, pesada);
    QFETCH(double, percentual);
    QFETCH(ResultadoTara, resultado);
    QFETCH(double, limite);
    QFETCH(double, diferenca);
    QFETCH(bool, exigeJustificativa);

    const regras::VerificacaoTara v =
        regras::verificaTara(confereFaturamento, validaVeiculo, registrada, pesada, percentual);
    QCOMPARE(v.resultado, resultado);
    QCOMPARE(v.limite, limite);
    QCOMPARE(v.diferenca, diferenca);
    QCOMPARE(v.exigeJustificativa(), exigeJustificativa);
}

// The rules are plain functions that need no event loop, so the generated main() creates no
// application object. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_APPLESS_MAIN(TestRegrasDivergencia)
#include "tst_regras_divergencia.moc"
