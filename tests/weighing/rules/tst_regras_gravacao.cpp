/*
 * Pins down the rules that decide whether a weighing or one of its items may be saved, added or
 * released, and which side of an item is open for weighing. Several rules can fail at once but a
 * function returns a single refusal, so many rows break two rules together to fix which one is
 * reported. The save tests start from a record that passes, built by valida(), and change only
 * what the row is about; item() does the same service for the item lists. Weights are optional,
 * and the rows state where an empty weight and a 0 count alike and where they differ.
 */
#include <QTest>

#include "weighing/rules/Gravacao.h"
#include "weighing/rules/Itens.h"

#include <functional>
#include <optional>
#include <vector>

namespace regras {

// Names in failure messages instead of bare numbers.
char *toString(RecusaGravacao r)
{
    // Indexed by the enumerator's numeric value, so the names must keep the order of
    // RecusaGravacao. A refusal added to the enum needs its name at the same position, or failure
    // messages name the wrong rule or read past the end.
    static const char *const nomes[] = {"Nenhuma",       "FaturadaSemPesos", "JustificativaTara", "ClassificacaoGraos",
                                        "PesosFaturados", "PesagemAberta",    "SemRomaneio",       "PedidoNaoExpedido",
                                        "LiquidoNegativo", "PlacaIncorreta",  "EntradaVeiculo"};
    // The caller, Qt Test, releases this text with delete[], hence the copy made by qstrdup. The
    // same holds for the other overloads here.
    return qstrdup(nomes[int(r)]);
}

char *toString(RecusaNovoItem r)
{
    // Same pairing of position and value as above, here with RecusaNovoItem.
    static const char *const nomes[] = {"Nenhuma", "ExigeTara", "SaidaSemEntrada", "DivergenteSemJustificativa"};
    return qstrdup(nomes[int(r)]);
}

char *toString(RecusaItem r)
{
    static const char *const nomes[] = {"Nenhuma", "SaidaMenorQueTara", "ExigeDataEntrada", "ExigeDataSaida"};
    return qstrdup(nomes[int(r)]);
}

char *toString(RecusaLiberacaoItem r)
{
    static const char *const nomes[] = {"Nenhuma", "SemPesos", "SemDivergencia", "JaJustificado"};
    return qstrdup(nomes[int(r)]);
}

// Whatever is not Aberto prints as "Travado", so a third value of LadoItem would be shown under
// the wrong name.
char *toString(LadoItem l) { return qstrdup(l == LadoItem::Aberto ? "Aberto" : "Travado"); }

} // namespace regras

using regras::DadosGravacao;
using regras::LadoItem;
using regras::PesoEditado;
using regras::RecusaGravacao;
using regras::RecusaItem;
using regras::RecusaLiberacaoItem;
using regras::RecusaNovoItem;
using regras::ResumoItem;
using Peso = std::optional<double>;
using Itens = std::vector<ResumoItem>;

namespace {

// A weight that was never entered. It is a different value from Peso(0), and the rows on changed
// weights depend on that difference.
const Peso vazio;

// A save that every rule lets through with every check switched on; each row breaks it its way.
DadosGravacao valida(const std::function<void(DadosGravacao &)> &altera = {})
{
    // Fields not set below keep the defaults of DadosGravacao, and rows lean on them.
    // "justification asked and empty", for example, only sets justificativaTaraAberta and still
    // expects a refusal, so justificativaTaraVazia has to start as true.
    DadosGravacao d;
    // The pair is the weight as read and the weight as it stands now. Equal values mean unchanged,
    // and 30000 - 15000 leaves a positive net, so neither the rule on invoiced weights nor the one
    // on negative net is triggered.
    d.bruto = {30000.0, 30000.0};
    d.tara = {15000.0, 15000.0};
    d.classificaGraos = true;
    d.classificacaoIncompleta = false;
    d.confereFaturamento = true;
    d.temPedidos = true;
    d.pedidoExpedido = true;
    d.verificaPlaca = true;
    d.placa = QStringLiteral("ABC-1234");
    d.exigeEntradaVeiculo = true;
    d.controleVeiculo = 42;
    // Calling an empty std::function throws std::bad_function_call, so valida() without an
    // argument has to skip the call.
    if (altera)
        altera(d);
    return d;
}

ResumoItem item(double saida, double entrada, bool divergente = false, bool justificado = false)
{
    // The values are matched to the members of ResumoItem by position, exit before entry. Swapping
    // the two doubles would still compile and turn an open exit into an entry without exit.
    return ResumoItem{saida, entrada, divergente, justificado};
}

} // namespace

// Qt Test pairs a test slot with the slot of the same name plus _data, so renaming one without the
// other leaves the test without its rows. The first group covers the weighing as a whole, the
// second its items.
class TestRegrasGravacao : public QObject
{
    Q_OBJECT

private slots:
    void saveRefusal_data();
    void saveRefusal();
    void plateFormat_data();
    void plateFormat();
    void negativeNet_data();
    void negativeNet();
    void invoicedWeightsChanged_data();
    void invoicedWeightsChanged();
    void grossChangeGoesToTickets_data();
    void grossChangeGoesToTickets();
    void tareDifferenceNotice_data();
    void tareDifferenceNotice();

    void newItemRefusal_data();
    void newItemRefusal();
    void itemSaveRefusal_data();
    void itemSaveRefusal();
    void itemReleaseRefusal_data();
    void itemReleaseRefusal();
    void itemSides_data();
    void itemSides();
};

void TestRegrasGravacao::saveRefusal_data()
{
    // The rows whose names contain "before" break two rules that follow each other and so fix the
    // whole order: FaturadaSemPesos, JustificativaTara, ClassificacaoGraos, PesosFaturados,
    // PesagemAberta, SemRomaneio, PedidoNaoExpedido, LiquidoNegativo, PlacaIncorreta,
    // EntradaVeiculo. Moving a check in recusaGravacao() makes at least one of them fail.
    QTest::addColumn<DadosGravacao>("dados");
    QTest::addColumn<RecusaGravacao>("recusa");

    QTest::newRow("valid, every check on") << valida() << RecusaGravacao::Nenhuma;
    // The data is bad on purpose, with an incomplete classification, no orders, an empty plate and
    // no vehicle entry. It passes because the switch belonging to each of these is off.
    QTest::newRow("valid, every check off") << valida([](DadosGravacao &d) {
        d.classificaGraos = false;
        d.classificacaoIncompleta = true;
        d.confereFaturamento = false;
        d.temPedidos = false;
        d.verificaPlaca = false;
        d.placa.clear();
        d.exigeEntradaVeiculo = false;
        d.controleVeiculo.reset();
    }) << RecusaGravacao::Nenhuma;

    QTest::newRow("invoiced with both weights") << valida([](DadosGravacao &d) { d.faturado = true; })
                                                << RecusaGravacao::Nenhuma;
    QTest::newRow("invoiced without gross") << valida([](DadosGravacao &d) {
        d.faturado = true;
        d.bruto = {vazio, vazio};
    }) << RecusaGravacao::FaturadaSemPesos;
    // A gross of 0 counts as no gross. Both halves of the pair are 0, so the refusal cannot come
    // from a changed weight.
    QTest::newRow("invoiced with gross 0") << valida([](DadosGravacao &d) {
        d.faturado = true;
        d.bruto = {0.0, 0.0};
    }) << RecusaGravacao::FaturadaSemPesos;
    // Erasing the tare also changes an invoiced weight: the missing weight is reported first.
    QTest::newRow("invoiced, tare erased") << valida([](DadosGravacao &d) {
        d.faturado = true;
        d.tara = {15000.0, vazio};
    }) << RecusaGravacao::FaturadaSemPesos;
    // With the tare empty and a justification open, two rules fail, and the weights that an
    // invoiced weighing lacks are named first.
    QTest::newRow("invoiced without weights before justification") << valida([](DadosGravacao &d) {
        d.faturado = true;
        d.tara = {vazio, vazio};
        d.justificativaTaraAberta = true;
    }) << RecusaGravacao::FaturadaSemPesos;

    QTest::newRow("justification asked and empty") << valida([](DadosGravacao &d) {
        d.justificativaTaraAberta = true;
    }) << RecusaGravacao::JustificativaTara;
    // An open justification blocks the save only while its text is empty.
    QTest::newRow("justification asked and given") << valida([](DadosGravacao &d) {
        d.justificativaTaraAberta = true;
        d.justificativaTaraVazia = false;
    }) << RecusaGravacao::Nenhuma;
    QTest::newRow("justification before classification") << valida([](DadosGravacao &d) {
        d.justificativaTaraAberta = true;
        d.classificacaoIncompleta = true;
    }) << RecusaGravacao::JustificativaTara;

    QTest::newRow("classification incomplete") << valida([](DadosGravacao &d) { d.classificacaoIncompleta = true; })
                                               << RecusaGravacao::ClassificacaoGraos;
    // The classification is demanded only once there is a gross, so an early save with the tare
    // alone goes through.
    QTest::newRow("classification incomplete, no gross") << valida([](DadosGravacao &d) {
        d.classificacaoIncompleta = true;
        d.bruto = {vazio, vazio};
    }) << RecusaGravacao::Nenhuma;
    QTest::newRow("classification incomplete, not asked") << valida([](DadosGravacao &d) {
        d.classificaGraos = false;
        d.classificacaoIncompleta = true;
    }) << RecusaGravacao::Nenhuma;
    // The gross went from 30000 to 31000 on an invoiced weighing, which is refused by itself, yet
    // the classification is reported first.
    QTest::newRow("classification before invoiced weights") << valida([](DadosGravacao &d) {
        d.faturado = true;
        d.bruto = {30000.0, 31000.0};
        d.classificacaoIncompleta = true;
    }) << RecusaGravacao::ClassificacaoGraos;

    QTest::newRow("invoiced gross changed") << valida([](DadosGravacao &d) {
        d.faturado = true;
        d.bruto = {30000.0, 31000.0};
    }) << RecusaGravacao::PesosFaturados;
    QTest::newRow("invoiced tare changed") << valida([](DadosGravacao &d) {
        d.faturado = true;
        d.tara = {15000.0, 14000.0};
    }) << RecusaGravacao::PesosFaturados;
    // A changed weight is refused only together with faturado; before invoicing the weights may be
    // edited freely.
    QTest::newRow("gross changed, not invoiced") << valida([](DadosGravacao &d) { d.bruto = {30000.0, 31000.0}; })
                                                 << RecusaGravacao::Nenhuma;
    QTest::newRow("invoiced weights before open weighing") << valida([](DadosGravacao &d) {
        d.faturado = true;
        d.tara = {15000.0, 14000.0};
        d.outraPesagemAberta = true;
    }) << RecusaGravacao::PesosFaturados;

    QTest::newRow("another open weighing") << valida([](DadosGravacao &d) { d.outraPesagemAberta = true; })
                                           << RecusaGravacao::PesagemAberta;
    // Unlike the rules on tickets and orders below, this one does not wait for a gross.
    QTest::newRow("another open weighing, no gross") << valida([](DadosGravacao &d) {
        d.outraPesagemAberta = true;
        d.bruto = {vazio, vazio};
    }) << RecusaGravacao::PesagemAberta;
    QTest::newRow("open weighing before no ticket") << valida([](DadosGravacao &d) {
        d.outraPesagemAberta = true;
        d.temPedidos = false;
    }) << RecusaGravacao::PesagemAberta;
    QTest::newRow("no ticket") << valida([](DadosGravacao &d) { d.temPedidos = false; }) << RecusaGravacao::SemRomaneio;
    // A ticket is needed only once the gross is taken, so the truck can be weighed empty before
    // any order is attached.
    QTest::newRow("no ticket, no gross") << valida([](DadosGravacao &d) {
        d.temPedidos = false;
        d.bruto = {vazio, vazio};
    }) << RecusaGravacao::Nenhuma;
    QTest::newRow("no ticket before undispatched order") << valida([](DadosGravacao &d) {
        d.temPedidos = false;
        d.pedidoExpedido = false;
    }) << RecusaGravacao::SemRomaneio;
    QTest::newRow("order not dispatched") << valida([](DadosGravacao &d) { d.pedidoExpedido = false; })
                                          << RecusaGravacao::PedidoNaoExpedido;
    // The gross is 0 here and empty in the ticket row above; both count as not taken.
    QTest::newRow("order not dispatched, no gross") << valida([](DadosGravacao &d) {
        d.pedidoExpedido = false;
        d.bruto = {0.0, 0.0};
    }) << RecusaGravacao::Nenhuma;
    // confereFaturamento governs three rules at once: the other open weighing, the ticket and the
    // dispatched order. The record breaks them all and still passes.
    QTest::newRow("invoicing check off skips its rules") << valida([](DadosGravacao &d) {
        d.confereFaturamento = false;
        d.outraPesagemAberta = true;
        d.temPedidos = false;
        d.pedidoExpedido = false;
    }) << RecusaGravacao::Nenhuma;
    // The net rule does not depend on confereFaturamento: 8000 - 9000 = -1000 is refused even with
    // that check off, and the open weighing is passed over.
    QTest::newRow("invoicing check off, negative net") << valida([](DadosGravacao &d) {
        d.confereFaturamento = false;
        d.outraPesagemAberta = true;
        d.bruto = {8000.0, 8000.0};
        d.tara = {9000.0, 9000.0};
    }) << RecusaGravacao::LiquidoNegativo;
    // Both weights are unchanged and the net is -1000, but the undispatched order comes first.
    QTest::newRow("undispatched order before negative net") << valida([](DadosGravacao &d) {
        d.pedidoExpedido = false;
        d.bruto = {8000.0, 8000.0};
        d.tara = {9000.0, 9000.0};
    }) << RecusaGravacao::PedidoNaoExpedido;

    // The weights as they stand count, not as they were read.
    QTest::newRow("negative net") << valida([](DadosGravacao &d) {
        d.bruto = {30000.0, 8000.0};
        d.tara = {15000.0, 9000.0};
    }) << RecusaGravacao::LiquidoNegativo;
    QTest::newRow("negative net before plate") << valida([](DadosGravacao &d) {
        d.bruto = {8000.0, 8000.0};
        d.tara = {9000.0, 9000.0};
        d.placa = QStringLiteral("ABC");
    }) << RecusaGravacao::LiquidoNegativo;

    QTest::newRow("malformed plate") << valida([](DadosGravacao &d) { d.placa = QStringLiteral("ABC"); })
                                     << RecusaGravacao::PlacaIncorreta;
    // verificaPlaca off lets any plate text through, even one that placaBemFormada() rejects.
    QTest::newRow("malformed plate, list hidden") << valida([](DadosGravacao &d) {
        d.verificaPlaca = false;
        d.placa = QStringLiteral("ABC");
    }) << RecusaGravacao::Nenhuma;
    QTest::newRow("plate before vehicle entry") << valida([](DadosGravacao &d) {
        d.placa.clear();
        d.controleVeiculo.reset();
    }) << RecusaGravacao::PlacaIncorreta;

    QTest::newRow("vehicle entry missing") << valida([](DadosGravacao &d) { d.controleVeiculo.reset(); })
                                           << RecusaGravacao::EntradaVeiculo;
    // An entry number of 0 is treated like an absent one, so holding a value is not enough.
    QTest::newRow("vehicle entry 0") << valida([](DadosGravacao &d) { d.controleVeiculo = 0; })
                                     << RecusaGravacao::EntradaVeiculo;
    QTest::newRow("vehicle entry not required") << valida([](DadosGravacao &d) {
        d.exigeEntradaVeiculo = false;
        d.controleVeiculo.reset();
    }) << RecusaGravacao::Nenhuma;
}

void TestRegrasGravacao::saveRefusal()
{
    QFETCH(DadosGravacao, dados);
    QFETCH(RecusaGravacao, recusa);

    // recusaGravacao() returns only one refusal, so a row proves which rule is met first, not that
    // the others passed.
    QCOMPARE(regras::recusaGravacao(dados), recusa);
}

void TestRegrasGravacao::plateFormat_data()
{
    QTest::addColumn<QString>("placa");
    QTest::addColumn<bool>("bemFormada");

    // Seen from index 0, places 0 to 2 are the letters, place 3 the separator and places 4 to 7
    // the digits. The rows test whether the letter and digit parts hold something, not whether
    // they are full.
    QTest::newRow("dash") << QStringLiteral("ABC-1234") << true;
    QTest::newRow("space") << QStringLiteral("ABC 1234") << true;
    QTest::newRow("letters blank") << QStringLiteral("   -1234") << false;
    // The text ends at the separator, so the digit part is empty and must be handled without
    // reading beyond the string.
    QTest::newRow("digits missing") << QStringLiteral("ABC-") << false;
    QTest::newRow("digits blank") << QStringLiteral("ABC-    ") << false;
    QTest::newRow("no separator nor digits") << QStringLiteral("ABC") << false;
    QTest::newRow("empty") << QString() << false;
    // Each part must hold something within its own places.
    QTest::newRow("one letter, last place") << QStringLiteral("  C-1234") << true;
    // The 4 stands at index 7, the last digit place, and three blanks before it do no harm.
    QTest::newRow("one digit, last place") << QStringLiteral("ABC-   4") << true;
    // The D stands at index 3, the separator's place, so the three letter places are blank
    // although a letter is present.
    QTest::newRow("letter only in separator place") << QStringLiteral("   D1234") << false;
    // The four digit places, 4 to 7, are blank; the 5 at index 8 lies outside them and does not
    // count.
    QTest::newRow("digit only past the four places") << QStringLiteral("ABC-    5") << false;
}

void TestRegrasGravacao::plateFormat()
{
    QFETCH(QString, placa);
    QFETCH(bool, bemFormada);

    QCOMPARE(regras::placaBemFormada(placa), bemFormada);
}

void TestRegrasGravacao::negativeNet_data()
{
    QTest::addColumn<double>("bruto");
    QTest::addColumn<double>("tara");
    QTest::addColumn<bool>("negativo");

    QTest::newRow("gross below tare") << 8000.0 << 9000.0 << true;
    QTest::newRow("gross 1 kg below tare") << 8999.0 << 9000.0 << true;
    // A net of exactly 0 is not negative, so an empty load passes.
    QTest::newRow("equal weights") << 9000.0 << 9000.0 << false;
    QTest::newRow("gross above tare") << 10000.0 << 9000.0 << false;
    QTest::newRow("no tare") << 10000.0 << 0.0 << false;
    // 0 - 9000 would be negative, but a gross of 0 means that it has not been taken, so there is
    // no net to judge. Without this exception a truck weighed empty first could not be saved.
    QTest::newRow("no gross") << 0.0 << 9000.0 << false;
    QTest::newRow("nothing taken") << 0.0 << 0.0 << false;
}

void TestRegrasGravacao::negativeNet()
{
    QFETCH(double, bruto);
    QFETCH(double, tara);
    QFETCH(bool, negativo);

    QCOMPARE(regras::liquidoNegativo(bruto, tara), negativo);
}

void TestRegrasGravacao::invoicedWeightsChanged_data()
{
    QTest::addColumn<bool>("faturado");
    // The weights are streamed as Peso, even where they hold a number, because the column type has
    // to match exactly; a bare 30000 would be an int.
    QTest::addColumn<Peso>("brutoLido");
    QTest::addColumn<Peso>("brutoAtual");
    QTest::addColumn<Peso>("taraLida");
    QTest::addColumn<Peso>("taraAtual");
    QTest::addColumn<bool>("alterados");

    // Both weights differ, yet the answer is false: without an invoice there is nothing to
    // protect.
    QTest::newRow("not invoiced, both changed") << false << Peso(30000) << Peso(31000) << Peso(15000) << Peso(14000)
                                                << false;
    QTest::newRow("invoiced, unchanged") << true << Peso(30000) << Peso(30000) << Peso(15000) << Peso(15000) << false;
    QTest::newRow("invoiced, gross changed") << true << Peso(30000) << Peso(31000) << Peso(15000) << Peso(15000)
                                             << true;
    QTest::newRow("invoiced, tare changed") << true << Peso(30000) << Peso(30000) << Peso(15000) << Peso(14000)
                                            << true;
    // Empty and 0 are different states here, although recusaGravacao() counts both as a weight not
    // taken. This row and the next three cover the change in both directions for gross and tare.
    QTest::newRow("invoiced, empty gross became 0") << true << vazio << Peso(0) << Peso(15000) << Peso(15000) << true;
    QTest::newRow("invoiced, gross 0 became empty") << true << Peso(0) << vazio << Peso(15000) << Peso(15000) << true;
    QTest::newRow("invoiced, tare 0 became empty") << true << Peso(30000) << Peso(30000) << Peso(0) << vazio << true;
    QTest::newRow("invoiced, empty tare became 0") << true << Peso(30000) << Peso(30000) << vazio << Peso(0) << true;
    // Two empty weights are equal, so an invoiced record without weights is not reported as
    // altered.
    QTest::newRow("invoiced, empty stays empty") << true << vazio << vazio << vazio << vazio << false;
    QTest::newRow("invoiced, 0 stays 0") << true << Peso(0) << Peso(0) << Peso(0) << Peso(0) << false;
}

void TestRegrasGravacao::invoicedWeightsChanged()
{
    QFETCH(bool, faturado);
    QFETCH(Peso, brutoLido);
    QFETCH(Peso, brutoAtual);
    QFETCH(Peso, taraLida);
    QFETCH(Peso, taraAtual);
    QFETCH(bool, alterados);

    // Within each PesoEditado the value read comes first and the current one second, and the gross
    // pair goes before the tare pair.
    QCOMPARE(regras::pesosFaturadosAlterados(faturado, PesoEditado{brutoLido, brutoAtual},
                                             PesoEditado{taraLida, taraAtual}),
             alterados);
}

void TestRegrasGravacao::grossChangeGoesToTickets_data()
{
    QTest::addColumn<Peso>("lido");
    QTest::addColumn<Peso>("atual");
    QTest::addColumn<bool>("grava");

    QTest::newRow("empty stays empty") << vazio << vazio << false;
    // Comparing the optionals themselves tells this change apart; replacing an empty weight by 0
    // before comparing would lose it.
    QTest::newRow("empty became 0") << vazio << Peso(0) << true;
    QTest::newRow("0 became empty") << Peso(0) << vazio << true;
    QTest::newRow("0 stays 0") << Peso(0) << Peso(0) << false;
    QTest::newRow("value unchanged") << Peso(30000) << Peso(30000) << false;
    QTest::newRow("value changed") << Peso(30000) << Peso(31000) << true;
    QTest::newRow("empty became a value") << vazio << Peso(30000) << true;
    QTest::newRow("value erased") << Peso(30000) << vazio << true;
}

// The same comparison for each of the three weights that make the load, the others unchanged.
void TestRegrasGravacao::grossChangeGoesToTickets()
{
    QFETCH(Peso, lido);
    QFETCH(Peso, atual);
    QFETCH(bool, grava);

    // The changed pair takes each argument position in turn, so a function that ignored one of its
    // weights would fail on a row that expects true.
    const PesoEditado mudou{lido, atual};
    // Equal on both sides, so it never causes a write by itself and the answer depends on the
    // other pair alone.
    const PesoEditado parado{Peso(14000), Peso(14000)};
    QCOMPARE(regras::gravaDiferencaNosRomaneios(mudou, parado, parado), grava);
    QCOMPARE(regras::gravaDiferencaNosRomaneios(parado, mudou, parado), grava);
    // A tare taken after the gross: the divergence appears only now.
    QCOMPARE(regras::gravaDiferencaNosRomaneios(parado, parado, mudou), grava);
}

void TestRegrasGravacao::tareDifferenceNotice_data()
{
    QTest::addColumn<double>("diferenca");
    QTest::addColumn<bool>("justificativaAberta");
    QTest::addColumn<bool>("notifica");

    // The notice needs both a difference and an open justification; the two rows below take away
    // one of them each.
    QTest::newRow("justified difference") << 751.0 << true << true;
    QTest::newRow("difference not asked to justify") << 751.0 << false << false;
    // An open justification with a difference of 0 has nothing to report.
    QTest::newRow("no difference") << 0.0 << true << false;
}

void TestRegrasGravacao::tareDifferenceNotice()
{
    QFETCH(double, diferenca);
    QFETCH(bool, justificativaAberta);
    QFETCH(bool, notifica);

    QCOMPARE(regras::notificaDiferencaTara(diferenca, justificativaAberta), notifica);
}

void TestRegrasGravacao::newItemRefusal_data()
{
    QTest::addColumn<double>("tara");
    QTest::addColumn<Itens>("itens");
    QTest::addColumn<RecusaNovoItem>("recusa");

    // Items latest first.
    QTest::newRow("first item") << 15000.0 << Itens{} << RecusaNovoItem::Nenhuma;
    QTest::newRow("no tare") << 0.0 << Itens{} << RecusaNovoItem::ExigeTara;
    // The item list would be refused as well because of the open exit, but the tare is asked for
    // first.
    QTest::newRow("no tare before open exit") << 0.0 << Itens{item(20000, 0)} << RecusaNovoItem::ExigeTara;
    QTest::newRow("latest item closed") << 15000.0 << Itens{item(20000, 19500)} << RecusaNovoItem::Nenhuma;
    // An exit of 20000 with an entry of 0 is still under way, and a new item must wait until its
    // entry is weighed.
    QTest::newRow("latest item exit without entry") << 15000.0 << Itens{item(20000, 0), item(21000, 20500)}
                                                    << RecusaNovoItem::SaidaSemEntrada;
    // Only the latest item is examined for an open exit: the older one with 21000 and no entry
    // does not block.
    QTest::newRow("older item exit without entry") << 15000.0 << Itens{item(20000, 19500), item(21000, 0)}
                                                   << RecusaNovoItem::Nenhuma;
    // An entry without an exit does not block a new item; only the opposite case does.
    QTest::newRow("latest item entry only") << 15000.0 << Itens{item(0, 19500)} << RecusaNovoItem::Nenhuma;
    QTest::newRow("latest item empty") << 15000.0 << Itens{item(0, 0)} << RecusaNovoItem::Nenhuma;
    QTest::newRow("latest divergent unjustified") << 15000.0 << Itens{item(20000, 19000, true)}
                                                  << RecusaNovoItem::DivergenteSemJustificativa;
    // Divergence is looked for in the whole list, not just in its first element: here the
    // unjustified item is the third. An open exit, by contrast, matters only in the latest item.
    QTest::newRow("older divergent unjustified")
        << 15000.0 << Itens{item(20000, 19900), item(20000, 19900), item(20000, 19000, true)}
        << RecusaNovoItem::DivergenteSemJustificativa;
    // The justification lifts the block even though the item stays divergent.
    QTest::newRow("divergent justified") << 15000.0 << Itens{item(20000, 19000, true, true), item(20000, 19900)}
                                         << RecusaNovoItem::Nenhuma;
    // The latest item has an open exit and the older one an unjustified divergence; the open exit
    // is reported.
    QTest::newRow("open exit before divergence") << 15000.0 << Itens{item(20000, 0), item(20000, 19000, true)}
                                                 << RecusaNovoItem::SaidaSemEntrada;
}

void TestRegrasGravacao::newItemRefusal()
{
    QFETCH(double, tara);
    QFETCH(Itens, itens);
    QFETCH(RecusaNovoItem, recusa);

    QCOMPARE(regras::recusaNovoItem(tara, itens), recusa);
}

void TestRegrasGravacao::itemSaveRefusal_data()
{
    QTest::addColumn<double>("tara");
    QTest::addColumn<double>("saida");
    QTest::addColumn<double>("entrada");
    QTest::addColumn<bool>("temDataSaida");
    QTest::addColumn<bool>("temDataEntrada");
    QTest::addColumn<RecusaItem>("recusa");

    QTest::newRow("both weights dated") << 15000.0 << 20000.0 << 19500.0 << true << true << RecusaItem::Nenhuma;
    // An exit equal to the tare is accepted, so the comparison is strict. With an entry of 0 no
    // entry date is needed either.
    QTest::newRow("exit equal to tare") << 15000.0 << 15000.0 << 0.0 << true << false << RecusaItem::Nenhuma;
    QTest::newRow("exit 1 kg below tare") << 15000.0 << 14999.0 << 0.0 << true << false
                                          << RecusaItem::SaidaMenorQueTara;
    // An exit not yet taken counts as 0, below any tare.
    QTest::newRow("no exit") << 15000.0 << 0.0 << 0.0 << false << false << RecusaItem::SaidaMenorQueTara;
    // 0 is not below 0, and a weight of 0 needs no date, so a wholly empty item passes when there
    // is no tare.
    QTest::newRow("no tare, no exit") << 0.0 << 0.0 << 0.0 << false << false << RecusaItem::Nenhuma;
    // The exit of 14000 is below the tare and both weights lack their dates, but the weight is
    // reported before the dates.
    QTest::newRow("tare before dates") << 15000.0 << 14000.0 << 13000.0 << false << false
                                       << RecusaItem::SaidaMenorQueTara;
    QTest::newRow("entry without date") << 15000.0 << 20000.0 << 19500.0 << true << false
                                        << RecusaItem::ExigeDataEntrada;
    QTest::newRow("no entry needs no date") << 15000.0 << 20000.0 << 0.0 << true << false << RecusaItem::Nenhuma;
    QTest::newRow("exit without date") << 15000.0 << 20000.0 << 0.0 << false << false << RecusaItem::ExigeDataSaida;
    // Both dates are absent and the one for the entry is asked for first, although the exit comes
    // first in the argument list.
    QTest::newRow("entry date before exit date") << 15000.0 << 20000.0 << 19500.0 << false << false
                                                 << RecusaItem::ExigeDataEntrada;
    // A dated entry does not stand in for the date of the exit; each weight above 0 needs its own.
    QTest::newRow("exit without date, entry dated") << 15000.0 << 20000.0 << 19500.0 << false << true
                                                    << RecusaItem::ExigeDataSaida;
}

void TestRegrasGravacao::itemSaveRefusal()
{
    QFETCH(double, tara);
    QFETCH(double, saida);
    QFETCH(double, entrada);
    QFETCH(bool, temDataSaida);
    QFETCH(bool, temDataEntrada);
    QFETCH(RecusaItem, recusa);

    // Three doubles and then two bools follow each other, exit before entry in both groups. The
    // compiler cannot notice a swap, so the order has to be checked by eye when the signature
    // changes.
    QCOMPARE(regras::recusaGravacaoItem(tara, saida, entrada, temDataSaida, temDataEntrada), recusa);
}

void TestRegrasGravacao::itemReleaseRefusal_data()
{
    QTest::addColumn<ResumoItem>("resumo");
    QTest::addColumn<RecusaLiberacaoItem>("recusa");

    // Nenhuma means that the item may be released: it has weights, is divergent and has no
    // justification yet.
    QTest::newRow("divergent unjustified") << item(20000, 19000, true) << RecusaLiberacaoItem::Nenhuma;
    // The divergent flag alone is not enough; with both weights at 0 there is nothing to justify.
    QTest::newRow("no weights, though divergent") << item(0, 0, true) << RecusaLiberacaoItem::SemPesos;
    // One weight above 0 is enough, whichever it is, as this row and the next show.
    QTest::newRow("exit only") << item(20000, 0, true) << RecusaLiberacaoItem::Nenhuma;
    QTest::newRow("entry only") << item(0, 19000, true) << RecusaLiberacaoItem::Nenhuma;
    QTest::newRow("not divergent") << item(20000, 19900) << RecusaLiberacaoItem::SemDivergencia;
    // Two reasons apply, and the absence of a divergence is reported before the existing
    // justification.
    QTest::newRow("not divergent before justified") << item(20000, 19900, false, true)
                                                    << RecusaLiberacaoItem::SemDivergencia;
    QTest::newRow("already justified") << item(20000, 19000, true, true) << RecusaLiberacaoItem::JaJustificado;
}

void TestRegrasGravacao::itemReleaseRefusal()
{
    QFETCH(ResumoItem, resumo);
    QFETCH(RecusaLiberacaoItem, recusa);

    QCOMPARE(regras::recusaLiberacaoItem(resumo), recusa);
}

void TestRegrasGravacao::itemSides_data()
{
    QTest::addColumn<bool>("novo");
    QTest::addColumn<bool>("justificado");
    QTest::addColumn<double>("saida");
    QTest::addColumn<double>("entrada");
    QTest::addColumn<LadoItem>("ladoSaida");
    QTest::addColumn<LadoItem>("ladoEntrada");

    const LadoItem aberto = LadoItem::Aberto;
    const LadoItem travado = LadoItem::Travado;
    QTest::newRow("new item") << true << false << 0.0 << 0.0 << aberto << travado;
    // A new item starts from the exit whatever the screen still holds.
    QTest::newRow("new item ignores stored weights") << true << false << 20000.0 << 19500.0 << aberto << travado;
    // novo is decided before justificado; otherwise both sides would be locked, as in "stored,
    // justified".
    QTest::newRow("new item ignores justified") << true << true << 20000.0 << 19500.0 << aberto << travado;
    // Without weights a stored item behaves like a new one: the exit has to be weighed before the
    // entry opens.
    QTest::newRow("stored, no weights") << false << false << 0.0 << 0.0 << aberto << travado;
    // Once the exit is stored the sides swap: the exit is locked and the entry becomes the next
    // weight to take.
    QTest::newRow("stored, exit only") << false << false << 20000.0 << 0.0 << travado << aberto;
    // With both weights stored, both sides open again, until a justification locks them.
    QTest::newRow("stored, both weights") << false << false << 20000.0 << 19500.0 << aberto << aberto;
    // An entry without its exit opens only the exit, so the weight that is still lacking can be
    // taken.
    QTest::newRow("stored, entry only") << false << false << 0.0 << 19500.0 << aberto << travado;
    QTest::newRow("stored, justified") << false << true << 20000.0 << 19500.0 << travado << travado;
    // Without the justification this item would have its entry open; the justification locks it
    // even though the entry was never weighed.
    QTest::newRow("stored, justified, exit only") << false << true << 20000.0 << 0.0 << travado << travado;
}

void TestRegrasGravacao::itemSides()
{
    QFETCH(bool, novo);
    QFETCH(bool, justificado);
    QFETCH(double, saida);
    QFETCH(double, entrada);
    QFETCH(LadoItem, ladoSaida);
    QFETCH(LadoItem, ladoEntrada);

    const regras::LadosItem lados = regras::ladosItem(novo, justificado, saida, entrada);
    QCOMPARE(lados.saida, ladoSaida);
    QCOMPARE(lados.entrada, ladoEntrada);
}

// Runs without an application object, since the rules under test work on plain values alone.
QTEST_APPLESS_MAIN(TestRegrasGravacao)
#include "tst_regras_gravacao.moc"
