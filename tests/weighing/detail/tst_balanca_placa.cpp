// Vehicle identification on the real gate screen and demo data: leaving the plate box with the
// plate unchanged keeps what the operator typed for driver, carrier and make, and that is what is
// saved; a changed plate still brings the registered vehicle's data.
#include "TelaPortaria.h"
#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "tests/support/TestDatabase.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QSqlQuery>
#include <QtTest>
#include <memory>

// Drives the weighing list and its detail screen against a fresh demo database per test, without a
// person at the keyboard. init connects, replaces the message, exception and modal hooks, and
// hands over naTela, the script a test assigns before it clicks a list button. That script edits
// fields, calls the plate box's exit handler directly and presses save. The assertions run after
// the click returns, on values the script copied into locals and on the row read back by SQL.
class TestBalancaPlaca : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb;
    // A member because DBSync receives its address, so it has to outlive the screens a test opens.
    QSqlDatabase host;
    QStringList mensagens;
    QStringList erros;
    std::function<void(TF_BalancaDetalhe &)> naTela;
    QStringList dialogos;

    // Same field order as digita and gravados, so the screen and the stored row can be compared as
    // plain lists.
    static QStringList dados(db::Query *r)
    {
        return {r->fieldByName(campos::lista::Motorista).asString(), r->fieldByName(campos::lista::Transportadora).asString(),
                r->fieldByName(campos::lista::MarcaCaminhao).asString()};
    }
    static void digita(db::Query *r)
    {
        r->fieldByName(campos::lista::Motorista).setValue(QStringLiteral("JOANA PERES"));
        r->fieldByName(campos::lista::Transportadora).setValue(QStringLiteral("FRETES DA JOANA"));
        r->fieldByName(campos::lista::MarcaCaminhao).setValue(QStringLiteral("OUTRA MARCA"));
    }
    // concat_ws skips NULL columns, so a NULL driver gives two entries instead of three and the
    // comparison fails on length. An empty string keeps its place.
    QStringList gravados(qint64 numero)
    {
        const QString linha = tdb->scalar(QStringLiteral("SELECT concat_ws('|', motorista, transportadora, marca_caminhao)"
                                                         " FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(numero))
                                  .toString();
        return linha.split(u'|');
    }

private slots:
    void init()
    {
        tdb = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Source::Demo);
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET utiliza_validacao_carga_exped = 0"));
        host = tdb->connectOperator();
        // The false makes the setting last for the whole session, not just one transaction.
        QSqlQuery(host).exec(QStringLiteral("SELECT set_config('tervo.empresa', '1', false)"));
        DBSync(nullptr, &host, nullptr);
        mensagens.clear();
        erros.clear();
        dialogos.clear();
        // Every question is answered Yes, so an unexpected prompt would not stop a test; it shows
        // up only because the tests require mensagens to be empty.
        ui::setMessageHandler([this](const QString &texto, ui::MessageType, ui::Buttons) {
            mensagens << texto;
            return ui::Answer::Yes;
        });
        ui::setExceptionHandler([this](const std::exception &e) { erros << QString::fromUtf8(e.what()); });
        portaria::jogaTelas(naTela, dialogos);
    }

    // The hooks capture this and go first. The library's handle and host are then let go before
    // the test database they connect to is destroyed.
    void cleanup()
    {
        ui::setModalHandler({});
        ui::setMessageHandler({});
        ui::setExceptionHandler({});
        // The script captured locals of the finished test by reference.
        naTela = nullptr;
        if (DataModule_Library)
            DataModule_Library->Database1.releaseHandle();
        host = QSqlDatabase();
        tdb.reset();
    }

    // A new weighing: the plate brings the registered data; typed over and the plate box left
    // again unchanged (also with the plate written with or without its blank), the typed data
    // stay and are saved. Another plate brings its own vehicle's data.
    void pesagemNovaPlacaInalterada()
    {
        TF_Balanca lista;
        portaria::abreCategoria1(lista);
        // A failed QVERIFY inside the helper returns only from the helper, so the test has to stop
        // itself.
        if (QTest::currentTestFailed())
            return;
        qint64 numero = 0;
        QStringList registrados, depoisDeSair, outraPlaca;
        naTela = [&](TF_BalancaDetalhe &det) {
            db::Query *r = det.MainTable;
            numero = r->fieldByName(campos::lista::NumeroPesagem).asInteger();
            r->fieldByName(campos::lista::UfPlaca).setValue(QStringLiteral("MS"));
            r->fieldByName(campos::lista::Placa).setValue(QStringLiteral("BRA 2E19"));
            det.DBEdit1Exit();
            registrados = dados(r);
            digita(r);
            det.DBEdit1Exit();
            r->fieldByName(campos::lista::Placa).setValue(QStringLiteral("bra2e19"));
            det.DBEdit1Exit();
            depoisDeSair = dados(r);
            // GHI 9012 replaces the typed data, so going back to BRA 2E19 is a change again. The
            // data must be typed once more before the last unchanged exit and the save.
            r->fieldByName(campos::lista::Placa).setValue(QStringLiteral("GHI 9012"));
            det.DBEdit1Exit();
            outraPlaca = dados(r);
            r->fieldByName(campos::lista::Placa).setValue(QStringLiteral("BRA 2E19"));
            det.DBEdit1Exit();
            digita(r);
            det.DBEdit1Exit();
            det.B_Grava->click();
        };
        lista.B_Novo->click();
        QVERIFY2(erros.isEmpty() && mensagens.isEmpty() && dialogos.isEmpty(),
                 qPrintable(erros.join(u'\n') + mensagens.join(u'\n') + dialogos.join(u'\n')));
        QVERIFY(numero > 0);
        // QString() equals an empty string, so all three registered fields must be filled. They
        // must also differ from the typed ones, or the next comparison would prove nothing.
        QVERIFY2(!registrados.contains(QString()) && registrados != QStringList({QStringLiteral("JOANA PERES"), QStringLiteral("FRETES DA JOANA"), QStringLiteral("OUTRA MARCA")}),
                 qPrintable(registrados.join(u'|')));
        QCOMPARE(depoisDeSair, (QStringList{QStringLiteral("JOANA PERES"), QStringLiteral("FRETES DA JOANA"), QStringLiteral("OUTRA MARCA")}));
        QVERIFY2(outraPlaca != depoisDeSair && !outraPlaca.contains(QStringLiteral("JOANA PERES")), qPrintable(outraPlaca.join(u'|')));
        QCOMPARE(gravados(numero), (QStringList{QStringLiteral("JOANA PERES"), QStringLiteral("FRETES DA JOANA"), QStringLiteral("OUTRA MARCA")}));
    }

    // A stored weighing opened again: leaving its plate box unchanged keeps the driver typed now.
    void pesagemGravadaPlacaInalterada()
    {
        TF_Balanca lista;
        portaria::abreCategoria1(lista);
        if (QTest::currentTestFailed())
            return;
        // Must come before B_Altera, so that the edit opens on this weighing.
        QVERIFY(lista.MainTable->locate(campos::lista::NumeroPesagem, 1001));
        naTela = [&](TF_BalancaDetalhe &det) {
            // Here the first exit comes after the typing, so the screen must already take the
            // stored plate as the known one.
            digita(det.MainTable);
            det.DBEdit1Exit();
            det.B_Grava->click();
        };
        lista.B_Altera->click();
        QVERIFY2(erros.isEmpty() && mensagens.isEmpty() && dialogos.isEmpty(),
                 qPrintable(erros.join(u'\n') + mensagens.join(u'\n') + dialogos.join(u'\n')));
        QCOMPARE(gravados(1001), (QStringList{QStringLiteral("JOANA PERES"), QStringLiteral("FRETES DA JOANA"), QStringLiteral("OUTRA MARCA")}));
    }
};

QTEST_MAIN(TestBalancaPlaca)
#include "tst_balanca_placa.moc"
