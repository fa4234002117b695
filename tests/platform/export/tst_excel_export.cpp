// Excel export of a list grid: the files are read back with openpyxl and xlrd. Shown columns with
// their captions, numbers and dates as such, long texts, 10 000 rows, the file dialog and its
// questions, and failures that leave the file under the chosen name as it was.
#include "framework/U_TERVO_Excel.h"
#include "platform/db/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/export/ExcelTable.h"
#include "platform/export/GridTable.h"
#include "platform/format/FormatSettings.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"
#include "tests/support/SheetReader.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using testsupport::readSheet;

// The slots share one grid and the recorded dialog traffic. The handlers installed in initTestCase
// read chosenFile and replaceAnswer and write messages and dialogs, so a test sets the first two
// before it calls ExportarGridExcel and checks the other two afterwards. The members are declared
// in dependency order: reverse destruction takes the grid before its model, the model before its
// query and the query before the database.
class TestExcelExport : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    QSqlDatabase session;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<db::Query> q;
    std::unique_ptr<widgets::DataSetModel> model;
    std::unique_ptr<widgets::BandedTableView> grid;
    QStringList messages;
    ui::Answer replaceAnswer = ui::Answer::Yes;
    QString chosenFile; // empty: the dialog is cancelled
    int dialogs = 0;

    // Builds the query, model and view afresh for a test; `from` supplies the FROM clause with its
    // filter and order. Both test tables have the same column names, so one SELECT list serves the
    // small and the large one.
    void openGrid(const QString &from)
    {
        q = std::make_unique<db::Query>();
        // The aliases become the field names, and addColumn and fieldByName below look the fields
        // up by exactly these texts, accents and case included.
        q->setSql(QStringList{
            QStringLiteral("SELECT id AS \"Número Pesagem\", placa AS \"Placa\", bruto AS \"Peso Bruto (Kg)\","),
            QStringLiteral("       data_bruto AS \"Data Peso Bruto\", dia AS \"Dia\", obs AS \"OBSERVACAO\", interno AS \"INTERNO\""),
            from});
        q->open();
        // The mask affects only how the grid would show the weight. The tests expect the number
        // 15000.5 in the sheet, so an export that took the formatted text would fail them.
        q->fieldByName(QStringLiteral("Peso Bruto (Kg)")).setDisplayFormat(QStringLiteral(",0.00"));
        model = std::make_unique<widgets::DataSetModel>();
        model->setDataSet(q.get());
        model->addColumn(QStringLiteral("Número Pesagem"));
        model->addColumn(QStringLiteral("Placa"));
        // INTERNO sits in the middle on purpose of the checks: once it is hidden, "Bruto" must
        // move from model column 3 to sheet column 2. Hiding the last column would not show a
        // wrong index mapping.
        const int interno = model->addColumn(QStringLiteral("INTERNO"), QStringLiteral("Interno"));
        model->addColumn(QStringLiteral("Peso Bruto (Kg)"), QStringLiteral("Bruto"));
        model->addColumn(QStringLiteral("Data Peso Bruto"));
        model->addColumn(QStringLiteral("Dia"));
        model->addColumn(QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"));
        model->setColumnVisible(interno, false);
        grid = std::make_unique<widgets::BandedTableView>();
        grid->setModel(model.get());
    }

    QString dirFile(const QTemporaryDir &dir, const QString &name) { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        tdb = std::make_unique<testsupport::TestDatabase>();
        tdb->exec(QStringLiteral("CREATE TABLE exp_t (id int PRIMARY KEY, placa varchar(8), bruto numeric(14,3), data_bruto timestamp(0),"
                  " dia date, obs text, interno int)"));
        // Row 1 is the ordinary case, row 2 has NULL in four shown fields, and row 3 combines a
        // negative weight, a leap day and a text of 3 × 4000 = 12 000 characters.
        tdb->exec(QStringLiteral("INSERT INTO exp_t VALUES"
                  " (1, 'ABC 1234', 15000.5, '2026-12-01 08:30:15', '2026-11-30', 'Grãos à granel', 7),"
                  " (2, 'XYZ9A87', NULL, NULL, NULL, NULL, 8),"
                  " (3, 'BRA2E19', -42.25, '1999-01-01 00:00', '2000-02-29', repeat('ção', 4000), 9)"));
        // Each value is computed from the row number g, so the tests can work out what a given
        // sheet row must hold. The 70 000 rows exceed the 65 536 that an .xls sheet can take,
        // which the failure tests rely on.
        tdb->exec(QStringLiteral("CREATE TABLE exp_big AS SELECT g AS id, 'P' || lpad(g::text, 6, '0') AS placa,"
                  " (g * 10.5)::numeric(14,3) AS bruto, timestamp '2026-01-01' + g * interval '1 minute' AS data_bruto,"
                  " date '2026-01-01' + (g % 300) AS dia, 'observação ' || g AS obs, g AS interno"
                  " FROM generate_series(1, 70000) g"));
        session = tdb->connectAdmin();
        database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        database->adoptHandle(session);
        fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());
        // Stands in for message boxes: the text is recorded, a Yes/No question gets replaceAnswer
        // and anything else gets Ok, so no test waits for a user.
        ui::setMessageHandler([this](const QString &text, ui::MessageType, ui::Buttons buttons) {
            messages << text;
            return buttons == ui::Buttons::YesNo ? replaceAnswer : ui::Answer::Ok;
        });
        // Stands in for running a modal dialog. The count goes up before the checks, so a dialog
        // that is turned down is counted too. A dialog of another type or with another title is
        // rejected, which looks like a cancel to the export and makes the later comparisons fail.
        ui::setModalHandler([this](QDialog &d) {
            ++dialogs;
            auto *fd = qobject_cast<QFileDialog *>(&d);
            if (!fd || chosenFile.isEmpty())
                return int(QDialog::Rejected);
            if (fd->windowTitle() != QStringLiteral("Exportar dados do grid"))
                return int(QDialog::Rejected);
            fd->selectFile(chosenFile);
            return int(QDialog::Accepted);
        });
    }

    // Qt Test calls this before each data row as well as before each plain test, so answers and
    // messages from one row can't leak into the next.
    void init()
    {
        messages.clear();
        replaceAnswer = ui::Answer::Yes;
        chosenFile.clear();
        dialogs = 0;
    }

    // Users go before what they use: view, model, query, database. The session handle is then
    // released so that this class no longer holds a connection when the test database is
    // destroyed.
    void cleanupTestCase()
    {
        grid.reset();
        model.reset();
        q.reset();
        database.reset();
        session = QSqlDatabase();
        tdb.reset();
    }

    void shownColumnsCaptionsAndTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("xlsx") << "lista.xlsx";
        QTest::newRow("xls") << "lista.xls";
    }
    void shownColumnsCaptionsAndTypes()
    {
        QFETCH(QString, name);
        openGrid(QStringLiteral("  FROM exp_t ORDER BY id"));
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The format is passed in explicitly here; the suffix test is case-sensitive, which is
        // enough for the lower-case names in the data rows.
        excel::writeFile(path, excel::tableOf(*grid), name.endsWith(QStringLiteral(".xls")) ? excel::Format::Xls : excel::Format::Xlsx);

        const auto s = readSheet(path);
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        // Three table rows plus the caption row, so data row n of the table is sheet row n and row
        // 0 holds the captions.
        QCOMPARE(s.rows, 4);
        QCOMPARE(s.cols, 6); // the hidden column is left out
        QVERIFY(s.boldHeader);
        // "Bruto" and "Observação" were given as captions to addColumn; the columns added without
        // one must fall back to their field name.
        const QStringList captions{QStringLiteral("Número Pesagem"), QStringLiteral("Placa"), QStringLiteral("Bruto"), QStringLiteral("Data Peso Bruto"), QStringLiteral("Dia"), QStringLiteral("Observação")};
        for (int c = 0; c < captions.size(); ++c) {
            QCOMPARE(s.kind(0, c), QStringLiteral("s"));
            QCOMPARE(s.value(0, c).toString(), captions.at(c));
        }
        // The kinds compared here are "s" for text, "n" for number, "d" for date and "e" for an
        // empty cell. Checking the kind as well as the value catches a number or date that was
        // written as text.
        QCOMPARE(s.kind(1, 0), QStringLiteral("n"));
        QCOMPARE(s.value(1, 0).toDouble(), 1.0);
        QCOMPARE(s.kind(1, 1), QStringLiteral("s"));
        QCOMPARE(s.value(1, 1).toString(), QStringLiteral("ABC 1234"));
        QCOMPARE(s.kind(1, 2), QStringLiteral("n"));
        QCOMPARE(s.value(1, 2).toDouble(), 15000.5);
        QCOMPARE(s.kind(1, 3), QStringLiteral("d"));
        QCOMPARE(s.value(1, 3).toString(), QStringLiteral("2026-12-01T08:30:15"));
        QCOMPARE(s.kind(1, 4), QStringLiteral("d"));
        // A plain date has no time of day, so it reads back as midnight of that day.
        QCOMPARE(s.value(1, 4).toString(), QStringLiteral("2026-11-30T00:00:00"));
        QCOMPARE(s.value(1, 5).toString(), QStringLiteral("Grãos à granel"));
        // Nulls stay empty cells, not zeros or texts.
        for (int c = 2; c < 6; ++c)
            QCOMPARE(s.kind(2, c), QStringLiteral("e"));
        QCOMPARE(s.value(3, 2).toDouble(), -42.25);
        QCOMPARE(s.value(3, 4).toString(), QStringLiteral("2000-02-29T00:00:00"));
        // 12 000 characters: longer than one record of the legacy format.
        QCOMPARE(s.value(3, 5).toString(), QString(QStringLiteral("ção")).repeated(4000));
    }

    void tenThousandRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("xlsx") << "grande.xlsx";
        QTest::newRow("xls") << "grande.xls";
    }
    void tenThousandRows()
    {
        QFETCH(QString, name);
        openGrid(QStringLiteral("  FROM exp_big WHERE id <= 10000 ORDER BY id"));
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        excel::writeFile(path, excel::tableOf(*grid), name.endsWith(QStringLiteral(".xls")) ? excel::Format::Xls : excel::Format::Xlsx);
        // The list names the rows whose cells are wanted; -1 stands for the last one, here row
        // 10000. The row count still covers the whole sheet.
        const auto s = readSheet(path, {0, 1, 5000, -1});
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        QCOMPARE(s.rows, 10001);
        QCOMPARE(s.value(1, 1).toString(), QStringLiteral("P000001"));
        QCOMPARE(s.value(5000, 0).toDouble(), 5000.0);
        QCOMPARE(s.value(5000, 5).toString(), QStringLiteral("observação 5000"));
        QCOMPARE(s.value(10000, 0).toDouble(), 10000.0);
        QCOMPARE(s.value(10000, 1).toString(), QStringLiteral("P010000"));
        QCOMPARE(s.value(10000, 2).toDouble(), 105000.0);
        // 10 000 minutes after midnight on 1 January are 6 days (8640 minutes) and 1360 minutes,
        // that is 22:40 on 7 January.
        QCOMPARE(s.value(10000, 3).toString(), QStringLiteral("2026-01-07T22:40:00"));
        QCOMPARE(s.value(10000, 5).toString(), QStringLiteral("observação 10000"));
    }

    void failedWriteKeepsTheExistingFile()
    {
        // More rows than the legacy format holds: refused, and the old file is untouched.
        openGrid(QStringLiteral("  FROM exp_big ORDER BY id"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lista.xls"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("conteúdo anterior");
        }
        QVERIFY_THROWS_EXCEPTION(excel::ExportError,
                                 excel::writeFile(path, excel::tableOf(*grid), excel::Format::Xls));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("conteúdo anterior"));
        // Hidden files are listed too, so a temporary file left beside the target would also fail
        // the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lista.xls")});

        // A folder that does not exist.
        QVERIFY_THROWS_EXCEPTION(excel::ExportError,
                                 excel::writeFile(dir.filePath(QStringLiteral("nada/lista.xlsx")), excel::tableOf(*grid), excel::Format::Xlsx));
    }

    void exportThroughTheDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        // The answer travels as an int and is cast back to ui::Answer in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("magic"); // start of the file afterwards; empty = no file
        QTest::addColumn<QStringList>("expectedMessages");
        const QString done = QStringLiteral("Exportação do grid concluída.");
        const QString replace = QStringLiteral("Arquivo já existe. Deseja substituí-lo?");
        // An .xlsx file is a ZIP archive and an .xls file a compound file, so the first four bytes
        // tell which writer really ran, whatever the file is called.
        const QByteArray zip("PK\x03\x04"), cfb("\xD0\xCF\x11\xE0");
        QTest::newRow("cancelled") << QString() << false << int(ui::Answer::Yes) << QByteArray() << QStringList{};
        QTest::newRow("new xlsx") << "a.xlsx" << false << int(ui::Answer::Yes) << zip << QStringList{done};
        // The extension must be matched without regard to case: B.XLS has to produce the legacy
        // format.
        QTest::newRow("upper-case XLS") << "B.XLS" << false << int(ui::Answer::Yes) << cfb << QStringList{done};
        QTest::newRow("replace yes") << "c.xls" << true << int(ui::Answer::Yes) << cfb << QStringList{replace, done};
        // After the answer No the old content "antigo" must still be there, and the closing
        // message must not appear.
        QTest::newRow("replace no") << "d.xlsx" << true << int(ui::Answer::No) << QByteArray("antigo") << QStringList{replace};
    }
    void exportThroughTheDialog()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(int, answer);
        QFETCH(QByteArray, magic);
        QFETCH(QStringList, expectedMessages);
        openGrid(QStringLiteral("  FROM exp_t ORDER BY id"));
        QTemporaryDir dir;
        // For the cancelled row chosenFile stays empty, as init left it, and the modal handler
        // then rejects the dialog.
        if (!name.isEmpty())
            chosenFile = dir.filePath(name);
        if (exists) {
            QFile f(chosenFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("antigo");
        }
        replaceAnswer = ui::Answer(answer);
        ExportarGridExcel(*grid);
        // Exactly one modal dialog is expected even when the file exists: the question about
        // replacing it arrives through the message handler and is not a second dialog.
        QCOMPARE(dialogs, 1);
        QCOMPARE(messages, expectedMessages);
        if (magic.isEmpty()) {
            QVERIFY(QDir(dir.path()).isEmpty());
            return;
        }
        QFile f(chosenFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith(magic));
        // The "antigo" row holds plain text that no sheet reader could open, so it is left out of
        // the read-back.
        if (magic != "antigo")
            QCOMPARE(readSheet(chosenFile).rows, 4);
    }

    void unsupportedExtensionIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no extension") << "lista";
        QTest::newRow("csv") << "lista.csv";
    }
    // The refusal reaches the caller as a db::DbError, without a message box of its own being
    // required here. The empty folder shows that no extension was added to "lista" to make the
    // export work.
    void unsupportedExtensionIsRefused()
    {
        QFETCH(QString, name);
        openGrid(QStringLiteral("  FROM exp_t ORDER BY id"));
        QTemporaryDir dir;
        chosenFile = dir.filePath(name);
        try {
            ExportarGridExcel(*grid);
            QFAIL("the export went through");
        } catch (const db::DbError &e) {
            QCOMPARE(e.message(), QStringLiteral("Extensão de arquivo não suportada!"));
        }
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void failedExportShowsWhyAndAborts()
    {
        openGrid(QStringLiteral("  FROM exp_big ORDER BY id"));
        QTemporaryDir dir;
        chosenFile = dir.filePath(QStringLiteral("grande.xls"));
        // Where writeFile raises ExportError, ExportarGridExcel tells the user first and then
        // throws db::Abort. One message in total also means that the text announcing success was
        // not shown.
        QVERIFY_THROWS_EXCEPTION(db::Abort, ExportarGridExcel(*grid));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("XLSX")), qPrintable(messages.first()));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

// Views and file dialogs are widgets, so the test needs the full application object that this
// macro creates.
QTEST_MAIN(TestExcelExport)
#include "tst_excel_export.moc"
