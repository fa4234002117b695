// Printing and exporting a long weighing list: the weighing report of 10 000 rows to PDF and the
// same list to .xlsx and .xls, each timed a few times; prints the medians and the file sizes.
//
//   bench_relatorios [rows=10000] [repetitions=3]
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/export/ExcelTable.h"
#include "platform/export/GridTable.h"
#include "platform/format/FormatSettings.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"
#include "tests/support/TestDatabase.h"
#include "weighing/list/U_BalancaRelatorio.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Each call of fn gets its own timer, so one slow run cannot drag the result as it would in a
// mean. The sorted element at size / 2 is returned: index 1 of 3 runs, but index 2 of 4, the
// slower of the two middle ones. Needs vezes of at least 1.
double medianaMs(int vezes, const std::function<void()> &fn)
{
    std::vector<double> ms;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Must run before QApplication is constructed, because Qt picks its platform plugin there. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int linhas = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int vezes = argc > 2 ? std::atoi(argv[2]) : 3;
    fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());

    testsupport::TestDatabase tdb;
    // Every column derives from g, so runs with the same row count get the same data. Row 1 gives
    // plate "BA 0001", gross 30001.5 and tare 9001. Tare peaks at 11999, below the lowest gross,
    // so the net weight stays positive. Having no ELSE, the CASE leaves obs null in two rows out
    // of three.
    tdb.exec(QStringLiteral(
        "CREATE TABLE lista_bench AS SELECT g AS id, chr(65 + g % 26) || chr(65 + g / 26 % 26) || ' ' || lpad((g % 10000)::text, 4, '0') AS placa,"
        " timestamp '2026-01-01' + g * interval '3 minutes' AS data_criacao, 30000 + g % 9000 + 0.5 AS bruto,"
        " to_char(timestamp '2026-01-01' + g * interval '3 minutes', 'HH24:MI') AS hora_bruto, 9000 + g % 3000 AS tara,"
        " to_char(timestamp '2026-01-01' + g * interval '5 minutes', 'HH24:MI') AS hora_tara, 'OPERADOR' AS usuario,"
        " CASE WHEN g % 3 = 0 THEN 'Carga de exportação com lacre conferido na saída ' || g END AS obs"
        " FROM generate_series(1, %1) g").arg(linhas));
    QSqlDatabase sessao = tdb.connectAdmin();
    db::Database database(QStringLiteral("Data_Base"));
    database.adoptHandle(sessao);

    db::Query q;
    // The double quotes make PostgreSQL keep the case, spaces and accents of the aliases, which
    // become the field names of the result.
    q.setSql(QStringList{
        QStringLiteral("SELECT id \"Número Pesagem\", placa \"Placa\", data_criacao \"DATA_CRIACAO\", bruto \"Peso Bruto (Kg)\","),
        QStringLiteral("       hora_bruto \"Horário Peso\", tara \"Tara (Kg)\", hora_tara \"Horário Tara\", bruto - tara \"Líquido (Kg)\","),
        QStringLiteral("       usuario \"Usuário\", obs \"OBSERVACAO\""),
        QStringLiteral("  FROM lista_bench ORDER BY id DESC")});
    QElapsedTimer abre;
    abre.start();
    q.open();
    std::printf("list of %d rows opened in %.0f ms\n", q.recordCount(), abre.nsecsElapsed() / 1e6);
    for (const QString &campo : {campos::lista::PesoBruto, campos::lista::Tara, campos::lista::Liquido})
        q.fieldByName(campo).setDisplayFormat(QStringLiteral(",0"));

    // Declared after q, and the grid after the model, so destruction runs in reverse and neither
    // outlives what it points to.
    widgets::DataSetModel modelo;
    modelo.setDataSet(&q);
    for (const QString &campo : {campos::lista::NumeroPesagem, campos::lista::Placa, campos::lista::DataCriacao,
                                 campos::lista::PesoBruto, campos::lista::HorarioPeso, campos::lista::Tara,
                                 campos::lista::HorarioTara, campos::lista::Liquido, campos::lista::Usuario,
                                 campos::lista::Observacao})
        modelo.addColumn(campo);
    widgets::BandedTableView grade;
    grade.setModel(&modelo);

    // Removes itself with its contents at the end of main, so file sizes have to be read before
    // then.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pesagens.pdf"));
    int paginas = 0;
    // The report is built anew inside the timed call, so its construction counts too. paginas
    // keeps the value of the last run.
    const double msPdf = medianaMs(vezes, [&] {
        TF_BalancaRelatorio relatorio(&q, [] {
            return TF_BalancaRelatorio::Selecao{QStringLiteral("(01) EMPRESA"), QStringLiteral("01/01/2026"),
                                                QStringLiteral("31/01/2026"), QStringLiteral("Expedição"), 1};
        });
        paginas = relatorio.QuickRep.writePdf(pdf);
    });
    // Integer division drops the fraction: 2047 bytes print as 1 KiB.
    std::printf("weighing report to PDF: %.0f ms median of %d (%d pages, %lld KiB)\n", msPdf, vezes, paginas,
                QFileInfo(pdf).size() / 1024);

    for (const auto &[nome, formato] : {std::pair{"xlsx", excel::Format::Xlsx}, std::pair{"xls", excel::Format::Xls}}) {
        const QString arquivo = dir.filePath(QStringLiteral("pesagens.") + QLatin1String(nome));
        // tableOf runs inside the lambda, so the time covers turning the grid into a table as well
        // as writing it.
        const double ms = medianaMs(vezes, [&] { excel::writeFile(arquivo, excel::tableOf(grade), formato); });
        std::printf("list to .%s: %.0f ms median of %d (%lld KiB)\n", nome, ms, vezes, QFileInfo(arquivo).size() / 1024);
    }
    // Only printed: no median is compared with it, and the exit code stays 0 however slow the runs
    // were.
    std::printf("goal: under 2000 ms each on the 2-core machine\n");
    return 0;
}
