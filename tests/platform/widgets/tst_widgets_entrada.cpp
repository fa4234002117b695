// Input the fields cannot keep as written is refused with a message that names it, and the control
// keeps the operator's text: dates that do not exist (typed or pasted), NUL and lone surrogates.
#include "WidgetFixture.h"

#include "platform/db/Abort.h"
#include "platform/db/DbError.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataEdit.h"
#include "platform/widgets/DataMemo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace widgets;

class TestWidgetsEntrada : public QObject {
    Q_OBJECT
    std::unique_ptr<widgettest::Fixture> fx;
    std::unique_ptr<widgettest::ReportedErrors> reported;
    std::unique_ptr<db::Query> q;
    std::unique_ptr<QWidget> window;
    QLineEdit *elsewhere = nullptr;

    template <class W>
    W *bound(W *w, const QString &field)
    {
        w->setDataSet(q.get());
        w->setFieldName(field);
        window->layout()->addWidget(w);
        return w;
    }

    bool showWindow()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    void leave() { elsewhere->setFocus(Qt::TabFocusReason); }

    // The texts of what the controls reported, in order.
    QStringList reports()
    {
        reported->count();
        QStringList texts;
        for (const std::exception_ptr &e : reported->errors) {
            try {
                std::rethrow_exception(e);
            } catch (const db::DbError &d) {
                texts << d.message();
            } catch (const std::exception &x) {
                texts << QString::fromUtf8(x.what());
            }
        }
        return texts;
    }

    static void paste(QWidget *target, QLineEdit *edit, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        target->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }

    // A date as the operator enters it: pasted over the whole text, or typed from the day on.
    static void entraData(DataDateEdit *date, const QString &how, const QString &input)
    {
        if (how == QLatin1String("paste")) {
            paste(date, date->findChild<QLineEdit *>(), input);
        } else {
            date->setFocus(Qt::TabFocusReason);
            date->setSelectedSection(QDateTimeEdit::DaySection);
            QTest::keyClicks(date, input);
        }
    }

private slots:
    void initTestCase() { fx = std::make_unique<widgettest::Fixture>(); }
    void cleanupTestCase() { fx.reset(); }

    void init()
    {
        reported = std::make_unique<widgettest::ReportedErrors>();
        q = std::make_unique<db::Query>();
        widgettest::Fixture::openWeighings(*q);
        window = std::make_unique<QWidget>();
        new QVBoxLayout(window.get());
        elsewhere = new QLineEdit;
        window->layout()->addWidget(elsewhere);
    }

    void cleanup()
    {
        window.reset();
        q.reset();
        reported.reset();
    }

    // Each way of writing a date that does not exist: the box keeps the text, the field keeps
    // its date, and the refusal names the text; the post fails with it instead of saving.
    void datasImpossiveis_data()
    {
        QTest::addColumn<QString>("how");   // "type": key by key, into the selected editor; "paste"
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown"); // the box's text afterwards
        QTest::newRow("31/02 typed") << "type" << "31/02/2026 10:00" << "31/02/2026 10:00";
        QTest::newRow("29/02 of a common year typed") << "type" << "29/02/2025 07:15" << "29/02/2025 07:15";
        QTest::newRow("day 00, month 13 typed") << "type" << "00/13/2026 08:00" << "00/13/2026 08:00";
        QTest::newRow("31/02 typed without separators") << "type" << "310220261000" << "31/02/2026 10:00";
        QTest::newRow("31/02 pasted") << "paste" << "31/02/2026 08:30" << "31/02/2026 08:30";
        QTest::newRow("hour 25 pasted") << "paste" << "01/12/2026 25:00" << "01/12/2026 25:00";
        QTest::newRow("31/04 pasted") << "paste" << "31/04/2026 08:30" << "31/04/2026 08:30";
    }

    void datasImpossiveis()
    {
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        auto *date = new DataDateEdit;
        date->setWithTime(true);
        bound(date, QStringLiteral("Data Peso Bruto"));
        QVERIFY(showWindow());
        const QDateTime before = q->fieldByName(QStringLiteral("Data Peso Bruto")).asDateTime();
        auto *line = date->findChild<QLineEdit *>();
        QVERIFY(line);
        entraData(date, how, input);
        QCOMPARE(line->text(), shown);
        leave();
        QCOMPARE(line->text(), shown);
        QCOMPARE(q->fieldByName(QStringLiteral("Data Peso Bruto")).asDateTime(), before);
        QCOMPARE(reports(), QStringList{QStringLiteral("Data inválida: %1! Informe a data no formato dd/mm/aaaa.").arg(shown)});
        // Saving the record stops at it without telling it again; nothing changed is written.
        reported->clear();
        QVERIFY_THROWS_EXCEPTION(db::Abort, q->post());
        QCOMPARE(reports(), QStringList());
        QCOMPARE(q->fieldByName(QStringLiteral("Data Peso Bruto")).asDateTime(), before);
        QCOMPARE(line->text(), shown);
    }

    // A date that exists is taken as typed or pasted (the refusal is for impossible dates only),
    // also when the box is left right after the last digit.
    void dataPossivelGravada_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QDateTime>("stored");
        QTest::newRow("29/02 of a leap year pasted") << "paste" << "29/02/2028 06:05" << QDateTime(QDate(2028, 2, 29), QTime(6, 5));
        QTest::newRow("29/02 of a leap year typed") << "type" << "29/02/2028 06:05" << QDateTime(QDate(2028, 2, 29), QTime(6, 5));
        QTest::newRow("day and month typed only") << "type" << "1503" << QDateTime(QDate(2026, 3, 15), QTime(8, 30));
    }

    void dataPossivelGravada()
    {
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QDateTime, stored);
        auto *date = new DataDateEdit;
        date->setWithTime(true);
        bound(date, QStringLiteral("Data Peso Bruto"));
        QVERIFY(showWindow());
        entraData(date, how, input);
        leave();
        QCOMPARE(reports(), QStringList());
        QCOMPARE(q->fieldByName(QStringLiteral("Data Peso Bruto")).asDateTime(), stored);
    }

    // Pasted texts the database cannot keep as they are: refused with the field's name, the text
    // stays in the box; a text it keeps is written unchanged.
    void textosColados_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("refusal"); // empty: accepted and stored as pasted
        QTest::newRow("NUL inside") << "OBSERVACAO" << QStringLiteral("antes") + QChar(0) + QStringLiteral("depois")
                                    << "O texto do campo OBSERVACAO tem um caractere que não pode ser gravado "
                                       "(caractere nulo ou inválido, na posição 6). Corrija o texto.";
        QTest::newRow("lone high surrogate") << "OBSERVACAO" << QStringLiteral("ab") + QChar(0xD83D) + QStringLiteral("c")
                                             << "O texto do campo OBSERVACAO tem um caractere que não pode ser gravado "
                                                "(caractere nulo ou inválido, na posição 3). Corrija o texto.";
        QTest::newRow("lone low surrogate first") << "OBSERVACAO" << QString(QChar(0xDE00)) + QStringLiteral("x")
                                                  << "O texto do campo OBSERVACAO tem um caractere que não pode ser gravado "
                                                     "(caractere nulo ou inválido, na posição 1). Corrija o texto.";
        QTest::newRow("emoji pair kept") << "OBSERVACAO" << QStringLiteral("carga 🐂 ok") << "";
        // The column's size and scale: the refusal names the field and its limit.
        QTest::newRow("plate at its length") << "Placa" << QStringLiteral("ABC12345") << "";
        QTest::newRow("plate one over") << "Placa" << QStringLiteral("ABC123456")
                                        << "Texto maior que o permitido no campo Placa! O campo aceita no máximo 8 caracteres.";
        QTest::newRow("accents at the length") << "Placa" << QStringLiteral("ÁÉÍÓÚÇÃÕ") << "";
        QTest::newRow("weight with 3 decimals") << "Peso Bruto (Kg)" << QStringLiteral("1234,567") << "";
        QTest::newRow("weight with a 4th decimal") << "Peso Bruto (Kg)" << QStringLiteral("1234,5678")
                                                   << "Valor com mais casas decimais que o permitido no campo Peso Bruto (Kg)! "
                                                      "O campo aceita no máximo 3 casas decimais.";
    }

    void textosColados()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, input);
        QFETCH(QString, refusal);
        auto *edit = bound(new DataEdit, fieldName);
        QVERIFY(showWindow());
        const QVariant before = q->fieldByName(fieldName).value();
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        edit->insert(input); // as a paste lands in the box
        leave();
        if (refusal.isEmpty()) {
            QCOMPARE(reports(), QStringList());
            QCOMPARE(q->fieldByName(fieldName).asString(), input);
            return;
        }
        QCOMPARE(reports(), QStringList{refusal});
        QCOMPARE(edit->text(), input);
        QCOMPARE(q->fieldByName(fieldName).value(), before);
    }

    // A number the field refuses, in a box with an exit handler (as the gate screen's weights):
    // one message for one refusal, the handler does not run on it, and the corrected number is
    // written.
    void numeroRecusadoUmaVez()
    {
        auto *edit = bound(new DataEdit, QStringLiteral("Peso Bruto (Kg)"));
        int saidas = 0;
        widgets::setOnExit(edit, [&](QWidget *) { ++saidas; });
        QVERIFY(showWindow());
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12x5"));
        leave();
        QCOMPARE(reports().size(), 1);
        QCOMPARE(saidas, 0);
        QCOMPARE(edit->text(), QStringLiteral("12x5"));
        QCOMPARE(q->fieldByName(QStringLiteral("Peso Bruto (Kg)")).asFloat(), 15000.0);
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("125"));
        leave();
        QCOMPARE(reports().size(), 1);
        QCOMPARE(saidas, 1);
        QCOMPARE(q->fieldByName(QStringLiteral("Peso Bruto (Kg)")).asFloat(), 125.0);
    }

    // The memo refuses the same way.
    void memoRecusaNul()
    {
        auto *memo = bound(new DataMemo, QStringLiteral("OBSERVACAO"));
        QVERIFY(showWindow());
        memo->setFocus(Qt::TabFocusReason);
        memo->selectAll();
        memo->insertPlainText(QStringLiteral("linha") + QChar(0));
        leave();
        QCOMPARE(reports().size(), 1);
        QCOMPARE(q->fieldByName(QStringLiteral("OBSERVACAO")).asString(), QStringLiteral("primeira"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("linha") + QChar(0));
    }
};

QTEST_MAIN(TestWidgetsEntrada)
#include "tst_widgets_entrada.moc"
