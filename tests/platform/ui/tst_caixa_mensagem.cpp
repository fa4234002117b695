// The module's message boxes as the operator sees them: Qt's standard buttons in the module's
// language (Qt's own translations follow the language switch), one title per message type, and
// the default button a question names.
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PerguntaSegura.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

struct Caixa {
    QString titulo;
    QStringList botoes;
    QString padrao;
};

// Shows the box for real and reads it while it is open; the operator answers with Enter.
Caixa mostra(const std::function<ui::Answer()> &pergunta)
{
    Caixa vista;
    QTimer::singleShot(0, [&vista] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        vista.titulo = box->windowTitle();
        for (QAbstractButton *b : box->buttons())
            vista.botoes << b->text();
        vista.botoes.sort();
        if (QPushButton *d = box->defaultButton())
            vista.padrao = d->text();
        // The operator presses Enter: the default button answers.
        QTest::keyClick(box, Qt::Key_Return);
        if (box->isVisible())
            box->reject();
    });
    pergunta();
    return vista;
}

} // namespace

class TestCaixaMensagem : public QObject {
    Q_OBJECT

private slots:
    void botoesNoIdiomaDoModulo_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("botoes");
        QTest::newRow("português") << 1 << QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim"), QStringLiteral("Cancelar")};
        QTest::newRow("espanhol") << 2 << QStringList{QStringLiteral("&No"), QStringLiteral("&Sí"), QStringLiteral("Cancelar")};
        QTest::newRow("inglês") << 3 << QStringList{QStringLiteral("&No"), QStringLiteral("&Yes"), QStringLiteral("Cancel")};
    }
    void botoesNoIdiomaDoModulo()
    {
        QFETCH(int, idioma);
        QFETCH(QStringList, botoes);
        i18n::LanguageDispatcher idiomas;
        idiomas.setActiveLanguage(idioma);
        const Caixa c = mostra([] {
            return ui::showMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                   ui::MessageType::Confirmation, ui::Buttons::YesNoCancel);
        });
        botoes.sort();
        QCOMPARE(c.botoes, botoes);
    }

    // Switching back to Portuguese after another language brings Qt's Portuguese back too.
    void trocaDeIdiomaTrocaOsBotoes()
    {
        i18n::LanguageDispatcher idiomas;
        idiomas.setActiveLanguage(3);
        idiomas.setActiveLanguage(1);
        const Caixa c = mostra([] { return ui::showMessage(QStringLiteral("?"), ui::MessageType::Confirmation, ui::Buttons::YesNo); });
        QCOMPARE(c.botoes, (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim")}));
    }

    void tituloPorTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("erro") << int(ui::MessageType::Error) << "Erro";
        QTest::newRow("aviso") << int(ui::MessageType::Warning) << "Aviso";
        QTest::newRow("informação") << int(ui::MessageType::Information) << "Informação";
        QTest::newRow("confirmação") << int(ui::MessageType::Confirmation) << "Confirmação";
    }
    void tituloPorTipo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, titulo);
        const Caixa c = mostra([tipo] { return ui::showMessage(QStringLiteral("x"), ui::MessageType(tipo)); });
        QCOMPARE(c.titulo, titulo);
    }

    // A question that erases or cancels something defaults to "Não": Enter answers no.
    void perguntaComPadraoSeguro()
    {
        i18n::LanguageDispatcher idiomas;
        idiomas.setActiveLanguage(1);
        ui::Answer resposta = ui::Answer::Yes;
        const Caixa c = mostra([&resposta] {
            resposta = ui::showMessage(QStringLiteral("Confirma o cancelamento da Pesagem 1002?"), ui::MessageType::Confirmation,
                                       ui::Buttons::YesNo, ui::Answer::No);
            return resposta;
        });
        QCOMPARE(c.padrao, QStringLiteral("&Não"));
        QCOMPARE(resposta, ui::Answer::No);
    }
};

QTEST_MAIN(TestCaixaMensagem)
#include "tst_caixa_mensagem.moc"
