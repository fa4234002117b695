// One save of a weighing through the real screens, at two scales: the gate screen over the list's
// record, the operator's gross typed in and "Grava" as the button runs it (field exit handler,
// the list's save rules with their queries, the guarded update, the tickets' follow-up, commit).
// The weighing is a pending one of the invoicing-check category, so every rule that reads the
// database runs. Prints the median and the 95th percentile of each scale.
//
//   bench_gravacao_pesagem [small=10000] [big=1000000] [repetitions=41]
#include "GeracaoPesagens.h"

#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/LookupComboBox.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/list/U_Balanca.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>

namespace {

struct Resultado {
    double mediana = 0;
    double p95 = 0;
    int gravadas = 0;
    QStringList mensagens;
};

// A pending weighing of company 1, category 2 from the last days whose orders are all dispatched
// and whose truck has no other open weighing: its save passes every rule.
qint64 pesagemLivre(testsupport::TestDatabase &tdb)
{
    return tdb.scalar(QStringLiteral(R"SQL(
SELECT p.id_pesagem
  FROM tervo_pec.pesagem p
 WHERE p.codigo_empresa = 1 AND p.id_categoria_pesagem = 2 AND p.cancelado = 0
   AND p.peso_bruto = 0 AND p.data_criacao >= current_date - 1
   AND NOT EXISTS (SELECT 1 FROM tervo_ven.romaneio r JOIN tervo_ven.pedido pd
                          ON pd.sequencial_romaneio = r.sequencial_romaneio
                    WHERE (r.id_pesagem = p.id_pesagem OR r.sequencial_romaneio_mestre = p.id_pesagem)
                      AND coalesce(pd.expedido, 0) = 0)
   AND NOT EXISTS (SELECT 1 FROM tervo_pec.pesagem o
                    WHERE o.placa = p.placa AND o.id_pesagem <> p.id_pesagem AND o.cancelado = 0
                      AND (o.peso_bruto = 0 OR o.tara = 0) AND o.data_criacao >= current_date - 15)
 ORDER BY p.id_pesagem LIMIT 1)SQL")).toLongLong();
}

Resultado mede(bench::Escala &e, int repeticoes)
{
    Resultado r;
    const qint64 id = pesagemLivre(*e.tdb);
    if (!id)
        throw std::runtime_error("no pending weighing that passes the rules");
    QSqlDatabase sessao = e.tdb->connectOperator(QStringLiteral("operador"));
    QSqlQuery(sessao).exec(QStringLiteral("SELECT set_config('tervo.empresa', '1', false)"));
    DBSync(nullptr, &sessao, nullptr);
    ui::setMessageHandler([&](const QString &texto, ui::MessageType, ui::Buttons) {
        r.mensagens << texto;
        return ui::Answer::Ok;
    });
    std::vector<double> tempos;
    ui::setModalHandler([&](QDialog &d) {
        auto *det = qobject_cast<TF_BalancaDetalhe *>(&d);
        if (!det)
            return int(QDialog::Rejected);
        d.show();
        QCoreApplication::processEvents();
        for (int i = 0; i < repeticoes + 3; ++i) {
            // Alternating weights, so every round is a real change of the gross weight.
            det->DBEdit2->setFocus();
            det->MainTable->fieldByName(campos::lista::PesoBruto).setAsFloat(30000 + 10 * (i % 2));
            QElapsedTimer t;
            t.start();
            det->ExecutaOnExit();
            det->Grava();
            const double ms = t.nsecsElapsed() / 1e6;
            det->Altera();
            if (i >= 3) // the first saves warm the caches
                tempos.push_back(ms);
        }
        d.hide();
        return int(QDialog::Accepted);
    });

    {
        TF_Balanca lista;
        lista.resize(1200, 600);
        lista.show();
        QCoreApplication::processEvents();
        lista.DBLookupComboBox1->setKeyValue(1);
        lista.DBLookupComboBox2->setKeyValue(2);
        lista.B_Localiza->click();
        if (!lista.MainTable->locate(campos::lista::NumeroPesagem, id))
            throw std::runtime_error("the weighing is not on the list");
        lista.B_Altera->click();
    }
    r.gravadas = e.tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem WHERE id_pesagem = %1"
                                              " AND peso_bruto IN (30000, 30010)").arg(id)).toInt();
    ui::setModalHandler({});
    ui::setMessageHandler({});
    DataModule_Library->Database1.releaseHandle();
    if (tempos.empty())
        throw std::runtime_error("nothing measured: " + r.mensagens.join(QStringLiteral(" | ")).toStdString());
    r.mediana = bench::mediana(tempos);
    std::sort(tempos.begin(), tempos.end());
    r.p95 = tempos[std::min(tempos.size() - 1, size_t(tempos.size() * 0.95))];
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pequeno = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int grande = argc > 2 ? QByteArray(argv[2]).toInt() : 1000000;
    const int repeticoes = argc > 3 ? QByteArray(argv[3]).toInt() : 41;
    try {
        std::printf("Save of a pending weighing of company 1, invoicing-check category 2, on the gate screen\n");
        std::printf("%12s %12s %12s\n", "weighings", "median", "p95");
        for (const auto &[n, dias] : {std::pair{pequeno, 3 * 365}, std::pair{grande, 6 * 365}}) {
            bench::Escala e(n, dias, QStringLiteral("Bench_Geracao"));
            const Resultado r = mede(e, repeticoes);
            std::printf("%12d %9.2f ms %9.2f ms   (%d saves, %s)\n", n, r.mediana, r.p95, repeticoes,
                        r.gravadas == 1 && r.mensagens.isEmpty() ? "written, no message"
                                                                 : qPrintable(r.mensagens.join(QStringLiteral(" | "))));
            std::fflush(stdout);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_gravacao_pesagem: %s\n", e.what());
        return 1;
    }
    return 0;
}
