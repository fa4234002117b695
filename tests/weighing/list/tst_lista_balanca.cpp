// The weighing list on the demo data: filter and tabs, columns and row colours, cancelling, and
// the rules every save of a weighing passes.
#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "host/U_Erro.h"
#include "framework/U_TERVO.h"
#include "platform/clock/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/LookupComboBox.h"
#include "SessaoDemo.h"
#include "tests/support/TestDatabase.h"
#include "weighing/detail/U_BalancaDetalheLocalEmbarque.h"
#include "weighing/list/U_Balanca.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/LinhaCriterio.h"
#include "framework/U_Preview.h"
#include "platform/report/Report.h"
#include "tests/support/PdfReader.h"
#include "tests/support/SheetReader.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// The list with the two detail-screen controls the save rules look at held by the test.
class ListaTeste : public TF_Balanca {
public:
    // Enabled and read-only flags are what the tests vary here; init() starts it disabled, which
    // keeps the justification rule quiet until a test opens it.
    QPlainTextEdit justificativa;
    // Has no parent, so the tests set its visibility directly with show() and hide(). The plate
    // rule applies while it is shown.
    QComboBox uf;
    // When false, both overrides fall back to the list's own choice of controls, so the tests can
    // check which detail screen the rules read.
    bool usaControles = true;

protected:
    QWidget *controleJustificativaTara() const override
    {
        // Inside a const method the member is const too, while the return type is a plain QWidget
        // pointer, hence the cast. The widget stays owned by this object.
        return usaControles ? const_cast<QPlainTextEdit *>(&justificativa) : TF_Balanca::controleJustificativaTara();
    }
    QWidget *controleUFPlaca() const override
    {
        return usaControles ? const_cast<QComboBox *>(&uf) : TF_Balanca::controleUFPlaca();
    }
};

// One message box as the handler saw it. The order in the list is the order shown, so a test can
// tell a confirmation from the refusal that followed it.
struct Mensagem {
    QString texto;
    ui::MessageType tipo;
};

} // namespace

// Runs the real list window against a demo database built afresh for each test function. Message
// boxes and modal dialogs never wait for a person: handlers record the messages, answer
// confirmations from respostaConfirmacao and hand dialogs to aoModal. A typical test picks
// company, category and tab with escolhe(), compares the rows through numeros(), then edits
// through MainTable and posts with grava(), or clicks the window's buttons. Results are checked on
// the widgets and again through tdb, which asks the database itself.
class TestListaBalanca : public QObject {
    Q_OBJECT
    std::unique_ptr<SessaoDemo> sessao;
    // Borrowed from sessao, which owns it; cleanup() clears it before the session goes.
    testsupport::TestDatabase *tdb = nullptr;
    // Messages since init() or the last clear(). Tests with several stages clear it between them
    // so that each stage can compare the whole list.
    QList<Mensagem> mensagens;
    // Given to Yes/No questions alone; other message boxes get Ok.
    ui::Answer respostaConfirmacao = ui::Answer::Yes;
    std::unique_ptr<ListaTeste> f;
    // Plays the operator inside a modal dialog and returns its result code. While it is empty, any
    // dialog that opens is rejected at once.
    std::function<int(QDialog &)> aoModal;

    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : mensagens)
            t << m.texto;
        return t;
    }

    // Puts the list on one company, category and tab, with the rows read again. QTabWidget sends
    // no change signal when the index stays the same, so on the current tab the refresh has to
    // come from the search button instead.
    void escolhe(int categoria, int aba, int empresa = 1)
    {
        f->DBLookupComboBox1->setKeyValue(empresa);
        f->DBLookupComboBox2->setKeyValue(categoria);
        if (f->PageControl1->currentIndex() != aba)
            f->PageControl1->setCurrentIndex(aba); // refreshes
        else
            f->B_Localiza->click();
    }
    // Returns the weighing numbers in the order of the list, which lets callers compare sorting as
    // well as content. It walks the live dataset, so the cursor ends on the first row whatever it
    // was on before; call vaiPara() afterwards when a test needs a particular weighing.
    QList<qint64> numeros() const
    {
        QList<qint64> ids;
        db::Query *q = f->MainTable;
        for (int r = 0; r < q->recordCount(); ++r) {
            // Record numbers start at 1, the loop at 0.
            q->setRecNo(r + 1);
            ids << q->fieldByName(campos::lista::NumeroPesagem).asInteger();
        }
        // An empty list has no first row to return to.
        if (q->recordCount())
            q->first();
        return ids;
    }
    // Moves the cursor to a weighing of the tab shown and returns false when it is not there.
    // Callers wrap it in QVERIFY, so a missing demo row stops the test before it edits or deletes
    // some other weighing.
    bool vaiPara(qint64 id)
    {
        return f->MainTable->locate(campos::lista::NumeroPesagem, id);
    }
    // Posts the current edit; true when the rules let it through.
    bool grava()
    {
        // Abort is how a rule refuses a save. Any other exception is let through and fails the
        // test, so a database error can't pass for a refusal. This posts the row and no more:
        // tests that want it in the database go on to applyUpdates(), and the others drop it with
        // cancelUpdates().
        try {
            f->MainTable->post();
            return true;
        } catch (const db::Abort &) {
            return false;
        }
    }
    // Starts a weighing straight on the dataset, without the detail screen, and leaves it in
    // insert. The caller may still set fields before grava() runs the rules.
    void novaPesagem(const QString &placa, double bruto, double tara)
    {
        f->MainTable->insert();
        f->MainTable->fieldByName(campos::lista::Placa).setAsString(placa);
        f->MainTable->fieldByName(campos::lista::PesoBruto).setAsFloat(bruto);
        f->MainTable->fieldByName(campos::lista::Tara).setAsFloat(tara);
    }
    // Three answers: -1 when the model has no such column, 0 when it is hidden, 1 when it is
    // shown. A misspelt or removed field therefore fails a test that expects a hidden column,
    // which a plain bool would let pass.
    int colunaVisivel(widgets::DataSetModel *m, const QString &campo) const
    {
        const int c = m->columnOf(campo);
        return c < 0 ? -1 : int(m->isColumnVisible(c));
    }

private slots:
    void initTestCase()
    {
        // Installed once for the whole run. The handlers read the members at the moment of the
        // call, so init() can reset the answers without installing them again.
        ui::setMessageHandler([this](const QString &text, ui::MessageType type, ui::Buttons buttons) {
            mensagens << Mensagem{text, type};
            return buttons == ui::Buttons::YesNo ? respostaConfirmacao : ui::Answer::Ok;
        });
        ui::setModalHandler([this](QDialog &d) { return aoModal ? aoModal(d) : int(QDialog::Rejected); });
    }

    // Runs before each test function and each data row, so one case's edits, messages and dialog
    // script do not reach the next.
    void init()
    {
        mensagens.clear();
        aoModal = nullptr;
        respostaConfirmacao = ui::Answer::Yes;
        // The session comes before the list because the list reads its companies, parameters and
        // rights from the demo database as it is built and shown.
        sessao = std::make_unique<SessaoDemo>();
        tdb = sessao->tdb.get();
        // The list's saves get their weights straight from the tests, with no screen to say where
        // they came from: typed weights for the server, which the login may type here.
        tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem_usuario SET permite_alterar_peso_balancao = 1"
                                 " WHERE usuario = 'OPERADOR'"));
        f = std::make_unique<ListaTeste>();
        // Hidden state combo and disabled memo: with these two the plate and justification rules
        // stay out of the way, and a test turns on the one it is about.
        f->uf.hide();
        f->justificativa.setEnabled(false);
        f->show();
        // The keyboard, visibility and column width checks need a window that is really on screen.
        // If this fails, QtTest does not run the test function.
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }

    void cleanup()
    {
        // Tests may replace the local and server clocks, which are global, so they go back to
        // normal even after a test that stopped halfway.
        clocks::resetClocks();
        // The list goes before the session, because its datasets still use the session's database.
        f.reset();
        tdb = nullptr;
        sessao.reset();
    }

    // Before a category is chosen the list must be open but empty on each tab, with the company
    // already filled in and no message shown.
    void aposMostrarAListaFicaVaziaAteEscolherCategoria()
    {
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
        QCOMPARE(f->PageControl1->currentIndex(), 0);
        QVERIFY(f->DBLookupComboBox2->text().isEmpty());
        QCOMPARE(f->DBLookupComboBox1->keyValue().toInt(), 1);
        QVERIFY(f->DBLookupComboBox1->text().startsWith(QStringLiteral("(01) ")));
        // The period starts out covering seven days back from its end: with an end on the 15th,
        // the start is the 8th.
        QCOMPARE(f->AdrockDateTimeEdit2->value().date().addDays(-7), f->AdrockDateTimeEdit1->value().date());
        for (int aba : {0, 1, 2}) {
            f->PageControl1->setCurrentIndex(aba);
            // The dataset must be open and without rows; a closed one would be a different state
            // from an empty list.
            QVERIFY(f->MainTable->active());
            QCOMPARE(f->MainTable->recordCount(), 0);
        }
        // The loop above ended on tab 2, so what this asks here is that the cancel button be
        // disabled.
        QVERIFY(!f->btnCancela->isEnabled() || f->PageControl1->currentIndex() == 1);
        QVERIFY(mensagens.isEmpty());
    }

    // Enter moves from one filter field to the next; Esc does not close the operator's list.
    void tecladoNaLista()
    {
        f->activateWindow();
        f->AdrockDateTimeEdit1->setFocus();
        // Focus may land on an editor inside the date control, so a focused child counts too.
        // Focus can arrive late, hence the retry.
        QTRY_VERIFY(f->AdrockDateTimeEdit1->hasFocus() || f->AdrockDateTimeEdit1->isAncestorOf(QApplication::focusWidget()));
        QWidget *antes = QApplication::focusWidget();
        QTest::keyClick(antes, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != antes);
        // Moving between two inner parts of the same date control would satisfy the line before
        // but not this one.
        QVERIFY(!f->AdrockDateTimeEdit1->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Lets a close that was merely queued take effect before visibility is checked.
        QCoreApplication::processEvents();
        QVERIFY(f->isVisible());
    }

    // An unparametrised workstation takes the scale name of the chosen company.
    void empresaEscolhidaAtualizaListaEBalanca()
    {
        // Starting point: with no parameters of its own the workstation begins with the generic
        // scale, so the name checked further down must have come from the company.
        QVERIFY(!f->parametroPeriferico.Parametrizado);
        QCOMPARE(f->parametroPeriferico.Balanca, QStringLiteral("GENERICA"));
        // Company 2 has to be among those the login may use, otherwise choosing it would prove
        // nothing.
        if (!f->Q_Empresa->locate(campos::lista::CodigoEmpresa, 2))
            QSKIP("the demo operator may not work with company 2");
        // Written before the company is chosen, so that the choice reads it. The mixed case is
        // deliberate: the list is expected to hold the name in capitals.
        tdb->exec(QStringLiteral("UPDATE tervo_pec.parametros SET balanca = 'Rodoviaria' WHERE codigo_empresa = 2"));
        f->DBLookupComboBox2->setKeyValue(1);
        f->DBLookupComboBox1->setKeyValue(2);
        // The drop-down is never opened here, so the test sends its closing signal itself.
        emit f->DBLookupComboBox1->closedUp();
        QCOMPARE(numeros(), (QList<qint64>{1012}));
        QCOMPARE(f->parametroPeriferico.Balanca, QStringLiteral("RODOVIARIA"));
        QCOMPARE(f->Q_Parametros->fieldByName(campos::lista::ObrigatorioEntradaVeiculo).asInteger(), 1);
        QVERIFY(mensagens.isEmpty());
    }

    // The expected numbers are in list order, higher first, as in 1009 before 1002. The empty case
    // is there for the buttons that need rows.
    void listaAsPesagensDaCategoriaPorAba_data()
    {
        QTest::addColumn<int>("categoria");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QList<qint64>>("esperadas");
        QTest::newRow("carne pendentes") << 2 << 0 << QList<qint64>{1009, 1002};
        QTest::newRow("carne fechadas") << 2 << 1 << QList<qint64>{1004, 1003};
        QTest::newRow("carne canceladas") << 2 << 2 << QList<qint64>{};
        QTest::newRow("gado pendentes") << 1 << 0 << QList<qint64>{1001};
        QTest::newRow("gado canceladas") << 1 << 2 << QList<qint64>{1005};
        QTest::newRow("graos fechadas") << 4 << 1 << QList<qint64>{1010};
    }
    void listaAsPesagensDaCategoriaPorAba()
    {
        QFETCH(int, categoria);
        QFETCH(int, aba);
        QFETCH(QList<qint64>, esperadas);
        escolhe(categoria, aba);
        // Comparing lists checks the sorting too: the same numbers in another order fail.
        QCOMPARE(numeros(), esperadas);
        // Buttons follow the tab: delete only on pending, cancel only on closed.
        QCOMPARE(f->btnCancela->isEnabled(), aba == 1);
        // Delete needs both the pending tab and a row to delete.
        QCOMPARE(f->B_Exclui->isEnabled(), aba == 0 && !esperadas.isEmpty());
        // Report and export need rows.
        QCOMPARE(f->B_Print->isEnabled(), !esperadas.isEmpty());
        QCOMPARE(f->b_excel->isEnabled(), !esperadas.isEmpty());
        QVERIFY(mensagens.isEmpty());
    }

    // The export writes the grid of the tab shown (the closed list's grid for cancelled rows).
    void exportaAListaDaAba_data()
    {
        QTest::addColumn<int>("categoria");
        QTest::addColumn<int>("aba");
        QTest::addColumn<int>("gradeUsada");
        QTest::newRow("pendentes") << 2 << 0 << 0;
        QTest::newRow("fechadas") << 2 << 1 << 1;
        // Category 1 because the demo data has a cancelled weighing there and none in category 2;
        // the test needs at least one row to export.
        QTest::newRow("canceladas") << 1 << 2 << 1;
    }
    void exportaAListaDaAba()
    {
        QFETCH(int, categoria);
        QFETCH(int, aba);
        QFETCH(int, gradeUsada);
        escolhe(categoria, aba);
        // Taken before the export, as the rows the sheet has to repeat.
        const QList<qint64> esperadas = numeros();
        QVERIFY(!esperadas.isEmpty());
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("pesagens.xlsx"));
        // Captures locals by reference, which works because click() returns only after the dialog
        // and the export are done. init() drops the handler before the next test.
        aoModal = [&](QDialog &d) {
            auto *fd = qobject_cast<QFileDialog *>(&d);
            if (!fd)
                return int(QDialog::Rejected);
            // Stands in for the operator picking a file name; the path lies in a temporary folder
            // that is removed with dir.
            fd->selectFile(arquivo);
            return int(QDialog::Accepted);
        };
        f->b_excel->click();
        QCOMPARE(textos(), QStringList{QStringLiteral("Exportação do grid concluída.")});
        const auto planilha = testsupport::readSheet(arquivo);
        QVERIFY2(planilha.error.isEmpty(), qPrintable(planilha.error));
        // The sheet must have the columns visible in the grid, in the same order, and not the
        // hidden ones.
        const auto colunas = (gradeUsada == 0 ? f->cxGridPendentes : f->cxGridFechadas)->visibleColumns();
        QCOMPARE(planilha.cols, int(colunas.size()));
        // One row more than the weighings, for the captions: two weighings make three rows.
        QCOMPARE(planilha.rows, int(esperadas.size()) + 1);
        int colunaNumero = -1;
        for (int c = 0; c < colunas.size(); ++c) {
            // Row 0 holds the captions. The same loop finds which column has the weighing number,
            // since its place depends on the grid's layout.
            QCOMPARE(planilha.value(0, c).toString(), colunas.at(c).caption);
            if (colunas.at(c).fieldName == campos::lista::NumeroPesagem)
                colunaNumero = c;
        }
        // Without this a hidden number column would send index -1 to the reads below.
        QVERIFY(colunaNumero >= 0);
        for (int r = 0; r < esperadas.size(); ++r) {
            // The number has to arrive as a numeric cell, not as text that looks like one, so that
            // the sheet can sort and add it up.
            QCOMPARE(planilha.kind(r + 1, colunaNumero), QStringLiteral("n"));
            QCOMPARE(qint64(planilha.value(r + 1, colunaNumero).toDouble()), esperadas.at(r));
        }
    }

    // The weighing report of the list as shown: the selection in the header, the rows in order,
    // the situation line marking the tab; an empty list still prints its header and footer.
    void relatorioDePesagens_data()
    {
        QTest::addColumn<int>("categoria");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("situacao");
        QTest::newRow("pendentes") << 2 << 0 << "Situação: ( X ) Pendentes        (   ) Fechadas";
        QTest::newRow("fechadas") << 2 << 1 << "Situação: (   ) Pendentes        ( X ) Fechadas";
        // Category 2 has no cancelled weighings, so this is also the empty report. On the
        // cancelled tab neither box is marked.
        QTest::newRow("canceladas vazia") << 2 << 2 << "Situação: (   ) Pendentes        (   ) Fechadas";
    }
    void relatorioDePesagens()
    {
        QFETCH(int, categoria);
        QFETCH(int, aba);
        QFETCH(QString, situacao);
        escolhe(categoria, aba);
        const QList<qint64> esperadas = numeros();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
        int previews = 0;
        QString linhaSituacao;
        aoModal = [&](QDialog &d) {
            // The report belongs to the preview dialog, so its PDF and caption are taken while the
            // dialog is still alive. Other dialogs are rejected without being counted.
            if (auto *p = qobject_cast<TF_Preview *>(&d)) {
                ++previews;
                p->report()->writePdf(pdf);
                // Read from the report itself because the spacing between the two boxes matters
                // and is squeezed in the PDF text.
                linhaSituacao = p->report()->find(QStringLiteral("lbSituacao"))->caption;
            }
            return int(QDialog::Rejected);
        };
        // An empty list leaves the button disabled; the handler itself still prints.
        if (f->B_Print->isEnabled())
            f->B_Print->click();
        else
            f->B_PrintClick();
        // Exactly one preview: none would leave no PDF to read, and two would mean the report was
        // printed twice.
        QCOMPARE(previews, 1);
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
        // The PDF's text with its runs of blanks as one (the reader guesses blanks from gaps).
        const QString texto = testsupport::pdfText(pdf).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
        // Applies to the expected text the same squeezing of blanks that the PDF text had, so that
        // both sides compare alike.
        const auto simples = [](const QString &t) { return QString(t).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" ")); };
        QVERIFY(!texto.isNull());
        QCOMPARE(testsupport::pdfPages(pdf), 1);
        QCOMPARE(linhaSituacao, situacao);
        QVERIFY2(texto.contains(QStringLiteral("Balança")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Empresa: ") + f->DBLookupComboBox1->text()), qPrintable(texto));
        QVERIFY(texto.contains(simples(QStringLiteral("Data: ") + f->AdrockDateTimeEdit1->text() + QStringLiteral("  ")
                                       + f->AdrockDateTimeEdit2->text())));
        QVERIFY(texto.contains(QStringLiteral("Categoria: ") + f->DBLookupComboBox2->text()));
        QVERIFY2(texto.contains(simples(situacao)), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("ASTROVEL - Sistemas Corporativos")));
        QVERIFY(texto.contains(QStringLiteral("Página:")));
        for (const char *titulo : {"Nº Pesagem", "Placa", "Bruto", "Horário", "Líquido", "Usuário", "Observação"})
            QVERIFY2(texto.contains(QString::fromUtf8(titulo)), titulo);
        // The rows in the list's order.
        qsizetype anterior = texto.indexOf(QStringLiteral("Observação"));
        // Each number is searched from where the previous one was found, starting at the last
        // heading. For 1009 and 1002, 1002 must appear after 1009. A missing number gives -1,
        // which fails the comparison as well. An empty list skips the loop.
        for (qint64 id : esperadas) {
            const qsizetype at = texto.indexOf(QString::number(id), anterior);
            QVERIFY2(at > anterior, qPrintable(QString::number(id)));
            anterior = at;
        }
    }

    // Three categories with different switches: 1 has neither, 2 checks invoicing, 3 weighs in
    // parts. Between them each optional column is seen both shown and hidden.
    void colunasSeguemACategoria_data()
    {
        QTest::addColumn<int>("categoria");
        QTest::addColumn<bool>("saidaPendente");
        QTest::addColumn<bool>("confere");
        QTest::newRow("sem chaves") << 1 << false << false;
        QTest::newRow("confere faturamento") << 2 << false << true;
        QTest::newRow("pesagem parcial") << 3 << true << false;
    }
    void colunasSeguemACategoria()
    {
        QFETCH(int, categoria);
        QFETCH(bool, saidaPendente);
        QFETCH(bool, confere);
        escolhe(categoria, 0);
        // The bool becomes 0 or 1 to match colunaVisivel(); its -1 for a missing column equals
        // neither.
        QCOMPARE(colunaVisivel(f->modeloPendentes, campos::lista::PendenteSaida), int(saidaPendente));
        QCOMPARE(colunaVisivel(f->modeloPendentes, campos::lista::StatusVeiculo), int(confere));
        QCOMPARE(colunaVisivel(f->modeloFechadas, campos::lista::PesoCarregado), int(confere));
        QCOMPARE(colunaVisivel(f->modeloFechadas, campos::lista::DiferencaCarga), int(confere));
        // This column stays hidden in all three categories, yet must exist in the model: a missing
        // one would give -1.
        QCOMPARE(colunaVisivel(f->modeloPendentes, campos::lista::ExisteDivergencia), 0);
        // Cancelled rows always show their columns.
        QCOMPARE(colunaVisivel(f->modeloCanceladas, campos::lista::PendenteSaida), 1);
        QCOMPARE(colunaVisivel(f->modeloCanceladas, campos::lista::StatusVeiculo), 1);
        QCOMPARE(f->btnLiberarDivergencia->isVisible(), confere);
        // Being visible is not being usable: on the pending tab the button is disabled even for
        // the category that shows it.
        QVERIFY(!f->btnLiberarDivergencia->isEnabled());
    }

    // Colours come from the model's foreground role, so they are checked without painting. The
    // three outcomes are red for a load difference, blue for the cancelled row whose item is still
    // out, and no colour of its own.
    void coresDasLinhas()
    {
        // A cancelled invoicing-check weighing whose item left and never came back.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, peso_bruto,"
                  " tara, peso_liquido, data_criacao, cancelado) VALUES (1900, 1, 2, 'AAA 1111', 30000, 12000, 18000,"
                  " current_date, 1)"));
        tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, data_saida, peso_saida)"
                  " VALUES (1900, 1900, now(), 20000)"));
        escolhe(2, 1);
        QCOMPARE(numeros(), (QList<qint64>{1004, 1003}));
        // A row without a colour of its own gives an invalid QColor, which is how the default
        // drawing is recognised below.
        auto cor = [](widgets::DataSetModel *m, int row) { return m->data(m->index(row, 0), Qt::ForegroundRole).value<QColor>(); };
        QCOMPARE(cor(f->modeloFechadas, 0), QColor(Qt::red)); // 1004: load difference not released
        QVERIFY(!cor(f->modeloFechadas, 1).isValid());        // 1003: no difference
        f->PageControl1->setCurrentIndex(2);
        QCOMPARE(numeros(), (QList<qint64>{1900}));
        QCOMPARE(cor(f->modeloCanceladas, 0), QColor(Qt::blue));
        // The pending grid keeps the default drawing.
        f->PageControl1->setCurrentIndex(0);
        QVERIFY(!cor(f->modeloPendentes, 0).isValid());
    }

    // Goes to the loading-place category and back, so that the flag is seen to be cleared as well
    // as set. The flag decides which detail screen's controls the save rules read.
    void categoriaEscolhidaDefineOLocalDaPesagem()
    {
        f->DBLookupComboBox2->setKeyValue(5);
        QCOMPARE(f->pesagem_local_Embarque, 1);
        f->DBLookupComboBox2->setKeyValue(2);
        QCOMPARE(f->pesagem_local_Embarque, 0);
        // Choosing re-reads the list: the rows shown are the chosen category's.
        QCOMPARE(numeros(), (QList<qint64>{1009, 1002}));
    }

    // Tabs, captions and the category's column rules follow a language switch.
    void trocaDeIdioma()
    {
        escolhe(2, 0);
        // Language 3 is English and 1 is Portuguese, as the captions below show.
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(3);
        // Retried because the new captions may arrive only after events are processed.
        QTRY_COMPARE(f->windowTitle(), QStringLiteral("Weighbridge"));
        QCOMPARE(f->PageControl1->tabText(1), QStringLiteral("Closed"));
        QCOMPARE(f->modeloPendentes->caption(f->modeloPendentes->columnOf(campos::lista::Tara)), QStringLiteral("Tare (Kg)"));
        // Translating rewrites the captions; the category's choice of shown and hidden columns
        // must come out of it unchanged.
        QCOMPARE(colunaVisivel(f->modeloPendentes, campos::lista::StatusVeiculo), 1);
        QCOMPARE(colunaVisivel(f->modeloPendentes, campos::lista::PendenteSaida), 0);
        QCOMPARE(colunaVisivel(f->modeloPendentes, campos::lista::ConfereFaturamento), 0);
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
        QTRY_COMPARE(f->PageControl1->tabText(1), QStringLiteral("Fechadas"));
    }

    // No escolhe() here: the window still has no category. The single message in the list also
    // shows that nothing else complained after the refusal.
    void novoExigeCategoria()
    {
        f->B_Novo->click();
        QCOMPARE(textos(), QStringList{QStringLiteral("É necessário selecionar a Categoria !")});
        QCOMPARE(mensagens.first().tipo, ui::MessageType::Error);
    }

    void novoEAlteraAbremODetalheSobreAPesagem()
    {
        escolhe(1, 0);
        QString aberto;
        db::DataSetState estado = db::DataSetState::Inactive;
        qint64 numero = 0, categoria = 0;
        // The dataset's state is noted while the detail is open, because by the time click()
        // returns the insert or edit has been undone.
        aoModal = [&](QDialog &d) {
            aberto = d.objectName();
            estado = f->MainTable->state();
            numero = f->MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger();
            categoria = f->MainTable->fieldByName(campos::lista::IdCategoriaPesagem).asInteger();
            return int(QDialog::Rejected);
        };
        f->B_Novo->click();
        QCOMPARE(aberto, QStringLiteral("F_BalancaDetalhe"));
        QCOMPARE(estado, db::DataSetState::Insert);
        // Above 1012, the highest weighing number these tests expect from the demo data, so the
        // number is a fresh one.
        QVERIFY(numero > 1012);
        QCOMPARE(categoria, 1);
        // Closed without saving: the list is as before.
        QCOMPARE(numeros(), (QList<qint64>{1001}));

        // Cleared so that the name found after the second click can't be left over from the first.
        aberto.clear();
        // numeros() moved the cursor, so the weighing is located again before it is opened.
        QVERIFY(vaiPara(1001));
        f->B_Altera->click();
        QCOMPARE(aberto, QStringLiteral("F_BalancaDetalhe"));
        QCOMPARE(estado, db::DataSetState::Edit);
        QCOMPARE(numero, 1001);
        QCOMPARE(numeros(), (QList<qint64>{1001}));
    }

    // Without a weighing number there is no new weighing: no blank row stays in insert, and
    // "Altera" opens the weighing the operator is on.
    void numeroQueFalhaNaoDeixaLinhaEmBranco()
    {
        // Taking away the right to the sequence makes the numbering fail while the table itself
        // stays writable.
        tdb->exec(QStringLiteral("REVOKE USAGE, SELECT ON SEQUENCE tervo_pec.sq_pesagem FROM tervo_user"));
        escolhe(1, 0);
        QStringList abertos;
        db::DataSetState estado = db::DataSetState::Inactive;
        qint64 numero = 0;
        // Collects names instead of keeping the last one, since the error may open a dialog of its
        // own and must not hide an opened detail.
        aoModal = [&](QDialog &d) {
            abertos << d.objectName();
            estado = f->MainTable->state();
            numero = f->MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger();
            return int(QDialog::Rejected);
        };
        f->B_Novo->click();
        QVERIFY2(!abertos.contains(QStringLiteral("F_BalancaDetalhe")), qPrintable(abertos.join(u',')));
        QCOMPARE(F_Erro->sMensagemTecnica, QStringLiteral("Sequence TERVO_PEC.SQ_PESAGEM não existe!"));
        // Back to browsing: a row still in insert here would be what "Altera" opens next.
        QCOMPARE(f->MainTable->state(), db::DataSetState::Browse);
        QCOMPARE(numeros(), (QList<qint64>{1001}));

        abertos.clear();
        QVERIFY(vaiPara(1001));
        f->B_Altera->click();
        QCOMPARE(abertos, QStringList{QStringLiteral("F_BalancaDetalhe")});
        // Edit and not Insert, on 1001: the failed attempt left nothing behind for this screen to
        // pick up.
        QCOMPARE(estado, db::DataSetState::Edit);
        QCOMPARE(numero, 1001);
    }

    // After a save on the gate screen the list stays on the operator's tab, on the same weighing.
    void gravarMantemAbaELinha()
    {
        // A pending weighing that sorts above 1009 and so pushes it to the second place. A list
        // that jumped to its first row after the save would otherwise look right. Its net is 0 -
        // 15000 = -15000, as for a truck with its tare taken and no gross yet.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, uf_placa,"
                  " placa, peso_bruto, tara, peso_liquido, usuario, cancelado) VALUES"
                  " (1100, 1, 2, current_date, 'MS', 'ZZZ 9999', 0, 15000, -15000, 'OPERADOR', 0)"));
        escolhe(2, 0);
        const QList<qint64> antes = numeros();
        QCOMPARE(antes.mid(0, 2), (QList<qint64>{1100, 1009}));
        const qint64 escolhida = 1009;
        QVERIFY(vaiPara(escolhida));
        // Works the detail screen from inside the modal handler: the field is changed in the
        // dataset that "Altera" put in edit, then the screen's own save button runs the full save.
        aoModal = [&](QDialog &d) {
            auto &det = static_cast<TF_BalancaDetalhe &>(d);
            d.show();
            f->MainTable->fieldByName(campos::lista::Observacao).setAsString(QStringLiteral("conferido"));
            det.B_Grava->click();
            d.hide();
            return int(QDialog::Accepted);
        };
        f->B_Altera->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
        // Asks the database, not the dataset, so an edit that stayed in the list's memory would
        // fail.
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT observacao FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(escolhida))
                     .toString(),
                 QStringLiteral("conferido"));
        QCOMPARE(f->PageControl1->currentIndex(), 0);
        QCOMPARE(f->MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger(), escolhida);
        // Record numbers count from 1 and grid rows from 0, so the second row is 2 here and 1 in
        // the next check. Both are compared because the cursor and the grid's highlight could
        // drift apart.
        QCOMPARE(f->MainTable->recNo(), 2);
        QCOMPARE(f->modeloPendentes->currentRow(), 1);

        // A new weighing abandoned from the closed tab: still the closed tab, still that row.
        escolhe(2, 1);
        QVERIFY(f->MainTable->recordCount() >= 2);
        // Again the second row, so that a return to the first one is noticed.
        f->MainTable->setRecNo(2);
        const qint64 fechada = f->MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger();
        // Rejects the detail at once, as an operator giving up the new weighing.
        aoModal = [](QDialog &) { return int(QDialog::Rejected); };
        f->B_Novo->click();
        QCOMPARE(f->PageControl1->currentIndex(), 1);
        QCOMPARE(f->MainTable->fieldByName(campos::lista::NumeroPesagem).asInteger(), fechada);
    }

    // A pending weighing shows no net before its gross exists (the stored net is minus the tare).
    void liquidoSoComOsDoisPesos()
    {
        escolhe(2, 0);
        QVERIFY(vaiPara(1002));
        const int linha = f->MainTable->recNo() - 1;
        const int coluna = f->modeloPendentes->columnOf(campos::lista::Liquido);
        QCOMPARE(f->MainTable->fieldByName(campos::lista::Liquido).asFloat(), -15020.0);
        QCOMPARE(f->modeloPendentes->data(f->modeloPendentes->index(linha, coluna)).toString(), QString());
        escolhe(2, 1);
        QVERIFY(vaiPara(1003));
        const int fechada = f->MainTable->recNo() - 1;
        // With both weights present the cell shows the same text as the field.
        QCOMPARE(f->modeloFechadas->data(f->modeloFechadas->index(fechada, f->modeloFechadas->columnOf(campos::lista::Liquido)))
                     .toString(),
                 f->MainTable->fieldByName(campos::lista::Liquido).displayText());
    }

    // Every shown column is as wide as its longest text (the net in bold) and its caption, and
    // the columns take the grid's whole width, at both window sizes.
    void colunasCabemEUsamALargura_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<int>("aba");
        for (const QSize t : {QSize(1024, 768), QSize(1600, 1000)})
            for (const int aba : {0, 1})
                QTest::addRow("%dx%d %s", t.width(), t.height(), aba ? "closed" : "pending") << t << aba;
    }
    void colunasCabemEUsamALargura()
    {
        QFETCH(QSize, tamanho);
        QFETCH(int, aba);
        f->resize(tamanho);
        escolhe(2, aba);
        // Lets the resize reach the grid before the widths are measured.
        QCoreApplication::processEvents();
        widgets::BandedTableView *grade = aba ? f->cxGridFechadas : f->cxGridPendentes;
        widgets::DataSetModel *modelo = aba ? f->modeloFechadas : f->modeloPendentes;
        // Without rows the captions alone would be measured and the test would prove little.
        QVERIFY(modelo->rowCount() > 0);
        int total = 0;
        for (int c = 0; c < modelo->columnCount(); ++c) {
            if (grade->isColumnHidden(c))
                continue;
            const QString titulo = modelo->headerData(c, Qt::Horizontal).toString();
            // Starts from the caption's width in the header's font; the loop then raises it to the
            // widest cell.
            int precisa = grade->horizontalHeader()->fontMetrics().horizontalAdvance(titulo);
            for (int r = 0; r < modelo->rowCount(); ++r) {
                const QModelIndex i = modelo->index(r, c);
                // A cell may have its own font, and bold text is wider, so each cell is measured
                // in the font it is drawn with.
                const QVariant fonte = modelo->data(i, Qt::FontRole);
                const QFontMetrics fm(fonte.isValid() ? fonte.value<QFont>() : grade->font());
                precisa = std::max(precisa, fm.horizontalAdvance(modelo->data(i).toString()));
            }
            // Six pixels beyond the text: a text of 80 needs a column of at least 86, or it would
            // be cut.
            QVERIFY2(grade->columnWidth(c) >= precisa + 6,
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(titulo).arg(grade->columnWidth(c)).arg(precisa + 6)));
            total += grade->columnWidth(c);
        }
        // Adds up the shown columns alone. A sum smaller than the viewport would leave an empty
        // strip at the right.
        QVERIFY2(total >= grade->viewport()->width(),
                 qPrintable(QStringLiteral("%1 of %2 px used").arg(total).arg(grade->viewport()->width())));
    }

    // A filter from the filter dialog shows on the toolbar with the grid's captions, stays
    // through "Localiza", and goes in one action.
    void filtroVisivelELimpaEmUmaAcao()
    {
        escolhe(2, 0);
        const QList<qint64> todas = numeros();
        QVERIFY2(todas.size() >= 2, "two pending weighings in the demo");
        QVERIFY(!f->lblFiltroAtivo->isVisible());
        QVERIFY(!f->B_LimpaFiltro->isVisible());
        // The criterion is stored directly, as if typed in the filter dialog earlier. The dialog
        // then has just to be confirmed.
        GravaCriterios(*f->Q_Criterio_Filtro2, {LinhaCriterio{{}, campos::lista::NumeroPesagem, QStringLiteral("IGUAL"),
                                                              QStringLiteral("1002"), {}}});
        // The dialog's own OK button does the work; the return value tells the list that the
        // filter was accepted.
        aoModal = [](QDialog &d) {
            static_cast<TF_FiltroGlobal2 &>(d).B_OK->click();
            return int(QDialog::Accepted);
        };
        f->B_Filtro->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
        QCOMPARE(numeros(), QList<qint64>{1002});
        QVERIFY(f->lblFiltroAtivo->isVisible());
        QVERIFY(f->B_LimpaFiltro->isVisible());
        // The label gives the grid's caption and a readable operator, not the field name and the
        // stored IGUAL.
        QCOMPARE(f->lblFiltroAtivo->text(), QStringLiteral("Filtro ativo: Nº Pesagem igual 1002"));
        // Searching again must not drop the filter, or its label would promise something the rows
        // no longer follow.
        f->B_Localiza->click();
        QCOMPARE(numeros(), QList<qint64>{1002});
        QVERIFY(f->lblFiltroAtivo->isVisible());

        f->B_LimpaFiltro->click();
        QCOMPARE(numeros(), todas);
        QVERIFY(!f->lblFiltroAtivo->isVisible());
        QVERIFY(!f->B_LimpaFiltro->isVisible());
        // The stored criteria must go too; otherwise the next opening of the filter dialog would
        // bring them back.
        QVERIFY(LeCriterios(*f->Q_Criterio_Filtro2).isEmpty());
    }

    // Choosing another category re-reads the list: no rows of the old category stay on screen.
    void trocaDeCategoriaReleALista()
    {
        escolhe(2, 0);
        QVERIFY(numeros().contains(1002));
        // Neither the search button nor a tab change follows: the new choice alone has to refresh
        // the rows.
        f->DBLookupComboBox2->setKeyValue(1);
        QCOMPARE(numeros(), QList<qint64>{1001});
    }

    // The divergence button keeps its place hidden: the toolbar does not move when it appears.
    void botaoLiberarDivergenciaReservaOLugar()
    {
        escolhe(1, 0);
        QVERIFY(!f->btnLiberarDivergencia->isVisible());
        // Position of the next control in window coordinates, taken with the divergence button
        // hidden and compared once it is shown.
        const int x = f->B_Localiza->mapTo(f.get(), QPoint()).x();
        escolhe(2, 0);
        QVERIFY(f->btnLiberarDivergencia->isVisible());
        QCOMPARE(f->B_Localiza->mapTo(f.get(), QPoint()).x(), x);
    }

    // A non-modal list may be closed and shown again: its detail screen comes back with it.
    void fecharLiberaODetalheEReabrir()
    {
        QVERIFY(f->findChild<QDialog *>(QStringLiteral("F_BalancaDetalhe")));
        f->close();
        // Retried because a deferred delete needs the event loop to run.
        QTRY_VERIFY(!f->findChild<QDialog *>(QStringLiteral("F_BalancaDetalhe")));
        // The list's own dataset closes with it, so nothing is held open while it is hidden.
        QVERIFY(!f->MainTable->active());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // After showing again the list needs its company and category before "Novo" is allowed.
        escolhe(1, 0);
        QString aberto;
        aoModal = [&](QDialog &d) { aberto = d.objectName(); return int(QDialog::Rejected); };
        f->B_Novo->click();
        QCOMPARE(aberto, QStringLiteral("F_BalancaDetalhe"));
        QCOMPARE(numeros(), (QList<qint64>{1001}));
    }

    // One case for each kind of document that can hold a weighing. The numbers are cast to qint64
    // because QtTest wants a value's type to match its column exactly.
    void cancelamentoRecusadoPorVinculo_data()
    {
        QTest::addColumn<int>("categoria");
        QTest::addColumn<qint64>("pesagem");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("romaneio") << 2 << qint64(1003)
                                  << "Não foi possível cancelar a Pesagem porque ela já está vinculada ao Romaneio 5001!";
        QTest::newRow("recepcao") << 4 << qint64(1010)
                                  << "Não foi possível cancelar a Pesagem porque ela já está vinculada a Recepção de Produtos 301!";
        // Ends before the part that follows "de ", which is why the test compares the beginning
        // and the final mark instead of the whole text.
        QTest::newRow("nota") << 6 << qint64(1011)
                              << "Não foi possível cancelar a Pesagem porque ela já está vinculada a Nota de Saída 48213, de ";
    }
    void cancelamentoRecusadoPorVinculo()
    {
        QFETCH(int, categoria);
        QFETCH(qint64, pesagem);
        QFETCH(QString, mensagem);
        escolhe(categoria, 1);
        QVERIFY(vaiPara(pesagem));
        f->btnCancela->click();
        // Two messages: the question, answered Yes by the handler, and then the refusal. The link
        // is thus checked after the operator confirms.
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[0].texto, QStringLiteral("Confirma o cancelamento da Pesagem %1?").arg(pesagem));
        QVERIFY2(mensagens[1].texto.startsWith(mensagem), qPrintable(mensagens[1].texto));
        QVERIFY(mensagens[1].texto.endsWith(u'!'));
        QCOMPARE(mensagens[1].tipo, ui::MessageType::Warning);
        QCOMPARE(f->PageControl1->currentIndex(), 1);
        // The refusal must leave the stored row uncancelled, not just the screen.
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT cancelado FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(pesagem)).toInt(), 0);
    }

    void cancelaPesagemLivre()
    {
        // A closed weighing with no ticket, reception or invoice pointing at it, so nothing blocks
        // the cancelling. Its net agrees with its weights: 25000 - 11000 = 14000.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, peso_bruto,"
                  " tara, peso_liquido, data_criacao, cancelado) VALUES (1901, 1, 6, 'BBB 2222', 25000, 11000, 14000,"
                  " current_date, 0)"));
        escolhe(6, 1);
        QCOMPARE(numeros(), (QList<qint64>{1901, 1011}));
        QVERIFY(vaiPara(1901));
        // Answering No leaves it alone.
        respostaConfirmacao = ui::Answer::No;
        f->btnCancela->click();
        // Still on the closed list, so No changed nothing. This also moved the cursor to the first
        // row, hence the second vaiPara().
        QCOMPARE(numeros(), (QList<qint64>{1901, 1011}));
        respostaConfirmacao = ui::Answer::Yes;
        QVERIFY(vaiPara(1901));
        f->btnCancela->click();
        // One question for each click and no refusal.
        QCOMPARE(mensagens.size(), 2);
        // After the cancelling the list goes to the cancelled tab by itself, where the weighing
        // now belongs.
        QCOMPARE(f->PageControl1->currentIndex(), 2);
        QCOMPARE(numeros(), (QList<qint64>{1901}));
        QVERIFY(!f->btnCancela->isEnabled());
        QVERIFY(!f->B_Exclui->isEnabled());
        // Compared in capitals so that the case in which the login is kept does not matter.
        QCOMPARE(f->MainTable->fieldByName(campos::lista::UsuarioCancelamento).asString().toUpper(), QStringLiteral("OPERADOR"));
        QVERIFY(!f->MainTable->fieldByName(campos::lista::DataCancelamento).isNull());
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT cancelado FROM tervo_pec.pesagem WHERE id_pesagem = 1901")).toInt(), 1);
    }

    void novaPesagemRecebeOsPadroesEGrava()
    {
        escolhe(4, 0);
        // The workstation's date is stamped, not the server's: the two clocks a day apart.
        const QDate local = QDate::currentDate().addDays(-1);
        clocks::setLocalClock([local] { return QDateTime(local, QTime(8, 30)); });
        clocks::setServerClock([local] { return QDateTime(local.addDays(1), QTime(8, 30)); });
        novaPesagem(QStringLiteral("CCC 3333"), 10000, 0);
        db::Query *q = f->MainTable;
        const qint64 id = q->fieldByName(campos::lista::NumeroPesagem).asInteger();
        QVERIFY(id > 0);
        QCOMPARE(q->fieldByName(campos::lista::IdCategoriaPesagem).asInteger(), 4);
        QCOMPARE(q->fieldByName(campos::lista::CodigoEmpresa).asInteger(), 1);
        // The time of day is dropped: 08:30 on the local clock becomes midnight of that day.
        QCOMPARE(q->fieldByName(campos::lista::DataCriacao).value().toDateTime(), QDateTime(local, QTime(0, 0)));
        QCOMPARE(q->fieldByName(campos::lista::Usuario).asString().toUpper(), QStringLiteral("OPERADOR"));
        // These must be zero and not null. Category 4 asks for its grain fields when there is a
        // gross weight, and a zero counts as filled in.
        for (const QString &c : {campos::lista::Umidade, campos::lista::ArdAvar, campos::lista::Impureza, campos::lista::Esverdeado, campos::lista::DiferencaTara,
                                 campos::lista::TaraVeiculo, campos::lista::PesoBrutoParcial, campos::lista::Liquido})
            QVERIFY2(!q->fieldByName(c).isNull() && q->fieldByName(c).asFloat() == 0, qPrintable(c));
        // Gross without tare passes the net-weight rule.
        db::Database &d = q->database();
        // The order of a full save: open the transaction, post so that the rules run, write with
        // applyUpdates(), commit, and then have the dataset forget its pending changes. Forgetting
        // them before the commit would lose the row if the commit failed.
        d.startTransaction();
        QVERIFY(grava());
        q->applyUpdates();
        d.commit();
        q->commitUpdates();
        QVERIFY(mensagens.isEmpty());
        // Checks company and category in one number: 1 * 100 + 4 = 104.
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT codigo_empresa * 100 + id_categoria_pesagem FROM tervo_pec.pesagem"
                                            " WHERE id_pesagem = %1 AND placa = 'CCC 3333'").arg(id)).toInt(), 104);
    }

    // Each row is one save and the answer it must get. Weights are chosen so that the rule under
    // test is the one that decides; the last rows break two rules on purpose.
    void regrasDeGravacao_data()
    {
        QTest::addColumn<int>("categoria");
        QTest::addColumn<int>("aba");
        QTest::addColumn<qint64>("pesagem"); // 0: a new weighing
        QTest::addColumn<QString>("placa");
        QTest::addColumn<double>("bruto");
        QTest::addColumn<double>("tara");
        QTest::addColumn<QString>("ajuste"); // extra condition the case sets up
        QTest::addColumn<QString>("mensagem"); // empty: saved; "-": refused without a message
        QTest::addColumn<int>("tipo");

        const int erro = int(ui::MessageType::Error), aviso = int(ui::MessageType::Warning),
                  info = int(ui::MessageType::Information);
        // The dash marks a save that is refused in silence: the invoiced weighing loses its tare
        // and the operator gets no text.
        QTest::newRow("faturado sem tara") << 2 << 1 << qint64(1003) << "JKL 3456" << 33600.0 << 0.0 << "" << "-" << 0;
        QTest::newRow("justificativa vazia") << 1 << 0 << qint64(0) << "DDD 4444" << 10000.0 << 0.0 << "justifica"
                                             << "É necessário justificar a diferença de peso da tara, por favor verifique!" << erro;
        // A memo that is enabled but read-only asks for nothing, so the same weights as above are
        // saved.
        QTest::newRow("justificativa somente leitura") << 1 << 0 << qint64(0) << "DDD 4444" << 10000.0 << 0.0
                                                       << "justificaLeitura" << "" << 0;
        QTest::newRow("justificativa informada") << 1 << 0 << qint64(0) << "DDD 4444" << 10000.0 << 0.0
                                                 << "justificaInformada" << "" << 0;
        QTest::newRow("classificacao incompleta") << 4 << 0 << qint64(0) << "EEE 5555" << 40000.0 << 0.0 << "semUmidade"
                                                  << "É necessário informar TODOS os campos de classificação de grãos!" << erro;
        // The twin of the case before: without a gross weight the grain fields may stay empty. It
        // also shows that 0 - 15000 is not refused as a negative net while the gross is missing.
        QTest::newRow("classificacao sem bruto") << 4 << 0 << qint64(0) << "EEE 5555" << 0.0 << 15000.0 << "semUmidade"
                                                 << "" << 0;
        // The tare goes from 15580, the value in the next case, to 15000, which the invoiced
        // ticket forbids.
        QTest::newRow("faturado tara alterada") << 2 << 1 << qint64(1003) << "JKL 3456" << 33600.0 << 15000.0 << ""
                                                << "Atenção! A Pesagem não pode ser alterada, romaneio 1003 já foi faturado."
                                                << info;
        // The weights stay as they were, so the invoiced rule lets the change through and the next
        // one answers: pending weighing 1009 has the same plate.
        QTest::newRow("faturado so observacao") << 2 << 1 << qint64(1003) << "JKL 3456" << 33600.0 << 15580.0 << "observacao"
                                                << "Operação não Permitida! Já existe uma pesagem aberta para este caminhão!"
                                                << erro;
        QTest::newRow("sem romaneio") << 2 << 0 << qint64(0) << "FFF 6666" << 30000.0 << 0.0 << ""
                                      << "Não foi localizado nenhum Romaneio ligado a este caminhão! Verifique se foi "
                                         "digitado a placa do caminhão no Romaneio!"
                                      << erro;
        QTest::newRow("pedido nao expedido") << 2 << 0 << qint64(1009) << "JKL 3456" << 40000.0 << 15610.0 << ""
                                             << "Existem pedidos que não foram expedidos! (9006)" << erro;
        QTest::newRow("pedidos expedidos") << 2 << 1 << qint64(1004) << "BRA 2E19" << 30100.0 << 9950.0 << "" << "" << 0;
        // 8000 - 9000 = -1000, with both weights present, so the net rule applies.
        QTest::newRow("liquido negativo") << 1 << 0 << qint64(0) << "GGG 7777" << 8000.0 << 9000.0 << ""
                                          << "Operação não permitida! O Peso líquido não pode ser menor que zero! Verifique!"
                                          << aviso;
        QTest::newRow("placa correta") << 1 << 0 << qint64(0) << "ABC-1234" << 10000.0 << 0.0 << "uf" << "" << 0;
        // Blanks stand where the letters belong, as when an operator skips the first part of the
        // plate.
        QTest::newRow("placa sem letras") << 1 << 0 << qint64(0) << "   -1234" << 10000.0 << 0.0 << "uf"
                                          << "Atenção! A placa não foi informada corretamente! Por favor verifique" << aviso;
        QTest::newRow("placa sem numeros") << 1 << 0 << qint64(0) << "ABC" << 10000.0 << 0.0 << "uf"
                                           << "Atenção! A placa não foi informada corretamente! Por favor verifique" << aviso;
        // The same incomplete plate as two rows up, but with the state combo hidden: the plate is
        // then not checked.
        QTest::newRow("placa sem uf visivel") << 1 << 0 << qint64(0) << "ABC" << 10000.0 << 0.0 << "" << "" << 0;
        // Two rules broken at once: the earlier rule speaks, so their order is pinned.
        QTest::newRow("justificativa antes do liquido") << 1 << 0 << qint64(0) << "DDD 4444" << 8000.0 << 9000.0
                                                        << "justifica"
                                                        << "É necessário justificar a diferença de peso da tara, por favor verifique!"
                                                        << erro;
        QTest::newRow("classificacao antes do liquido") << 4 << 0 << qint64(0) << "EEE 5555" << 8000.0 << 9000.0
                                                        << "semUmidade"
                                                        << "É necessário informar TODOS os campos de classificação de grãos!"
                                                        << erro;
        QTest::newRow("liquido antes da placa") << 1 << 0 << qint64(0) << "ABC" << 8000.0 << 9000.0 << "uf"
                                                << "Operação não permitida! O Peso líquido não pode ser menor que zero! Verifique!"
                                                << aviso;
        // 10000 - 15000 is negative as well, but the invoiced ticket answers first.
        QTest::newRow("faturado antes do liquido") << 2 << 1 << qint64(1003) << "JKL 3456" << 10000.0 << 15000.0 << ""
                                                   << "Atenção! A Pesagem não pode ser alterada, romaneio 1003 já foi faturado."
                                                   << info;
    }
    void regrasDeGravacao()
    {
        QFETCH(int, categoria);
        QFETCH(int, aba);
        QFETCH(qint64, pesagem);
        QFETCH(QString, placa);
        QFETCH(double, bruto);
        QFETCH(double, tara);
        QFETCH(QString, ajuste);
        QFETCH(QString, mensagem);
        QFETCH(int, tipo);

        escolhe(categoria, aba);
        db::Query *q = f->MainTable;
        // Zero is not a weighing number in the demo data, so it can stand for a new one.
        if (pesagem) {
            QVERIFY(vaiPara(pesagem));
            q->edit();
            q->fieldByName(campos::lista::Placa).setAsString(placa);
            q->fieldByName(campos::lista::PesoBruto).setAsFloat(bruto);
            q->fieldByName(campos::lista::Tara).setAsFloat(tara);
        } else {
            novaPesagem(placa, bruto, tara);
        }
        // Covers the three cases whose name starts with "justifica". They share an enabled memo
        // and differ in its read-only flag or in the text given.
        if (ajuste.startsWith(QStringLiteral("justifica"))) {
            f->justificativa.setEnabled(true);
            f->justificativa.setReadOnly(ajuste == QStringLiteral("justificaLeitura"));
            // The text goes to the field while the test's memo stays empty, and the save passes:
            // the memo says whether a reason is due, the field holds the reason.
            if (ajuste == QStringLiteral("justificaInformada"))
                q->fieldByName(campos::lista::JustificativaTara).setAsString(QStringLiteral("Caixa de ferramentas a bordo"));
        } else if (ajuste == QStringLiteral("semUmidade")) {
            // A new weighing gets zero in this field, which counts as informed, so it has to be
            // set to null to be missing.
            q->fieldByName(campos::lista::Umidade).setValue(QVariant());
        } else if (ajuste == QStringLiteral("observacao")) {
            q->fieldByName(campos::lista::Observacao).setAsString(QStringLiteral("Lacre conferido"));
        } else if (ajuste == QStringLiteral("uf")) {
            f->uf.show();
        }

        const bool gravou = grava();
        // An empty expected message means saved; the dash and a real text both mean refused.
        QCOMPARE(gravou, mensagem.isEmpty());
        if (mensagem.isEmpty() || mensagem == QStringLiteral("-")) {
            QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(u'\n')));
        } else {
            // Exactly one message: the first broken rule stops the save, so the later ones stay
            // silent.
            QCOMPARE(textos(), QStringList{mensagem});
            QCOMPARE(int(mensagens.first().tipo), tipo);
            // A refused save keeps the operator's input in edit.
            QVERIFY(q->editing());
            QCOMPARE(q->fieldByName(campos::lista::Placa).asString(), placa);
        }
        // Leaves no half-finished edit behind for the closing of the list.
        if (q->editing())
            q->cancel();
    }

    // The rules read the controls of the list's own gate screen.
    void regrasLeemOsControlesDoDetalhe()
    {
        // From here the rules use the real detail screens of the list instead of the test's two
        // controls.
        f->usaControles = false;
        // The item screen has a justification memo of its own: the gate screen's is the one.
        QVERIFY(f->F_BalancaDetalhe);
        QWidget *justificativa = f->F_BalancaDetalhe->edtJustificativa;
        QWidget *uf = f->F_BalancaDetalhe->cmbUF;
        escolhe(1, 0);

        justificativa->setEnabled(true);
        // Held as a plain QWidget, so the read-only flag is set by property name.
        justificativa->setProperty("readOnly", false);
        uf->hide();
        // The plate is incomplete too, but with the state combo hidden the justification is the
        // one rule that can refuse.
        novaPesagem(QStringLiteral("ABC"), 10000, 0);
        QVERIFY(!grava());
        QCOMPARE(textos(), QStringList{QStringLiteral("É necessário justificar a diferença de peso da tara, por favor verifique!")});

        mensagens.clear();
        // The refused row is still in insert, so the same weighing is tried again with the other
        // control active.
        justificativa->setEnabled(false);
        // The detail screen is not opened here. For a child of a closed window show() just clears
        // its own hidden flag, and that is enough for the rule to apply.
        uf->show();
        QVERIFY(!grava());
        QCOMPARE(textos(), QStringList{QStringLiteral("Atenção! A placa não foi informada corretamente! Por favor verifique")});

        mensagens.clear();
        uf->hide();
        // With both controls out of play the same plate and weights are saved, which shows that
        // the two refusals came from the controls.
        QVERIFY(grava());
        QVERIFY(mensagens.isEmpty());
    }

    // Loading-place categories are saved by their own screen's rules: its memo and plate state
    // count, the other screen's do not.
    void regrasLeemOsControlesDaTelaDaCategoria_data()
    {
        QTest::addColumn<int>("categoria");
        QTest::addColumn<bool>("localEmbarque");
        QTest::newRow("gate") << 1 << false;
        QTest::newRow("loading place") << 5 << true;
    }
    void regrasLeemOsControlesDaTelaDaCategoria()
    {
        QFETCH(int, categoria);
        QFETCH(bool, localEmbarque);
        f->usaControles = false;
        escolhe(categoria, 0);
        QCOMPARE(f->pesagem_local_Embarque, localEmbarque ? 1 : 0);
        // The screen the category should use and the other one. They swap roles between the two
        // data rows, so neither screen can be the fixed choice.
        TF_BalancaDetalhe *usada = localEmbarque ? f->F_BalancaDetalheLocalEmbarque.data() : f->F_BalancaDetalhe.data();
        TF_BalancaDetalhe *outra = localEmbarque ? f->F_BalancaDetalhe.data() : f->F_BalancaDetalheLocalEmbarque.data();
        QVERIFY(usada && outra);
        // The other screen is set so that both its memo and its state combo would refuse the save,
        // and the used one so that neither does. A rule that read the wrong screen would stop the
        // first save.
        outra->edtJustificativa->setEnabled(true);
        outra->edtJustificativa->setReadOnly(false);
        outra->cmbUF->show();
        usada->edtJustificativa->setReadOnly(true);
        usada->cmbUF->hide();
        // Gross 0 keeps the net rule out, and the incomplete plate would be refused if a visible
        // state combo counted.
        novaPesagem(QStringLiteral("ABC"), 0, 10000);
        QVERIFY2(grava(), qPrintable(textos().join(u'\n')));

        // The row posted above is opened again; now the used screen's memo asks for a reason and
        // the save has to stop.
        f->MainTable->edit();
        usada->edtJustificativa->setEnabled(true);
        usada->edtJustificativa->setReadOnly(false);
        QVERIFY(!grava());
        QCOMPARE(textos(), QStringList{QStringLiteral("É necessário justificar a diferença de peso da tara, por favor verifique!")});
        // Nothing was written to the database, so this drops the weighing altogether.
        f->MainTable->cancelUpdates();
    }

    void entradaDoVeiculoObrigatoria()
    {
        if (f->Q_Empresa->locate(campos::lista::CodigoEmpresa, 2) == false)
            QSKIP("the demo operator may not work with company 2");
        // A free entry record for the truck in company 2, whose parameters require one.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pec.controle_veiculo (sequencial_controle_veiculo, codigo_empresa, placa_veiculo,"
                  " data_entrada) VALUES (7100, 2, 'HHH 8888', now())"));
        escolhe(1, 0, 2);
        // Confirms the precondition: in a company without this parameter the refusal below would
        // not come.
        QCOMPARE(f->Q_Parametros->fieldByName(campos::lista::ObrigatorioEntradaVeiculo).asInteger(), 1);
        novaPesagem(QStringLiteral("HHH 8888"), 10000, 0);
        QCOMPARE(f->MainTable->fieldByName(campos::lista::CodigoEmpresa).asInteger(), 2);
        // The weighing has no entry record yet. After the refusal it is still in insert, so the
        // number can be added and the same row saved.
        QVERIFY(!grava());
        QCOMPARE(textos(), QStringList{QStringLiteral("Atenção! Obrigatório informar a Entrada do Veículo no Balanção!")});
        mensagens.clear();
        f->MainTable->fieldByName(campos::lista::SequencialControleVeiculo).setAsInteger(7100);
        QVERIFY(grava());
        QVERIFY(mensagens.isEmpty());
        // Dropped without being written, so the entry record is free again until the row inserted
        // below takes it.
        f->MainTable->cancelUpdates();

        // The same entry record already used by another weighing.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, peso_bruto,"
                  " tara, data_criacao, sequencial_controle_veiculo) VALUES (1902, 2, 1, 'HHH 8888', 9000, 0,"
                  " current_date, 7100)"));
        novaPesagem(QStringLiteral("HHH 8888"), 10000, 0);
        // The number exists and fits the plate, but 1902 already has it, so the save is refused
        // with a different message.
        f->MainTable->fieldByName(campos::lista::SequencialControleVeiculo).setAsInteger(7100);
        QVERIFY(!grava());
        QCOMPARE(textos(), QStringList{QStringLiteral("Controle de Veículo não cadastrado no Sistema!")});
        f->MainTable->cancel();
    }

    void brutoAlteradoRegistraDiferencaNosRomaneios()
    {
        // The ticket tied to weighing 1004. It starts at 850; the stages use 120 and 90, so the
        // value read tells which stage wrote it.
        const QString diferenca = QStringLiteral("SELECT diferenca_peso FROM tervo_ven.romaneio WHERE sequencial_romaneio = 5004");
        escolhe(2, 1);
        db::Query *q = f->MainTable;
        db::Database &d = q->database();
        // Normally found by the detail screen, which is not used here, so the test sets it.
        f->nDiferencaPeso = 120;

        // A save that fails after the rules leaves the tickets as they were.
        QVERIFY(vaiPara(1004));
        // The rules write to the ticket while posting, inside the caller's transaction. Rolling
        // back must therefore bring 850 back; the last stage makes the same edit without a
        // rollback and gets 120.
        d.startTransaction();
        q->edit();
        q->fieldByName(campos::lista::PesoBruto).setAsFloat(30100);
        QVERIFY(grava());
        d.rollback();
        // The rollback undoes the database alone; the list still holds the edited row, so that is
        // dropped separately.
        q->cancelUpdates();
        QCOMPARE(tdb->scalar(diferenca).toDouble(), 850.0);

        // Only the observation changed: the load is the same, nothing is written to the tickets.
        QVERIFY(vaiPara(1004));
        q->edit();
        q->fieldByName(campos::lista::Observacao).setAsString(QStringLiteral("Conferida na portaria"));
        QVERIFY(grava());
        QCOMPARE(tdb->scalar(diferenca).toDouble(), 850.0);
        // Restores the original weights in the dataset, so that the next stage starts from an
        // unchanged row.
        q->cancelUpdates();

        // Only the tare changed (a tare taken after the gross): the load changed, the tickets get
        // the divergence the detail screen found.
        f->nDiferencaPeso = 90;
        QVERIFY(vaiPara(1004));
        q->edit();
        q->fieldByName(campos::lista::Tara).setAsFloat(9960);
        QVERIFY(grava());
        // 90 and not 120: the value set just before this save is the one written.
        QCOMPARE(tdb->scalar(diferenca).toDouble(), 90.0);
        q->cancelUpdates();

        f->nDiferencaPeso = 120;
        QVERIFY(vaiPara(1004));
        q->edit();
        q->fieldByName(campos::lista::PesoBruto).setAsFloat(30100);
        QVERIFY(grava());
        QCOMPARE(tdb->scalar(diferenca).toDouble(), 120.0);
        QVERIFY(mensagens.isEmpty());
    }

    // A justified tare divergence queues the e-mail to logistics inside the save's transaction.
    void notificacaoDeTara_data()
    {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<bool>("gravada");
        QTest::addColumn<QStringList>("avisos");
        QTest::addColumn<QString>("remetente"); // "-": no row queued

        QTest::newRow("processo com remetente") << QStringLiteral("") << true << QStringList() << QStringLiteral("balanca@valeverde.example");
        // With the notification process gone, the sender falls back to the address of the login.
        QTest::newRow("remetente do usuario") << QStringLiteral("semProcesso") << true << QStringList()
                                              << QStringLiteral("balanca.matriz@valeverde.example");
        // An empty sender on an existing process is taken as it is: the row is queued without one
        // and the login's address is not used.
        QTest::newRow("processo com remetente vazio") << QStringLiteral("remetenteVazio") << true << QStringList() << QStringLiteral("");
        // Neither the process nor the login gives a sender. This is the one case in which the
        // notification stops the save.
        QTest::newRow("sem remetente") << QStringLiteral("semRemetente") << false
                                       << QStringList{QStringLiteral("Email do Remetente não configurado para envio das Divergências "
                                                      "de Taras, verifique as configurações no \"Notify\"!")}
                                       << QStringLiteral("-");
        QTest::newRow("sem texto automatico") << QStringLiteral("semTexto") << true << QStringList() << QStringLiteral("-");
        QTest::newRow("justificativa fechada") << QStringLiteral("somenteLeitura") << true << QStringList() << QStringLiteral("-");
        // Failing to queue the e-mail gives a warning but must not cost the operator the weighing.
        QTest::newRow("insercao falha") << QStringLiteral("insercaoFalha") << true << QStringList{QStringLiteral("Erro no Envio de Email!")} << QStringLiteral("-");
        QTest::newRow("gravacao desfeita") << QStringLiteral("desfeita") << true << QStringList() << QStringLiteral("-");
    }
    void notificacaoDeTara()
    {
        QFETCH(QString, ajuste);
        QFETCH(bool, gravada);
        QFETCH(QStringList, avisos);
        QFETCH(QString, remetente);

        // The tags are written in mixed case and the plate appears twice, so the replacement has
        // to ignore case and go through every occurrence.
        tdb->exec(QStringLiteral("UPDATE tervo.auto_texto SET mensagem = 'Veiculo <placa_veiculo>: cadastro <TARA_VEICULO>,"
                  " pesada <Tara_Pesagem>, diferenca <DIFERENCA_TARA> (<MOTIVO_LIBERACAO>) <PLACA_VEICULO>'"
                  " WHERE id_auto_texto = 1"));
        if (ajuste == QStringLiteral("semProcesso") || ajuste == QStringLiteral("semRemetente"))
            tdb->exec(QStringLiteral("DELETE FROM tervo.processo_notificacao WHERE id_processo_notificacao = 5"));
        // Together with the deletion above this leaves no address to fall back on.
        if (ajuste == QStringLiteral("semRemetente"))
            tdb->exec(QStringLiteral("DELETE FROM tervo_ven.entidade_email WHERE id_entidade = 5103"));
        if (ajuste == QStringLiteral("remetenteVazio"))
            tdb->exec(QStringLiteral("UPDATE tervo.processo_notificacao SET remetente_default = '' WHERE id_processo_notificacao = 5"));
        // Text number 0 means that no automatic text is chosen, so there is nothing to send.
        if (ajuste == QStringLiteral("semTexto"))
            tdb->exec(QStringLiteral("UPDATE tervo_ven.parametros SET id_auto_texto_tara_logistica = 0 WHERE codigo_empresa = 1"));
        // Makes the insert into the queue fail, since the subject used is another one.
        if (ajuste == QStringLiteral("insercaoFalha"))
            tdb->exec(QStringLiteral("ALTER TABLE tervo.notificacao ADD CONSTRAINT ck_teste CHECK (assunto = 'outro')"));

        escolhe(1, 0);
        novaPesagem(QStringLiteral("KKK 1212"), 0, 15750);
        db::Query *q = f->MainTable;
        const qint64 id = q->fieldByName(campos::lista::NumeroPesagem).asInteger();
        // The numbers agree with one another: 15750 weighed less 15000 registered is the
        // difference of 750.
        q->fieldByName(campos::lista::TaraVeiculo).setAsFloat(15000);
        q->fieldByName(campos::lista::DiferencaTara).setAsFloat(750);
        q->fieldByName(campos::lista::JustificativaTara).setAsString(QStringLiteral("Baú refrigerado novo"));
        f->justificativa.setEnabled(true);
        // A read-only memo means no justification is being given now, so no e-mail is due even
        // though the field has text.
        f->justificativa.setReadOnly(ajuste == QStringLiteral("somenteLeitura"));

        db::Database &d = q->database();
        // The transaction is open before the post because the rules queue the notification while
        // posting, and it has to stand or fall with the weighing.
        d.startTransaction();
        QCOMPARE(grava(), gravada);
        QCOMPARE(textos(), avisos);
        if (!gravada) {
            // The screen rolls the save back and returns to editing with the operator's input.
            QCOMPARE(q->fieldByName(campos::lista::JustificativaTara).asString(), QStringLiteral("Baú refrigerado novo"));
            d.rollback();
            q->cancelUpdates();
            // After the refusal neither the weighing nor, as checked below, a notification may
            // remain.
            QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(id)).toInt(), 0);
        } else if (ajuste == QStringLiteral("desfeita")) {
            d.rollback(); // the weighing's own write failed: its notification goes too
            q->cancelUpdates();
        } else {
            q->applyUpdates();
            d.commit();
            q->commitUpdates();
            // In PostgreSQL a failed statement blocks the rest of its transaction. In the case of
            // the failing insert, finding the weighing here shows that the failure was contained
            // and the save could go on.
            QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem WHERE id_pesagem = %1").arg(id)).toInt(), 1);
        }

        // The first arg() fills the column expression and the second the weighing number, which is
        // the key of the notification. Expressions passed here must not contain a percent marker
        // of their own.
        const QString linha = QStringLiteral("SELECT %1 FROM tervo.notificacao WHERE chave = '%2'");
        const int filas = tdb->scalar(linha.arg(QStringLiteral("count(*)")).arg(id)).toInt();
        QCOMPARE(filas, remetente == QStringLiteral("-") ? 0 : 1);
        // With no row queued there is nothing further to read.
        if (remetente == QStringLiteral("-"))
            return;
        QCOMPARE(tdb->scalar(linha.arg(QStringLiteral("remetente")).arg(id)).toString(), remetente);
        // The whole text after replacement: weights without decimals, and the plate in both
        // places.
        QCOMPARE(tdb->scalar(linha.arg(QStringLiteral("mensagem")).arg(id)).toString(),
                 QStringLiteral("Veiculo KKK 1212: cadastro 15000, pesada 15750, diferenca 750 (Baú refrigerado novo) KKK 1212"));
        // Puts nine values in one text so that a single comparison covers them. concat_ws skips
        // nulls, so the table name is turned into a dash to keep its place; the final t says that
        // the creation date is today.
        QCOMPARE(tdb->scalar(linha.arg(QStringLiteral("concat_ws('|', id_processo_notificacao, tipo, usuario_criacao, destinatario,"
                                       " assunto, enviado, coalesce(tabela, '-'), codigo_empresa, data_criacao = current_date)"))
                                 .arg(id))
                     .toString(),
                 QStringLiteral("5|E|OPERADOR|logistica@valeverde.example;transportes@valeverde.example|"
                                "Divergência de Tara na Balança|0|-|1|t"));
    }

    void excluirRemoveOsItensAntes()
    {
        escolhe(3, 0);
        QVERIFY(vaiPara(1007));
        // Two items to begin with, so the zero after the delete means something.
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem_item WHERE id_pesagem = 1007")).toInt(), 2);
        QVERIFY(f->B_Exclui->isEnabled());
        f->B_Exclui->click();
        QCOMPARE(mensagens.size(), 1); // the detail screen's confirmation
        QCOMPARE(mensagens.first().tipo, ui::MessageType::Confirmation);
        // Items and weighing are counted apart: items left behind would not show on the list.
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem_item WHERE id_pesagem = 1007")).toInt(), 0);
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem WHERE id_pesagem = 1007")).toInt(), 0);
        QVERIFY(!numeros().contains(1007));
    }

    // A failed delete of the weighing rolls its items back too.
    void excluirQueFalhaMantemOsItens()
    {
        escolhe(3, 0);
        QVERIFY(vaiPara(1007));
        // Something else refers to the weighing, so its delete fails after the items went.
        tdb->exec(QStringLiteral("INSERT INTO tervo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, id_pesagem)"
                  " VALUES (399, 1, now(), 1007)"));
        f->B_Exclui->click();
        // Both items must be back, the same two that the test above counts before its delete, and
        // the weighing with them.
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem_item WHERE id_pesagem = 1007")).toInt(), 2);
        QCOMPARE(tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem WHERE id_pesagem = 1007")).toInt(), 1);
    }

    // Screenshots for a look at the screen: BALANCA_CAPTURAS=1 ctest -R tst_lista_balanca
    // F3 in the entry-record number, the plate typed as an operator does: a plate with a free
    // entry record opens the search on it; a plate whose entries are all tied to other weighings
    // says so instead of opening an empty search.
    void f3NaEntradaDoVeiculo_data()
    {
        QTest::addColumn<QString>("placa");
        QTest::addColumn<int>("linhas"); // -1: no search opened
        QTest::newRow("free entry") << "BRA2E19" << 1;
        QTest::newRow("entry tied to 1002") << "ABC1234" << -1;
        QTest::newRow("entry tied to 1009") << "JKL3456" << -1;
    }
    void f3NaEntradaDoVeiculo()
    {
        QFETCH(QString, placa);
        QFETCH(int, linhas);
        escolhe(2, 0);
        // Stays at -1 unless a search opens, which sets it apart from a search that opens with no
        // rows.
        int vistas = -1;
        QString gravada;
        // Called twice when a search opens: first for the detail screen and then, from inside its
        // F3 key press, for the search. The search branch counts the rows and closes without
        // choosing.
        aoModal = [&](QDialog &d) {
            if (auto *p = qobject_cast<TF_PesquisaGlobal5 *>(&d)) {
                vistas = p->DBGrid1->model()->rowCount();
                return int(QDialog::Rejected);
            }
            if (auto *det = qobject_cast<TF_BalancaDetalhe *>(&d)) {
                d.show();
                (void)QTest::qWaitForWindowExposed(&d);
                det->cmbUF->setFocus();
                QTest::keyClicks(det->cmbUF, QStringLiteral("MS"));
                QTest::keyClick(det->cmbUF, Qt::Key_Tab);
                QTest::keyClicks(det->DBEdit1, placa);
                // Leaving the field is what hands the typed plate over to the dataset, so the
                // value is read right after it.
                QTest::keyClick(det->DBEdit1, Qt::Key_Tab);
                gravada = f->MainTable->fieldByName(campos::lista::Placa).asString();
                det->edtControleVeiculo->setFocus();
                QTest::keyClick(det->edtControleVeiculo, Qt::Key_F3);
                d.hide();
            }
            return int(QDialog::Rejected);
        };
        f->B_Novo->click();
        // The field may hold the plate with a blank in the middle; without blanks it must be what
        // was typed.
        QCOMPARE(gravada.remove(u' '), placa);
        QCOMPARE(vistas, linhas);
        // The message shows the plate in two groups: ABC1234 becomes "ABC 1234".
        const QString aviso = QStringLiteral("Nenhuma entrada de veículo em aberto para a placa %1.")
                                  .arg(placa.left(3) + u' ' + placa.mid(3));
        // The notice must appear when no search opened and must be absent when one did.
        QCOMPARE(textos().contains(aviso), linhas < 0);
    }

    void capturasDeTela()
    {
        // An unset or empty variable skips the test, so ordinary runs write no image files.
        if (qEnvironmentVariableIsEmpty("BALANCA_CAPTURAS"))
            QSKIP("screenshots only on demand");
        // Category 2 has no cancelled weighing in the demo data; this one, with an item that never
        // came back, gives the third picture a row to show.
        tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, peso_bruto,"
                  " tara, peso_liquido, data_criacao, cancelado) VALUES (1900, 1, 2, 'AAA 1111', 30000, 12000, 18000,"
                  " current_date, 1)"));
        tdb->exec(QStringLiteral("INSERT INTO tervo_pec.pesagem_item (id_pesagem_item, id_pesagem, data_saida, peso_saida)"
                  " VALUES (1900, 1900, now(), 20000)"));
        f->resize(1200, 520);
        const char *nomes[] = {"pendentes", "fechadas", "canceladas"};
        for (int aba : {0, 1, 2}) {
            escolhe(2, aba);
            // Moves the current row to the end, away from the first one.
            f->MainTable->last();
            QCoreApplication::processEvents();
            // save() returns false when the file can't be written, so a picture that is missing
            // fails the test.
            QVERIFY(f->grab().save(QStringLiteral("/tmp/lista_%1.png").arg(QLatin1String(nomes[aba]))));
        }
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The include after it is
// needed because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestListaBalanca)
#include "tst_lista_balanca.moc"
