// The loading-place screen driven offscreen over the list's record: tare, partial and final gross
// with their loading places, the places' consistency, manual closing and reopening, the reversal
// right asked on every press, the reversal order, and the partial controls' state.
#include "platform/db/Query.h"
#include "platform/format/NumberFormat.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "scale/CapturaPeso.h"
#include "tests/support/ParametrosDemo.h"
#include "weighing/detail/U_BalancaDetalheLocalEmbarque.h"
#include "weighing/sql/AtualizaPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/ListaPesagem.h"

#include "../sql/BaseSql.h"
#include "TelaPortaria.h"

#include <QDialog>
#include <QtTest>

// Exercises the weighing detail screen end to end, with a list query feeding it and a database
// behind it. Each test stores a weighing with insere(), puts its button presses and checks in
// naTela, then calls abre(), which loads the list and hands the found record to the screen. naTela
// runs while the dialog is shown, so whatever a test compares after abre() is the outcome of those
// presses. Messages, questions and errors gather in member lists, and banco() reads back what was
// really saved. A failed check inside naTela leaves only that lambda; the test function itself
// goes on after abre().
class TestBalancaLocalEmbarque : public QObject {
    Q_OBJECT
    basesql::Base b;
    // Built from upd in init() and released in cleanup(), while upd still exists. Left to the
    // destructor, the order would be the reverse, because upd is declared later.
    std::unique_ptr<db::Query> lista;
    std::unique_ptr<db::Query> venda;
    db::UpdateSql upd;
    TParametrizacaoPeriferico parametros;
    // Like parametros, a member and not a local of init(): the screen's context holds its address
    // for the whole test.
    double nDiferencaPeso = 0;
    // Owned here with no Qt parent: init() creates it and cleanup() deletes it.
    TF_BalancaDetalheLocalEmbarque *det = nullptr;
    QStringList mensagens;
    // Yes/No questions (a reversal's confirmation) apart from the other messages, and the answer.
    QStringList perguntas;
    // Yes by default, so a reversal goes through unless a test sets another answer before the
    // press.
    ui::Answer resposta = ui::Answer::Yes;
    QStringList erros;
    std::optional<portaria::Atendimento> atendimento;
    // Set by each test before abre(). The lambdas capture the test's locals by reference, so one
    // must not be left over once its test has ended.
    std::function<void()> naTela;

    // The status must suit the stored row: tests whose weighing already has a final gross pass
    // "F", the others use "P". The 5 is the category that init() creates, so a row of another
    // category would not be asked for.
    void abre(qint64 id, const QString &situacao = QStringLiteral("P"))
    {
        // Parameters are bound on a closed query and take effect at the open below. Without the
        // reopening, the list would still hold the rows of an earlier run and miss the weighing
        // just inserted.
        lista->close();
        const QVariantMap p = b.lista(situacao, 5);
        for (auto it = p.begin(); it != p.end(); ++it)
            lista->paramByName(it.key()).setValue(it.value());
        lista->open();
        // A record that is not found leaves abre() here, before the screen opens, so naTela never
        // runs and the caller's later comparisons fail too.
        QVERIFY(lista->locate(campos::lista::NumeroPesagem, id));
        det->AlteraRegistro(*lista);
    }

    void estavel(double peso)
    {
        // Feeds one indicator frame straight to the capture: 14000 becomes byte 2, "D014000" and a
        // carriage return. The literal is split after \x02 because D is a hex digit and would
        // otherwise be read as part of the escape. int() drops fractions, and the six-digit
        // padding holds weights up to 999999.
        det->captura()->TrataLeituraBalanca(QStringLiteral("\x02" "D%1\r").arg(int(peso), 6, 10, QLatin1Char('0')));
    }
    // Reads the list's record, saved or not, as a number. A check that must tell null from zero
    // goes through valor() instead.
    double campo(const QString &nome) const { return lista->fieldByName(nome).asFloat(); }
    QVariant valor(const QString &nome) const { return lista->value(nome); }
    // Reads the database and not the record in memory, so it shows only what a save has stored.
    QString banco(const QString &sql) { return b.tdb->scalar(sql).toString(); }

    // A loading-place weighing: tare, partial with its place, final with its place.
    void insere(qint64 id, double tara, double parcial, const QString &local1, double final, const QString &local2)
    {
        // QString::number keeps six significant digits, so whole weights up to 999999 reach the
        // SQL exactly; larger ones would be rounded into exponent form.
        b.insere({.id = id, .categoria = 5, .bruto = QString::number(final), .tara = QString::number(tara)});
        // The places are spliced in as SQL text, which is why callers pass "1" or "NULL". Dates
        // are staggered (tare two hours ago, partial one hour ago, final now), and a zero weight
        // gets a null date. The net uses the final gross when there is one, else the partial:
        // 14000 with 26000 gives 12000, and with 38000 gives 24000.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET peso_bruto_parcial = %2, local_pesagem_parcial = %3,"
                                   " local_pesagem_final = %4, data_tara = CASE WHEN tara > 0 THEN localtimestamp(0) - interval '2 hours' END,"
                                   " data_peso_bruto_parcial = CASE WHEN %2 > 0 THEN localtimestamp(0) - interval '1 hour' END,"
                                   " data_peso_bruto = CASE WHEN peso_bruto > 0 THEN localtimestamp(0) END,"
                                   " peso_liquido = CASE WHEN peso_bruto > 0 THEN peso_bruto - tara ELSE %2 - tara END"
                                   " WHERE id_pesagem = %1")
                        .arg(id).arg(parcial).arg(local1, local2));
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees the
    // screen, messages or rights left by another.
    void init()
    {
        b.inicia();
        // Category 5 is the one insere() stores and abre() lists. Its description also shows up in
        // the refusal text "5-Embarque" expected further down.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao, confere_faturamento,"
                                   " utiliza_ctrl_pesagem_parcial, pesagem_local_embarque) VALUES (5, 'Embarque', 0, 0, 1)"));
        // Values go in by position, so a change in the table's column order changes which rights
        // these are. Tests that depend on one right set it by column name before opening the
        // screen.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.categoria_pesagem_usuario VALUES (5, 'OPERADOR', 0, 0, 1)"));
        // Clears the table first, so that the row inserted next is the only configuration to be
        // read.
        b.tdb->exec(QStringLiteral("DELETE FROM tervo.config_tervo"));
        b.tdb->exec(QStringLiteral("INSERT INTO tervo.config_tervo (arquivo_balancao, utiliza_validacao_carga_exped) VALUES (NULL, 0)"));
        lista = portaria::listaPesagens(upd);
        venda = portaria::parametrosVenda();
        venda->open();
        parametros = testsupport::parametrosDemo();
        det = new TF_BalancaDetalheLocalEmbarque();
        // The context carries addresses of members. They have to stay valid until cleanup()
        // deletes the screen, so none of them may become a local.
        TContextoListaPesagem c;
        c.parametroPeriferico = &parametros;
        c.Q_ParametrosVenda = venda.get();
        c.nDiferencaPeso = &nDiferencaPeso;
        det->setContextoLista(c);
        mensagens.clear();
        perguntas.clear();
        resposta = ui::Answer::Yes;
        erros.clear();
        // Drops the previous test's lambda, whose captured references died with that test's stack
        // frame.
        naTela = {};
        auto mensagem = [this](const QString &texto, ui::MessageType, ui::Buttons botoes) {
            // Only two-button questions get the configurable answer. A Yes/No/Cancel question
            // would be filed under mensagens and answered Ok, so the test that closes a changed
            // screen installs its own handler.
            if (botoes == ui::Buttons::YesNo) {
                perguntas << texto;
                return resposta;
            }
            mensagens << texto;
            return ui::Answer::Ok;
        };
        // Both lambdas capture this and read resposta and naTela at the moment of use, so a test
        // may assign them after init() has run.
        atendimento.emplace(mensagem, erros, [this](QDialog &dialog) { return portaria::mostra(dialog, naTela); });
    }

    // The order matters: the handlers that write into the members go first, then the screen, while
    // the queries it was given still exist, then the queries, and the database last.
    void cleanup()
    {
        atendimento.reset();
        delete det;
        det = nullptr;
        venda.reset();
        lista.reset();
        b.encerra();
    }

    // Tare, partial and final from stable readings: the net follows the latest gross, each gross
    // leaves its place to be chosen, and the save waits for both places.
    void taraParcialEFinal()
    {
        insere(30, 0, 0, QStringLiteral("NULL"), 0, QStringLiteral("NULL"));
        naTela = [&] {
            estavel(14000);
            // SpeedButton2 takes the tare, btnBrutoParcial the partial gross and SpeedButton1 the
            // final gross, each from the latest reading. The tare has to come first, since a gross
            // is refused without it.
            det->SpeedButton2->click();
            estavel(26000);
            det->btnBrutoParcial->click();
            // 26000 - 14000, taken from the partial while there is no final gross.
            QCOMPARE(campo(campos::lista::Liquido), 12000.0);
            QVERIFY(valor(campos::lista::LocalPesagemParcial).isNull());
            QVERIFY(!valor(campos::lista::DataPesoBrutoParcial).isNull());
            estavel(38000);
            det->SpeedButton1->click();
            // The final gross replaces the partial in the net: 38000 - 14000, not 38000 - 26000.
            QCOMPARE(campo(campos::lista::Liquido), 24000.0);
            QVERIFY(valor(campos::lista::LocalPesagemFinal).isNull());
            // Both grosses taken: the partial is done.
            QVERIFY(!det->btnBrutoParcial->isEnabled());
            QVERIFY(!det->cbmPesagem1->isEnabled());
            QVERIFY(!det->adrock_bruto_parcial->isEnabled());
            // Both places are missing here, yet a save reports one at a time, the second weighing
            // before the first. So it takes three presses: two refusals, then the save once both
            // places are set.
            det->B_Grava->click();
            QCOMPARE(mensagens.value(0), QStringLiteral("Informe o Local de Carregamento da \"2ª Pesagem\"."));
            // The place is written to the record directly and not picked in the combo box, so this
            // covers the check on saving and not the box itself.
            lista->fieldByName(campos::lista::LocalPesagemFinal).setValue(2);
            det->B_Grava->click();
            QCOMPARE(mensagens.value(1), QStringLiteral("Informe o Local de Carregamento da \"1ª Pesagem\"."));
            lista->fieldByName(campos::lista::LocalPesagemParcial).setValue(1);
            det->B_Grava->click();
        };
        abre(30);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        // Exactly the two refusals: the third press must save without a message.
        QCOMPARE(mensagens.size(), 2);
        // In SQL, joining text with a null gives null, so any one missing weight or place empties
        // the whole string and fails the comparison.
        QCOMPARE(banco(QStringLiteral("SELECT tara::int || '/' || peso_bruto_parcial::int || '/' || local_pesagem_parcial || '/'"
                       " || peso_bruto::int || '/' || local_pesagem_final || '/' || peso_liquido::int"
                       " FROM tervo_pec.pesagem WHERE id_pesagem = 30")),
                 QStringLiteral("14000/26000/1/38000/2/24000"));
        // Three captures leave three trail rows, in the order taken and each marked as coming from
        // the indicator.
        QCOMPARE(banco(QStringLiteral("SELECT string_agg(campo || ' ' || valor::int || ' ' || origem, ', ' ORDER BY id_trilha_peso)"
                       " FROM tervo_pec.pesagem_trilha_peso WHERE id_pesagem = 30")),
                 QStringLiteral("TARA 14000 INDICADOR, PESO_BRUTO_PARCIAL 26000 INDICADOR, PESO_BRUTO 38000 INDICADOR"));
    }

    void locaisCarregamento_data()
    {
        QTest::addColumn<double>("parcial");
        QTest::addColumn<QString>("local1");
        QTest::addColumn<double>("final");
        QTest::addColumn<QString>("local2");
        // Holds the one message expected; each row breaks at most one rule, so the order of the
        // checks plays no part here.
        QTest::addColumn<QString>("mensagem"); // empty: saved
        QTest::newRow("places 1 and 1") << 26000.0 << "1" << 38000.0 << "1"
                                        << "A \"1ª Pesagem\" e a \"2ª Pesagem\" não podem ter o mesmo \"Local de carregamento\".";
        QTest::newRow("places 1 and 2") << 26000.0 << "1" << 38000.0 << "2" << "";
        QTest::newRow("partial without place") << 26000.0 << "NULL" << 0.0 << "NULL"
                                               << "Informe o Local de Carregamento da \"1ª Pesagem\".";
        // With no partial gross its place is not asked for: only a weight that exists needs a
        // place.
        QTest::newRow("final without place") << 0.0 << "NULL" << 38000.0 << "NULL"
                                             << "Informe o Local de Carregamento da \"2ª Pesagem\".";
        QTest::newRow("nothing weighed yet") << 0.0 << "NULL" << 0.0 << "NULL" << "";
    }

    void locaisCarregamento()
    {
        QFETCH(double, parcial);
        QFETCH(QString, local1);
        QFETCH(double, final);
        QFETCH(QString, local2);
        QFETCH(QString, mensagem);
        insere(31, 14000, parcial, local1, final, local2);
        naTela = [&] {
            // Gives the save a change to store. Whether the text reached the database then tells a
            // completed save from a refused one.
            det->DBMemoObservacao->setPlainText(QStringLiteral("carga conferida"));
            det->B_Grava->click();
        };
        // A final gross in the row means the weighing must be looked up among the "F" ones, or
        // locate() in abre() would not find it.
        abre(31, final > 0 ? QStringLiteral("F") : QStringLiteral("P"));
        QCOMPARE(mensagens, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // The dash stands for a null note, meaning that nothing was stored.
        QCOMPARE(banco(QStringLiteral("SELECT coalesce(observacao, '-') FROM tervo_pec.pesagem WHERE id_pesagem = 31")),
                 mensagem.isEmpty() ? QStringLiteral("carga conferida") : QStringLiteral("-"));
    }

    // "Novo" and "Sim" to the question on closing save as "Grava" does, places checked first: the
    // weighing is not stored and the screen stays open with the input.
    void locaisEmTodaGravacao_data()
    {
        QTest::addColumn<bool>("fechando");
        QTest::newRow("Novo") << false;
        QTest::newRow("closing, Sim") << true;
    }

    void locaisEmTodaGravacao()
    {
        QFETCH(bool, fechando);
        // The final gross has no place and there is no partial, so exactly one message is due
        // whichever way the save is started.
        insere(33, 14000, 0, QStringLiteral("NULL"), 38000, QStringLiteral("NULL"));
        // "Dados alterados. Deseja gravar o registro?" answered "Sim".
        atendimento.reset();
        // Replaces the handlers from init() because the question on closing has three buttons.
        // Every other message lands in mensagens as usual.
        atendimento.emplace(
            [this](const QString &texto, ui::MessageType, ui::Buttons botoes) {
                if (botoes == ui::Buttons::YesNoCancel) {
                    perguntas << texto;
                    return ui::Answer::Yes;
                }
                mensagens << texto;
                return ui::Answer::Ok;
            },
            erros, [this](QDialog &dialog) { return portaria::mostra(dialog, naTela); });
        bool aberta = false;
        naTela = [&] {
            det->MainTable->fieldByName(campos::lista::Observacao).setAsString(QStringLiteral("carga conferida"));
            if (fechando)
                det->close();
            else
                det->B_Novo->click();
            // Read before the clean-up below, since the screen will be closed by the time abre()
            // returns.
            aberta = det->isVisible();
            // Discards the unsaved note so that the second close has nothing to ask about.
            // Otherwise the question would come again, be answered Yes, and the missing place
            // would refuse the save once more.
            det->MainTable->cancelUpdates();
            det->close();
        };
        abre(33, QStringLiteral("F"));
        QCOMPARE(mensagens, QStringList{QStringLiteral("Informe o Local de Carregamento da \"2ª Pesagem\".")});
        QVERIFY(aberta);
        // Only closing asks first; "Novo" goes straight to the save.
        QCOMPARE(perguntas.size(), fechando ? 1 : 0);
        QCOMPARE(banco(QStringLiteral("SELECT coalesce(observacao, '-') FROM tervo_pec.pesagem WHERE id_pesagem = 33")),
                 QStringLiteral("-"));
    }

    // A partial gross closed by hand becomes the final gross with its place; reopening moves it back.
    void fecharEReabrir()
    {
        insere(32, 14000, 26000, QStringLiteral("1"), 0, QStringLiteral("NULL"));
        naTela = [&] {
            QVERIFY(det->btnFecharPesagem->isEnabled());
            QCOMPARE(det->btnFecharPesagem->text(), QStringLiteral("&Fechar Pesagem"));
            // Kept for comparison on both moves. insere() dates the partial one hour back, so an
            // equal date after the closing proves that it was carried over and not stamped anew.
            const QVariant dataParcial = valor(campos::lista::DataPesoBrutoParcial);
            det->btnFecharPesagem->click();
            QCOMPARE(campo(campos::lista::PesoBruto), 26000.0);
            QCOMPARE(valor(campos::lista::LocalPesagemFinal).toInt(), 1);
            QCOMPARE(valor(campos::lista::DataPesoBruto), dataParcial);
            QVERIFY(valor(campos::lista::PesoBrutoParcial).isNull());
            QVERIFY(valor(campos::lista::LocalPesagemParcial).isNull());
            QVERIFY(!valor(campos::lista::DataEncerramentoManual).isNull());
            QCOMPARE(valor(campos::lista::UsuarioEncerramentoManual).toString().toUpper(), QStringLiteral("OPERADOR"));
            // The weight only changes column, so the net stays 26000 - 14000.
            QCOMPARE(campo(campos::lista::Liquido), 12000.0);
            QCOMPARE(det->btnFecharPesagem->text(), QStringLiteral("&Reabrir Pesagem"));
            QVERIFY(det->btnFecharPesagem->isEnabled());

            // The same button now reopens: weight, place and date return to the partial, and the
            // manual closing mark is cleared.
            det->btnFecharPesagem->click();
            QCOMPARE(campo(campos::lista::PesoBrutoParcial), 26000.0);
            QCOMPARE(valor(campos::lista::LocalPesagemParcial).toInt(), 1);
            QCOMPARE(valor(campos::lista::DataPesoBrutoParcial), dataParcial);
            QCOMPARE(campo(campos::lista::PesoBruto), 0.0);
            QVERIFY(valor(campos::lista::LocalPesagemFinal).isNull());
            QVERIFY(valor(campos::lista::DataEncerramentoManual).isNull());
            QCOMPARE(det->btnFecharPesagem->text(), QStringLiteral("&Fechar Pesagem"));

            // Closes once more, so that what gets saved is the closed state and not the reopened
            // one.
            det->btnFecharPesagem->click();
            det->B_Grava->click();
        };
        abre(32);
        QVERIFY2(mensagens.isEmpty() && erros.isEmpty(), qPrintable(mensagens.join(u'\n') + erros.join(u'\n')));
        // The partial is expected to be null, and coalesce keeps that null from blanking the whole
        // joined string.
        QCOMPARE(banco(QStringLiteral("SELECT peso_bruto::int || '/' || local_pesagem_final || '/' || coalesce(peso_bruto_parcial::text, 'vazio')"
                       " || '/' || (data_encerramento_manual IS NOT NULL) FROM tervo_pec.pesagem WHERE id_pesagem = 32")),
                 QStringLiteral("26000/1/vazio/true"));
        // Three presses but only two rows: the close and reopen that were never saved leave no
        // trace in the trail.
        QCOMPARE(banco(QStringLiteral("SELECT string_agg(campo || ' ' || valor::int || ' ' || origem, ', ' ORDER BY id_trilha_peso)"
                       " FROM tervo_pec.pesagem_trilha_peso WHERE id_pesagem = 32")),
                 // What the save stored, as the server records it: each weight's change, by the closing.
                 QStringLiteral("PESO_BRUTO_PARCIAL 0 MANUAL, PESO_BRUTO 26000 MANUAL"));
    }

    // Every press of a capture button asks for the reversal right, capture and reversal alike.
    void direitoDeEstornoEmCadaToque_data()
    {
        // Written as it is into the user's reversal right, 0 or 1, before the screen opens.
        QTest::addColumn<int>("estornar");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("campo");
        // The weight stored beforehand. Only the "final" rows feed it to insere(); for the other
        // buttons it is zero and merely states the starting point.
        QTest::addColumn<double>("antes");
        QTest::addColumn<double>("depois");
        QTest::newRow("tare capture, no right") << 0 << "tara" << campos::lista::Tara << 0.0 << 0.0;
        QTest::newRow("tare capture, right") << 1 << "tara" << campos::lista::Tara << 0.0 << 15000.0;
        QTest::newRow("partial capture, no right") << 0 << "parcial" << campos::lista::PesoBrutoParcial << 0.0 << 0.0;
        QTest::newRow("partial capture, right") << 1 << "parcial" << campos::lista::PesoBrutoParcial << 0.0 << 15000.0;
        // A closed weighing (tare and final) offers no reversal, with or without the right.
        QTest::newRow("final reversal, no right") << 0 << "final" << campos::lista::PesoBruto << 30000.0 << 30000.0;
        QTest::newRow("final reversal, right") << 1 << "final" << campos::lista::PesoBruto << 30000.0 << 30000.0;
    }

    void direitoDeEstornoEmCadaToque()
    {
        QFETCH(int, estornar);
        QFETCH(QString, botao);
        QFETCH(QString, campo);
        QFETCH(double, antes);
        QFETCH(double, depois);
        // Has to run before abre(), so that the screen opens with this right already in place.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem_usuario SET permite_estornar_peso_balancao = %1").arg(estornar));
        // The tare button captures only while there is no tare, so its rows start from zero. The
        // gross buttons need a tare, or the press would be refused for that reason and not for the
        // right.
        const double tara = botao == QLatin1String("tara") ? 0 : 14000;
        insere(33, tara, 0, QStringLiteral("NULL"), botao == QLatin1String("final") ? antes : 0, botao == QLatin1String("final") ? QStringLiteral("2") : QStringLiteral("NULL"));
        naTela = [&] {
            estavel(15000);
            QToolButton *pressionado = botao == QLatin1String("tara")      ? det->SpeedButton2
                                       : botao == QLatin1String("parcial") ? det->btnBrutoParcial
                                                                           : det->SpeedButton1;
            // For the closed weighing the button is disabled, and click() on a disabled button
            // does nothing: 30000 stays and no message appears.
            QCOMPARE(pressionado->isEnabled(), botao != QLatin1String("final"));
            pressionado->click();
            // Goes through the list directly because the fetched variable campo hides the helper
            // of the same name.
            QCOMPARE(lista->fieldByName(campo).asFloat(), depois);
        };
        abre(33, botao == QLatin1String("final") ? QStringLiteral("F") : QStringLiteral("P"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        // The refusal is expected only without the right and only for tare and partial; the
        // disabled final button never gets as far as asking.
        QCOMPARE(mensagens, estornar || botao == QLatin1String("final") ? QStringList()
                                     : QStringList{QStringLiteral("Atenção! Operação não permitida, usuário sem permissão de estorno"
                                                                  " na Categoria de Pesagem 5-Embarque")});
    }

    void grossAntesDaTara_data()
    {
        QTest::addColumn<bool>("parcial");
        QTest::newRow("partial") << true;
        QTest::newRow("final") << false;
    }

    // Without a tare, either gross button must refuse the 26000 on the scale: the field stays at
    // zero and a single message names the missing step.
    void grossAntesDaTara()
    {
        QFETCH(bool, parcial);
        insere(34, 0, 0, QStringLiteral("NULL"), 0, QStringLiteral("NULL"));
        naTela = [&] {
            estavel(26000);
            (parcial ? det->btnBrutoParcial : det->SpeedButton1)->click();
            QCOMPARE(campo(parcial ? campos::lista::PesoBrutoParcial : campos::lista::PesoBruto), 0.0);
        };
        abre(34);
        QCOMPARE(mensagens, QStringList{QStringLiteral("Primeiro deve-se registrar a pesagem da \"Tara\".")});
    }

    // Weights go back in the order they came: the tare stays while a later gross stands.
    void ordemDoEstorno_data()
    {
        QTest::addColumn<double>("parcial");
        QTest::addColumn<double>("final");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("partial after the tare")
            << 26000.0 << 0.0 << "Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto Parcial";
        QTest::newRow("final after the tare") << 0.0 << 38000.0 << "Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto Final";
        // With no later gross, the press on the tare button clears the 14000, the confirmation
        // being answered Yes by default.
        QTest::newRow("nothing after the tare") << 0.0 << 0.0 << "";
    }

    void ordemDoEstorno()
    {
        QFETCH(double, parcial);
        QFETCH(double, final);
        QFETCH(QString, mensagem);
        // The final gross is taken on the screen: a weighing stored closed offers no reversal at all.
        insere(35, 14000, parcial, parcial > 0 ? QStringLiteral("1") : QStringLiteral("NULL"), 0, QStringLiteral("NULL"));
        naTela = [&] {
            if (final > 0) {
                estavel(final);
                det->SpeedButton1->click();
                QCOMPARE(campo(campos::lista::PesoBruto), final);
            }
            // The tare is already stored, so the button that captures it now reverses it. A later
            // gross must block that and leave 14000 in place.
            det->SpeedButton2->click();
            QCOMPARE(campo(campos::lista::Tara), mensagem.isEmpty() ? 0.0 : 14000.0);
        };
        abre(35);
        QCOMPARE(mensagens, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    }

    // A weight box closed to typing stays enabled and legible (read-only): by the right to type,
    // by a weight already taken, and for the partial once tare and final both exist.
    void caixasDePesoLegiveis_data()
    {
        QTest::addColumn<int>("alterar");
        QTest::addColumn<double>("tara");
        QTest::addColumn<double>("parcial");
        QTest::addColumn<double>("final");
        // One digit for each box. "001" means that tare and partial are taken and only the final
        // is still open; with tare and final taken the partial is closed too, though it holds no
        // weight, giving "000".
        QTest::addColumn<QString>("escrita"); // tare, partial, final: 1 open to typing
        QTest::newRow("no right, nothing taken") << 0 << 0.0 << 0.0 << 0.0 << "000";
        QTest::newRow("right, nothing taken") << 1 << 0.0 << 0.0 << 0.0 << "111";
        QTest::newRow("right, tare and partial") << 1 << 14000.0 << 26000.0 << 0.0 << "001";
        QTest::newRow("right, tare and final") << 1 << 14000.0 << 0.0 << 38000.0 << "000";
    }

    void caixasDePesoLegiveis()
    {
        QFETCH(int, alterar);
        QFETCH(double, tara);
        QFETCH(double, parcial);
        QFETCH(double, final);
        QFETCH(QString, escrita);
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem_usuario SET permite_alterar_peso_balancao = %1").arg(alterar));
        insere(37, tara, parcial, parcial > 0 ? QStringLiteral("1") : QStringLiteral("NULL"), final, final > 0 ? QStringLiteral("2") : QStringLiteral("NULL"));
        // Lives outside the lambda so it can be compared once the screen is done. A check that
        // fails in the loop leaves it shorter than three digits.
        QString visto;
        naTela = [&] {
            // Tare, partial, final: the order has to match the digits of escrita.
            for (widgets::DataEdit *e : {det->DBEdit3, det->DBEdit8, det->DBEdit2}) {
                QVERIFY2(e->isEnabled(), qPrintable(e->objectName()));
                visto += e->isReadOnly() ? u'0' : u'1';
                // Legible: the text is not drawn in the disabled grey.
                QVERIFY(e->palette().color(QPalette::Text) != e->palette().color(QPalette::Disabled, QPalette::Text));
            }
            if (tara > 0)
                QCOMPARE(det->DBEdit3->text().remove(u'.'), QStringLiteral("14000"));
        };
        abre(37, final > 0 ? QStringLiteral("F") : QStringLiteral("P"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        QCOMPARE(visto, escrita);
    }

    // A press that erases a weight looks like it (glyph, caption) and asks first, showing the weight;
    // "Não" keeps the weight.
    void estornoPedeConfirmacao_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("pergunta");
        // Six rows, each button with both answers. The answer travels as an int and is cast back
        // in the test.
        for (const int r : {int(ui::Answer::No), int(ui::Answer::Yes)}) {
            const char *sufixo = r == int(ui::Answer::Yes) ? ", sim" : ", não";
            QTest::newRow(qPrintable(QStringLiteral("tare") + QLatin1String(sufixo)))
                << "tara" << r << "Estornar &Tara" << "Estornar a Tara de %1 kg? O peso será apagado da pesagem.";
            QTest::newRow(qPrintable(QStringLiteral("partial") + QLatin1String(sufixo)))
                << "parcial" << r << "Estornar Bruto &Parcial"
                << "Estornar o Peso Bruto Parcial de %1 kg? O peso será apagado da pesagem.";
            QTest::newRow(qPrintable(QStringLiteral("final") + QLatin1String(sufixo)))
                << "final" << r << "Estornar &Bruto Final"
                << "Estornar o Peso Bruto Final de %1 kg? O peso será apagado da pesagem.";
        }
    }

    void estornoPedeConfirmacao()
    {
        QFETCH(QString, botao);
        QFETCH(int, resposta);
        QFETCH(QString, legenda);
        QFETCH(QString, pergunta);
        const bool tara = botao == QLatin1String("tara");
        const bool parcial = botao == QLatin1String("parcial");
        const bool final = botao == QLatin1String("final");
        insere(38, 14000, parcial ? 26000 : 0, parcial ? QStringLiteral("1") : QStringLiteral("NULL"), final ? 38000 : 0, final ? QStringLiteral("2") : QStringLiteral("NULL"));
        // The field the pressed button would erase. antes, next, must repeat the weights given to
        // insere(), because it is both the figure in the question and the value a "Não" must keep.
        const QString campoPeso = tara ? campos::lista::Tara : parcial ? campos::lista::PesoBrutoParcial : campos::lista::PesoBruto;
        const double antes = tara ? 14000 : parcial ? 26000 : 38000;
        QToolButton *b1 = nullptr;
        naTela = [&] {
            b1 = tara ? det->SpeedButton2 : parcial ? det->btnBrutoParcial : det->SpeedButton1;
            QCOMPARE(b1->text(), legenda);
            // Glyph 2 goes with a button that erases a weight. After a reversal the tare button
            // shows 1 and the partial button 0.
            QCOMPARE(TF_BalancaDetalhe::glifo(b1), 2);
            QVERIFY(b1->font().bold());
            // A closed weighing shows its final gross as taken, and offers no reversal.
            QCOMPARE(b1->isEnabled(), !final);
            // Leaves the lambda before any press, so for the closed weighing only caption, glyph,
            // font and disabled state are checked.
            if (final)
                return;
            // this-> is needed: the fetched local hides the member, and the message handler reads
            // the member.
            this->resposta = ui::Answer(resposta);
            b1->click();
            // Exactly one question, with the weight formatted by the application's own routine, so
            // the separator agrees with whatever that produces.
            QCOMPARE(perguntas, QStringList{pergunta.arg(fmt::formatFloat(QStringLiteral("#,##0"), antes))});
            const bool apagou = resposta == int(ui::Answer::Yes);
            QCOMPARE(campo(campoPeso), apagou ? 0.0 : antes);
            QCOMPARE(TF_BalancaDetalhe::glifo(b1), apagou ? (tara ? 1 : 0) : 2);
            // Caption and bold type must change together with the weight: both stay after "Não"
            // and both go after "Sim".
            QCOMPARE(b1->text() == legenda, !apagou);
            QCOMPARE(b1->font().bold(), !apagou);
        };
        abre(38, final ? QStringLiteral("F") : QStringLiteral("P"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(u'\n')));
    }

    void telaDoLocalDeEmbarque()
    {
        // A tare and a partial with place 1 and no final gross, so the two gross buttons can be
        // seen in opposite states: glyph 2 for the weight taken, 0 for the one still to come.
        insere(36, 14880, 23100, QStringLiteral("1"), 0, QStringLiteral("NULL"));
        naTela = [&] {
            QVERIFY(!det->Pnl_Conferencia->isVisible());
            QVERIFY(!det->DBTextLiquido->isVisible());
            QVERIFY(det->PnlTaraVeiculo->isVisible());
            // The record stores only the number 1; the box has to show the description belonging
            // to that place.
            QCOMPARE(det->cbmPesagem1->text(), QStringLiteral("Caixaria"));
            QCOMPARE(det->cbmPesagem2->count(), 3);
            QCOMPARE(TF_BalancaDetalhe::glifo(det->btnBrutoParcial), 2);
            QCOMPARE(TF_BalancaDetalhe::glifo(det->SpeedButton1), 0);
            det->resize(1024, 768);
            // Lets the pending resize and layout events run, so that the grab shows the screen at
            // its new size.
            QCoreApplication::processEvents();
            // The result of the save is not checked, so the test does not depend on the picture
            // being written.
            det->grab().save(QStringLiteral("/tmp/local_embarque.png"));
        };
        abre(36);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }
};

// Supplies main() and runs the private slots. The .moc include after it is needed because a
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestBalancaLocalEmbarque)
#include "tst_balanca_local_embarque.moc"
