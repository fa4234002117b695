/*
 * Table-driven Qt Test cases for the weighing rules that decide whether a press may take or
 * reverse a weight, whether a conference may go ahead and whether loading places are consistent. A
 * slot ending in _data fills a table of inputs with the expected answer; Qt Test then runs the
 * slot of the same name once per row, which fetches the columns and compares the result of one
 * rule function. Small builders turn a row's weights, dates and places into the structs the rules
 * take. The toString overloads matter only when a comparison fails. Besides constant dates, the
 * tests share no state, so their order is free.
 */
#include <QTest>

#include "weighing/rules/Captura.h"
#include "weighing/rules/LocaisCarregamento.h"

#include <optional>

namespace regras {

// Names in failure messages instead of bare numbers.
char *toString(RecusaCaptura r)
{
    // Indexed by the enumerator's integer value, so the entries must stand in the order of the
    // enum. A new enumerator needs its name here too, or the lookup reads past the end of the
    // array.
    static const char *const nomes[] = {"Nenhuma",          "SemPermissaoEstorno",  "RomaneioFaturado",
                                        "EstornarBrutoAntes", "EstornarParcialAntes", "EstornarFinalAntes",
                                        "EstornarTaraAntes",  "TaraPrimeiro"};
    // Qt Test frees the returned string with delete[], so it must be a heap copy; returning the
    // literal itself would break that.
    return qstrdup(nomes[int(r)]);
}

// QCOMPARE finds this overload by argument-dependent lookup, which is why it sits in the namespace
// of the enum and not in the anonymous one below.
char *toString(RecusaConferencia r)
{
    static const char *const nomes[] = {"Nenhuma", "BrutoNaoCapturado", "BrutoJaCapturado", "TaraNaoCapturada"};
    return qstrdup(nomes[int(r)]);
}

char *toString(RecusaLocais r)
{
    // Same order rule as the tables above: position 2 is printed for the enumerator with value 2.
    static const char *const nomes[] = {"Nenhuma",           "TaraAntesDoFinal", "LocalFinal",
                                        "TaraAntesDoParcial", "LocalParcial",     "MesmoLocal"};
    return qstrdup(nomes[int(r)]);
}

} // namespace regras

using regras::BotaoLocal;
using regras::LocaisCarregamento;
using regras::PesagemLocal;
using regras::PesagemPortaria;
using regras::RecusaCaptura;
using regras::RecusaConferencia;
using regras::RecusaLocais;

namespace {

// Three moments of one day, in order; an empty date counts as earlier than any of them.
const QDateTime t1(QDate(2024, 3, 1), QTime(8, 0));
// The rows lean on t1 < t2 < t3. Changing a time is harmless as long as that order and the gaps
// between them remain.
const QDateTime t2(QDate(2024, 3, 1), QTime(9, 30));
const QDateTime t3(QDate(2024, 3, 1), QTime(11, 15));
// A default-constructed QDateTime is null. Two of them compare equal, so a row with both weights
// undated behaves like a tie.
const QDateTime semData;

// Gross comes first here, while local() below starts with the tare. Both pairs have the same
// types, so a swapped call compiles and silently tests another case.
PesagemPortaria portaria(double bruto, const QDateTime &dataBruto, double tara, const QDateTime &dataTara)
{
    PesagemPortaria p;
    p.bruto = bruto;
    p.dataBruto = dataBruto;
    p.tara = tara;
    p.dataTara = dataTara;
    return p;
}

// The partial button is left as the screen leaves it: open while the tare or the final is missing.
PesagemLocal local(double tara, const QDateTime &dataTara, double parcial, const QDateTime &dataParcial, double final,
                   const QDateTime &dataFinal)
{
    PesagemLocal p;
    p.tara = tara;
    p.dataTara = dataTara;
    p.parcial = parcial;
    p.dataParcial = dataParcial;
    p.final = final;
    p.dataFinal = dataFinal;
    // Derived from the weights so that rows can't contradict it: 15000 tare with 30000 final gives
    // false, 15000 tare with no final gives true. The "tare under both" row depends on the false
    // value.
    p.parcialHabilitado = tara == 0 || final == 0;
    return p;
}

using Local = std::optional<long long>;

// A place literal such as 7 converts to a filled optional. Passing 0 would therefore mean a place
// with id 0, not a missing place; a missing one must be given as an empty Local.
LocaisCarregamento locais(double tara, double parcial, Local localParcial, double final, Local localFinal)
{
    LocaisCarregamento p;
    p.tara = tara;
    p.parcial = parcial;
    p.localParcial = localParcial;
    p.final = final;
    p.localFinal = localFinal;
    return p;
}

} // namespace

// Q_OBJECT and the private slots section are what let Qt Test find the tests through the
// meta-object; a plain member function would never be run.
class TestRegrasCaptura : public QObject
{
    Q_OBJECT

private slots:
    // The pairing is by name: the table slot must be called exactly like its test plus _data.
    // Renaming only one of the two leaves the test without its rows.
    void nextPressReverses_data();
    void nextPressReverses();
    void gateCapture_data();
    void gateCapture();
    void loadingPlaceCapture_data();
    void loadingPlaceCapture();
    void conferenceGross_data();
    void conferenceGross();
    void conferenceTare_data();
    void conferenceTare();
    void loadingPlaces_data();
    void loadingPlaces();
};

// The first row meets the conditions for a reversal, and each later row changes one input to show
// that this alone turns the answer to false.
void TestRegrasCaptura::nextPressReverses_data()
{
    // Column names and types must match the QFETCH lines in the test, since they are looked up by
    // text at run time. Values in a row are streamed in the order of these declarations.
    QTest::addColumn<bool>("modoArquivo");
    QTest::addColumn<double>("peso");
    QTest::addColumn<bool>("temData");
    QTest::addColumn<bool>("estorna");

    QTest::newRow("live, weight with date") << false << 30000.0 << true << true;
    QTest::newRow("archive mode") << true << 30000.0 << true << false;
    QTest::newRow("no weight") << false << 0.0 << true << false;
    // A typed weight without a date is overwritten by the next reading instead.
    QTest::newRow("weight without date") << false << 30000.0 << false << false;
}

void TestRegrasCaptura::nextPressReverses()
{
    QFETCH(bool, modoArquivo);
    QFETCH(double, peso);
    QFETCH(bool, temData);
    QFETCH(bool, estorna);

    QCOMPARE(regras::proximoToqueEstorna(modoArquivo, peso, temData), estorna);
}

// Rows where several refusals apply fix the order in which they are reported: the missing right
// first, then the invoiced state, then the order of the weights. The right is asked for only when
// the button's own weight is already taken.
void TestRegrasCaptura::gateCapture_data()
{
    QTest::addColumn<bool>("botaoBruto");
    // Rows are stored through Qt's meta-type system, so a struct or enum used as a column must be
    // a type that QMetaType can handle.
    QTest::addColumn<PesagemPortaria>("pesagem");
    QTest::addColumn<bool>("permiteEstornar");
    QTest::addColumn<bool>("faturado");
    QTest::addColumn<RecusaCaptura>("recusa");

    // Readable names for the button column: true presses the gross button, false the tare button.
    const bool bruto = true;
    const bool tara = false;
    // Relies on the struct's own defaults meaning that nothing was taken; the rows for an empty
    // weight hold only if its gross starts at zero.
    const PesagemPortaria vazia;
    const PesagemPortaria soBruto = portaria(30000, t1, 0, semData);
    const PesagemPortaria soTara = portaria(0, semData, 15000, t1);
    // Tare at 8:00 and gross at 9:30, so the gross is the last weight taken and has to be reversed
    // before the tare.
    const PesagemPortaria taraAntes = portaria(30000, t2, 15000, t1);

    // The right matters only for a weight already taken, and only for the button's own weight.
    QTest::newRow("empty gross, no right") << bruto << vazia << false << false << RecusaCaptura::Nenhuma;
    QTest::newRow("taken gross, no right") << bruto << soBruto << false << false << RecusaCaptura::SemPermissaoEstorno;
    QTest::newRow("taken gross, with right") << bruto << soBruto << true << false << RecusaCaptura::Nenhuma;
    // The gross of 30000 is taken, but the pressed tare is 0, so this press takes a weight and
    // needs no right.
    QTest::newRow("empty tare beside a gross, no right") << tara << soBruto << false << false
                                                         << RecusaCaptura::Nenhuma;
    QTest::newRow("taken tare, no right") << tara << soTara << false << false << RecusaCaptura::SemPermissaoEstorno;
    QTest::newRow("empty gross beside a tare, no right") << bruto << soTara << false << false
                                                         << RecusaCaptura::Nenhuma;

    // Both the missing right and the invoiced state apply; the right is reported.
    QTest::newRow("no right before invoiced") << bruto << soBruto << false << true
                                              << RecusaCaptura::SemPermissaoEstorno;
    // With nothing to reverse the right isn't needed, so the invoiced state is what refuses the
    // press.
    QTest::newRow("invoiced, empty weight, no right") << bruto << vazia << false << true
                                                      << RecusaCaptura::RomaneioFaturado;
    QTest::newRow("invoiced, with right") << bruto << soBruto << true << true << RecusaCaptura::RomaneioFaturado;
    // The gross at 9:30 follows the tare at 8:00, so the order would refuse as well, but the
    // invoiced state is reported first.
    QTest::newRow("invoiced before the order") << tara << taraAntes << true << true << RecusaCaptura::RomaneioFaturado;
    QTest::newRow("no right before the order") << tara << taraAntes << false << false
                                               << RecusaCaptura::SemPermissaoEstorno;

    // The last weight taken goes back first.
    QTest::newRow("tare before gross, tare button") << tara << taraAntes << true << false
                                                    << RecusaCaptura::EstornarBrutoAntes;
    QTest::newRow("tare before gross, gross button") << bruto << taraAntes << true << false << RecusaCaptura::Nenhuma;
    QTest::newRow("gross before tare, tare button") << tara << portaria(30000, t1, 15000, t2) << true << false
                                                    << RecusaCaptura::Nenhuma;
    // Only a strictly later gross blocks the tare; at 8:00 for both, neither has to go first.
    QTest::newRow("same moment") << tara << portaria(30000, t1, 15000, t1) << true << false << RecusaCaptura::Nenhuma;
    // The null date sorts before 8:00, so the gross counts as the later weight and blocks the
    // tare.
    QTest::newRow("undated tare, dated gross") << tara << portaria(30000, t1, 15000, semData) << true << false
                                               << RecusaCaptura::EstornarBrutoAntes;
    QTest::newRow("dated tare, undated gross") << tara << portaria(30000, semData, 15000, t1) << true << false
                                               << RecusaCaptura::Nenhuma;
    QTest::newRow("both undated") << tara << portaria(30000, semData, 15000, semData) << true << false
                                  << RecusaCaptura::Nenhuma;
    // The date of a weight not (or no longer) taken does not count.
    QTest::newRow("gross empty but dated later") << tara << portaria(0, t2, 15000, t1) << true << false
                                                 << RecusaCaptura::Nenhuma;
    // Gross at 9:30 is later than the tare's 8:00, yet the tare weighs 0, so the press takes it
    // and the order isn't considered.
    QTest::newRow("tare empty but dated earlier") << tara << portaria(30000, t2, 0, t1) << true << false
                                                  << RecusaCaptura::Nenhuma;
}

void TestRegrasCaptura::gateCapture()
{
    QFETCH(bool, botaoBruto);
    QFETCH(PesagemPortaria, pesagem);
    QFETCH(bool, permiteEstornar);
    QFETCH(bool, faturado);
    QFETCH(RecusaCaptura, recusa);

    QCOMPARE(regras::recusaCapturaPortaria(botaoBruto, pesagem, permiteEstornar, faturado), recusa);
}

// Precedence differs from the gate: invoiced first, then the order of the weights, then the right,
// and last the need for a tare. A tare at 8:00 under a later gross, pressed without the right, is
// refused for the order here but for the missing right at the gate.
void TestRegrasCaptura::loadingPlaceCapture_data()
{
    QTest::addColumn<BotaoLocal>("botao");
    QTest::addColumn<PesagemLocal>("pesagem");
    QTest::addColumn<bool>("permiteEstornar");
    QTest::addColumn<bool>("faturado");
    QTest::addColumn<RecusaCaptura>("recusa");

    // Weights in the order tare, partial, final, each with its date.
    const PesagemLocal vazia = local(0, semData, 0, semData, 0, semData);
    const PesagemLocal soTara = local(15000, t1, 0, semData, 0, semData);
    // Tare at t1, partial at t2, final at t3: the final closed the partial button.
    const PesagemLocal completa = local(15000, t1, 22000, t2, 30000, t3);
    const PesagemLocal taraEParcial = local(15000, t1, 22000, t2, 0, semData);
    // The partial was never taken, but its button still counts as closed, because both the tare
    // and the final are present.
    const PesagemLocal taraEFinal = local(15000, t1, 0, semData, 30000, t2);
    const PesagemLocal finalAntesDaTara = local(15000, t2, 0, semData, 30000, t1);

    // Three refusals could apply: the final at 11:15 is later than the tare at 8:00, the right is
    // missing and the document is invoiced. The last one wins.
    QTest::newRow("invoiced before the order and the right")
        << BotaoLocal::Tara << completa << false << true << RecusaCaptura::RomaneioFaturado;
    QTest::newRow("invoiced, empty final") << BotaoLocal::Final << vazia << true << true
                                           << RecusaCaptura::RomaneioFaturado;

    // The tare goes back only after the grosses taken after it.
    QTest::newRow("tare under partial") << BotaoLocal::Tara << taraEParcial << true << false
                                        << RecusaCaptura::EstornarParcialAntes;
    // The partial button is closed: only the final stands before the tare.
    QTest::newRow("tare under both") << BotaoLocal::Tara << completa << true << false
                                     << RecusaCaptura::EstornarFinalAntes;
    QTest::newRow("tare under final") << BotaoLocal::Tara << taraEFinal << true << false
                                      << RecusaCaptura::EstornarFinalAntes;
    // The partial at 8:00 came before the tare at 9:30, so the tare is the last weight taken and
    // may go back.
    QTest::newRow("tare after the partial") << BotaoLocal::Tara << local(15000, t2, 22000, t1, 0, semData) << true
                                            << false << RecusaCaptura::Nenhuma;
    QTest::newRow("tare after the final") << BotaoLocal::Tara << finalAntesDaTara << true << false
                                          << RecusaCaptura::Nenhuma;
    // The comparison is strict for the loading place too: a gross dated exactly like the tare
    // doesn't block it.
    QTest::newRow("tare at the partial's moment") << BotaoLocal::Tara << local(15000, t1, 22000, t1, 0, semData)
                                                  << true << false << RecusaCaptura::Nenhuma;
    QTest::newRow("tare at the final's moment") << BotaoLocal::Tara << local(15000, t1, 0, semData, 30000, t1) << true
                                                << false << RecusaCaptura::Nenhuma;
    // An undated tare sorts before any dated gross, so the gross has to go back first even though
    // the real order is unknown.
    QTest::newRow("undated tare, dated partial") << BotaoLocal::Tara << local(15000, semData, 22000, t1, 0, semData)
                                                 << true << false << RecusaCaptura::EstornarParcialAntes;
    QTest::newRow("undated tare, dated final") << BotaoLocal::Tara << local(15000, semData, 0, semData, 30000, t1)
                                               << true << false << RecusaCaptura::EstornarFinalAntes;
    QTest::newRow("dated tare, undated final") << BotaoLocal::Tara << local(15000, t1, 0, semData, 30000, semData)
                                               << true << false << RecusaCaptura::Nenhuma;
    QTest::newRow("tare and final undated") << BotaoLocal::Tara << local(15000, semData, 0, semData, 30000, semData)
                                            << true << false << RecusaCaptura::Nenhuma;
    // Pressing an empty tare takes it: there is no order to keep.
    QTest::newRow("empty tare beside a final") << BotaoLocal::Tara << local(0, semData, 0, semData, 30000, t2) << true
                                               << false << RecusaCaptura::Nenhuma;
    // The order and the missing right both refuse; the order is reported.
    QTest::newRow("order before the right, tare") << BotaoLocal::Tara << taraEFinal << false << false
                                                  << RecusaCaptura::EstornarFinalAntes;

    // A gross goes back only after a tare taken after it.
    QTest::newRow("final before tare") << BotaoLocal::Final << finalAntesDaTara << true << false
                                       << RecusaCaptura::EstornarTaraAntes;
    QTest::newRow("final after tare") << BotaoLocal::Final << taraEFinal << true << false << RecusaCaptura::Nenhuma;
    QTest::newRow("partial before tare") << BotaoLocal::Parcial << local(15000, t2, 22000, t1, 0, semData) << true
                                         << false << RecusaCaptura::EstornarTaraAntes;
    QTest::newRow("partial after tare") << BotaoLocal::Parcial << taraEParcial << true << false
                                        << RecusaCaptura::Nenhuma;
    QTest::newRow("final at the tare's moment") << BotaoLocal::Final << local(15000, t1, 0, semData, 30000, t1) << true
                                                << false << RecusaCaptura::Nenhuma;
    // The undated final sorts before the tare at 8:00, so the tare counts as taken later and must
    // be reversed first.
    QTest::newRow("undated final, dated tare") << BotaoLocal::Final << local(15000, t1, 0, semData, 30000, semData)
                                               << true << false << RecusaCaptura::EstornarTaraAntes;
    QTest::newRow("undated partial, dated tare") << BotaoLocal::Parcial << local(15000, t1, 22000, semData, 0, semData)
                                                 << true << false << RecusaCaptura::EstornarTaraAntes;
    // Each gross button looks at its own date: the other gross was taken before the tare.
    QTest::newRow("final after tare, partial before") << BotaoLocal::Final << local(15000, t2, 22000, t1, 30000, t3)
                                                      << true << false << RecusaCaptura::Nenhuma;
    // Tare 9:30, partial 11:15, final 8:00. The partial is later than the tare, so it passes,
    // although the final alone would be blocked. With all three weights present the partial button
    // is marked closed, and the row expects no refusal for that.
    QTest::newRow("partial after tare, final before") << BotaoLocal::Parcial << local(15000, t2, 22000, t3, 30000, t1)
                                                      << true << false << RecusaCaptura::Nenhuma;
    // The null date of the final sorts before the tare, so a check on dates alone would demand
    // reversing the tare. The final weighs 0, which makes this press a capture with no order to
    // keep.
    QTest::newRow("empty final, dated tare") << BotaoLocal::Final << soTara << true << false << RecusaCaptura::Nenhuma;
    QTest::newRow("order before the right, final") << BotaoLocal::Final << finalAntesDaTara << false << false
                                                   << RecusaCaptura::EstornarTaraAntes;

    // Every press needs the right, whether it takes or erases.
    QTest::newRow("no right, empty tare") << BotaoLocal::Tara << vazia << false << false
                                          << RecusaCaptura::SemPermissaoEstorno;
    // At the gate an empty weight can be taken without the right; at the loading place it can't.
    QTest::newRow("no right, empty final") << BotaoLocal::Final << soTara << false << false
                                           << RecusaCaptura::SemPermissaoEstorno;
    QTest::newRow("no right, final in order") << BotaoLocal::Final << taraEFinal << false << false
                                              << RecusaCaptura::SemPermissaoEstorno;
    // The tare is missing as well, but the right is reported before it.
    QTest::newRow("no right before tare first") << BotaoLocal::Parcial << vazia << false << false
                                                << RecusaCaptura::SemPermissaoEstorno;

    // A gross at the loading place can be taken only once there is a tare, while the tare itself
    // can start from nothing, as the "empty tare" row shows.
    QTest::newRow("final without tare") << BotaoLocal::Final << vazia << true << false << RecusaCaptura::TaraPrimeiro;
    QTest::newRow("partial without tare") << BotaoLocal::Parcial << vazia << true << false
                                          << RecusaCaptura::TaraPrimeiro;
    QTest::newRow("empty tare") << BotaoLocal::Tara << vazia << true << false << RecusaCaptura::Nenhuma;
    QTest::newRow("partial with tare") << BotaoLocal::Parcial << soTara << true << false << RecusaCaptura::Nenhuma;
}

void TestRegrasCaptura::loadingPlaceCapture()
{
    QFETCH(BotaoLocal, botao);
    QFETCH(PesagemLocal, pesagem);
    QFETCH(bool, permiteEstornar);
    QFETCH(bool, faturado);
    QFETCH(RecusaCaptura, recusa);

    QCOMPARE(regras::recusaCapturaLocal(botao, pesagem, permiteEstornar, faturado), recusa);
}

void TestRegrasCaptura::conferenceGross_data()
{
    QTest::addColumn<double>("bruto");
    QTest::addColumn<RecusaConferencia>("recusa");

    // Zero stands for a weight not taken, here as in the capture rules.
    QTest::newRow("gross not taken") << 0.0 << RecusaConferencia::BrutoNaoCapturado;
    QTest::newRow("gross taken") << 30000.0 << RecusaConferencia::Nenhuma;
}

void TestRegrasCaptura::conferenceGross()
{
    QFETCH(double, bruto);
    QFETCH(RecusaConferencia, recusa);

    QCOMPARE(regras::recusaConferenciaBruto(bruto), recusa);
}

// The tare can be checked only while there is no gross. The gross is looked at first, so 30000
// with a tare of 0 reports the gross already taken and not the missing tare.
void TestRegrasCaptura::conferenceTare_data()
{
    QTest::addColumn<double>("bruto");
    QTest::addColumn<double>("tara");
    QTest::addColumn<RecusaConferencia>("recusa");

    QTest::newRow("tare taken, no gross") << 0.0 << 15000.0 << RecusaConferencia::Nenhuma;
    QTest::newRow("nothing taken") << 0.0 << 0.0 << RecusaConferencia::TaraNaoCapturada;
    QTest::newRow("gross taken") << 30000.0 << 15000.0 << RecusaConferencia::BrutoJaCapturado;
    QTest::newRow("gross taken, no tare") << 30000.0 << 0.0 << RecusaConferencia::BrutoJaCapturado;
}

void TestRegrasCaptura::conferenceTare()
{
    QFETCH(double, bruto);
    QFETCH(double, tara);
    QFETCH(RecusaConferencia, recusa);

    QCOMPARE(regras::recusaConferenciaTara(bruto, tara), recusa);
}

// Expected precedence: the final's tare, the final's place, the partial's tare, the partial's
// place, and last the comparison of the two places. Rows with several faults in their data pin
// this down.
void TestRegrasCaptura::loadingPlaces_data()
{
    QTest::addColumn<LocaisCarregamento>("pesagem");
    QTest::addColumn<RecusaLocais>("recusa");

    // Rows give tare, partial and its place, final and its place; places are ids 7 and 9.
    const Local nenhum;
    // Both places are empty, and two empty optionals compare equal. The expected answer shows that
    // equality counts as the same place only when the places are filled.
    QTest::newRow("nothing taken") << locais(0, 0, nenhum, 0, nenhum) << RecusaLocais::Nenhuma;
    QTest::newRow("tare only") << locais(15000, 0, nenhum, 0, nenhum) << RecusaLocais::Nenhuma;
    QTest::newRow("final complete") << locais(15000, 0, nenhum, 30000, 7) << RecusaLocais::Nenhuma;
    QTest::newRow("partial complete") << locais(15000, 22000, 9, 0, nenhum) << RecusaLocais::Nenhuma;
    QTest::newRow("different places") << locais(15000, 22000, 9, 30000, 7) << RecusaLocais::Nenhuma;

    QTest::newRow("final without tare") << locais(0, 0, nenhum, 30000, 7) << RecusaLocais::TaraAntesDoFinal;
    QTest::newRow("final without place") << locais(15000, 0, nenhum, 30000, nenhum) << RecusaLocais::LocalFinal;
    // Tare and place are both missing for the final; the tare is reported first.
    QTest::newRow("final without tare nor place") << locais(0, 0, nenhum, 30000, nenhum)
                                                  << RecusaLocais::TaraAntesDoFinal;
    QTest::newRow("partial without tare") << locais(0, 22000, 9, 0, nenhum) << RecusaLocais::TaraAntesDoParcial;
    QTest::newRow("partial without place") << locais(15000, 22000, nenhum, 0, nenhum) << RecusaLocais::LocalParcial;
    QTest::newRow("partial without tare nor place") << locais(0, 22000, nenhum, 0, nenhum)
                                                    << RecusaLocais::TaraAntesDoParcial;
    QTest::newRow("final's place before partial's") << locais(15000, 22000, nenhum, 30000, nenhum)
                                                    << RecusaLocais::LocalFinal;
    // One missing tare affects both grosses, 22000 and 30000, and the refusal names the final.
    QTest::newRow("final's tare before partial's") << locais(0, 22000, 9, 30000, 7) << RecusaLocais::TaraAntesDoFinal;
    QTest::newRow("partial's place missing, final fine") << locais(15000, 22000, nenhum, 30000, 7)
                                                         << RecusaLocais::LocalParcial;
    // The partial at place 9 is complete, so it doesn't hide the missing place of the final.
    QTest::newRow("final's place missing, partial fine") << locais(15000, 22000, 9, 30000, nenhum)
                                                         << RecusaLocais::LocalFinal;

    QTest::newRow("same place") << locais(15000, 22000, 7, 30000, 7) << RecusaLocais::MesmoLocal;
    QTest::newRow("final's tare before same place") << locais(0, 22000, 7, 30000, 7) << RecusaLocais::TaraAntesDoFinal;
    // The final weighs 0, so its own checks don't apply, but its place 7 is still filled. The
    // partial's missing tare is reported before the equal places.
    QTest::newRow("partial's tare before same place") << locais(0, 22000, 7, 0, 7) << RecusaLocais::TaraAntesDoParcial;
    // Places are compared even when the weights are not (or no longer) there.
    QTest::newRow("same place without weights") << locais(0, 0, 7, 0, 7) << RecusaLocais::MesmoLocal;
    QTest::newRow("different places without weights") << locais(0, 0, 9, 0, 7) << RecusaLocais::Nenhuma;
    // An empty place never matches a filled one, so a single place can't cause a conflict.
    QTest::newRow("one place without weights") << locais(0, 0, nenhum, 0, 7) << RecusaLocais::Nenhuma;
}

void TestRegrasCaptura::loadingPlaces()
{
    QFETCH(LocaisCarregamento, pesagem);
    QFETCH(RecusaLocais, recusa);

    QCOMPARE(regras::recusaLocais(pesagem), recusa);
}

// Generates a main without an application object, which is enough because the rules work on plain
// values and need no event loop. The .moc include that follows is required since the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(TestRegrasCaptura)
#include "tst_regras_captura.moc"
