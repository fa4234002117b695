// The list-screen base on a real register: buttons by the user's restrictions and by an empty
// list, ordering by a column title, Enter handling, the remembered filter criteria, the listing
// title and the captions in the three languages.
#include "FixtureScreens.h"
#include "FrameworkFixture.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/ClausulasSql.h"
#include "framework/OrdemTitulo.h"
#include "framework/TabelaCriterios.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using fwtest::Fixture;
using fwtest::TF_CadastroLista;

namespace {

// Counts lines, not occurrences: a line holding the text twice still adds one. The match is
// case-sensitive and may sit anywhere in the line, so an indented marker counts too.
int linesWith(const QStringList &sql, const QString &text)
{
    int n = 0;
    for (const QString &l : sql)
        n += l.contains(text) ? 1 : 0;
    return n;
}

// Counts only lines that begin with the clause once outer blanks are trimmed. The marker line is
// not among them, which is why the sorting tests can expect one marker and one clause side by
// side.
int orderByLines(const QStringList &sql)
{
    int n = 0;
    for (const QString &l : sql)
        n += l.trimmed().startsWith(QLatin1String("ORDER BY")) ? 1 : 0;
    return n;
}

// Clicks through the header's viewport, since that is the widget that receives a header's mouse
// events. The x is the middle of the section, away from the resize handles at its edges. The
// column must be visible and the window laid out, or the computed point means nothing.
void clickTitle(widgets::BandedTableView *view, int column)
{
    QHeaderView *header = view->horizontalHeader();
    // The column captions are the lower row of the banded header.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() - 4);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Reads NOME from every record by row number, so the result shows the order in which the dataset
// holds its rows, ready to compare with a sorted or filtered list.
QStringList names(db::Query &q)
{
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r)
        out << q.valueAt(r, q.fieldByName(QStringLiteral("NOME")).index()).toString();
    return out;
}

} // namespace

// Slots ending in _data fill the table of rows for the slot of the same name, which then runs once
// per row. Tests that need the register declare the Fixture before the screen: locals are
// destroyed in reverse, so the screen goes while the fixture still stands.
class TestFrameworkLista : public QObject {
    Q_OBJECT

private slots:
    // The rows spell out one rule per button. Novo depends on the user's restriction alone, Altera
    // and Imprime on the list having rows, and Exclui on both. So "consulta", with neither right,
    // still gets Altera and Imprime on a filled list, and "operador" on an empty list keeps only
    // Novo.
    void botoesPorRestricoes_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("vazia");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<bool>("altera");
        QTest::addColumn<bool>("exclui");
        QTest::addColumn<bool>("imprime");
        QTest::newRow("sem restrições") << "operador" << false << true << true << true << true;
        QTest::newRow("sem restrições, lista vazia") << "operador" << true << true << false << false << false;
        QTest::newRow("sem exclusão") << "supervisor" << false << true << true << false << true;
        QTest::newRow("sem exclusão, lista vazia") << "supervisor" << true << true << false << false << false;
        QTest::newRow("sem nada") << "consulta" << false << false << true << false << true;
        QTest::newRow("sem nada, lista vazia") << "consulta" << true << false << false << false << false;
    }

    void botoesPorRestricoes()
    {
        QFETCH(QString, login);
        QFETCH(bool, vazia);
        Fixture fx(login);
        // The rows must go before the screen is shown, because showing it opens the list and sets
        // the buttons. The items are deleted ahead of the register, so rows pointing to it cannot
        // hold the delete back.
        if (vazia)
            fx.tdb->exec(QStringLiteral("DELETE FROM tervo.cadastro_item; DELETE FROM tervo.cadastro_teste"));
        TF_CadastroLista lista;
        lista.show();
        QVERIFY(fx.errors.isEmpty());
        // Confirms the starting point first: without it, a delete that had no effect would show up
        // only as puzzling button states.
        QCOMPARE(lista.MainTable->isEmpty(), vazia);
        QTEST(lista.B_Novo->isEnabled(), "novo");
        QTEST(lista.B_Altera->isEnabled(), "altera");
        QTEST(lista.B_Exclui->isEnabled(), "exclui");
        QTEST(lista.B_Print->isEnabled(), "imprime");
        // Each menu action is compared with its button rather than with the table, so the pair may
        // never disagree, whatever the restrictions say.
        QCOMPARE(lista.Novo1->isEnabled(), lista.B_Novo->isEnabled());
        QCOMPARE(lista.Altera1->isEnabled(), lista.B_Altera->isEnabled());
        QCOMPARE(lista.Exclui1->isEnabled(), lista.B_Exclui->isEnabled());
        QCOMPARE(lista.Imprime1->isEnabled(), lista.B_Print->isEnabled());
        // Filter, exit and locate depend on neither the restrictions nor the rows, so they stay
        // enabled in every row of the table.
        QVERIFY(lista.Filtro1->isEnabled());
        QVERIFY(lista.Sair1->isEnabled());
        QVERIFY(lista.B_Localiza->isEnabled());
    }

    // The button states must follow the dataset by themselves: the test calls no refresh between
    // the changes. The list goes from no rows to one on post and back to none on delete, crossing
    // the empty boundary in both directions.
    void botoesSeguemPostEDelete()
    {
        Fixture fx;
        fx.tdb->exec(QStringLiteral("DELETE FROM tervo.cadastro_item; DELETE FROM tervo.cadastro_teste"));
        TF_CadastroLista lista;
        lista.show();
        QVERIFY(!lista.B_Altera->isEnabled());
        db::Query &q = *lista.MainTable;
        q.append();
        q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Novo"));
        q.post();
        QVERIFY(lista.B_Altera->isEnabled());
        QVERIFY(lista.B_Exclui->isEnabled());
        QVERIFY(lista.Imprime1->isEnabled());
        q.deleteRecord();
        QVERIFY(!lista.B_Altera->isEnabled());
        QVERIFY(!lista.Exclui1->isEnabled());
        QVERIFY(!lista.B_Print->isEnabled());
        // Novo is the exception: an empty list is exactly where the first record has to be added.
        QVERIFY(lista.B_Novo->isEnabled());
    }

    // A hidden button keeps the enabled state it was given, in both directions: Exclui is hidden
    // while disabled and meets a list with rows, Print is hidden while enabled and meets an empty
    // one.
    void botaoInvisivelGuardaEstado()
    {
        Fixture fx;
        TF_CadastroLista lista;
        // Set before show(), because showing the screen opens the list and runs the first update
        // of the buttons.
        lista.B_Exclui->setEnabled(false);
        lista.B_Exclui->setVisible(false);
        lista.B_Print->setVisible(false);
        lista.show();
        QVERIFY(!lista.MainTable->isEmpty());
        QVERIFY(!lista.B_Exclui->isEnabled()); // not enabled by a list with rows
        QVERIFY(!lista.Exclui1->isEnabled());  // and the menu item follows the button
        // A closed table counts as empty for the buttons. Altera, still visible, is the control:
        // it goes disabled below, which proves that the update did run and passed over Print.
        lista.MainTable->close();
        lista.Ativa_Desativa_Botoes();
        QVERIFY(lista.B_Print->isEnabled()); // not disabled by an empty list
        QVERIFY(!lista.B_Altera->isEnabled());
    }

    // Renaming the function makes the reading of the restrictions fail on the server. The screen
    // must then report a single error and leave the table closed, rather than show a list whose
    // rights are unknown.
    void falhaNasRestricoesNaoAbreLista()
    {
        Fixture fx;
        fx.tdb->exec(QStringLiteral("ALTER FUNCTION pkg_tervo.get_no_delete() RENAME TO get_no_delete_x"));
        TF_CadastroLista lista;
        lista.show();
        QCOMPARE(fx.errors.size(), 1);
        QVERIFY(!lista.MainTable->active());
    }

    // Each row gives the SQL lines, the kind of screen and the lines expected after sorting. The
    // last ORDER BY marker is the cut: it and all after it give way to a fresh marker and clause,
    // so "dois ORDER BY" keeps the first marker and x but loses y. Without a usable marker the new
    // lines go at the end.
    void comOrderBy_data()
    {
        const QString W = clausula::marcadorWhere, O = clausula::marcadorOrderBy;
        const QString line = QStringLiteral("ORDER BY \"NOME\"");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<bool>("lista");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("lista, sem marcadores") << QStringList{QStringLiteral("SELECT a FROM t")} << true
                                              << QStringList{QStringLiteral("SELECT a FROM t"), W, O, line};
        QTest::newRow("lista, com marcadores") << QStringList{QStringLiteral("SELECT a FROM t"), W, QStringLiteral("WHERE a = 1"), O, QStringLiteral("ORDER BY a")} << true
                                              << QStringList{QStringLiteral("SELECT a FROM t"), W, QStringLiteral("WHERE a = 1"), O, line};
        // The indented WHERE marker counts as present, so the list rule adds no second one and
        // leaves the line's blanks alone.
        QTest::newRow("lista, só WHERE") << QStringList{QStringLiteral("SELECT a FROM t"), QStringLiteral("  ") + W} << true
                                        << QStringList{QStringLiteral("SELECT a FROM t"), QStringLiteral("  ") + W, O, line};
        // A marker inside the first line is no cut point, since cutting there would drop the whole
        // statement. Both original lines stay and a full set of markers follows them.
        QTest::newRow("lista, ORDER BY na primeira linha") << QStringList{O + QStringLiteral(" SELECT a"), QStringLiteral("FROM t")} << true
                                                          << QStringList{O + QStringLiteral(" SELECT a"), QStringLiteral("FROM t"), W, O, line};
        QTest::newRow("lista, dois ORDER BY") << QStringList{QStringLiteral("SELECT a"), O, QStringLiteral("x"), O, QStringLiteral("y")} << true
                                             << QStringList{QStringLiteral("SELECT a"), O, QStringLiteral("x"), W, O, line};
        QTest::newRow("detalhe, com marcadores") << QStringList{QStringLiteral("SELECT a FROM t"), W, O, QStringLiteral("ORDER BY a")} << false
                                                << QStringList{QStringLiteral("SELECT a FROM t"), W, O, line};
        // Here the two rules part. The detail rule looks only for the ORDER BY marker and, finding
        // none, adds a WHERE marker although one is there, giving two. The list rule on the same
        // kind of text keeps one.
        QTest::newRow("detalhe, só WHERE") << QStringList{QStringLiteral("SELECT a FROM t"), W} << false
                                          << QStringList{QStringLiteral("SELECT a FROM t"), W, W, O, line};
        QTest::newRow("detalhe, sem marcadores") << QStringList{QStringLiteral("SELECT a FROM t")} << false
                                                << QStringList{QStringLiteral("SELECT a FROM t"), W, O, line};
    }

    void comOrderBy()
    {
        QFETCH(QStringList, sql);
        QFETCH(bool, lista);
        // Lists add the WHERE marker when the text lacks it, details when the text lacks the ORDER
        // BY marker. The expected lines depend on this choice, so the flag must match the row's
        // name.
        const auto regra = lista ? clausula::MarcadorWhere::SeAusenteDoTexto : clausula::MarcadorWhere::SeSemOrderBy;
        const QStringList uma = clausula::comOrderBy(sql, QStringLiteral("ORDER BY \"NOME\""), regra);
        QTEST(uma, "esperado");
        // A second click changes nothing more.
        QTEST(clausula::comOrderBy(uma, QStringLiteral("ORDER BY \"NOME\""), regra), "esperado");
    }

    // Clicks real header titles, so it covers the path from the mouse to the reopened, re-sorted
    // table. Repeated clicks on one column alternate the direction, and the clause must be
    // replaced each time, never stacked.
    void tituloDaGradeBandadaAlternaOrdem()
    {
        Fixture fx;
        TF_CadastroLista lista;
        lista.show();
        // The click position comes from the header's geometry, which is settled only once the
        // window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        const QStringList ordens{QStringLiteral("ASC"), QStringLiteral("DESC"), QStringLiteral("ASC")};
        const QList<QStringList> nomes{{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")}, {QStringLiteral("Gama"), QStringLiteral("Beta"), QStringLiteral("Alfa")}, {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")}};
        for (int i = 0; i < ordens.size(); ++i) {
            clickTitle(lista.cxGrid1, 1);
            const QStringList sql = lista.MainTable->sql();
            // One marker of each kind and one clause after every pass: a click that appended
            // instead of replacing would already give two on the second pass.
            QCOMPARE(linesWith(sql, clausula::marcadorWhere), 1);
            QCOMPARE(linesWith(sql, clausula::marcadorOrderBy), 1);
            QCOMPARE(orderByLines(sql), 1);
            QCOMPARE(sql.last(), QStringLiteral("ORDER BY \"nome\" ") + ordens.at(i));
            QCOMPARE(names(*lista.MainTable), nomes.at(i));
        }
        // Another column starts ascending.
        clickTitle(lista.cxGrid1, 2);
        // The last click on "nome" left ASC, so a direction simply toggled for the whole grid
        // would give DESC here. ASC shows that the alternation belongs to the column.
        QCOMPARE(lista.MainTable->sql().last(), QStringLiteral("ORDER BY \"valor\" ASC"));
        // This order differs from that of the names, so the rows really were sorted again by
        // value.
        QCOMPARE(names(*lista.MainTable), (QStringList{QStringLiteral("Gama"), QStringLiteral("Alfa"), QStringLiteral("Beta")}));
        QVERIFY(fx.errors.isEmpty());
        // Sorting reopens the table, and the buttons must come out of it matching a list that has
        // rows.
        QVERIFY(lista.B_Altera->isEnabled());
    }

    // With a plain QTableView the title handler is called directly, and the clause carries no
    // direction: the second pass yields the same text as the first instead of turning to DESC.
    void tituloDaGradeSimples()
    {
        Fixture fx;
        TF_CadastroLista lista;
        QTableView grade(&lista);
        grade.setModel(lista.modelo);
        lista.show();
        // This SQL starts without markers, so the first click has to add both and the second must
        // find them. The quoted aliases are the names the clause sorts by: column 3 gives "OBS".
        lista.MainTable->setSql(QStringList{QStringLiteral("SELECT id AS \"Código\", nome AS \"NOME\", valor AS \"VALOR\", obs AS \"OBS\""),
                                            QStringLiteral("  FROM tervo.cadastro_teste")});
        lista.MainTable->open();
        for (int i = 0; i < 2; ++i) {
            lista.CliqueTitulo(&grade, 3);
            const QStringList sql = lista.MainTable->sql();
            QCOMPARE(linesWith(sql, clausula::marcadorWhere), 1);
            QCOMPARE(linesWith(sql, clausula::marcadorOrderBy), 1);
            QCOMPARE(sql.last(), QStringLiteral("ORDER BY \"OBS\""));
        }
        QVERIFY(lista.MainTable->active());
        // Read from the current record, which after the reopening is the first one in the new
        // order.
        QCOMPARE(lista.MainTable->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Alfa")); // 'primeiro' first
    }

    // A column the server cannot sort fails alone: inside the host's transaction the refused
    // order runs under a savepoint, and the host's row survives its COMMIT.
    void tituloRecusadoNaTransacaoDoHost()
    {
        Fixture fx;
        TF_CadastroLista lista;
        QTableView grade(&lista);
        grade.setModel(lista.modelo);
        lista.show();
        // a column the server cannot order: json
        lista.MainTable->setSql(QStringList{QStringLiteral("SELECT id AS \"Código\", nome AS \"NOME\", valor AS \"VALOR\","),
                                            QStringLiteral("       json_build_object('obs', obs) AS \"OBS\""),
                                            QStringLiteral("  FROM tervo.cadastro_teste")});
        lista.MainTable->open();
        // The host's statements use the same database session as the screen, so the click at the
        // title happens inside the transaction opened here.
        QSqlQuery host(fx.session);
        QVERIFY(host.exec(QStringLiteral("BEGIN")));
        QVERIFY(host.exec(QStringLiteral("INSERT INTO tervo.cadastro_log VALUES (77, 'do host')")));
        // guarded() returns false when the call inside it fails, and the message ends up in the
        // fixture's list, where it is checked next.
        QVERIFY(!ui::guarded([&] { lista.CliqueTitulo(&grade, 3); }));
        QCOMPARE(fx.errors.size(), 1);
        QVERIFY2(fx.errors.first().contains(QStringLiteral("json")), qPrintable(fx.errors.first()));
        // PostgreSQL refuses every further statement in a transaction after an error unless it is
        // rolled back to a savepoint. This insert therefore succeeds only if the failed sort was
        // undone on its own.
        QVERIFY2(host.exec(QStringLiteral("INSERT INTO tervo.cadastro_log VALUES (78, 'depois')")), qPrintable(host.lastError().text()));
        QVERIFY(host.exec(QStringLiteral("COMMIT")));
        // A successful COMMIT is not proof enough, because PostgreSQL answers COMMIT in a failed
        // transaction by rolling back without an error. Only the stored rows show that both
        // inserts survived.
        QCOMPARE(fx.scalar(QStringLiteral("SELECT string_agg(cadastro_id::text, ',' ORDER BY cadastro_id) FROM tervo.cadastro_log")).toString(),
                 QStringLiteral("77,78"));
    }

    // Covers Enter as a way to move on: between fields it goes to the next widget, inside a grid
    // to the next cell.
    void enterNaLista()
    {
        Fixture fx;
        TF_CadastroLista lista;
        auto *grade = new QTableView(lista.Client);
        grade->setObjectName("DBGrid1");
        grade->setModel(lista.modelo);
        // Creation order matters: Qt's default tab order follows it, so Enter is expected to go
        // from edit1 to memo and then to edit2.
        auto *edit1 = new QLineEdit(lista.Client);
        auto *memo = new QPlainTextEdit(lista.Client);
        auto *edit2 = new QLineEdit(lista.Client);
        for (QWidget *w : {static_cast<QWidget *>(grade), static_cast<QWidget *>(edit1), static_cast<QWidget *>(memo),
                           static_cast<QWidget *>(edit2)})
            lista.Client->layout()->addWidget(w);
        lista.show();
        // focusWidget() reports these widgets only while their window is the active one.
        QVERIFY(QTest::qWaitForWindowActive(&lista));

        // Without key preview the form does not look at Enter.
        edit1->setFocus();
        QTest::keyClick(edit1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), edit1);

        lista.setKeyPreview(true);
        QTest::keyClick(edit1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), memo);
        // No memo exception in list screens: Enter moves on.
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), edit2);
        QCOMPARE(memo->toPlainText(), QString());

        grade->setFocus();
        // Starts on the next-to-last of four columns, so the first Enter moves one cell right,
        // from (1,2) to (1,3), and the second has to wrap. The keypad's Enter is a different key
        // code from Return, and both must work.
        grade->setCurrentIndex(lista.modelo->index(1, 2));
        QTest::keyClick(grade, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(grade->currentIndex(), lista.modelo->index(1, 3));
        QTest::keyClick(grade, Qt::Key_Return); // last column: back to the first, same row
        QCOMPARE(grade->currentIndex(), lista.modelo->index(1, 0));
        QCOMPARE(QApplication::focusWidget(), grade);
    }

    void filtroLembraCriterios()
    {
        Fixture fx;
        TF_CadastroLista lista;
        lista.show();
        QCOMPARE(lista.Q_Criterio_Filtro2->recordCount(), 0);
        // The hook plays the user while the modal dialog runs, so it has to be set before the
        // click that opens it. A failed check inside leaves only the lambda, not the test.
        fx.onModal = [](QDialog &d) {
            auto *f = qobject_cast<TF_FiltroGlobal2 *>(&d);
            QVERIFY(f);
            QCOMPARE(f->Q_Criterio.recordCount(), 0);
            f->Q_Criterio.append();
            f->Q_Criterio.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
            f->Q_Criterio.fieldByName(QStringLiteral("CAMPO")).setValue(QStringLiteral("nome"));
            f->Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("IGUAL"));
            f->Q_Criterio.fieldByName(QStringLiteral("VALOR1")).setValue(QStringLiteral("Beta"));
            f->Q_Criterio.post();
            f->B_OK->click();
        };
        lista.B_Filtro->click();
        QVERIFY(fx.errors.isEmpty());
        QCOMPARE(names(*lista.MainTable), QStringList{QStringLiteral("Beta")});
        // OK carried the criterion from the dialog's own table to the screen's, which is what the
        // next opening starts from.
        QCOMPARE(lista.Q_Criterio_Filtro2->recordCount(), 1);
        QCOMPARE(lista.Q_Criterio_Filtro2->fieldByName(QStringLiteral("VALOR1")).asString(), QStringLiteral("Beta"));
        const QStringList filtrada = lista.MainTable->sql();

        // Cancelling keeps the list and the remembered criteria.
        fx.onModal = [](QDialog &d) {
            auto *f = qobject_cast<TF_FiltroGlobal2 *>(&d);
            QCOMPARE(f->Q_Criterio.recordCount(), 1); // starts with the criteria used last
            QCOMPARE(f->Q_Criterio.fieldByName(QStringLiteral("CAMPO")).asString(), QStringLiteral("nome"));
            // The change is posted in the dialog's table before cancelling, so the test shows that
            // this table is a copy: the screen must still hold "Beta" and not "Gama".
            f->Q_Criterio.edit();
            f->Q_Criterio.fieldByName(QStringLiteral("VALOR1")).setValue(QStringLiteral("Gama"));
            f->Q_Criterio.post();
            f->B_Cancela->click();
        };
        lista.B_Filtro->click();
        // Makes sure the second dialog really opened; otherwise the checks in its hook would be
        // skipped unnoticed.
        QCOMPARE(fx.modalRuns, 2);
        QCOMPARE(lista.MainTable->sql(), filtrada);
        QCOMPARE(names(*lista.MainTable), QStringList{QStringLiteral("Beta")});
        QCOMPARE(lista.Q_Criterio_Filtro2->recordCount(), 1);
        QCOMPARE(lista.Q_Criterio_Filtro2->fieldByName(QStringLiteral("VALOR1")).asString(), QStringLiteral("Beta"));
        QVERIFY(lista.F_FiltroGlobal2.isNull()); // released

        // Closing the screen forgets them.
        lista.close();
        QVERIFY(!lista.Q_Criterio_Filtro2->active());
    }

    // The copy must replace what the target holds, keep row and field order and leave the values
    // as they are.
    void copiaCriterios()
    {
        Fixture fx;
        db::Query origem, destino;
        db::UpdateSql updOrigem, updDestino;
        PreparaTabelaCriterios(origem, updOrigem);
        PreparaTabelaCriterios(destino, updDestino);
        origem.open();
        destino.open();
        // The values follow the field order of the criteria table, as they are stored by position.
        // The apostrophe in the first row must arrive unchanged, and the second row fills the
        // fifth field, which the first leaves empty.
        const QList<QStringList> linhas{{QStringLiteral("E"), QStringLiteral("NOME"), QStringLiteral("IGUAL"), QStringLiteral("O'Brien"), QStringLiteral("")}, {QStringLiteral("OU"), QStringLiteral("VALOR"), QStringLiteral("ENTRE"), QStringLiteral("1"), QStringLiteral("10")}};
        for (const QStringList &l : linhas) {
            origem.append();
            for (int i = 0; i < l.size(); ++i)
                origem.field(i).setValue(l.at(i));
            origem.post();
        }
        // A leftover row in the target: if the copy merely appended, three records would be
        // counted below instead of two.
        destino.append();
        destino.fieldByName(QStringLiteral("CAMPO")).setValue(QStringLiteral("OBS"));
        destino.post();
        CopiaCriterios(destino, origem);
        QCOMPARE(destino.recordCount(), 2); // the old row went with the reopening
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 5; ++i)
                QCOMPARE(destino.valueAt(r, i).toString(), linhas.at(r).at(i));
        QVERIFY(destino.updatesPending()); // rows of the cache only, never applied
    }

    void tituloEImpressao()
    {
        Fixture fx;
        TF_CadastroLista lista;
        lista.show();
        QCOMPARE(lista.tituloListagem(), QStringLiteral("Listagem Cadastro de Teste"));
        QList<QPair<QAbstractItemView *, QString>> impressos;
        // mostraListagem() gives access to one handler shared by all list screens, so a copy is
        // kept and put back.
        const TF_EntryGrid5::Listagem registrada = TF_EntryGrid5::mostraListagem();
        TF_EntryGrid5::mostraListagem() = [&](QWidget *, QAbstractItemView *grade, const QString &titulo) {
            impressos.append({grade, titulo});
        };
        lista.B_Print->click();
        lista.cxGridTV = nullptr;
        lista.B_Print->click(); // no grid set: nothing happens
        // Restored before any further check, because a failing check returns at once and would
        // leave behind a handler that refers to this function's locals.
        TF_EntryGrid5::mostraListagem() = registrada;
        QVERIFY(registrada); // the listing report is there for every list screen
        QCOMPARE(impressos.size(), 1);
        QCOMPARE(impressos.first().first, lista.cxGrid1);
        QCOMPARE(impressos.first().second, QStringLiteral("Listagem Cadastro de Teste"));
    }

    // Only the prefix of the title changes with the language; the screen's own caption is the same
    // in the three rows.
    void idiomas_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("novo");
        QTest::addColumn<QString>("sair");
        QTest::addColumn<QString>("dicaSair");
        QTest::newRow("português") << 1 << "Listagem Cadastro de Teste" << "&Novo" << "&Sair" << "Fechar a janela";
        QTest::newRow("espanhol") << 2 << "ListadoCadastro de Teste" << "&Nuevo" << "&Salir" << "Cerrar la ventana";
        QTest::newRow("inglês") << 3 << "ReportCadastro de Teste" << "&New" << "E&xit" << "Close the window";
    }

    void idiomas()
    {
        QFETCH(int, idioma);
        Fixture fx;
        TF_CadastroLista lista;
        fx.dataModule->siLangDispatcher_Main.setActiveLanguage(idioma);
        // Delivers the language-change events still waiting in the queue, for all receivers, so
        // that the captions are updated before they are compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QTEST(lista.tituloListagem(), "titulo");
        QTEST(lista.B_Novo->text(), "novo");
        QTEST(lista.B_Sair->text(), "sair");
        QTEST(lista.B_Sair->toolTip(), "dicaSair");
        QTEST(lista.Sair1->text(), "sair");
        // The embedded detail screen has its own exit button, which must change language along
        // with the list.
        QTEST(lista.F_Detalhe->B_Sair->text(), "sair");
        // Going back to the first language shows that the translation can be reversed and does not
        // build on texts already translated.
        fx.dataModule->siLangDispatcher_Main.setActiveLanguage(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(lista.B_Novo->text(), QStringLiteral("&Novo"));
        QCOMPARE(lista.windowTitle(), QStringLiteral("Cadastro de Teste")); // the screen's caption survives
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it, or its meta-object code would be missing at link time.
QTEST_MAIN(TestFrameworkLista)
#include "tst_framework_lista.moc"
