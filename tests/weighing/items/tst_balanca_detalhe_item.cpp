// Exit and entry weighings on the gate screen: the checks before a new item, the weighing stored
// before its first item, the rules before an item is posted and its immediate write, the item
// screen's four states and its captures with their trail, and the release of a divergent item
// under an authorising login.
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "scale/CapturaPeso.h"
#include "tests/support/ParametrosDemo.h"
#include "tests/support/SaidaDaCaixa.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/items/U_BalancaDetalheItem.h"
#include "weighing/release/U_BalancaDetalheItemJustificativa.h"
#include "weighing/release/U_LoginOrdemCompra.h"
#include "weighing/sql/AtualizaPesagem.h"
#include "weighing/sql/CamposItensPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/ListaPesagem.h"

#include "../sql/BaseSql.h"
#include "../detail/TelaPortaria.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

// Plays the operator at the gate screen against a real database and checks the messages told and
// the rows written. The fixture builds the data, the queries and the screen afresh before each
// run. A test stores its weighing, sets the callbacks for the dialogs it expects, then opens the
// gate screen; one dialog handler passes control to the callback that fits the dialog's type. The
// callbacks run inside the call that opens the screen, so they must be set before it, and the
// lists of messages and errors are compared after it returns.
class TestBalancaDetalheItem : public QObject {
    Q_OBJECT
    basesql::Base b;
    // The gate screen works on this query's current row, so a test has to place it before altering
    // a record.
    std::unique_ptr<db::Query> lista;
    std::unique_ptr<db::Query> venda;
    std::unique_ptr<db::Query> categoria;
    db::UpdateSql upd;
    TParametrizacaoPeriferico parametros;
    // The screen gets the address of this number and of parametros, so both must outlive det; as
    // members of the test object they do.
    double nDiferencaPeso = 0;
    // Owned here and deleted by hand in cleanup, because it has to go at a fixed point, before the
    // queries it points to.
    TF_BalancaDetalhe *det = nullptr;
    QStringList mensagens;
    QStringList erros;
    // Optional so that the handlers can be installed in init and taken away first in cleanup,
    // apart from the life of the test object.
    std::optional<portaria::Atendimento> atendimento;
    // Run when the dialog shown is none of the three types below, which in these tests is the gate
    // screen itself.
    std::function<void()> naTela;
    // The screen is passed by reference and is meant for use during the callback; what a test
    // needs later it copies out.
    std::function<void(TF_BalancaDetalheItem &)> noItem;
    std::function<void(TF_LoginOrdemCompra &)> noLogin;
    std::function<void(TF_BalancaDetalheItemJustificativa &)> naJustificativa;
    int itensAbertos = 0;

    // The list is read again here, so the weighing must already be in the database. A failed check
    // leaves just this helper: the test is marked as failed but goes on with its next line.
    void abre(qint64 id)
    {
        // Closed first so that the parameters for category 3 are set on a closed query and the new
        // opening fetches the rows inserted since.
        lista->close();
        const QVariantMap p = b.lista(QStringLiteral("P"), 3);
        for (auto it = p.begin(); it != p.end(); ++it)
            lista->paramByName(it.key()).setValue(it.value());
        lista->open();
        QVERIFY(lista->locate(campos::lista::NumeroPesagem, id));
        det->AlteraRegistro(*lista);
    }
    // Gives the first value of the result as text. NULL and an empty text both come back empty, so
    // a query that must tell them apart has to do so in its SQL.
    QString banco(const QString &sql) { return b.tdb->scalar(sql).toString(); }
    // An item of weighing 20; entrada NULL: still outside.
    void item(int id, const QString &saida, const QString &entrada, const QString &justificativa = QStringLiteral("NULL"))
    {
        // The exit time is 10 minus the id hours ago: item 1 left 9 hours ago, item 2 left 8 hours
        // ago, so a higher id is a later item, up to id 10. Weights and justification are pasted
        // in as SQL, so NULL goes bare and a text brings its own quotes. The three texts are
        // replaced in one pass, so a percent sign in one of them is not taken for a place marker.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, data_saida, peso_saida,"
                                   " usuario_saida, data_entrada, peso_entrada, usuario_entrada, justificativa) VALUES"
                                   " (%1, 20, localtimestamp(0) - interval '1 hour' * (10 - %1), %2, 'OPERADOR',"
                                   " CASE WHEN %3 IS NULL THEN NULL ELSE localtimestamp(0) END, %3,"
                                   " CASE WHEN %3 IS NULL THEN NULL ELSE 'OPERADOR' END, %4)")
                        .arg(id).arg(saida, entrada, justificativa));
    }

private slots:
    void init()
    {
        b.inicia();
        // Leaves exactly one configuration row, with no weight file set; a test that weighs from a
        // file puts its path into this row.
        b.tdb->exec(QStringLiteral("DELETE FROM tervo.config_tervo"));
        b.tdb->exec(QStringLiteral("INSERT INTO tervo.config_tervo (arquivo_balancao, utiliza_validacao_carga_exped) VALUES (NULL, 0)"));
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.categoria_pesagem_usuario VALUES (3, 'OPERADOR', 0, 0, 1)"));
        // Two employees who differ in the right to release a divergent item: SUPERVISOR has it,
        // OPERADOR has not. The release test logs in as one or the other.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_rh.funcionario (codigo_funcionario, id_entidade, nome, username, cargo,"
                                   " libera_carregamento_divergente) VALUES (1, 1, 'Supervisora', 'SUPERVISOR', 'Supervisão', 1),"
                                   " (2, 2, 'Operador', 'OPERADOR', 'Balança', 0)"));
        lista = portaria::listaPesagens(upd);
        venda = portaria::parametrosVenda();
        venda->open();
        categoria = std::make_unique<db::Query>();
        categoria->setSql(sqlpesagem::Q_Categoria());
        categoria->open();
        // The context receives the query as it stands, so it is placed on category 3, the category
        // of the weighings in these tests.
        QVERIFY(categoria->locate(campos::lista::IdCategoriaPesagem, 3));
        parametros = testsupport::parametrosDemo();
        det = new TF_BalancaDetalhe();
        // The context carries addresses, not values: the two queries and the two members must stay
        // alive until det is deleted.
        TContextoListaPesagem c;
        c.parametroPeriferico = &parametros;
        c.Q_ParametrosVenda = venda.get();
        c.Q_Categoria = categoria.get();
        c.nDiferencaPeso = &nDiferencaPeso;
        det->setContextoLista(c);
        // Qt Test uses one object for all test functions and data rows, so what the last run
        // collected or set would leak into the next without this reset.
        mensagens.clear();
        erros.clear();
        naTela = {};
        noItem = {};
        noLogin = {};
        naJustificativa = {};
        itensAbertos = 0;
        // Keeps the text and answers No, so nothing waits for a click and a question takes its No
        // branch. The tests compare the whole list, so an extra message fails them as well as a
        // missing one.
        auto mensagem = [this](const QString &texto, ui::MessageType, ui::Buttons) {
            mensagens << texto;
            return ui::Answer::No;
        };
        // Stands in for the modal loop. The callbacks are looked up when a dialog opens, which
        // lets a test set them after init. A click inside a callback may open a further dialog,
        // and this same handler then runs nested for it.
        atendimento.emplace(mensagem, erros, [this](QDialog &dialog) {
            dialog.show();
            // The item screen is counted even with no callback set, so a test can check that it
            // opened without doing anything in it.
            if (auto *i = qobject_cast<TF_BalancaDetalheItem *>(&dialog)) {
                ++itensAbertos;
                if (noItem)
                    noItem(*i);
            } else if (auto *l = qobject_cast<TF_LoginOrdemCompra *>(&dialog)) {
                if (noLogin)
                    noLogin(*l);
            } else if (auto *j = qobject_cast<TF_BalancaDetalheItemJustificativa *>(&dialog)) {
                if (naJustificativa)
                    naJustificativa(*j);
            } else if (naTela) {
                // Takes every dialog not matched above. A new kind of dialog opened from the gate
                // screen would land here and run naTela a second time, so it needs its own branch
                // before this one.
                naTela();
            }
            // The result given back is 0, which is QDialog::Rejected, whatever the callback did.
            // Saving is therefore done by clicking the dialog's own button inside the callback.
            dialog.hide();
            return 0;
        });
    }

    void cleanup()
    {
        // Takes down in reverse order: the handlers, which point into this object; then the
        // screen, which holds addresses of the queries; then the queries; and last the database
        // they read from.
        atendimento.reset();
        delete det;
        det = nullptr;
        categoria.reset();
        venda.reset();
        lista.reset();
        b.encerra();
    }

    // The checks before a new item, in order; the item screen opens only when all pass.
    void novoItem_data()
    {
        QTest::addColumn<QString>("tara");
        QTest::addColumn<QStringList>("itens"); // "exit/entry/justification" rows, oldest first
        QTest::addColumn<QString>("mensagem");  // empty: the item screen opens
        QTest::newRow("no tare") << QStringLiteral("0") << QStringList{} << QStringLiteral("É Necessário informar a tara!");
        QTest::newRow("first item") << QStringLiteral("15000") << QStringList{} << QStringLiteral("");
        // The older item is complete with a difference of 50, and the later one has no entry
        // weight, so it is the later one that stops the new item.
        QTest::newRow("latest still outside") << QStringLiteral("15000") << QStringList{QStringLiteral("24000/23950/NULL"), QStringLiteral("24000/NULL/NULL")}
                                              << QStringLiteral("Atenção! Possui um registro de saída sem o peso de Entrada!");
        // Item 1 differs by 24000 - 20000 = 4000 and has no reason, while the later item 2 differs
        // by 50 and passes. The message must still come, so the check may not stop at the latest
        // item.
        QTest::newRow("older divergent unjustified") << QStringLiteral("15000") << QStringList{QStringLiteral("24000/20000/NULL"), QStringLiteral("24000/23950/NULL")}
                                                     << QStringLiteral("Atenção! É necessário justificar o ultimo registro divergente!");
        // The reason keeps its quotes for the SQL, and must hold no slash, since the row is split
        // at slashes.
        QTest::newRow("divergent justified") << QStringLiteral("15000") << QStringList{QStringLiteral("24000/20000/'Descarga parcial na filial'")} << QStringLiteral("");
    }

    void novoItem()
    {
        QFETCH(QString, tara);
        QFETCH(QStringList, itens);
        QFETCH(QString, mensagem);
        // The weighing goes in first because the items refer to its number, 20.
        b.insere({.id = 20, .categoria = 3, .tara = tara});
        // Ids follow the position in the list, and with them the exit times, which is what makes
        // the list run from oldest to newest.
        for (int i = 0; i < itens.size(); ++i) {
            const QStringList v = itens.at(i).split(u'/');
            item(i + 1, v.at(0), v.at(1), v.at(2));
        }
        // With the item callback left empty, an item screen that opens is shown and closed again
        // without saving.
        naTela = [&] { det->btnInserirPesagens->click(); };
        abre(20);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        QCOMPARE(mensagens, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // Checked apart from the message: a check that warned and then opened the item screen
        // anyway would pass the line above and fail here.
        QCOMPARE(itensAbertos, mensagem.isEmpty() ? 1 : 0);
    }

    // The rules before an item is posted; a passing item is in the database at once.
    void regrasDoItem_data()
    {
        // An empty weight means that the field is left untouched, not that zero is written.
        QTest::addColumn<QString>("saida");
        QTest::addColumn<bool>("dataSaida");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<bool>("dataEntrada");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("exit 14800 below tare 15000") << "14800" << true << "" << false
                                                    << "Atenção! O peso de Saída não pode ser menor que a Tara";
        // The boundary: 15000 against a tare of 15000 is accepted, so the exit weight must be at
        // least the tare, not above it.
        QTest::newRow("exit 15000 equal to tare") << "15000" << true << "" << false << "";
        // A missing exit weight is refused by the same rule and with the same text as one that is
        // too low.
        QTest::newRow("no exit weight") << "" << true << "" << false << "Atenção! O peso de Saída não pode ser menor que a Tara";
        QTest::newRow("entry without date") << "24000" << true << "23900" << false << "Atenção! É Necessário informar a Data Entrada!";
        QTest::newRow("exit without date") << "24000" << false << "" << false << "Atenção! É Necessário informar a Data Saída!";
        QTest::newRow("entry with date, user filled") << "24000" << true << "23900" << true << "";
    }

    void regrasDoItem()
    {
        QFETCH(QString, saida);
        QFETCH(bool, dataSaida);
        QFETCH(QString, entrada);
        QFETCH(bool, dataEntrada);
        QFETCH(QString, mensagem);
        b.insere({.id = 20, .categoria = 3, .tara = QStringLiteral("15000")});
        // Weights set straight into the item are typed ones for the server: the login may type them.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem_usuario SET permite_alterar_peso_balancao = 1"));
        // Works straight on the item query, without the item screen, so the rules are proved to
        // sit on posting and not on the screen's buttons.
        naTela = [&] {
            db::Query *q = det->Q_PesagemItem;
            q->insert();
            // A failed check here leaves the lambda, not the test; the failure is recorded all the
            // same and the screen closes.
            QVERIFY(!q->value(campos::itens::DataSaida).isNull()); // defaults: exit date and user
            QCOMPARE(q->value(campos::itens::IdPesagem).toInt(), 20);
            if (!saida.isEmpty())
                q->fieldByName(campos::itens::PesoSaida).setValue(saida.toDouble());
            // Insertion has already filled the exit date, so the row without one has to clear it
            // again.
            if (!dataSaida)
                q->fieldByName(campos::itens::DataSaida).clear();
            if (!entrada.isEmpty())
                q->fieldByName(campos::itens::PesoEntrada).setValue(entrada.toDouble());
            if (dataEntrada)
                q->fieldByName(campos::itens::DataEntrada).setValue(QDateTime::currentDateTime());
            // A refused post throws. The half-filled item is then dropped, so that it is not left
            // pending when the gate screen closes; the refusal itself is judged afterwards by the
            // message and the row count.
            try {
                q->post();
            } catch (...) {
                q->cancelUpdates();
            }
        };
        abre(20);
        QCOMPARE(mensagens, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // Written without saving the weighing.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem_item WHERE id_pesagem = 20")).toInt(), mensagem.isEmpty() ? 1 : 0);
        // The test sets an entry weight and date but no entry user, so OPERADOR in the database
        // was filled in on the way.
        if (mensagem.isEmpty() && !entrada.isEmpty())
            QCOMPARE(banco(QStringLiteral("SELECT usuario_entrada FROM tervo_pec.pesagem_item")), QStringLiteral("OPERADOR"));
    }

    // A typed exit weight the field refuses is told once, whether the operator saves at once or
    // leaves the box first; the box keeps the text and no item is written.
    void pesoRecusadoUmaSoVez_data()
    {
        QTest::addColumn<QString>("passos");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("grava direto") << "grava" << "24x00";
        // The steps say how the box is left. Leaving it and saving could each report the same bad
        // text, which is how a second message would show.
        QTest::newRow("tab e grava") << "tab grava" << "24x00";
        QTest::newRow("enter e grava") << "enter grava" << "24x00";
        // A well-formed number, but with four decimals: 24000,0001 must be refused just as the
        // text with a letter is, not rounded.
        QTest::newRow("quarta decimal, tab e grava") << "tab grava" << "24000,0001";
    }

    void pesoRecusadoUmaSoVez()
    {
        QFETCH(QString, passos);
        QFETCH(QString, digitado);
        // Without this right the exit box is read-only and the keys would have no effect.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem_usuario SET permite_alterar_peso_balancao = 1"
                                   " WHERE id_categoria_pesagem = 3"));
        b.insere({.id = 20, .categoria = 3, .tara = QStringLiteral("15000")});
        const testsupport::RecusasNoDialogo recusas;
        // Filled while the item screen is open and compared after it has closed, when its box can
        // no longer be relied on.
        QString mostrado;
        naTela = [&] { det->btnInserirPesagens->click(); };
        noItem = [&](TF_BalancaDetalheItem &i) {
            QVERIFY(!i.edtPesoBrutoSaida->isReadOnly());
            i.edtPesoBrutoSaida->setFocus();
            // Focus arrives through the event loop, so it is waited for; leaving the box means
            // something only if the box had the focus.
            QTRY_VERIFY(i.edtPesoBrutoSaida->hasFocus());
            // Typing replaces the selection, so the box ends up with just the typed text and can
            // be compared with it exactly.
            i.edtPesoBrutoSaida->selectAll();
            QTest::keyClicks(i.edtPesoBrutoSaida, digitado);
            testsupport::saiDaCaixa(passos, i.edtPesoBrutoEntrada, i.B_Grava);
            mostrado = i.edtPesoBrutoSaida->text();
        };
        abre(20);
        QCOMPARE(itensAbertos, 1);
        // The refusal may arrive as an error or as a message, so the two lists are counted
        // together: one in either passes, one in both makes 2 and fails.
        QCOMPARE((erros + mensagens).size(), 1);
        QCOMPARE(mostrado, digitado);
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem_item")).toInt(), 0);
    }

    // The item screen's four states, from the item being altered.
    void estadosDoItem_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("justificativa");
        QTest::addColumn<int>("estadoSaida"); // 0 locked, 1 open
        QTest::addColumn<int>("estadoEntrada");
        QTest::newRow("justified") << "24000" << "20000" << "'Descarga parcial na filial'" << 0 << 0;
        // A difference of 50 without a reason: the item is complete but not final, so both sides
        // stay open.
        QTest::newRow("both weights") << "24000" << "23950" << "NULL" << 1 << 1;
        // The vehicle has left and not come back: the exit side is closed and the next thing to
        // take is the entry weight.
        QTest::newRow("outside") << "24000" << "NULL" << "NULL" << 0 << 1;
        // An exit weight of zero counts as not weighed, so the exit opens first and the entry
        // waits for it.
        QTest::newRow("no exit weight") << "0" << "NULL" << "NULL" << 1 << 0;
    }

    void estadosDoItem()
    {
        QFETCH(QString, saida);
        QFETCH(QString, entrada);
        QFETCH(QString, justificativa);
        QFETCH(int, estadoSaida);
        QFETCH(int, estadoEntrada);
        b.insere({.id = 20, .categoria = 3, .tara = QStringLiteral("15000")});
        item(1, saida, entrada, justificativa);
        // The state checks live in a callback, which would be skipped without a trace if the
        // screen did not open; this count, compared at the end, makes that a failure.
        int vistos = 0;
        noItem = [&](TF_BalancaDetalheItem &i) {
            ++vistos;
            QCOMPARE(int(i.estadoSaida()), estadoSaida);
            QCOMPARE(int(i.estadoEntrada()), estadoEntrada);
            // Each capture button follows the state of its own side, so a reading cannot be taken
            // into a locked side.
            QCOMPARE(i.btnPesoBrutoSaida->isEnabled(), estadoSaida == 1);
            QCOMPARE(i.btnPesoBrutoEntrada->isEnabled(), estadoEntrada == 1);
            // Without the right to type weights, no side takes a typed weight or date.
            QVERIFY(i.edtPesoBrutoSaida->isReadOnly());
            // Holds even in the rows where the entry side is open: there the entry can be captured
            // but not typed.
            QVERIFY(!i.edtDataEntrada->isEnabled());
        };
        naTela = [&] { det->btnAlterarPesagens->click(); };
        abre(20);
        QVERIFY2(erros.isEmpty() && mensagens.isEmpty(), qPrintable(erros.join(u'\n') + mensagens.join(u'\n')));
        QCOMPARE(vistos, 1);
    }

    // A new weighing gets its first item: the weighing is stored first, the item refers to it, and
    // the exit weight comes from a stable reading on the item screen, with its trail row.
    void pesagemGravadaAntesDoItem()
    {
        // Opens the list as abre does but looks for no row, since the weighing of this test does
        // not exist yet.
        lista->close();
        const QVariantMap p = b.lista(QStringLiteral("P"), 3);
        for (auto it = p.begin(); it != p.end(); ++it)
            lista->paramByName(it.key()).setValue(it.value());
        lista->open();
        // Fills the new row at the moment it is inserted, so it must be set before NovoRegistro.
        // The number is drawn from the sequence here because the first item needs it to refer to.
        lista->afterInsert = [this](db::Query &q) {
            q.fieldByName(campos::lista::NumeroPesagem).setValue(b.tdb->scalar(QStringLiteral("SELECT nextval('tervo_pec.sq_pesagem')")));
            q.fieldByName(campos::lista::IdCategoriaPesagem).setValue(3);
            q.fieldByName(campos::lista::CodigoEmpresa).setValue(1);
            q.fieldByName(campos::lista::DataCriacao).setValue(QDateTime(b.hoje, QTime(0, 0)));
            q.fieldByName(campos::lista::Usuario).setValue(QStringLiteral("OPERADOR"));
        };
        qint64 numero = 0;
        naTela = [&] {
            // Known only once the row has been inserted; kept outside the callback for the
            // database checks in the item screen and at the end.
            numero = lista->fieldByName(campos::lista::NumeroPesagem).asInteger();
            lista->fieldByName(campos::lista::UfPlaca).setValue(QStringLiteral("MS"));
            lista->fieldByName(campos::lista::Placa).setValue(QStringLiteral("ABC 1234"));
            // The literal is split after the control character because a hex escape takes in every
            // hex digit that follows, and D015000 would be read as part of it. The reading gives
            // 15000, which the button then takes as the tare.
            det->captura()->TrataLeituraBalanca(QStringLiteral("\x02" "D015000\r"));
            det->SpeedButton2->click();
            QVERIFY(det->pnlItens->isEnabled());
            det->btnInserirPesagens->click();
            // Still being edited after the item.
            QVERIFY(lista->editing());
            // The gate screen took a reading of 15000 before the item; after it the display must
            // be back to its text for no reading, so an old weight is not left showing.
            QCOMPARE(det->lblPesoBruto->text(), CapturaPeso::textoSemLeitura());
        };
        noItem = [&](TF_BalancaDetalheItem &i) {
            // Read from the database while the item screen is still open and before the item is
            // saved: the tare can be there only if the weighing was stored first.
            QCOMPARE(banco(QStringLiteral("SELECT tara::int FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(numero)),
                     QStringLiteral("15000"));
            // The item screen has its own capture, so the reading is handed to this one and not to
            // the gate screen's.
            i.captura()->TrataLeituraBalanca(QStringLiteral("\x02" "D024350\r"));
            i.btnPesoBrutoSaida->click();
            QCOMPARE(i.MainTable->fieldByName(campos::itens::PesoSaida).asFloat(), 24350.0);
            i.resize(1024, 768);
            QCoreApplication::processEvents();
            i.grab().save(QStringLiteral("/tmp/item_pesagem.png"));
            i.B_Grava->click();
        };
        det->NovoRegistro(*lista);
        QVERIFY2(erros.isEmpty() && mensagens.isEmpty(), qPrintable(erros.join(u'\n') + mensagens.join(u'\n')));
        QCOMPARE(itensAbertos, 1);
        QCOMPARE(banco(QStringLiteral("SELECT i.peso_saida::int || '/' || i.usuario_saida FROM tervo_pec.pesagem_item i"
                                      " JOIN tervo_pec.pesagem p USING (id_pesagem) WHERE p.id_pesagem = %1").arg(numero)),
                 QStringLiteral("24350/OPERADOR"));
        // Two rows in the order they were written: the tare belongs to the weighing and has no
        // item, hence false; the exit weight points to its item, hence true.
        QCOMPARE(banco(QStringLiteral("SELECT string_agg(campo || ' ' || valor::int || ' ' || origem || ' '"
                                      " || (id_pesagem_item IS NOT NULL), ', ' ORDER BY id_trilha_peso)"
                                      " FROM tervo_pec.pesagem_trilha_peso WHERE id_pesagem = %1").arg(numero)),
                 QStringLiteral("TARA 15000 INDICADOR false, PESO_SAIDA 24350 INDICADOR true"));
    }

    // Captures on the item screen from the weight file or the indicator; with the right to type, a
    // date typed in the box is taken instead of the server's time.
    void capturaNoItem_data()
    {
        QTest::addColumn<bool>("arquivo");
        QTest::addColumn<bool>("digita");
        QTest::newRow("weight file, typed date") << true << true;
        QTest::newRow("weight file, server time") << true << false;
        QTest::newRow("indicator, typed date") << false << true;
    }

    void capturaNoItem()
    {
        QFETCH(bool, arquivo);
        QFETCH(bool, digita);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("peso.txt"));
        // Other rows keep the NULL set in init, and with no file configured the weight has to come
        // from the indicator.
        if (arquivo)
            b.tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET arquivo_balancao = '%1'").arg(caminho));
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem_usuario SET permite_alterar_peso_balancao = %1").arg(digita ? 1 : 0));
        b.insere({.id = 20, .categoria = 3, .tara = QStringLiteral("15000")});
        // A moment far from the present, so that a typed date and the server's time cannot be
        // mistaken for each other.
        const QDateTime digitada(QDate(2024, 3, 5), QTime(6, 30));
        noItem = [&](TF_BalancaDetalheItem &i) {
            QCOMPARE(i.edtDataSaida->isEnabled(), digita);
            QCOMPARE(i.edtPesoBrutoSaida->isReadOnly(), !digita);
            if (digita)
                i.edtDataSaida->setValue(digitada);
            if (arquivo) {
                // The file is closed when this block ends, which writes its content out before the
                // capture button below reads it.
                QFile f(caminho);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("24120\r\n");
            } else {
                i.captura()->TrataLeituraBalanca(QStringLiteral("\x02" "D024120\r"));
            }
            i.btnPesoBrutoSaida->click();
            QCOMPARE(i.MainTable->fieldByName(campos::itens::PesoSaida).asFloat(), 24120.0);
            // The date is read after the capture: it must keep the typed value or, with nothing
            // typed, hold the present time. Ten minutes are allowed for a server clock that
            // differs from this machine's.
            const QDateTime data = i.MainTable->value(campos::itens::DataSaida).toDateTime();
            if (digita)
                QCOMPARE(data, digitada);
            else
                QVERIFY2(qAbs(data.secsTo(QDateTime::currentDateTime())) < 600, qPrintable(data.toString()));
            QVERIFY(!QFile::exists(caminho)); // a weight file is consumed
            i.B_Grava->click();
        };
        naTela = [&] { det->btnInserirPesagens->click(); };
        abre(20);
        QVERIFY2(erros.isEmpty() && mensagens.isEmpty(), qPrintable(erros.join(u'\n') + mensagens.join(u'\n')));
        // Joined through the item's number, so the result also shows that the trail row is tied to
        // the saved item; the origin must name the source that was used.
        QCOMPARE(banco(QStringLiteral("SELECT i.peso_saida::int || '/' || t.origem FROM tervo_pec.pesagem_item i"
                       " JOIN tervo_pec.pesagem_trilha_peso t ON t.id_pesagem_item = i.id_pesagem_item")),
                 QStringLiteral("24120/") + (arquivo ? QStringLiteral("ARQUIVO") : QStringLiteral("INDICADOR")));
    }

    // The entry weight greater than the exit weight: negative difference, in red.
    void diferencaNegativaEmVermelho()
    {
        b.insere({.id = 20, .categoria = 3, .tara = QStringLiteral("15000")});
        // An item still outside, so its entry side is open to capture.
        item(1, QStringLiteral("24000"), QStringLiteral("NULL"));
        noItem = [&](TF_BalancaDetalheItem &i) {
            i.captura()->TrataLeituraBalanca(QStringLiteral("\x02" "D024100\r"));
            i.btnPesoBrutoEntrada->click();
            // Exit minus entry: 24000 - 24100 = -100. The value is there right after the capture,
            // before anything is saved.
            QCOMPARE(i.MainTable->fieldByName(campos::itens::Diferenca).asFloat(), -100.0);
            QCOMPARE(i.txtDiferenca->palette().color(QPalette::WindowText), QColor(Qt::red));
            QVERIFY(!i.MainTable->value(campos::itens::DataEntrada).isNull());
        };
        naTela = [&] { det->btnAlterarPesagens->click(); };
        abre(20);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Release of a divergent item: an employee with the right logs in, writes the reason; the item
    // records the session's user and locks for good.
    void liberacao_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("justificativa");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("released") << "SUPERVISOR" << "20000" << "NULL" << "";
        // The same divergent item as the released row, 24000 against 20000, so the employee's
        // right is what decides.
        QTest::newRow("employee without the right") << "OPERADOR" << "20000" << "NULL"
                                                    << "Usuário sem permissão para Liberar Divergência de Peso!";
        // The difference is 24000 - 23950 = 50, which is within what is accepted, so there is
        // nothing to justify even for an employee with the right.
        QTest::newRow("not divergent") << "SUPERVISOR" << "23950" << "NULL" << "Atenção! Não possui divergência de pesos para justificar!";
        QTest::newRow("already justified") << "SUPERVISOR" << "20000" << "'Descarga parcial na filial'"
                                           << "Atenção! Registro já Justificado!";
        // Told, not ended in silence after the supervisor typed the password ("-": no item at all).
        const char *semPesos = "Atenção! Para Justificar a Pesagem é Necessário informar o Peso Saída e o Peso Entrada!";
        QTest::newRow("no item") << "SUPERVISOR" << "-" << "NULL" << semPesos;
    }

    void liberacao()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, entrada);
        QFETCH(QString, justificativa);
        QFETCH(QString, mensagem);
        b.insere({.id = 20, .categoria = 3, .tara = QStringLiteral("15000")});
        // With the dash no item is stored, and the release meets a weighing without items.
        if (entrada != QLatin1String("-"))
            item(1, QStringLiteral("24000"), entrada, justificativa);
        // Both employees log in with the same demo password, so the row without the right is
        // refused for the right and not for a failed login. Return in the second box confirms the
        // login.
        noLogin = [&](TF_LoginOrdemCompra &l) {
            l.Edit1->setText(usuario);
            l.Edit2->setText(testsupport::cluster().demoPassword);
            QTest::keyClick(l.Edit2, Qt::Key_Return);
        };
        naJustificativa = [&](TF_BalancaDetalheItemJustificativa &j) {
            j.edtJustificativa->setPlainText(QStringLiteral("Descarga de miúdos na filial de Dourados"));
            j.btnOk->click();
        };
        naTela = [&] { det->btnLiberarDivergencia->click(); };
        abre(20);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        // A refused release must tell its one reason and nothing more; a successful one ends
        // without a message.
        QCOMPARE(mensagens, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (mensagem.isEmpty()) {
            QCOMPARE(banco(QStringLiteral("SELECT justificativa || '/' || usuario_justificativa || '/' || (data_justificativa IS NOT NULL)"
                           " FROM tervo_pec.pesagem_item")),
                     QStringLiteral("Descarga de miúdos na filial de Dourados/OPERADOR/true"));
            // Final on the server too.
            QSqlQuery q(b.session);
            // The update has to fail. An entry of 23990 would bring the difference down to 10, so
            // this also shows that a justified item cannot be turned into a harmless one
            // afterwards.
            QVERIFY(!q.exec(QStringLiteral("UPDATE tervo_pec.pesagem_item SET peso_entrada = 23990")));
        }
    }
};

// Creates the QApplication the widgets need and runs init and cleanup around every data row. The
// moc file is included below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestBalancaDetalheItem)
#include "tst_balanca_detalhe_item.moc"
