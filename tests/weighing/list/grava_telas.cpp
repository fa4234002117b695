// Pictures of the weighing list, of its filter dialog, of the gate screen on a pending weighing with a live reading and of
// the loading-place screen with a tare and a partial gross taken (not saved), at two window sizes, drawn offscreen: grava_telas <folder>. For looking at the layout; not a test.
#include "framework/C_FiltroGlobal2.h"
#include "framework/LinhaCriterio.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/LookupComboBox.h"
#include "scale/CapturaPeso.h"
#include "SessaoDemo.h"
#include "tests/support/ParametrosDemo.h"
#include "weighing/detail/U_BalancaDetalheLocalEmbarque.h"
#include "weighing/list/U_Balanca.h"
#include "weighing/sql/CamposListaPesagem.h"

#include "Frames.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTabWidget>
#include <QtTest>
#include <QToolButton>

// Walks through the weighing list and the dialogs opened from it, once for each window size, and
// saves a picture at each stop. Each dialog is met by a modal handler, set just before the click
// that opens it, which shows the dialog, feeds it data, grabs it and hides it again. The handlers
// refer to variables of the current round, so they are replaced or cleared before that round ends.
int main(int argc, char **argv)
{
    // Must come before the QApplication, which chooses its platform when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Without an argument the pictures go to the current folder. Nothing here creates the folder,
    // so it must already exist.
    const QDir pasta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    SessaoDemo sessao;
    // Messages go to the log and are answered No, so the run does not stop to wait for someone.
    ui::setMessageHandler([](const QString &texto, ui::MessageType, ui::Buttons) {
        qInfo("mensagem: %s", qPrintable(texto));
        return ui::Answer::No;
    });
    const QList<QSize> tamanhos{{1024, 768}, {1600, 1000}};
    for (const QSize &tamanho : tamanhos) {
        // Names the size in each file, for example lista_pendentes_1024x768.png, so the second
        // round does not overwrite the first.
        const QString sufixo = QStringLiteral("_%1x%2.png").arg(tamanho.width()).arg(tamanho.height());
        TF_Balanca lista;
        lista.resize(tamanho);
        lista.show();
        (void)QTest::qWaitForWindowExposed(&lista);
        lista.DBLookupComboBox1->setKeyValue(1);
        lista.DBLookupComboBox2->setKeyValue(2); // meat dispatch: one pending weighing, tare taken
        lista.B_Localiza->click();
        // Lets pending events run for 50 ms, so the picture shows the result of the click and not
        // the state before it.
        QTest::qWait(50);
        lista.grab().save(pasta.filePath(QStringLiteral("lista_pendentes") + sufixo));
        lista.PageControl1->setCurrentIndex(1);
        QTest::qWait(50);
        lista.grab().save(pasta.filePath(QStringLiteral("lista_fechadas") + sufixo));
        lista.PageControl1->setCurrentIndex(0);

        // The filter dialog with a criterion on a captioned field and one the database refuses.
        ui::setModalHandler([&](QDialog &tela) {
            // The cast is unchecked: this handler may be in place only while the filter button is
            // the one thing that opens a dialog.
            auto &filtro = static_cast<TF_FiltroGlobal2 &>(tela);
            // The second criterion compares the gross weight with 12a, which is no number; it is
            // there to picture a refused line beside a good one.
            GravaCriterios(filtro.Q_Criterio, {LinhaCriterio{{}, campos::lista::NumeroPesagem, QStringLiteral("MAIOR"),
                                                             QStringLiteral("1000"), {}},
                                               LinhaCriterio{QStringLiteral("E"), campos::lista::PesoBruto,
                                                             QStringLiteral("MAIOR"), QStringLiteral("12a"), {}}});
            tela.show();
            (void)QTest::qWaitForWindowExposed(&tela);
            QTest::qWait(50);
            tela.grab().save(pasta.filePath(QStringLiteral("filtro") + sufixo));
            tela.hide();
            return int(QDialog::Accepted);
        });
        lista.B_Filtro->click();
        // Takes the filter handler away, so that its unchecked cast cannot meet another dialog.
        ui::setModalHandler({});

        lista.parametroPeriferico = testsupport::parametrosDemo();
        ui::setModalHandler([&](QDialog &tela) {
            tela.show();
            tela.resize(tamanho);
            (void)QTest::qWaitForWindowExposed(&tela);
            if (auto *det = qobject_cast<TF_BalancaDetalhe *>(&tela)) {
                // A stable reading of 41860 first, then one of 41240 marked as not stable; each is
                // pictured before the next replaces it.
                det->captura()->TrataLeituraBalanca(
                    QString::fromLatin1(sim::genericFrame(sim::GenericLayout{}, 0, sim::Reading{41860, true})));
                QTest::qWait(50);
                tela.grab().save(pasta.filePath(QStringLiteral("portaria_estavel") + sufixo));
                det->captura()->TrataLeituraBalanca(
                    QString::fromLatin1(sim::genericFrame(sim::GenericLayout{}, 0, sim::Reading{41240, false})));
                QTest::qWait(50);
                tela.grab().save(pasta.filePath(QStringLiteral("portaria_movimento") + sufixo));
            }
            tela.hide();
            return int(QDialog::Rejected);
        });
        lista.B_Altera->click();

        // Loading place, weighing 1008: the tare and a partial gross from stable readings.
        lista.DBLookupComboBox2->setKeyValue(5);
        lista.B_Localiza->click();
        QTest::qWait(50);
        ui::setModalHandler([&](QDialog &tela) {
            tela.show();
            tela.resize(tamanho);
            (void)QTest::qWaitForWindowExposed(&tela);
            if (auto *det = qobject_cast<TF_BalancaDetalheLocalEmbarque *>(&tela)) {
                // Puts a stable weight on the indicator, gives the screen 20 ms to take it in,
                // then clicks the button that captures it.
                const auto pesa = [det](double kg, QToolButton *botao) {
                    det->captura()->TrataLeituraBalanca(
                        QString::fromLatin1(sim::genericFrame(sim::GenericLayout{}, 0, sim::Reading{kg, true})));
                    QTest::qWait(20);
                    botao->click();
                };
                // The tare of 14800 goes first and the partial gross of 29600 after it, the order
                // of a loading.
                pesa(14800, det->SpeedButton2);
                pesa(29600, det->btnBrutoParcial);
                QTest::qWait(50);
                tela.grab().save(pasta.filePath(QStringLiteral("local_embarque") + sufixo));
            }
            tela.hide();
            return int(QDialog::Rejected);
        });
        // Editing acts on the current row, so the button is clicked only if the weighing was
        // found; otherwise its picture is left out and the run goes on.
        if (lista.MainTable->locate(campos::lista::NumeroPesagem, 1008))
            lista.B_Altera->click();
        else
            qWarning("weighing 1008 not listed");
        ui::setModalHandler({});
    }
    return 0;
}
