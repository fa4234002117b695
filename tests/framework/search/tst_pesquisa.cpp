// The four search dialogs on a real table: searching by field, operator and text (quotes, case,
// texts made of SQL), a single match closing the dialog, ordering by title clicks, the
// parameter-driven dialog and its whole-statement ordering, and the multi-select dialog with its
// active filter and check boxes.
#include "SearchFixture.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/ClausulasSql.h"
#include "framework/C_FiltroGlobal2.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/BandedTableView.h"

#include <QSqlQuery>

#include <QAction>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using searchtest::ids;

namespace {

// The quoted aliases are the names the dialogs show in the field list and put into their
// conditions, and their order gives the positions passed to Open: 1 is ID, 2 Motorista, 3 Placa, 4
// Peso. There is no ORDER BY, so a case that compares several rows in order has to account for
// that itself.
const QString sqlVeiculos = QStringLiteral(
    "SELECT id AS \"ID\", motorista AS \"Motorista\", placa AS \"Placa\", peso AS \"Peso\" FROM veiculo_pesquisa");

// Replaces the text of an edit the way an operator would: focus, select all, Delete, then one key
// at a time, so the dialog's reactions to typing take part in the test. An empty text just clears
// the edit. A text such as "joão" goes in as three key clicks plus one insert at the cursor for
// the "ã".
void digita(QLineEdit *edit, const QString &texto)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(edit, char(c.unicode()));
        else
            edit->insert(c); // the key simulation knows only ASCII
    }
}

// Clicks the middle of a column's title, found by field name so that a case does not depend on
// column positions. A failed QVERIFY returns from this helper alone; the calling script goes on,
// but the test is already marked as failed.
void clicaTitulo(widgets::BandedTableView *grid, const QString &campo)
{
    const int coluna = grid->dataSetModel()->columnOf(campo);
    QVERIFY(coluna >= 0);
    QHeaderView *h = grid->horizontalHeader();
    // sectionViewportPosition allows for horizontal scrolling, so the point fits the header's
    // viewport, which is also the widget that receives the click.
    const QPoint p(h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
}

// Clicks the centre of a cell, given as a row of the current result and a grid column, both from
// 0. The row is a position and not an id: with ids 1, 2, 4 listed, row 2 is id 4.
void clicaCelula(widgets::BandedTableView *grid, int row, int column)
{
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    // A hidden column or an index outside the model has no valid rectangle, so the case fails here
    // instead of clicking some other place.
    QVERIFY(r.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

// Chooses an entry by its visible text, which findText compares exactly and with case. The text
// has to be in the language being shown, and a missing entry fails with its name in the message.
void escolhe(QComboBox *box, const QString &texto)
{
    const int i = box->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    box->setCurrentIndex(i);
}

// Maps the name used in the data tables to the dialog's radio button. Every name other than the
// first two, a misspelt one included, gives RadioMaiuscula.
QRadioButton *radio(TF_PesquisaGlobalCampos &f, const QString &nome)
{
    return nome == QStringLiteral("Minúsculas") ? f.RadioMinuscula
         : nome == QStringLiteral("Idêntico")   ? f.RadioIdentico
                                                : f.RadioMaiuscula;
}

// Counts the lines that contain the text, not its occurrences: two on one line count as 1. That
// suits the statements of TF_PesquisaGlobal5 and TF_PesquisaGlobal2, where a marker or a clause
// takes a line of its own.
int count(const QStringList &linhas, const QString &texto)
{
    int n = 0;
    for (const QString &l : linhas)
        n += l.contains(texto) ? 1 : 0;
    return n;
}

} // namespace

// Each case builds its dialog, stores a script in fx->onModal and calls Open, which blocks while
// the fixture runs the script against the visible dialog. The script types, clicks and checks;
// what Open returned is checked afterwards. A QVERIFY or QCOMPARE that fails inside a script
// leaves just the script, not the test function. The cases share one fixture and so one table,
// which is why those that type SQL check at the end that the table is intact.
class TestPesquisa : public QObject {
    Q_OBJECT
    std::unique_ptr<searchtest::Fixture> fx;

private slots:
    // The fixture is made once for the whole run, so changes to its session or table carry over
    // from case to case. The recorded log is what init empties, before every case and every data
    // row.
    void initTestCase() { fx = std::make_unique<searchtest::Fixture>(); }
    void cleanupTestCase() { fx.reset(); }
    void init() { fx->clearLog(); }
    void cleanup()
    {
        // The script holds references to locals of the case that has just ended, the dialog among
        // them, so it must not stay behind for the next one.
        fx->onModal = {};
        // An error recorded during a case fails it even when its own checks passed. A case that
        // expects errors must therefore clear the list before it ends.
        QVERIFY2(fx->errors.isEmpty(), qPrintable(fx->errors.join(u'\n')));
    }

    // --- TF_PesquisaGlobal5 ---------------------------------------------------------------

    void global5_umaLinhaFechaComEla_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("esperado");
        QTest::newRow("aspa, maiúsculas") << "Motorista" << "Contendo" << "Maiúsculas" << "o'brien" << 2;
        // The spaces around the name are typed as well, and the equality must still find row 2.
        QTest::newRow("aspa, idêntico") << "Motorista" << "=" << "Idêntico" << " MARIA O'BRIEN " << 2;
        QTest::newRow("acento em maiúsculas") << "Motorista" << "Iniciado" << "Maiúsculas" << "joão" << 1;
        QTest::newRow("minúsculas") << "Motorista" << "Finalizado" << "Minúsculas" << "SOUZA" << 3;
        QTest::newRow("número contendo") << "Peso" << "Contendo" << "Maiúsculas" << "42000" << 2;
        // Shows that weights are compared as numbers: as text, a weight like 42000 would sort
        // before "5" and more rows would come back than row 5.
        QTest::newRow("número menor") << "Peso" << "<" << "Idêntico" << "5" << 5;
        QTest::newRow("número idêntico contendo") << "Peso" << "Contendo" << "Idêntico" << "7000" << 3;
        // The percent sign is itself a LIKE wildcard; with it typed as part of the text, row 4
        // must still be the one row found.
        QTest::newRow("percentual no texto") << "Motorista" << "Contendo" << "Maiúsculas" << "50%" << 4;
        QTest::newRow("diferente") << "Placa" << "<>" << "Idêntico" << "ABC1234" << -1;
        QTest::newRow("maior igual") << "Placa" << ">=" << "Idêntico" << "RTY0001" << -1;
    }

    // Runs one search per data row, started with Enter in the text field. With one row found the
    // dialog accepts it and Open returns its ID, since the result position is 1; with several it
    // stays open.
    void global5_umaLinhaFechaComEla()
    {
        QFETCH(QString, campo);
        QFETCH(QString, operador);
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        QFETCH(int, esperado);
        TF_PesquisaGlobal5 f;
        QList<int> achados;
        fx->onModal = [&](QDialog &) {
            escolhe(f.ComboBox1, campo);
            escolhe(f.ComboBox2, operador);
            radio(f, caixa)->setChecked(true);
            digita(f.Word_Search, texto);
            QTest::keyClick(f.Word_Search, Qt::Key_Return); // searches
            // Read inside the script because the query is closed once Open has returned, as the
            // check at the end of this case confirms.
            achados = ids(f.Query);
        };
        // The numbers are the result field, the default field and the default operator, counted
        // from 1. The script overrides the last two through the combo boxes.
        const QVariant valor = f.Open(sqlVeiculos, 1, 2, 3, pgWordSearch);
        if (esperado > 0) {
            // One row: the dialog closed by itself with it.
            QCOMPARE(achados, QList<int>{esperado});
            QCOMPARE(valor.toInt(), esperado);
        } else {
            QVERIFY(achados.size() > 1);
            QVERIFY(valor.isNull()); // still open when the script ended: cancelled
        }
        QVERIFY(!f.Query.active());
        QVERIFY(fx->messages.isEmpty());
    }

    // Several rows: the grid takes the focus so Enter chooses; none: said, and the text stays.
    void global5_variasLinhasVaoParaAGrade()
    {
        TF_PesquisaGlobal5 f;
        fx->onModal = [&](QDialog &) {
            QVERIFY(f.isVisible());
            QVERIFY(!f.B_Localiza->isEnabled());
            digita(f.Word_Search, QStringLiteral("silva"));
            QVERIFY(f.B_Localiza->isEnabled());
            // Leaves the first record on purpose, so that recNo 1 after the search proves that the
            // search itself moved back to it.
            f.Query.last();
            QTest::keyClick(f.Word_Search, Qt::Key_Return);
            // Two rows: back to the first, and the grid has the focus.
            QCOMPARE(ids(f.Query), (QList<int>{1, 4}));
            QCOMPARE(f.Query.recNo(), 1);
            QVERIFY(f.isVisible());
            QCOMPARE(QApplication::focusWidget(), f.DBGrid1);
            QVERIFY(fx->messages.isEmpty());

            digita(f.Word_Search, QStringLiteral("zzz"));
            QTest::keyClick(f.Word_Search, Qt::Key_Return);
            // None: the operator hears it, and can type again at once.
            QVERIFY(f.Query.isEmpty());
            QCOMPARE(fx->messages.size(), 1);
            QCOMPARE(fx->messages.at(0).text, QStringLiteral("Nenhum registro encontrado."));
            QCOMPARE(QApplication::focusWidget(), f.Word_Search);
            QVERIFY(f.isVisible());
            fx->messages.clear();

            digita(f.Word_Search, QStringLiteral("SILVA"));
            f.Pesquisar1->trigger(); // F3
            QCOMPARE(ids(f.Query), (QList<int>{1, 4}));
            f.DBGrid1->setFocus();
            // The result is {1, 4}, so one step down reaches id 4. Open was asked for field 3, the
            // plate, and therefore returns QWE5678.
            QTest::keyClick(f.DBGrid1, Qt::Key_Down);
            QTest::keyClick(f.DBGrid1, Qt::Key_Return); // Enter in the grid accepts
        };
        QCOMPARE(f.Open(sqlVeiculos, 3, 2, 3, pgWordSearch).toString(), QStringLiteral("QWE5678"));
    }

    // Each row gives a text that would change the command if it were pasted in unquoted, and the
    // exact condition expected instead. Every quote in the text is doubled and the whole stands
    // between quotes: x' OR '1'='1 becomes '%X'' OR ''1''=''1%' with "Contendo" and "Maiúsculas",
    // which also turns the text into capitals.
    void global5_textoSqlNaoMudaComando_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("condicao");
        QTest::newRow("aspas e OR") << "Contendo" << "Maiúsculas" << "x' OR '1'='1"
                                    << "WHERE Upper(\"Motorista\") LIKE '%X'' OR ''1''=''1%'";
        QTest::newRow("igual, aspas e OR") << "=" << "Idêntico" << "x' OR '1'='1"
                                           << "WHERE \"Motorista\" = 'x'' OR ''1''=''1'";
        QTest::newRow("comando") << "Iniciado" << "Idêntico" << "'; DROP TABLE veiculo_pesquisa; --"
                                 << "WHERE \"Motorista\" LIKE '''; DROP TABLE veiculo_pesquisa; --%'";
        // The backslash stays single while the quote after it is doubled. This is a correct
        // literal only while the server reads backslashes as plain characters, which is what
        // standard_conforming_strings decides.
        QTest::newRow("barra invertida") << "=" << "Minúsculas" << "\\' or 1=1 --"
                                         << "WHERE Lower(\"Motorista\") = '\\'' or 1=1 --'";
        QTest::newRow("comentário") << "Finalizado" << "Idêntico" << "*/ OR 1=1 /*"
                                    << "WHERE \"Motorista\" LIKE '%*/ OR 1=1 /*'";
    }

    // Checks the built statement line by line and not just its result, since a wrongly quoted text
    // could also happen to find nothing. The field combo is left alone: default field 2 is
    // Motorista, the name in every expected condition.
    void global5_textoSqlNaoMudaComando()
    {
        QFETCH(QString, operador);
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        QFETCH(QString, condicao);
        TF_PesquisaGlobal5 f;
        fx->onModal = [&](QDialog &) {
            escolhe(f.ComboBox2, operador);
            radio(f, caixa)->setChecked(true);
            digita(f.Word_Search, texto);
            f.B_Localiza->click();
            QVERIFY(f.Query.active());
            // No driver has such a name. An OR that had escaped from the literal would return rows
            // here.
            QVERIFY(f.Query.isEmpty());
            const QStringList sql = f.Query.sql();
            // The condition goes right after its marker line, and the ordering marker stays last
            // because no order was chosen. The markers remain in the statement so that a later
            // search or title click can find its place again.
            QCOMPARE(sql.size(), 6);
            QCOMPARE(sql.at(3), clausula::marcadorWhere);
            QCOMPARE(sql.at(4), condicao);
            QCOMPARE(sql.at(5), clausula::marcadorOrderBy);
            f.B_Cancela->click();
        };
        QVERIFY(f.Open(sqlVeiculos, 1, 2, 3, pgWordSearch).isNull());
        QVERIFY(fx->tabelaIntacta());
    }

    // Clicking a title puts one ORDER BY after its marker, and a second click on the same title
    // neither adds another nor reverses the order. Search and ordering are independent: changing
    // one keeps the other.
    void global5_ordemDuasVezes()
    {
        TF_PesquisaGlobal5 f;
        fx->onModal = [&](QDialog &) {
            clicaTitulo(f.DBGrid1, QStringLiteral("Placa"));
            clicaTitulo(f.DBGrid1, QStringLiteral("Placa"));
            QStringList sql = f.Query.sql();
            QCOMPARE(count(sql, clausula::marcadorWhere), 1);
            QCOMPARE(count(sql, clausula::marcadorOrderBy), 1);
            // The pattern ends in a quotation mark so that it counts real clauses and not the
            // marker line, which is counted separately above.
            QCOMPARE(count(sql, QStringLiteral("ORDER BY \"")), 1);
            QCOMPARE(sql.last(), QStringLiteral("ORDER BY \"Placa\""));
            QCOMPARE(ids(f.Query), (QList<int>{1, 3, 4, 5, 2})); // always ascending

            // A search keeps the ordering; another title replaces it.
            digita(f.Word_Search, QStringLiteral("a"));
            f.B_Localiza->click();
            // Plate order again, now without row 5, whose driver does not match the "a".
            QCOMPARE(ids(f.Query), (QList<int>{1, 3, 4, 2}));
            clicaTitulo(f.DBGrid1, QStringLiteral("Peso"));
            sql = f.Query.sql();
            QCOMPARE(count(sql, QStringLiteral("ORDER BY \"")), 1);
            QCOMPARE(count(sql, QStringLiteral("WHERE Upper(")), 1);
            // The order is now by weight, and row 5 is still missing because the search condition
            // survived the change of order.
            QCOMPARE(ids(f.Query), (QList<int>{3, 1, 2, 4}));
            f.B_Cancela->click();
        };
        f.Open(sqlVeiculos, 1, 2, 3, pgWordSearch);
    }

    // One dialog object is opened twice, first with the search panel and then without it. The
    // statement names a column ROWID, which must stay out of sight, and brings its own WHERE,
    // which must go on limiting the rows to ids 1 to 4.
    void global5_rowidOrdemEPadroes()
    {
        TF_PesquisaGlobal5 f;
        const QString sql = QStringLiteral("SELECT id AS \"ROWID\", placa AS \"Placa\", motorista AS \"Motorista\""
                                           " FROM veiculo_pesquisa WHERE id < 5");
        fx->onModal = [&](QDialog &) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Pesquisa "));
            // DefaultField 2 chose "Placa" before ROWID left the list.
            QCOMPARE(f.ComboBox1->count(), 2);
            QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Placa"));
            QCOMPARE(f.ComboBox2->currentText(), QStringLiteral("Contendo"));
            const int rowid = f.DataSource1->columnOf(QStringLiteral("ROWID"));
            QVERIFY(f.DBGrid1->isColumnHidden(rowid));
            // All four rows are listed although the search field holds "anterior": in this dialog
            // a text left from before does not filter on opening. The order comes from the last
            // argument of Open, whose surrounding spaces are not part of the field name.
            QCOMPARE(ids(f.Query, QStringLiteral("ROWID")), (QList<int>{1, 3, 4, 2}));
            QCOMPARE(f.Query.sql().last(), QStringLiteral("ORDER BY \"Placa\""));
            // The previous text is still there, selected.
            QCOMPARE(f.Word_Search->selectedText(), QStringLiteral("anterior"));
            QCOMPARE(QApplication::focusWidget(), f.Word_Search);
            clicaTitulo(f.DBGrid1, QStringLiteral("Motorista"));
            QVERIFY(f.DBGrid1->isColumnHidden(rowid)); // still, after reopening
            f.DBGrid1->setFocus();
            QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
        };
        f.Word_Search->setText(QStringLiteral("anterior"));
        QVERIFY(f.Open(sql, 1, 2, 3, pgWordSearch, QStringLiteral(" Placa ")).isNull());

        // Without the search panel: the grid has the focus, F3 does nothing.
        fx->onModal = [&](QDialog &) {
            QVERIFY(!f.Panel1->isVisible());
            QVERIFY(!f.B_Localiza->isVisible());
            QVERIFY(!f.Pesquisar1->isEnabled());
            QCOMPARE(QApplication::focusWidget(), f.DBGrid1);
            const QStringList antes = f.Query.sql();
            QTest::keyClick(f.DBGrid1, Qt::Key_F3);
            QCOMPARE(f.Query.sql(), antes);
            // Makes id 3 the current record. OK then returns field 3 of this statement, the
            // driver, while the hidden ROWID still serves to find the record.
            f.Query.locate(QStringLiteral("ROWID"), 3);
            f.B_OK->click();
        };
        QCOMPARE(f.Open(sql, 3, 2, 3, pgSingle).toString(), QStringLiteral("PEDRO SOUZA"));
    }

    // --- TF_PesquisaGlobal2 ---------------------------------------------------------------

    void global2_pesquisaEOrdem()
    {
        TF_PesquisaGlobal2 f;
        fx->onModal = [&](QDialog &) {
            QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Motorista"));
            QCOMPARE(f.ComboBox2->currentText(), QStringLiteral("Finalizado")); // position 3 here
            QVERIFY(f.B_Pesquisa->isEnabled()); // always, even without text
            QCOMPARE(QApplication::focusWidget(), f.Word_Search);
            digita(f.Word_Search, QStringLiteral("o'brien"));
            QTest::keyClick(f.Word_Search, Qt::Key_Return);
            // One row found does not close this dialog.
            QVERIFY(f.isVisible());
            QCOMPARE(ids(f.Query), QList<int>{2});
            QCOMPARE(QApplication::focusWidget(), f.DBGrid1);

            escolhe(f.ComboBox2, QStringLiteral("Contendo"));
            digita(f.Word_Search, QStringLiteral("x' OR '1'='1"));
            f.B_Pesquisa->click();
            QVERIFY(f.Query.isEmpty());

            digita(f.Word_Search, QString());
            f.B_Pesquisa->click();
            // An empty text still filters: row 5, which the plain statement returns, is missing.
            // In SQL even LIKE '%%' does not match a NULL.
            QCOMPARE(ids(f.Query), (QList<int>{1, 2, 3, 4}));
            clicaTitulo(f.DBGrid1, QStringLiteral("Placa"));
            clicaTitulo(f.DBGrid1, QStringLiteral("Placa"));
            const QStringList sql = f.Query.sql();
            QCOMPARE(count(sql, clausula::marcadorOrderBy), 1);
            QCOMPARE(count(sql, QStringLiteral("ORDER BY \"")), 1);
            QCOMPARE(ids(f.Query), (QList<int>{1, 3, 4, 2}));
            // A double click accepts the row.
            const QRect r = f.DBGrid1->visualRect(f.DBGrid1->model()->index(2, 0));
            QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(f.DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        };
        QCOMPARE(f.Open(sqlVeiculos, 3, 2, 3, pgWordSearch).toString(), QStringLiteral("QWE5678"));
        QVERIFY(fx->tabelaIntacta());
    }

    // --- TF_PesquisaGlobal ----------------------------------------------------------------

    void global_modos_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<int>>("esperado");
        QTest::newRow("conteúdo") << 1 << " silva " << QList<int>{1, 4};
        QTest::newRow("iniciado por") << 2 << "ana" << QList<int>{4};
        QTest::newRow("finalizado por") << 3 << "souza" << QList<int>{3};
        QTest::newRow("vazio") << 1 << "" << QList<int>{1, 2, 3, 4};
        QTest::newRow("aspa") << 1 << "o'brien" << QList<int>{2};
        QTest::newRow("aspas e OR") << 1 << "x' OR '1'='1" << QList<int>{};
        QTest::newRow("comando") << 2 << "'; DROP TABLE veiculo_pesquisa; --" << QList<int>{};
        QTest::newRow("barra invertida") << 3 << "\\' OR 1=1 --" << QList<int>{};
        QTest::newRow("barra invertida e comando") << 1 << "\\'; DELETE FROM veiculo_pesquisa; --" << QList<int>{};
    }

    // Backslashes read as escapes: the search is refused, whatever the text, and nothing runs.
    void global_semStandardConformingStrings()
    {
        TF_PesquisaGlobal f;
        f.Query.setSql(QStringLiteral("SELECT id AS \"ID\", placa AS \"Placa\", motorista AS \"Motorista\""
                                      " FROM veiculo_pesquisa WHERE Upper(motorista) LIKE :WordSearch ORDER BY id"));
        f.ResultField = 2;
        f.WordSearch = true;
        QSqlQuery(fx->session).exec(QStringLiteral("SET standard_conforming_strings = off"));
        // Switches the setting back on even when a check below leaves the function early. The
        // session is shared, so otherwise every later search would run with the setting off.
        const auto religa = qScopeGuard([this] { QSqlQuery(fx->session).exec(QStringLiteral("SET standard_conforming_strings = on")); });
        fx->onModal = [&](QDialog &) {
            digita(f.Word_Search, QStringLiteral("\\'; DELETE FROM veiculo_pesquisa; --"));
            QTest::keyClick(f.Word_Search, Qt::Key_Return);
        };
        // Open is expected to fail here; ui::guarded takes the exception and the fixture records
        // it in fx->errors, where the next lines read it.
        ui::guarded([&] { f.Open(); });
        QVERIFY(!fx->errors.isEmpty());
        for (const QString &e : std::as_const(fx->errors))
            QVERIFY2(e.contains(QLatin1String("standard_conforming_strings")), qPrintable(e));
        fx->errors.clear(); // expected here, unlike in every other case
        QVERIFY(fx->tabelaIntacta());
    }

    // Here the caller writes the whole statement and the dialog supplies :WordSearch. The
    // statement compares Upper(motorista), yet "ana" in small letters must find row 4, so the
    // dialog has to put the text in capitals as well as add the wildcards of the chosen mode.
    void global_modos()
    {
        QFETCH(int, modo);
        QFETCH(QString, texto);
        QFETCH(QList<int>, esperado);
        TF_PesquisaGlobal f;
        f.Query.setSql(QStringLiteral("SELECT id AS \"ID\", placa AS \"Placa\", motorista AS \"Motorista\""
                                      " FROM veiculo_pesquisa WHERE Upper(motorista) LIKE :WordSearch ORDER BY id"));
        f.ResultField = 2;
        f.WordSearch = true;
        f.Word_Search->setText(QStringLiteral("anterior"));
        QList<int> achados;
        fx->onModal = [&](QDialog &) {
            QVERIFY(f.Panel1->isVisible());
            QVERIFY(f.Pesquisar1->isEnabled());
            QVERIFY(f.Word_Search->text().isEmpty()); // emptied on showing
            QCOMPARE(ids(f.Query), (QList<int>{1, 2, 3, 4}));
            (modo == 1 ? f.RadioButton1 : modo == 2 ? f.RadioButton2 : f.RadioButton3)->setChecked(true);
            digita(f.Word_Search, texto);
            QTest::keyClick(f.Word_Search, Qt::Key_Return);
            achados = ids(f.Query);
            // With rows, Enter in the grid accepts the first one. Without rows there is nothing to
            // accept, so the script ends with the dialog still open and Open returns null.
            if (!achados.isEmpty()) {
                f.DBGrid1->setFocus();
                QTest::keyClick(f.DBGrid1, Qt::Key_Return);
            }
        };
        const QVariant valor = f.Open();
        QCOMPARE(achados, esperado);
        QVERIFY(!f.Query.active());
        QVERIFY(fx->tabelaIntacta());
        if (esperado.isEmpty()) {
            QVERIFY(valor.isNull());
            QVERIFY(f.Results.isEmpty());
        } else {
            // GetResults counts fields from 1 and still answers after the query has closed,
            // because Results keeps the values of the accepted row, one for each of the three
            // columns.
            QCOMPARE(f.GetResults(1).toInt(), esperado.first());
            QCOMPARE(valor, f.GetResults(2));
            QCOMPARE(f.Results.size(), 3);
        }
    }

    // Accepting a row fills the results; cancelling a later Open returns null but leaves the
    // earlier results in place. So a caller must look at the value Open returned to know whether
    // something was chosen this time.
    void global_cancelarGuardaResultados()
    {
        TF_PesquisaGlobal f;
        f.Query.setSql(QStringLiteral("SELECT id AS \"ID\", placa AS \"Placa\" FROM veiculo_pesquisa ORDER BY id"));
        f.ResultField = 1;
        f.WordSearch = false;
        fx->onModal = [&](QDialog &) {
            QVERIFY(!f.Panel1->isVisible());
            QVERIFY(!f.Pesquisar1->isEnabled());
            f.Query.setRecNo(3);
            f.B_OK->click();
        };
        QCOMPARE(f.Open().toInt(), 3);
        QCOMPARE(f.GetResults(2).toString(), QStringLiteral("BRA2E19"));
        fx->onModal = [&](QDialog &) {
            f.Query.setRecNo(5);
            f.B_Cancela->click();
        };
        QVERIFY(f.Open().isNull());
        QCOMPARE(f.GetResults(2).toString(), QStringLiteral("BRA2E19"));
        // The statement has two columns; a position beyond them gives null and no error.
        QVERIFY(f.GetResults(3).isNull());
    }

    // This dialog orders by rewriting the whole statement: four lines become one, the old ORDER BY
    // id goes, and the new clause ends in a comment that records the direction. Clicking the same
    // title goes from ASC to DESC and back, and another title starts at ASC again.
    void global_ordenaPorColuna()
    {
        TF_PesquisaGlobal f;
        f.Query.setSql(QStringList{QStringLiteral("SELECT id AS \"ID\", placa AS \"Placa\", motorista AS \"Motorista\""),
                                   QStringLiteral("  FROM veiculo_pesquisa"),
                                   QStringLiteral(" WHERE Upper(motorista) LIKE :WordSearch"),
                                   QStringLiteral(" ORDER BY id")});
        f.WordSearch = true;
        fx->onModal = [&](QDialog &) {
            digita(f.Word_Search, QStringLiteral("s"));
            f.B_Pesquisa->click();
            // The "s" matches rows 1, 3 and 4. Ids and plates happen to put them in the same
            // order, so it is the descending click below that proves the sorting.
            QCOMPARE(ids(f.Query), (QList<int>{1, 3, 4}));

            clicaTitulo(f.DBGrid1, QStringLiteral("Placa"));
            QCOMPARE(f.Query.sql().size(), 1);
            QVERIFY(f.Query.sqlText().endsWith(QStringLiteral(" order by \"Placa\" ASC /* ORDER ASC */")));
            QCOMPARE(ids(f.Query), (QList<int>{1, 3, 4})); // the parameter kept its value
            clicaTitulo(f.DBGrid1, QStringLiteral("Placa"));
            QVERIFY(f.Query.sqlText().endsWith(QStringLiteral(" order by \"Placa\" DESC /* ORDER DESC */")));
            QCOMPARE(ids(f.Query), (QList<int>{4, 3, 1}));
            // count distinguishes case, so these two lines look for the lower-case keywords of the
            // rewritten text. One of each shows that repeated clicks replace the clause instead of
            // adding to it.
            QCOMPARE(f.Query.sqlText().count(QStringLiteral("order by")), 1);
            QCOMPARE(f.Query.sqlText().count(QStringLiteral(" where ")), 1);
            clicaTitulo(f.DBGrid1, QStringLiteral("Placa"));
            QCOMPARE(ids(f.Query), (QList<int>{1, 3, 4}));
            clicaTitulo(f.DBGrid1, QStringLiteral("Motorista"));
            QCOMPARE(ids(f.Query), (QList<int>{4, 1, 3}));
            f.B_Cancela->click();
        };
        f.Open();
        QVERIFY(fx->messages.isEmpty());
    }

    void global_ordenaPorColunaFalha()
    {
        // An ORDER BY inside a subquery: the rewritten statement is broken, the old one returns.
        TF_PesquisaGlobal f;
        const QString sql = QStringLiteral("SELECT * FROM (SELECT id AS \"ID\", placa AS \"Placa\""
                                           " FROM veiculo_pesquisa ORDER BY placa) T");
        f.Query.setSql(sql);
        fx->onModal = [&](QDialog &) {
            clicaTitulo(f.DBGrid1, QStringLiteral("ID"));
            QCOMPARE(fx->messages.size(), 1);
            QCOMPARE(fx->messages.at(0).text, QStringLiteral("Erro no filtro!"));
            QCOMPARE(fx->messages.at(0).type, ui::MessageType::Error);
            QCOMPARE(f.Query.sqlText(), sql);
            QVERIFY(f.Query.active());
            // Still the plate order of the inner query, so the old statement was not only put back
            // but also opened again; an order by ID would give 1 to 5.
            QCOMPARE(ids(f.Query), (QList<int>{1, 3, 4, 5, 2}));
            f.B_Cancela->click();
        };
        f.Open();
    }

    // --- TF_PesquisaGlobal5Report ---------------------------------------------------------

    void report_multiplaSelecao()
    {
        TF_PesquisaGlobal5Report f;
        f.parametrosPesquisa.Sql = QStringLiteral("SELECT 0 AS \"SEL\", id AS \"ID\", placa AS \"Placa\","
                                                  " motorista AS \"Motorista\", ativo AS \"ATIVO\""
                                                  " FROM veiculo_pesquisa ORDER BY id");
        f.parametrosPesquisa.utilizaMultiplasSelecao = true;
        f.parametrosPesquisa.ResultField = 1;
        fx->onModal = [&](QDialog &) {
            QVERIFY(f.pnlMultiplasSelecao->isVisible());
            QVERIFY(f.pnlAtivo->isVisible()); // "ATIVO" found in the statement
            QVERIFY(f.chkAtivos->isChecked());
            QVERIFY(!f.chkInativos->isChecked());
            QCOMPARE(ids(f.Query), (QList<int>{1, 2, 4})); // the first search: active only
            // SEL and the flag are not search fields; DefaultField 2 is "Placa".
            QCOMPARE(f.ComboBox1->count(), 3);
            QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Placa"));
            QVERIFY(!f.cxGrid1->isColumnHidden(TF_PesquisaGlobal5Report::grdColunSelecionado));
            QVERIFY(f.cxGrid1->isColumnHidden(TF_PesquisaGlobal5Report::grdAtivo));
            QVERIFY(!f.cxGrid1->isColumnHidden(3));
            QVERIFY(f.cxGrid1->isColumnHidden(4)); // the flag's own column: hidden
            // Grid column 0 is the check box and the statement's SEL adds no second column, so ID
            // is column 1. ResultField and DefaultField count the same way: 1 is ID and 2 is
            // Placa, with SEL left out.
            QCOMPARE(f.DataSource1->fieldName(1), QStringLiteral("ID"));

            clicaCelula(f.cxGrid1, 2, 0);
            QVERIFY(f.Selecionado(2));
            f.b_InverterSelecao->click();
            QVERIFY(f.Selecionado(0) && f.Selecionado(1) && !f.Selecionado(2));
            f.b_DesmarcarTodos->click();
            QVERIFY(!f.Selecionado(0) && !f.Selecionado(1) && !f.Selecionado(2));
            f.b_SelecionarTodos->click();
            // All three rows were checked, so this click takes the mark off row 1 and leaves rows
            // 0 and 2.
            clicaCelula(f.cxGrid1, 1, 0);
            QVERIFY(f.Selecionado(0) && !f.Selecionado(1) && f.Selecionado(2));

            // Both situations: the inactive rows show in red.
            f.chkInativos->click();
            QCOMPARE(ids(f.Query), (QList<int>{1, 2, 3, 4, 5}));
            // With both situations listed, row 2 is id 3, which is inactive, and row 1 is id 2,
            // which is active.
            QCOMPARE(f.DataSource1->data(f.DataSource1->index(2, 2), Qt::ForegroundRole).value<QBrush>().color(),
                     QColor(Qt::red));
            QCOMPARE(f.DataSource1->data(f.DataSource1->index(1, 2), Qt::ForegroundRole).value<QBrush>().color(),
                     QColor(Qt::black));
            f.chkAtivos->click();
            QCOMPARE(ids(f.Query), (QList<int>{3, 5}));
            // Neither: refused, the rows stay.
            f.chkInativos->click();
            QCOMPARE(fx->messages.size(), 1);
            QCOMPARE(fx->messages.at(0).text, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
            QCOMPARE(fx->messages.at(0).type, ui::MessageType::Information);
            QCOMPARE(ids(f.Query), (QList<int>{3, 5}));

            f.chkAtivos->click();
            // Just the active rows come back, which shows that the refused click left "Inativos"
            // unchecked; had it been set again, all five would be listed.
            QCOMPARE(ids(f.Query), (QList<int>{1, 2, 4}));
            // These clicks check ids 1 and 4 afresh. Both had been checked before the filter
            // changed, so marks do not survive a new search; otherwise the clicks would remove
            // them and the final list would lack these ids.
            clicaCelula(f.cxGrid1, 0, 0);
            clicaCelula(f.cxGrid1, 2, 0);
            // A double click checks its row and accepts.
            const QRect r = f.cxGrid1->visualRect(f.DataSource1->index(1, 2));
            QTest::mouseClick(f.cxGrid1->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(f.cxGrid1->viewport(), Qt::LeftButton, {}, r.center());
        };
        const std::optional<QStringList> escolhidos = f.Open();
        QVERIFY(escolhidos);
        // The values of ResultField come back as texts in the order of the grid, not in the order
        // of checking: id 2 was checked last, by the double click.
        QCOMPARE(*escolhidos, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
        // Every use starts from the defaults.
        QVERIFY(f.parametrosPesquisa.Sql.isEmpty());
        QVERIFY(!f.parametrosPesquisa.utilizaMultiplasSelecao);
        QCOMPARE(f.parametrosPesquisa.ResultField.toInt(), 1);
        QCOMPARE(f.parametrosPesquisa.DefaultField.toInt(), 2);
        QCOMPARE(f.parametrosPesquisa.DefaultOperator.toInt(), 3);
        QVERIFY(!f.Query.active());
    }

    // In this dialog a text already in the field takes part in the first search. "abc" is looked
    // for in the default field Placa and finds one row, so Open returns before any script runs.
    // The list holds that row's plate although multiple selection is on and nothing was checked.
    void report_umaLinhaVoltaSemMarcar()
    {
        TF_PesquisaGlobal5Report f;
        f.parametrosPesquisa.Sql = QStringLiteral("SELECT 0 AS \"SEL\", id AS \"ID\", placa AS \"Placa\","
                                                  " ativo AS \"ATIVO\" FROM veiculo_pesquisa");
        f.parametrosPesquisa.utilizaMultiplasSelecao = true;
        f.parametrosPesquisa.ResultField = 2;
        f.Word_Search->setText(QStringLiteral("abc"));
        // The first search finds one row and closes the dialog with it, unchecked.
        fx->onModal = [&](QDialog &) { QFAIL("the dialog should have closed by itself"); };
        const std::optional<QStringList> escolhidos = f.Open();
        QVERIFY(escolhidos);
        QCOMPARE(*escolhidos, QStringList{QStringLiteral("ABC1234")});
    }

    // The same dialog with a plain statement, without SEL and ATIVO: the panels for selection and
    // situation disappear and the current row is what OK returns, as a list of one.
    void report_semMultiplaSelecao()
    {
        TF_PesquisaGlobal5Report f;
        f.parametrosPesquisa.Sql = QStringLiteral("SELECT id AS \"ID\", placa AS \"Placa\", motorista AS \"Motorista\","
                                                  " peso AS \"Peso\" FROM veiculo_pesquisa ORDER BY id");
        f.parametrosPesquisa.ResultField = 2;
        f.parametrosPesquisa.DefaultField = 3;
        f.parametrosPesquisa.DefaultOperator = 1;
        fx->onModal = [&](QDialog &) {
            QVERIFY(!f.pnlMultiplasSelecao->isVisible());
            QVERIFY(!f.pnlAtivo->isVisible());
            QVERIFY(f.cxGrid1->isColumnHidden(TF_PesquisaGlobal5Report::grdColunSelecionado));
            // The check column exists even when it is hidden, so the four fields of the statement
            // are grid columns 1 to 4 here too, and positions mean the same with and without SEL.
            QCOMPARE(f.DataSource1->fieldName(1), QStringLiteral("ID"));
            QVERIFY(!f.cxGrid1->isColumnHidden(4));
            QVERIFY(f.cxGrid1->isColumnHidden(5));
            QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Motorista"));
            QCOMPARE(f.ComboBox2->currentText(), QStringLiteral("Iniciado"));
            // The first search runs with an empty text on the driver field and already leaves out
            // row 5.
            QCOMPARE(ids(f.Query), (QList<int>{1, 2, 3, 4}));
            digita(f.Word_Search, QStringLiteral("x' OR '1'='1"));
            QTest::keyClick(f.Word_Search, Qt::Key_Return);
            QVERIFY(f.Query.isEmpty());
            escolhe(f.ComboBox2, QStringLiteral("Contendo"));
            digita(f.Word_Search, QStringLiteral("a"));
            QTest::keyClick(f.Word_Search, Qt::Key_Return);
            QCOMPARE(ids(f.Query), (QList<int>{1, 2, 3, 4}));
            // Record 3 of {1, 2, 3, 4} is id 3; ResultField 2 makes its plate the one value
            // returned.
            f.Query.setRecNo(3);
            f.B_OK->click();
        };
        const std::optional<QStringList> escolhidos = f.Open();
        QVERIFY(escolhidos);
        QCOMPARE(*escolhidos, QStringList{QStringLiteral("BRA2E19")});
        QVERIFY(fx->tabelaIntacta());
    }

    // Open has two ways to give no list, a cancel and a statement that cannot run, and both must
    // reset the parameters. A caller therefore has to fill them in before every Open.
    void report_cancelarEErro()
    {
        TF_PesquisaGlobal5Report f;
        f.parametrosPesquisa.Sql = QStringLiteral("SELECT id AS \"ID\", placa AS \"Placa\" FROM veiculo_pesquisa");
        f.parametrosPesquisa.ResultField = 2;
        fx->onModal = [&](QDialog &) { f.B_Cancela->click(); };
        QVERIFY(!f.Open());
        QCOMPARE(f.parametrosPesquisa.ResultField.toInt(), 1);

        // A broken statement: no list, no message, no error dialog, parameters reset.
        const int runs = fx->modalRuns;
        // The table does not exist, so the statement fails before the dialog is shown. The
        // unchanged modalRuns proves that, and the empty lists show that the failure stays inside
        // Open.
        f.parametrosPesquisa.Sql = QStringLiteral("SELECT nada FROM tabela_que_nao_existe");
        f.parametrosPesquisa.utilizaMultiplasSelecao = true;
        QVERIFY(!f.Open());
        QCOMPARE(fx->modalRuns, runs);
        QVERIFY(fx->messages.isEmpty());
        QVERIFY(fx->errors.isEmpty());
        QVERIFY(!f.parametrosPesquisa.utilizaMultiplasSelecao);
        QVERIFY(f.parametrosPesquisa.Sql.isEmpty());
    }

    // Changes the language while two dialogs exist and expects their texts to follow without
    // making them anew. Neither dialog is opened, so no script is needed.
    void idiomas()
    {
        TF_PesquisaGlobal5Report f;
        TF_FiltroGlobal2 filtro;
        i18n::LanguageDispatcher idioma;
        idioma.setActiveLanguage(2);
        // Queued events have to run before the texts are read; this is repeated after each change
        // of language.
        QCoreApplication::processEvents();
        QCOMPARE(f.windowTitle(), QStringLiteral("Búsqueda "));
        QCOMPARE(f.chkInativos->text(), QStringLiteral("Inactivos"));
        QCOMPARE(f.ComboBox2->itemText(2), QStringLiteral("Contiene"));
        // The combo box shows translated names, but the search works with the Portuguese one, so
        // OperadorAtual must not depend on the language shown.
        QCOMPARE(f.OperadorAtual(), QStringLiteral("Iniciado")); // the search still knows the operator
        QCOMPARE(filtro.Label1->text(), QStringLiteral("Criterio de selección"));
        idioma.setActiveLanguage(3);
        QCoreApplication::processEvents();
        QCOMPARE(f.B_Localiza->text(), QStringLiteral("&Find"));
        QCOMPARE(filtro.windowTitle(), QStringLiteral("Filter"));
        // Language 1 brings back the Portuguese texts, the ones by which the other cases choose
        // operators.
        idioma.setActiveLanguage(1);
        QCoreApplication::processEvents();
        QCOMPARE(f.ComboBox2->itemText(2), QStringLiteral("Contendo"));
        QCOMPARE(filtro.B_Cancela->text(), QStringLiteral("&Cancela"));
    }

    // Checks sizes and positions that only exist once the dialogs are laid out and visible, so
    // everything happens inside the scripts. It also serves to take pictures of both dialogs.
    void aparencia()
    {
        TF_PesquisaGlobal5 f;
        fx->onModal = [&](QDialog &) {
            // Toolbar: search first, then OK and Cancel, each with its caption.
            QVERIFY(f.B_Localiza->x() < f.B_OK->x() && f.B_OK->x() < f.B_Cancela->x());
            QVERIFY(!f.B_Tabela->isVisible());
            QVERIFY(f.B_OK->height() >= 26);
            // The search fields sit above the grid, all columns of the statement visible.
            QVERIFY(f.Panel1->geometry().bottom() <= f.DBGrid1->geometry().top());
            // Every column must be wider than its own caption in the dialog's font, or the title
            // would be cut off.
            for (int c = 0; c < f.DataSource1->columnCount(); ++c)
                QVERIFY(f.DBGrid1->columnWidth(c) > f.fontMetrics().horizontalAdvance(f.DataSource1->caption(c)));
            // Pictures are written only when this variable names a folder. The folder must already
            // exist: save does not create it, and a failed save fails the case.
            const QString pasta = qEnvironmentVariable("BALANCA_SCREENSHOTS");
            if (!pasta.isEmpty())
                QVERIFY(f.grab().save(pasta + QStringLiteral("/pesquisa5.png")));
            f.B_Cancela->click();
        };
        f.Word_Search->setText(QStringLiteral("SILVA"));
        f.Open(sqlVeiculos, 1, 2, 3, pgWordSearch);

        TF_PesquisaGlobal5Report r;
        r.parametrosPesquisa.Sql = QStringLiteral("SELECT 0 AS \"SEL\", id AS \"ID\", placa AS \"Placa\","
                                                  " motorista AS \"Motorista\", ativo AS \"ATIVO\""
                                                  " FROM veiculo_pesquisa ORDER BY id");
        r.parametrosPesquisa.utilizaMultiplasSelecao = true;
        fx->onModal = [&](QDialog &) {
            // Lists inactive rows too and checks one row, so that the picture shows red rows, a
            // check mark and a current row further down.
            r.chkInativos->click();
            clicaCelula(r.cxGrid1, 1, 0);
            r.Query.setRecNo(4);
            QCOMPARE(r.cxGrid1->horizontalHeader()->sectionSize(0), 41);
            const QString pasta = qEnvironmentVariable("BALANCA_SCREENSHOTS");
            if (!pasta.isEmpty())
                QVERIFY(r.grab().save(pasta + QStringLiteral("/pesquisa5report.png")));
            r.B_Cancela->click();
        };
        // Cancelling gives no list even though a row was checked.
        QVERIFY(!r.Open());
    }
};

// Supplies main with a QApplication and runs the private slots in the order they are declared. The
// .moc line has to follow because a class with Q_OBJECT defined in a .cpp needs its generated code
// included there.
QTEST_MAIN(TestPesquisa)
#include "tst_pesquisa.moc"
