// The list grid over a large dataset: 10 000 weighings with the list's display formats, a row
// colour rule and cell styles. Prints the time to open the dataset, to reset the model, to paint
// the first page, to page through the whole list, and the cost of one cell's text.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/FormatSettings.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>

#include <cstdio>

// The optional first argument is the row count. One timer is restarted for each phase and the
// results are printed together at the end, so console output is in none of the measurements.
int main(int argc, char **argv)
{
    // Must run before QApplication is constructed, because the platform plugin is chosen there. A
    // value already set in the environment is kept, which allows a run on a real display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    // Set before any cell text is produced, so every phase formats numbers and dates under the
    // same settings.
    fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());

    testsupport::TestDatabase tdb;
    QSqlDatabase session = tdb.connectAdmin();
    db::Database database(QStringLiteral("Data_Base"));
    database.adoptHandle(session);

    db::Query q;
    // Every column is computed from n, so no table is needed. Row 10000 gets plate ABC 0000, gross
    // 20000, tare 5000 + 1000 = 6000 and net 5000 + 10000 = 15000; the net is a filler value, not
    // gross minus tare. :rows is the only parameter, the double colons being casts.
    q.setSql(QStringList{
        QStringLiteral("SELECT n AS \"Número Pesagem\", 'ABC ' || lpad((n % 10000)::text, 4, '0') AS \"Placa\","),
        QStringLiteral("       (10000 + n % 30000)::numeric(14,3) AS \"Peso Bruto (Kg)\", now()::timestamp(0) AS \"Data Peso Bruto\","),
        QStringLiteral("       (5000 + n % 9000)::numeric(14,3) AS \"Tara (Kg)\", (5000 + n % 21000)::numeric(14,3) AS \"Líquido (Kg)\","),
        QStringLiteral("       CASE WHEN n % 3 = 0 THEN 'Sim' ELSE 'Não' END AS \"PENDENTE_SAIDA\", 1 AS \"CONFERE_FATURAMENTO\","),
        QStringLiteral("       n % 2 AS \"EXISTE_DIVERGENCIA\", 'OPERADOR' AS \"Usuário\""),
        QStringLiteral("  FROM generate_series(1, :rows::int) n ORDER BY n DESC")});
    q.paramByName(QStringLiteral("rows")).setValue(rows);

    QElapsedTimer t;
    t.start();
    q.open();
    const double openMs = t.nsecsElapsed() / 1e6;
    // Done after openMs is taken and before the next restart, so setting the formats counts in no
    // phase.
    for (const QString &name : {QStringLiteral("Peso Bruto (Kg)"), QStringLiteral("Tara (Kg)"), QStringLiteral("Líquido (Kg)")})
        q.fieldByName(name).setDisplayFormat(QStringLiteral(",0"));
    q.fieldByName(QStringLiteral("Data Peso Bruto")).setDisplayFormat(QStringLiteral("hh:nn"));

    widgets::DataSetModel model;
    // The order here fixes the column numbers used below: 2 is gross, 4 tare, 5 net, 7 and 8 the
    // two flags. Inserting a name earlier in the list means renumbering the visibility and style
    // calls.
    for (const QString &name : {QStringLiteral("Número Pesagem"), QStringLiteral("Placa"), QStringLiteral("Peso Bruto (Kg)"), QStringLiteral("Data Peso Bruto"), QStringLiteral("Tara (Kg)"),
                             QStringLiteral("Líquido (Kg)"), QStringLiteral("PENDENTE_SAIDA"), QStringLiteral("CONFERE_FATURAMENTO"), QStringLiteral("EXISTE_DIVERGENCIA"), QStringLiteral("Usuário")})
        model.addColumn(name);
    // The two flag columns are hidden but must stay in the model's data, as the row colour rule
    // reads them by name.
    model.setColumnVisible(7, false);
    model.setColumnVisible(8, false);
    model.setColumnStyle(2, {QColor(255, 255, 128), false});
    model.setColumnStyle(4, {QColor(196, 255, 255), false});
    model.setColumnStyle(5, {QColor(), true});
    // The first flag is 1 on every row and the second is n % 2, so odd weighings turn red and the
    // rest return an invalid colour, meaning none.
    model.setRowTextColor([&model](int row) -> QColor {
        if (model.displayText(row, QStringLiteral("CONFERE_FATURAMENTO")) == QStringLiteral("1") && model.displayText(row, QStringLiteral("EXISTE_DIVERGENCIA")) == QStringLiteral("1"))
            return Qt::red;
        return {};
    });

    widgets::BandedTableView view;
    // The bands take 9 + 1 columns, matching the ten added to the model with the hidden ones
    // counted.
    view.appendBand(QString(), 9);
    view.appendBand(QStringLiteral("Criação"), 1);
    view.setFocusedRowColors(Qt::white, QColor(10, 36, 106));
    view.resize(900, 600);

    t.restart();
    model.setDataSet(&q);
    view.setModel(&model);
    const double resetMs = t.nsecsElapsed() / 1e6;

    t.restart();
    view.show();
    // grab() renders at once, whereas show() by itself leaves painting to the event loop, which is
    // never run here.
    QImage first = view.grab().toImage();
    const double firstPaintMs = t.nsecsElapsed() / 1e6;

    // Page through the list as an operator would, painting every page.
    t.restart();
    int pages = 0;
    QScrollBar *bar = view.verticalScrollBar();
    // Ends when the bar reaches its maximum, to which the last page step is clamped. If all rows
    // fit in the window the maximum is 0 and no page is counted.
    while (bar->value() < bar->maximum()) {
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        view.viewport()->grab();
        ++pages;
    }
    const double pagingMs = t.nsecsElapsed() / 1e6;

    // Moving the cursor from the dataset's side to the end and back.
    t.restart();
    // The view is still attached, so whatever it does to follow the cursor is included, but no
    // painting is forced.
    q.last();
    q.first();
    const double cursorMs = t.nsecsElapsed() / 1e6;

    // Reopened under the view, as every refresh of the list does.
    t.restart();
    q.close();
    q.open();
    view.viewport()->grab();
    const double reopenMs = t.nsecsElapsed() / 1e6;

    t.restart();
    qint64 chars = 0;
    int cells = 0;
    // Summing the text lengths, plus 1 for each valid colour, uses every result, and the total is
    // printed. Each cell is asked for both text and colour, so the time per cell covers the two
    // lookups.
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column, ++cells)
            chars += model.data(model.index(row, column)).toString().size()
                   + (model.data(model.index(row, column), Qt::ForegroundRole).isValid() ? 1 : 0);
    const double cellNs = double(t.nsecsElapsed()) / cells;

    std::printf("rows %d\n", q.recordCount());
    std::printf("open dataset          %8.1f ms\n", openMs);
    std::printf("model and view set    %8.1f ms\n", resetMs);
    std::printf("first page painted    %8.1f ms\n", firstPaintMs);
    std::printf("paged to the end      %8.1f ms (%d pages, %.2f ms a page)\n", pagingMs, pages,
                pages ? pagingMs / pages : 0.0);
    std::printf("cursor last and first %8.1f ms\n", cursorMs);
    std::printf("reopened and painted  %8.1f ms (the dataset's open included)\n", reopenMs);
    std::printf("cell text and colour  %8.0f ns a cell (%lld chars)\n", cellNs, chars);
    // A null image means the first page was never rendered, and the exit code reports that to a
    // calling script.
    return first.isNull() ? 1 : 0;
}
