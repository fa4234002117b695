// The reports of the framework: the listing generated from a grid (columns, alignment, landscape,
// pages), printed to PDF and read back with poppler; the preview window's navigation; the
// numeric page box.
#include "FrameworkFixture.h"
#include "framework/C_EntryGrid5.h"
#include "framework/NumEdit.h"
#include "framework/U_Listagem5.h"
#include "framework/U_Preview.h"
#include "platform/db/Query.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"
#include "tests/support/PdfReader.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

using namespace fwtest;
using testsupport::pdfPages;
using testsupport::pdfPageSize;
using testsupport::pdfText;
using testsupport::pdfWordX;

namespace {

// A grid over the register with chosen column widths (pixels); the third column hidden.
struct Grade {
    db::Query q;
    widgets::DataSetModel model;
    widgets::BandedTableView view;
    explicit Grade(const QList<int> &larguras, int linhas = 0)
    {
        if (linhas)
            q.setSql(QStringLiteral("SELECT g AS \"ID\", 'Nome ' || g AS \"NOME\", g * 1.5 AS \"VALOR\", 'obs' AS \"OBS\""
                                    " FROM generate_series(1, %1) g").arg(linhas));
        else
            q.setSql(QStringLiteral("SELECT id AS \"ID\", nome AS \"NOME\", valor AS \"VALOR\", obs AS \"OBS\""
                                    " FROM tervo.cadastro_teste ORDER BY id"));
        q.open();
        model.setDataSet(&q);
        model.addColumn(QStringLiteral("ID"), QStringLiteral("Código"));
        model.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
        const int oculta = model.addColumn(QStringLiteral("OBS"), QStringLiteral("Oculta"));
        model.addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"));
        model.setColumnVisible(oculta, false);
        view.setModel(&model);
        for (int c = 0; c < larguras.size(); ++c)
            view.setColumnWidth(c, larguras.at(c));
    }
};

} // namespace

class TestRelatorios : public QObject {
    Q_OBJECT

private slots:
    void listagemDaGrade()
    {
        Fixture fx;
        Grade g({80, 200, 100, 120});
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(&g.view);
        listagem.QRLabel1().caption = QStringLiteral("Listagem Cadastro");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("l.pdf"));
        QCOMPARE(listagem.QuickRep.writePdf(pdf), 1);
        const QString texto = pdfText(pdf);
        QVERIFY2(texto.contains(QStringLiteral("Listagem Cadastro")), qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("Oculta"))); // a banded view lists its shown columns
        QVERIFY(texto.contains(QStringLiteral("TERVO - Sistemas Corporativos")));
        QVERIFY(texto.contains(QStringLiteral("Emissão:")));
        QCOMPARE(pdfPageSize(pdf).toSize(), QSize(595, 842));
        // Codes, names and values in the register's order.
        const qsizetype alfa = texto.indexOf(QStringLiteral("Alfa")), beta = texto.indexOf(QStringLiteral("Beta")), gama = texto.indexOf(QStringLiteral("Gama"));
        QVERIFY(alfa > 0 && alfa < beta && beta < gama);
        QVERIFY(texto.contains(QStringLiteral("2000")));
        // Numbers right-aligned on their column, texts left: "Valor" is the fourth grid column,
        // laid out after 80 + 10 + 200 + 10 screen units (1/96 inch = 0.75 pt), from the 10 mm margin.
        const double margem = 10 / 25.4 * 72, ponto = 0.75;
        const double direitaValor = margem + (80 + 10 + 200 + 10 + 120) * ponto;
        const auto valor = pdfWordX(pdf, QStringLiteral("10,5"));
        QVERIFY2(valor.second > direitaValor - 6 && valor.second <= direitaValor + 0.5, qPrintable(QString::number(valor.second)));
        const auto nome = pdfWordX(pdf, QStringLiteral("Alfa"));
        const double esquerdaNome = margem + (80 + 10) * ponto;
        QVERIFY2(qAbs(nome.first - esquerdaNome) < 3, qPrintable(QString::number(nome.first)));
    }

    void paisagemQuandoNaoCabe()
    {
        Fixture fx;
        // 300 + 10 + 500 does not fit 718 units of a portrait page; the 1200-unit column does not
        // fit a landscape one either and is left out; the value column after it still fits.
        Grade g({300, 500, 50, 1200});
        g.model.setColumnVisible(2, true);
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(&g.view);
        QCOMPARE(listagem.QuickRep.orientation, QPageLayout::Landscape);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
        listagem.QuickRep.writePdf(pdf);
        QCOMPARE(pdfPageSize(pdf).toSize(), QSize(842, 595));
        const QString texto = pdfText(pdf);
        QVERIFY(texto.contains(QStringLiteral("Código")) && texto.contains(QStringLiteral("Nome")) && texto.contains(QStringLiteral("Oculta")));
        QVERIFY2(!texto.contains(QStringLiteral("Valor")), qPrintable(texto));
        // The title and the footer's right-hand items followed the page's right edge.
        const double direita = 842 - 10 / 25.4 * 72;
        QVERIFY2(pdfWordX(pdf, QStringLiteral("Relatório")).second > direita - 3, qPrintable(QString::number(pdfWordX(pdf, QStringLiteral("Relatório")).second)));
        QVERIFY2(pdfWordX(pdf, QStringLiteral("Página:")).first > 560, qPrintable(QString::number(pdfWordX(pdf, QStringLiteral("Página:")).first)));
    }

    void gradeSimplesListaTodasAsColunas()
    {
        Fixture fx;
        Grade g({80, 150, 80, 100});
        QTableView plain;
        plain.setModel(&g.model);
        plain.setColumnHidden(2, true);
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(&plain);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("s.pdf"));
        listagem.QuickRep.writePdf(pdf);
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Oculta")));
    }

    void muitasLinhasEmVariasPaginas()
    {
        Fixture fx;
        Grade g({80, 150, 80, 100}, 200);
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(&g.view);
        listagem.QRLabel1().caption = QStringLiteral("Listagem Longa");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("m.pdf"));
        const int paginas = listagem.QuickRep.writePdf(pdf);
        QVERIFY(paginas > 1);
        QCOMPARE(pdfPages(pdf), paginas);
        const QString texto = pdfText(pdf);
        QCOMPARE(int(texto.count(QStringLiteral("Listagem Longa"))), paginas);
        QCOMPARE(int(texto.count(QStringLiteral("Código"))), paginas);
        for (int i : {1, 100, 200})
            QVERIFY(texto.contains(QStringLiteral("Nome %1").arg(i)));
        QVERIFY(texto.indexOf(QStringLiteral("Nome 199")) < texto.indexOf(QStringLiteral("Nome 200")));
    }

    // The Print button of a list screen ends in the preview of the listing.
    void botaoImprimeMostraAListagem()
    {
        Fixture fx;
        Grade g({80, 150, 80, 100});
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
        int previews = 0;
        fx.onModal = [&](QDialog &d) {
            if (auto *p = qobject_cast<TF_Preview *>(&d)) {
                ++previews;
                p->report()->writePdf(pdf);
            }
        };
        QVERIFY(TF_EntryGrid5::mostraListagem());
        TF_EntryGrid5::mostraListagem()(nullptr, &g.view, QStringLiteral("Listagem Cadastro de Teste"));
        QCOMPARE(previews, 1);
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Listagem Cadastro de Teste")));
    }

    void navegacaoDaVisualizacao()
    {
        Fixture fx;
        Grade g({80, 150, 80, 100}, 200);
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(&g.view);
        bool conferido = false;
        fx.onModal = [&](QDialog &d) {
            auto *p = qobject_cast<TF_Preview *>(&d);
            if (!p)
                return;
            QCoreApplication::processEvents();
            const int paginas = p->ppViewer1->pageCount();
            QVERIFY(paginas >= 3);
            QCOMPARE(p->AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
            QCOMPARE(p->windowTitle(), QStringLiteral("Visualização"));
            p->SpeedButton6->click();
            QCOMPARE(p->ppViewer1->currentPage(), paginas);
            QCOMPARE(int(p->NumEdit1->Value()), paginas);
            p->SpeedButton3->click();
            QCOMPARE(p->ppViewer1->currentPage(), 1);
            p->SpeedButton5->click();
            QCOMPARE(p->ppViewer1->currentPage(), 2);
            p->SpeedButton4->click();
            QCOMPARE(p->ppViewer1->currentPage(), 1);
            // The page box: a number and Enter.
            p->NumEdit1->setFocus();
            QVERIFY(p->Executed);
            p->NumEdit1->setValue(3);
            QTest::keyClick(p->NumEdit1, Qt::Key_Return);
            QCOMPARE(p->ppViewer1->currentPage(), 3);
            // Ctrl+End / Ctrl+Home: last and first page.
            QTest::keyClick(p->NumEdit1, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(p->ppViewer1->currentPage(), paginas);
            auto *barra = p->ppViewer1->findChild<QGraphicsView *>()->verticalScrollBar();
            // Page Down at the bottom of the last page: back to its top.
            barra->setValue(barra->maximum());
            QTest::keyClick(p->NumEdit1, Qt::Key_PageDown);
            QCOMPARE(p->ppViewer1->currentPage(), paginas);
            QVERIFY(barra->value() < barra->maximum());
            QTest::keyClick(p->NumEdit1, Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(p->ppViewer1->currentPage(), 1);
            const int topo = barra->value();
            QVERIFY(topo < barra->minimum() + barra->pageStep());
            // Page Up at the top of the first page: to its bottom, still on the first page.
            QTest::keyClick(p->NumEdit1, Qt::Key_PageUp);
            QVERIFY(barra->value() > topo + barra->pageStep() / 2);
            QCOMPARE(p->ppViewer1->currentPage(), 1);
            // Page Down from the middle of a page scrolls by ten steps.
            QTest::keyClick(p->NumEdit1, Qt::Key_Home);
            const int topoAtual = barra->value();
            QTest::keyClick(p->NumEdit1, Qt::Key_PageDown);
            QCOMPARE(barra->value(), topoAtual + 10 * barra->singleStep());
            // Zoom list: whole page, then a percentage; the page box gets the focus back.
            p->AdrockComboBox1->setCurrentIndex(1);
            p->AdrockComboBox1Change();
            QCOMPARE(p->ppViewer1->zoomMode(), QPrintPreviewWidget::FitInView);
            p->AdrockComboBox1->setCurrentText(QStringLiteral("50%"));
            p->AdrockComboBox1Change();
            QCOMPARE(p->ppViewer1->zoomFactor(), 0.5);
            conferido = true;
        };
        listagem.Preview();
        QVERIFY(conferido);
    }

    void numEditLeValor_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("valor");
        QTest::newRow("milhar e decimal") << "1.234,5" << 1234.5;
        QTest::newRow("letras") << "abc" << 0.0;
        QTest::newRow("negativo") << "-12,50" << -12.5;
        QTest::newRow("só o sinal") << "-" << 0.0;
        QTest::newRow("segunda vírgula ignorada") << "1,2,3" << 1.23;
    }
    void numEditLeValor()
    {
        QFETCH(QString, texto);
        QFETCH(double, valor);
        fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());
        TNumEdit e;
        e.setText(texto);
        QCOMPARE(e.Value(), valor);
    }

    void numEditTeclas()
    {
        fmt::FormatSettings::setCurrent(fmt::FormatSettings::brazilian());
        QWidget janela;
        TNumEdit e(&janela);
        QLineEdit outro(&janela);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QSignalSpy beeps(&e, &TNumEdit::beeped);
        e.setFocus();
        e.setText(QString());
        // A full stop becomes the comma; two decimals at most, the third beeps.
        QTest::keyClicks(&e, QStringLiteral("7.1234"));
        QCOMPARE(e.text(), QStringLiteral("7,12"));
        QCOMPARE(beeps.count(), 2);
        QTest::keyClick(&e, 'a');
        QCOMPARE(beeps.count(), 3);
        // '-' toggles the sign wherever the caret is.
        e.setValue(12.5);
        e.setCursorPosition(2);
        QTest::keyClick(&e, '-');
        QCOMPARE(e.text(), QStringLiteral("-12,50"));
        QCOMPARE(e.Value(), -12.5);
        QTest::keyClick(&e, '-');
        QCOMPARE(e.text(), QStringLiteral("12,50"));
        // No decimals: the separator is refused.
        e.setDecimals(0);
        e.setCursorPosition(e.text().size());
        const int antes = beeps.count();
        QTest::keyClick(&e, ',');
        QCOMPARE(beeps.count(), antes + 1);
        // Out of range on leaving: the event runs and the focus stays.
        e.setMinValue(1);
        e.setMaxValue(10);
        e.setValue(11);
        int foraDaFaixa = 0;
        e.OnOutOfRange = [&](TNumEdit &) { ++foraDaFaixa; };
        outro.setFocus();
        QCOMPARE(foraDaFaixa, 1);
        QTRY_VERIFY(e.hasFocus());
        e.setValue(5);
        outro.setFocus();
        QTRY_VERIFY(outro.hasFocus());
        QCOMPARE(foraDaFaixa, 1);
    }
};

QTEST_MAIN(TestRelatorios)
#include "tst_relatorios.moc"
