// The weighing ticket of the list's current weighing: the dot-matrix bytes received by a test
// listener on a loopback port and compared with a fixture built from the ticket's line/column
// table; the page layouts printed to PDF and read back; the button's enabling rule.
#include "framework/U_Preview.h"
#include "host/Exports.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/db/Database.h"
#include "platform/report/RawPrinterDialog.h"
#include "platform/report/RawPrinter.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/LookupComboBox.h"
#include "tests/support/PdfReader.h"
#include "SessaoDemo.h"
#include "tests/support/TestDatabase.h"
#include "weighing/list/U_Balanca.h"
#include "weighing/sql/CamposListaPesagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// The ticket as the printer must receive it, from the table of lines and columns: each piece at
// its column (blanks before it), bold pieces wrapped in bold on / reset + page pitch.
class Fixture {
public:
    // One run of text and its formatting. Columns count from 1; bold and cpi17 only decide which
    // control codes surround the text, never where it stands.
    struct Piece {
        int column;
        QByteArray text;
        bool bold = false;
        bool cpi17 = false;
    };
    // Pieces may be added in any order, several to a line: the map orders the lines and bytes()
    // sorts the columns.
    void put(int line, int column, const QByteArray &text, bool bold = false, bool cpi17 = false)
    {
        lines[line].append(Piece{column, text, bold, cpi17});
    }
    // Builds the whole job: printer setup, then every line from 1 to the highest used, each closed
    // by CR LF, then one form feed. Lines without pieces still send their CR LF, otherwise all
    // that follows would print too high.
    QByteArray bytes() const
    {
        // These arrays take explicit lengths, which must be corrected along with the bytes if a
        // sequence changes.
        const QByteArray pitch("\x1bP\x1b\x0f", 4);
        // The literal is split because a hex escape swallows every hex digit after it: "\x1b5" or
        // "\x1bF" would be read as a single character instead of ESC plus a letter or digit. The P
        // needs no split, as it is not a hex digit.
        const QByteArray reset("\x1bP\x12\x14\x1b" "5\x1b" "F\x1b-0", 11);
        QByteArray out("\x1b@", 2);
        // ESC C sets the page length in lines, here 36. The lowest line the test puts is 24, or 31
        // with the shifted body, so the ticket stays within one page.
        out += QByteArray("\x1b" "C", 2) + char(36);
        out += QByteArray("\x1b" "2", 2);
        out += pitch;
        // lastKey() must not be called on an empty map; with no pieces the loop is skipped and
        // only setup and form feed remain.
        const int last = lines.isEmpty() ? 0 : lines.lastKey();
        for (int l = 1; l <= last; ++l) {
            auto pieces = lines.value(l);
            // A stable sort keeps pieces given the same column in the order they were put.
            std::stable_sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) { return a.column < b.column; });
            // The next free column of this line. The "  Pesagem" label takes columns 1 to 9, so
            // pos becomes 10 and a value at column 11 gets one blank before it.
            int pos = 1;
            for (const Piece &p : pieces) {
                // A piece whose column is already passed gets no blanks and follows directly.
                // "1.234.567,50" at column 34 moves pos to 46, so the "Kg" meant for column 45 is
                // sent right after the weight.
                if (p.column > pos) {
                    out += QByteArray(p.column - pos, ' ');
                    pos = p.column;
                }
                if (p.cpi17)
                    out += pitch;
                if (p.bold)
                    out += "\x1b" "E";
                out += p.text;
                // One reset closes both formats, so a piece that is bold and cpi17 gets it once.
                // The reset also ends the pitch set at the start of the job, which is why the
                // pitch is sent again.
                if (p.bold || p.cpi17)
                    out += reset + pitch;
                // Only the text counts; control codes take no column.
                pos += int(p.text.size());
            }
            out += "\r\n";
        }
        out += '\x0c';
        return out;
    }
    QMap<int, QList<Piece>> lines;
};

// Listens on a loopback port like a network printer's raw port and keeps what it receives.
class RawListener : public QObject {
public:
    QTcpServer server;
    QByteArray received;
    int connections = 0;
    // Connections and data are handled by the event loop of the test's own thread, so received
    // grows only while that loop runs. Tests therefore wait with QTRY macros or qWait before they
    // look at it.
    RawListener()
    {
        // 9100 when free (what a network printer listens on), else any port.
        if (!server.listen(QHostAddress::LocalHost, 9100))
            server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                ++connections;
                connect(s, &QTcpSocket::readyRead, this, [this, s] { received += s->readAll(); });
                // Bytes that came in before readyRead was connected would raise no signal of their
                // own, so they are fetched here.
                received += s->readAll();
            }
        });
    }
    // Takes the port actually bound, since the constructor may have fallen back from 9100 to one
    // chosen by the system.
    QString address() const { return QStringLiteral("socket://127.0.0.1:%1").arg(server.serverPort()); }
};

} // namespace

// Each test drives the real form: it sets the configuration in the database, lists and locates a
// weighing, clicks SpeedButton11 and inspects what came out. Qt Test calls init() and cleanup()
// around every test function and every data row, so each starts with its own session and form.
class TestTicketBalanca : public QObject {
    Q_OBJECT
    std::unique_ptr<SessaoDemo> sessao;
    // Borrowed from sessao, which owns it; valid only between init() and cleanup().
    testsupport::TestDatabase *tdb = nullptr;
    QStringList mensagens;
    std::unique_ptr<TF_Balanca> f;
    // Decides how the current test answers modal dialogs. While it is empty every dialog is
    // rejected, so none waits for a user.
    std::function<int(QDialog &)> aoModal;
    int dialogos = 0;

    // Lists the weighings of one category on one tab. Setting a QTabWidget to the tab it already
    // shows emits no change signal, so in that case B_Localiza is clicked instead.
    void escolhe(int categoria, int aba)
    {
        f->DBLookupComboBox1->setKeyValue(1);
        f->DBLookupComboBox2->setKeyValue(categoria);
        if (f->PageControl1->currentIndex() != aba)
            f->PageControl1->setCurrentIndex(aba);
        else
            f->B_Localiza->click();
    }
    QString sql(const QString &s) { return tdb->scalar(s).toString(); }
    // Answers the printer dialog with this destination.
    void imprimeEm(const QString &destino)
    {
        // destino is captured by value because the handler is called later, on the button click,
        // after this function has returned.
        aoModal = [this, destino](QDialog &d) {
            auto *dialog = qobject_cast<report::RawPrinterDialog *>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            // Counted before the destination is looked at, so a cancelled printer dialog counts
            // too, while dialogs of other types do not.
            ++dialogos;
            // An empty destination stands for the operator cancelling.
            if (destino.isEmpty())
                return int(QDialog::Rejected);
            dialog->setDestination(destino);
            return int(QDialog::Accepted);
        };
    }
    // Prints the page layout of weighing 1004 into a PDF and returns its text.
    QString ticketEmPdf(const QString &layout, const QString &pdf)
    {
        // The layout is stored before the list is loaded and the button clicked.
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET layout_ticket_balancao = '%1'").arg(layout));
        int previews = 0;
        aoModal = [&](QDialog &d) {
            if (auto *p = qobject_cast<TF_Preview *>(&d)) {
                ++previews;
                // The PDF is written from inside the modal handler, while the preview dialog and
                // its report exist; rejecting the dialog afterwards closes it.
                p->report()->writePdf(pdf);
            }
            return int(QDialog::Rejected);
        };
        escolhe(2, TF_Balanca::Fechadas);
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // string. Failures come back as text instead, which then lacks the words the caller looks
        // for.
        if (!f->MainTable->locate(campos::lista::NumeroPesagem, 1004))
            return QStringLiteral("weighing 1004 not listed");
        f->SpeedButton11->click();
        if (previews != 1)
            return QStringLiteral("no preview");
        return testsupport::pdfText(pdf);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Messages are collected and answered with Ok, so a test can check that none, or exactly
        // one, was shown.
        ui::setMessageHandler([this](const QString &text, ui::MessageType, ui::Buttons) {
            mensagens << text;
            return ui::Answer::Ok;
        });
        // aoModal is looked up at each dialog, so a test can change its answer between two clicks
        // without installing a new handler.
        ui::setModalHandler([this](QDialog &d) { return aoModal ? aoModal(d) : int(QDialog::Rejected); });
    }

    void init()
    {
        mensagens.clear();
        aoModal = nullptr;
        dialogos = 0;
        sessao = std::make_unique<SessaoDemo>();
        // Net is gross less the 9,950 tare: 1,234,567.5 - 9,950 = 1,224,617.5. The remark is 40
        // copies of a five-character piece. This is done before the form is created.
        tdb = sessao->tdb.get();
        // A gross weight above a million and a 200-character remark with accents.
        tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET peso_bruto = 1234567.5, peso_liquido = 1224617.5,"
                  " observacao = repeat('Ação ', 40) WHERE id_pesagem = 1004"));
        f = std::make_unique<TF_Balanca>();
        f->show();
    }

    void cleanup()
    {
        // Reverse order of init(): the form goes while the session and database it was created
        // under still exist.
        f.reset();
        tdb = nullptr;
        sessao.reset();
    }

    // Checks the button on a row without net weight, on one with it, and on an empty list, where
    // it must be disabled again after having been enabled.
    void botaoSoComLiquido()
    {
        escolhe(2, TF_Balanca::Pendentes);
        QVERIFY(f->MainTable->locate(campos::lista::NumeroPesagem, 1002)); // tare only
        QVERIFY(!f->SpeedButton11->isEnabled());
        escolhe(2, TF_Balanca::Fechadas);
        QVERIFY(f->MainTable->locate(campos::lista::NumeroPesagem, 1004));
        QVERIFY(f->SpeedButton11->isEnabled());
        escolhe(2, TF_Balanca::Canceladas); // empty
        QVERIFY(!f->SpeedButton11->isEnabled());
    }

    // None of these values may select a page layout: a missing layout, an unknown name and the
    // lower-case "layout_d" all lead to the dot-matrix ticket, so the name is compared with regard
    // to case.
    void ticketMatricial_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("calculo");
        QTest::addColumn<bool>("cabecalho");
        QTest::newRow("padrão, sem layout") << QString() << "METODO_A" << false;
        QTest::newRow("layout_d minúsculo") << "layout_d" << "METODO_A" << false;
        QTest::newRow("método C com cabeçalho") << "OUTRO" << "METODO_C" << true;
        QTest::newRow("método C sem cabeçalho") << QString() << "METODO_C" << false;
    }
    void ticketMatricial()
    {
        QFETCH(QString, layout);
        QFETCH(QString, calculo);
        QFETCH(bool, cabecalho);
        // A null QString is written as SQL NULL, anything else as a quoted string.
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET layout_ticket_balancao = %1, calculo_faturamento = '%2'")
                      .arg(layout.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + layout + QLatin1Char('\''), calculo));
        escolhe(2, TF_Balanca::Fechadas);
        QVERIFY(f->MainTable->locate(campos::lista::NumeroPesagem, 1004));
        f->CheckBox3->setChecked(cabecalho);
        RawListener impressora;
        imprimeEm(impressora.address());
        f->SpeedButton11->click();
        // Checked before waiting for bytes, so a failed print reports its message rather than a
        // timeout.
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(u'\n')));
        QCOMPARE(dialogos, 1);

        // The fixture, from the ticket's table and the stored weighing.
        const QByteArray criacao = sql(QStringLiteral("SELECT to_char(data_criacao, 'DD/MM/YYYY') FROM tervo_pec.pesagem WHERE id_pesagem = 1004")).toLatin1();
        const QByteArray dataBruto = sql(QStringLiteral("SELECT to_char(data_peso_bruto, 'DD/MM/YYYY HH24:MI:SS') FROM tervo_pec.pesagem WHERE id_pesagem = 1004")).toLatin1();
        const QByteArray dataTara = sql(QStringLiteral("SELECT to_char(data_tara, 'DD/MM/YYYY HH24:MI:SS') FROM tervo_pec.pesagem WHERE id_pesagem = 1004")).toLatin1();
        // The ticket carries plain letters. Decomposition splits an accented letter into base
        // letter and combining mark, and the expression removes the marks: "Ação" becomes "Acao".
        const QByteArray categoria = sql(QStringLiteral("SELECT descricao FROM tervo_pec.categoria_pesagem WHERE id_categoria_pesagem = 2"))
                                         .normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("[\\x{0300}-\\x{036f}]"))).toLatin1();
        const QByteArray obs = QByteArray("Acao ").repeated(40);
        const bool metodoC = calculo == QStringLiteral("METODO_C");
        const int d = metodoC ? 7 : 0;
        Fixture fx;
        if (metodoC && cabecalho) {
            const QString razao = f->Q_Empresa->fieldByName(campos::lista::RazaoEmpresa).asString();
            fx.put(7, 20, razao.normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("[\\x{0300}-\\x{036f}]"))).toLatin1(), true);
            fx.put(8, 17, f->Q_Empresa->fieldByName(campos::lista::Endereco).asString().normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("[\\x{0300}-\\x{036f}]"))).toLatin1());
            fx.put(9, 18, f->Q_Empresa->fieldByName(campos::lista::Cidade).asString().normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("[\\x{0300}-\\x{036f}]"))).toLatin1());
        }
        const QByteArray traco(54, '_');
        fx.put(5 + d, 1, "  Pesagem", true);
        fx.put(5 + d, 25, "Data", true);
        fx.put(6 + d, 1, "Categoria", true);
        fx.put(7 + d, 1, "    Placa", true);
        fx.put(7 + d, 25, "  UF", true);
        fx.put(8 + d, 1, traco);
        fx.put(9 + d, 20, "Data", true);
        fx.put(9 + d, 28, "Hora", true);
        fx.put(9 + d, 38, "Peso", true);
        fx.put(10 + d, 1, traco);
        fx.put(11 + d, 1, "Peso Bruto", true);
        fx.put(11 + d, 45, "Kg", true);
        fx.put(12 + d, 1, "");
        fx.put(13 + d, 1, "      Tara", true);
        fx.put(13 + d, 45, "Kg", true);
        fx.put(14 + d, 1, traco);
        fx.put(15 + d, 1, "Liquido", true);
        fx.put(15 + d, 45, "Kg", true);
        // Data: the gross weight has 12 characters and is printed whole from column 34.
        const bool c17 = metodoC;
        fx.put(5 + d, 11, "1004", false, c17);
        fx.put(5 + d, 31, criacao, false, c17);
        fx.put(6 + d, 11, categoria, false, c17);
        fx.put(7 + d, 11, "BRA 2E19", false, c17);
        fx.put(7 + d, 31, "MS", false, c17);
        fx.put(11 + d, 13, dataBruto, false, c17);
        fx.put(11 + d, 34, "1.234.567,50", false, c17);
        fx.put(13 + d, 13, dataTara, false, c17);
        // This weight is padded to ten characters and ends at column 43, so one blank follows and
        // "Kg" stands at its column 45.
        fx.put(13 + d, 34, "  9.950,00", false, c17);
        fx.put(15 + d, 34, "1.224.617,50", metodoC, c17);
        // The remark is cut into three slices of 52 characters, 156 of its 200; the last 44 are
        // not printed.
        fx.put(19 + d, 1, obs.mid(0, 52), false, c17);
        fx.put(20 + d, 1, obs.mid(52, 52), false, c17);
        fx.put(21 + d, 1, obs.mid(104, 52), false, c17);
        fx.put(24 + d, 12, "SUPERVISOR", false, c17);

        const QByteArray esperado = fx.bytes();
        // The size is awaited first, since the bytes may arrive in several reads; the contents are
        // compared once all are there.
        QTRY_COMPARE(impressora.received.size(), esperado.size());
        QCOMPARE(impressora.received, esperado);
        QCOMPARE(impressora.connections, 1);
    }

    void dialogoCanceladoNaoImprime()
    {
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET layout_ticket_balancao = NULL"));
        escolhe(2, TF_Balanca::Fechadas);
        QVERIFY(f->MainTable->locate(campos::lista::NumeroPesagem, 1004));
        RawListener impressora;
        imprimeEm(QString());
        f->SpeedButton11->click();
        QCOMPARE(dialogos, 1);
        // Lets the event loop run, so that a connection made in spite of the cancel would be
        // counted.
        QTest::qWait(100);
        QCOMPARE(impressora.connections, 0);
        QVERIFY(mensagens.isEmpty());
        // The job was closed: the next ticket prints normally.
        imprimeEm(impressora.address());
        f->SpeedButton11->click();
        QTRY_VERIFY(impressora.received.endsWith('\x0c'));
        // A single form feed shows that nothing of the cancelled job was sent along with this one.
        QCOMPARE(impressora.received.count('\x0c'), 1);
    }

    void impressoraForaDoArEArquivo()
    {
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET layout_ticket_balancao = NULL"));
        escolhe(2, TF_Balanca::Fechadas);
        QVERIFY(f->MainTable->locate(campos::lista::NumeroPesagem, 1004));
        // A port nobody listens on: the operator is told, nothing else happens.
        quint16 livre;
        {
            // Bound only to obtain a free port number; leaving the block closes the server, so the
            // port then refuses connections.
            QTcpServer s;
            QVERIFY(s.listen(QHostAddress::LocalHost, 0));
            livre = s.serverPort();
        }
        imprimeEm(QStringLiteral("socket://127.0.0.1:%1").arg(livre));
        f->SpeedButton11->click();
        QCOMPARE(mensagens.size(), 1);
        // The message must name the port, so the operator can see which destination failed.
        QVERIFY2(mensagens.first().contains(QString::number(livre)), qPrintable(mensagens.first()));
        // Without a printer the bytes can go to a file.
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("ticket.prn"));
        imprimeEm(QStringLiteral("file://") + arquivo);
        f->SpeedButton11->click();
        QFile lido(arquivo);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        const QByteArray bytes = lido.readAll();
        QVERIFY(bytes.startsWith("\x1b@"));
        QVERIFY(bytes.contains("1.234.567,50"));
        // The destination accepted last is the one the dialog remembers.
        QCOMPARE(report::RawPrinterDialog::remembered(), QStringLiteral("file://") + arquivo);
    }

    void filaCups()
    {
        const QStringList filas = report::rawQueues();
        if (filas.isEmpty())
            QSKIP("no CUPS server with a queue on this machine");
        tdb->exec(QStringLiteral("UPDATE tervo.config_tervo SET layout_ticket_balancao = NULL"));
        escolhe(2, TF_Balanca::Fechadas);
        QVERIFY(f->MainTable->locate(campos::lista::NumeroPesagem, 1004));
        // On a machine with a queue this sends a real ticket to the first one. Only the absence of
        // an error message is checked, as the output cannot be read back.
        imprimeEm(filas.first());
        f->SpeedButton11->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(u'\n')));
    }

    // textos must all appear in the PDF and ausentes must not. The absent words belong to the
    // other layouts, as with MATRICULA in B against CHAPA in D, so printing the wrong layout fails
    // even where the weights match.
    void layoutsDePagina_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QStringList>("ausentes");
        QTest::newRow("B") << QStringLiteral("LAYOUT_B")
                           << QStringList{QStringLiteral("PESAJES GENERALES"), QStringLiteral("MATRICULA"), QStringLiteral("BRA 2E19"), QStringLiteral("1.234.567,50"), QStringLiteral("9.950,00"),
                                          QStringLiteral("1.224.617,50"), QStringLiteral("OBSERVACIONES"), QStringLiteral("FROTA PRÓPRIA VALE VERDE"), QStringLiteral("CHOFER")}
                           << QStringList{QStringLiteral("CHAPA"), QStringLiteral("PRECINTO")};
        QTest::newRow("D") << QStringLiteral("LAYOUT_D")
                           << QStringList{QStringLiteral("PESAJES GENERALES"), QStringLiteral("CHAPA"), QStringLiteral("CONTENEDOR"), QStringLiteral("PRECINTO FRIGORIFICO"), QStringLiteral("0045860"),
                                          QStringLiteral("FIRMA DEL CHOFER"), QStringLiteral("ENCARGADO DE AREA"), QStringLiteral("1.224.617,50")}
                           << QStringList{QStringLiteral("MATRICULA"), QStringLiteral("0099999")};
        QTest::newRow("C") << QStringLiteral("LAYOUT_C")
                           << QStringList{QStringLiteral("FORNECEDOR"), QStringLiteral("Nº PESAGEM"), QStringLiteral("PESO ENTRADA"), QStringLiteral("PESO SAIDA"), QStringLiteral("OBSERVAÇÕES"), QStringLiteral("BALANÇA"),
                                          QStringLiteral("SUPERVISOR"), QStringLiteral("1.234.567,50")}
                           << QStringList{QStringLiteral("PESAJES")};
    }
    void layoutsDePagina()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, textos);
        QFETCH(QStringList, ausentes);
        // A second load ticket: only the first one's seals are printed.
        tdb->exec(QStringLiteral("INSERT INTO tervo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem, numero_lacre)"
                  " VALUES (5900, 1, 1004, '0099999')"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("ticket.pdf"));
        // Must come before the page count, because this call writes the file.
        const QString texto = ticketEmPdf(layout, pdf);
        QCOMPARE(testsupport::pdfPages(pdf), 1);
        for (const QString &t : textos)
            QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral("\n") + texto));
        for (const QString &t : ausentes)
            QVERIFY2(!texto.contains(t), qPrintable(t));
        QVERIFY(mensagens.isEmpty());
    }

    // Entry is the truck's first weighing: tare first (came in empty) or gross first.
    void layoutCEntradaESaida_data()
    {
        QTest::addColumn<bool>("taraDepois");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        QTest::newRow("tara antes") << false << "9.950,00" << "1.234.567,50";
        QTest::newRow("tara depois") << true << "1.234.567,50" << "9.950,00";
    }
    void layoutCEntradaESaida()
    {
        QFETCH(bool, taraDepois);
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        // Only the tare's time is moved, to two hours after the gross; the weights stay the same.
        // Entry and exit must therefore swap because of the order of the dates, not the size of
        // the values.
        if (taraDepois)
            tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET data_tara = data_peso_bruto + interval '2 hours' WHERE id_pesagem = 1004"));
        QTemporaryDir dir;
        const QString texto = ticketEmPdf(QStringLiteral("LAYOUT_C"), dir.filePath(QStringLiteral("c.pdf")));
        // Returns the first text line holding the label, so label and weight must stand on the
        // same line. A missing label gives an empty string, and the check fails.
        const auto linha = [&](const QString &rotulo) {
            for (const QString &l : texto.split(u'\n'))
                if (l.contains(rotulo))
                    return l;
            return QString();
        };
        QVERIFY2(linha(QStringLiteral("PESO ENTRADA")).contains(entrada), qPrintable(texto));
        QVERIFY2(linha(QStringLiteral("PESO SAIDA")).contains(saida), qPrintable(texto));
    }
};

// Generates main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTicketBalanca)
#include "tst_ticket_balanca.moc"
