// HabilitaControles on a small form with nested panels, RegistroAlterado on a real query in
// every state, and the per-form string tables.
#include "FrameworkFixture.h"
#include "framework/C_Form5.h"
#include "framework/StringTable.h"
#include "framework/U_TERVO_Controles.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataCheckBox.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataEdit.h"
#include "platform/widgets/DataMemo.h"
#include "platform/widgets/DataText.h"
#include "platform/widgets/LookupComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using fwtest::Fixture;

namespace {

// A widget tree with two levels of nesting: painel holds controls directly and subpainel holds
// more of them inside it. Only form is a value; the other members are plain pointers to widgets
// that Qt deletes with their parents, so they are valid only while the Tela lives.
struct Tela {
    QWidget form;
    QWidget *painel;
    QGroupBox *subpainel;
    QLineEdit *edit;
    widgets::DataEdit *dataEdit;
    QLabel *label;
    widgets::DataText *dataText;
    QPushButton *botao;
    QToolButton *speed;
    QCheckBox *check;
    QRadioButton *radio;
    widgets::DataMemo *memo;
    widgets::DataDateEdit *data;
    widgets::LookupComboBox *lookup;
    QComboBox *combo;
    widgets::BandedTableView *banded;
    QTableView *tabela;
    // Sibling of painel, not a child. It shows whether a call on painel leaks out to the rest of
    // the form.
    QLineEdit *foraDoPainel;

    Tela()
    {
        auto *l = new QVBoxLayout(&form);
        painel = new QWidget(&form);
        foraDoPainel = new QLineEdit(&form);
        l->addWidget(painel);
        l->addWidget(foraDoPainel);
        auto *pl = new QVBoxLayout(painel);
        edit = new QLineEdit(painel);
        label = new QLabel(QStringLiteral("Rótulo"), painel);
        botao = new QPushButton(QStringLiteral("Botão"), painel);
        speed = new QToolButton(painel);
        combo = new QComboBox(painel);
        // An editable combo creates an inner QLineEdit. Without this, lineEdit() would return null
        // and the later check on it would dereference that.
        combo->setEditable(true);
        tabela = new QTableView(painel);
        subpainel = new QGroupBox(QStringLiteral("Sub"), painel);
        // The casts give the braced list a single element type; with mixed pointer types the loop
        // could not deduce one.
        for (QWidget *w : {static_cast<QWidget *>(edit), static_cast<QWidget *>(label), static_cast<QWidget *>(botao),
                           static_cast<QWidget *>(speed), static_cast<QWidget *>(combo), static_cast<QWidget *>(tabela),
                           static_cast<QWidget *>(subpainel)})
            pl->addWidget(w);
        auto *sl = new QVBoxLayout(subpainel);
        dataEdit = new widgets::DataEdit(subpainel);
        dataText = new widgets::DataText(subpainel);
        // Built as the data-bound class but kept as a QCheckBox pointer, so the test handles it
        // through the base type.
        check = new widgets::DataCheckBox(subpainel);
        radio = new QRadioButton(subpainel);
        memo = new widgets::DataMemo(subpainel);
        data = new widgets::DataDateEdit(subpainel);
        lookup = new widgets::LookupComboBox(subpainel);
        banded = new widgets::BandedTableView(subpainel);
        for (QWidget *w : {static_cast<QWidget *>(dataEdit), static_cast<QWidget *>(dataText), static_cast<QWidget *>(check),
                           static_cast<QWidget *>(radio), static_cast<QWidget *>(memo), static_cast<QWidget *>(data),
                           static_cast<QWidget *>(lookup), static_cast<QWidget *>(banded)})
            sl->addWidget(w);
    }
};

} // namespace

class TestFrameworkControles : public QObject {
    Q_OBJECT

private slots:
    // The two rows cover disabling alone and disabling followed by enabling.
    void habilitaControles_data()
    {
        QTest::addColumn<bool>("habilita");
        QTest::newRow("desabilita") << false;
        QTest::newRow("habilita de novo") << true;
    }

    void habilitaControles()
    {
        QFETCH(bool, habilita);
        Tela t;
        t.data->setReadOnly(true); // the date editor's own state: only its enabled flag is touched
        // Disabling comes first in both rows. Enabling fresh widgets would pass even if
        // HabilitaControles did nothing, whereas here it has to undo a real change.
        HabilitaControles(t.painel, false);
        if (habilita)
            HabilitaControles(t.painel, true);

        // Edit boxes: read-only but enabled, so their text can still be read.
        for (QLineEdit *e : {t.edit, static_cast<QLineEdit *>(t.dataEdit)}) {
            // For the row with habilita false this expects read-only true, and after the round
            // trip false. The enabled flag is expected to stay on in both.
            QCOMPARE(e->isReadOnly(), !habilita);
            QVERIFY(e->isEnabled());
        }
        // Buttons, check and radio boxes, memo, date editor, lookup combo, banded grid: enabled flag,
        // recursion into the group box included.
        for (QWidget *w : {static_cast<QWidget *>(t.botao), static_cast<QWidget *>(t.speed),
                           static_cast<QWidget *>(t.check), static_cast<QWidget *>(t.radio),
                           static_cast<QWidget *>(t.memo), static_cast<QWidget *>(t.data),
                           static_cast<QWidget *>(t.lookup), static_cast<QWidget *>(t.banded)})
            QVERIFY2(w->isEnabled() == habilita, w->metaObject()->className());
        // Inner parts of composite controls are not walked into.
        QVERIFY(t.data->isReadOnly());
        // The combo's inner editor is itself a QLineEdit, so in the disabling row a walk into
        // every child would have made it read-only, just like edit.
        QCOMPARE(t.combo->lineEdit()->isReadOnly(), false);
        // Labels, panels, plain combos and plain table views keep their state.
        for (QWidget *w : {static_cast<QWidget *>(t.label), static_cast<QWidget *>(t.dataText),
                           static_cast<QWidget *>(t.combo), static_cast<QWidget *>(t.tabela),
                           static_cast<QWidget *>(t.subpainel), t.painel})
            QVERIFY2(w->isEnabled(), w->metaObject()->className());
        // Only the container's controls.
        QVERIFY(!t.foraDoPainel->isReadOnly());
    }

    // Each row names a state that registroAlterado builds and the answer expected for it. The last
    // three follow one blob change through editing, posting and confirming; the answer drops back
    // to false only after the last step.
    void registroAlterado_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("consulta nula") << "nula" << false;
        QTest::newRow("consulta fechada") << "fechada" << false;
        QTest::newRow("consulta vazia") << "vazia" << false;
        QTest::newRow("navegação") << "navegacao" << false;
        QTest::newRow("edição sem mudança") << "editaNada" << false;
        QTest::newRow("edição com o mesmo texto") << "mesmoTexto" << false;
        QTest::newRow("edição com o mesmo número") << "mesmoNumero" << false;
        QTest::newRow("edição alterada") << "alterado" << true;
        QTest::newRow("edição de nulo para valor") << "nuloParaValor" << true;
        // An insert in which no field has been filled counts as unchanged, so an abandoned blank
        // record is not reported; the next row shows that one filled field is enough.
        QTest::newRow("inclusão toda nula") << "inclusaoNula" << false;
        QTest::newRow("inclusão com um campo") << "inclusaoComCampo" << true;
        QTest::newRow("blob gravado na edição") << "blobEdicao" << true;
        QTest::newRow("blob gravado e postado") << "blobPostado" << true;
        QTest::newRow("blob gravado e confirmado") << "blobConfirmado" << false;
    }

    void registroAlterado()
    {
        QFETCH(QString, caso);
        Fixture fx;
        db::Query q;
        db::UpdateSql upd;
        // :FOTO takes the new value and :OLD_ID the key as it was read, so the row is still found
        // if the key has been edited.
        upd.modifySql = QStringList{QStringLiteral("UPDATE tervo.cadastro_teste SET foto = :FOTO WHERE id = :OLD_ID")};
        q.setUpdateObject(&upd);
        // With cached updates a post stays in the query's cache until it is applied. That is why
        // the posted blob still counts as altered.
        q.setCachedUpdates(true);
        q.setSql(QStringList{QStringLiteral("SELECT id AS \"ID\", nome AS \"NOME\", valor AS \"VALOR\", obs AS \"OBS\", foto AS \"FOTO\""),
                             QStringLiteral("  FROM tervo.cadastro_teste WHERE id = :ID")});
        // 99 is for the case that needs an empty result, 2 for the one where OBS starts out null,
        // and 1 for all the others.
        q.paramByName(QStringLiteral("ID")).setAsInteger(caso == QStringLiteral("vazia") ? 99 : caso == QStringLiteral("nuloParaValor") ? 2 : 1);
        // These two cases leave the query closed: one tests exactly that state, and the other
        // passes a null pointer instead of the query.
        if (caso != QStringLiteral("fechada") && caso != QStringLiteral("nula"))
            q.open();
        if (caso == QStringLiteral("editaNada")) {
            // Entering edit mode without assigning anything: the state alone must not count as a
            // change.
            q.edit();
        } else if (caso == QStringLiteral("mesmoTexto")) {
            q.edit();
            // Assigns the text expected to be there already, so the answer must come from
            // comparing values and not from the fact that a field was written.
            q.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Alfa"));
        } else if (caso == QStringLiteral("mesmoNumero")) {
            q.edit();
            q.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("10,50")); // typed the way the value is shown
        } else if (caso == QStringLiteral("alterado")) {
            q.edit();
            q.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Alfa2"));
        } else if (caso == QStringLiteral("nuloParaValor")) {
            q.edit();
            q.fieldByName(QStringLiteral("OBS")).setAsString(QStringLiteral("agora tem"));
        } else if (caso == QStringLiteral("inclusaoNula")) {
            // The record stays in insert state with no field assigned.
            q.insert();
        } else if (caso == QStringLiteral("inclusaoComCampo")) {
            q.insert();
            q.fieldByName(QStringLiteral("OBS")).setAsString(QStringLiteral("x"));
        } else if (caso.startsWith(QStringLiteral("blob"))) {
            q.edit();
            // The hex escape ends at P, which is not a hex digit, so the value is four bytes, the
            // first of them outside ASCII.
            q.fieldByName(QStringLiteral("FOTO")).setValue(QByteArray("\x89PNG"));
            // blobEdicao stops here, still in edit mode; the other two blob cases leave it by
            // posting.
            if (caso != QStringLiteral("blobEdicao"))
                q.post();
            if (caso == QStringLiteral("blobConfirmado")) {
                // The cached change is written inside a transaction, and commitUpdates runs only
                // after the commit. Clearing the cache earlier would lose the pending change if
                // the commit failed.
                fx.dataModule->Database1.startTransaction();
                q.applyUpdates();
                fx.dataModule->Database1.commit();
                q.commitUpdates();
            }
        }
        // QTEST compares the result with the esperado column of the current row. The null case
        // must return false without touching any query.
        QTEST(RegistroAlterado(caso == QStringLiteral("nula") ? nullptr : &q), "esperado");
    }

    // Checks the form's keyboard handling: Enter moves on from a line edit, a memo keeps it as a
    // line break, and Escape closes the form.
    void formularioSimples()
    {
        TF_Single_Form5 f;
        auto *l = new QVBoxLayout(f.Client);
        // Qt's default tab order follows creation order, so the memo is created between the two
        // edits to be the next stop after edit1.
        auto *edit1 = new QLineEdit(f.Client);
        auto *memo = new QPlainTextEdit(f.Client);
        auto *edit2 = new QLineEdit(f.Client);
        l->addWidget(edit1);
        l->addWidget(memo);
        l->addWidget(edit2);
        f.show();
        // focusWidget() reports a widget only once the window is active, and activation arrives
        // asynchronously, so the focus checks have to wait for it.
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }, 2000));
        QCOMPARE(f.windowTitle(), QStringLiteral("<Inserir um Título>"));
        edit1->setFocus();
        QTest::keyClick(edit1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), memo);
        QTest::keyClicks(memo, QStringLiteral("a"));
        QTest::keyClick(memo, Qt::Key_Return); // the memo keeps Enter
        QCOMPARE(memo->toPlainText(), QStringLiteral("a\n"));
        QCOMPARE(QApplication::focusWidget(), memo);
        // Focus leaves the memo so that Escape is sent from a line edit.
        edit2->setFocus();
        QTest::keyClick(edit2, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void tabelaDeTextos()
    {
        // text() follows the active language of the data module's dispatcher, so the fixture has
        // to exist before the lookups.
        Fixture fx;
        StringTable t;
        // The three texts are in language order: 1 gives "Listagem ", 2 gives "Listado" and 3
        // gives "Report". The trailing space is part of the text and is compared too.
        t.add(QStringLiteral("IDS_0"), QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report"));
        QCOMPARE(t.text(QStringLiteral("IDS_0")), QStringLiteral("Listagem "));
        // An unknown key yields an empty string, not the key itself.
        QCOMPARE(t.text(QStringLiteral("IDS_9")), QString());
        fx.dataModule->siLangDispatcher_Main.setActiveLanguage(3);
        QCOMPARE(t.text(QStringLiteral("IDS_0")), QStringLiteral("Report"));
        fx.dataModule->siLangDispatcher_Main.setActiveLanguage(2);
        QCOMPARE(t.text(QStringLiteral("IDS_0")), QStringLiteral("Listado"));
        // The explicit language 7 has no text. The fallback is the first text, not that of the
        // active language, which is still 2 here and would give "Listado".
        QCOMPARE(t.text(QStringLiteral("IDS_0"), 7), QStringLiteral("Listagem "));
        fx.dataModule->siLangDispatcher_Main.setActiveLanguage(1);
        // Without the data module the module speaks Portuguese.
        DataModule_Library = nullptr;
        QCOMPARE(t.text(QStringLiteral("IDS_0")), QStringLiteral("Listagem "));
        // The global is put back while the fixture is still alive, so its teardown finds the same
        // pointer it had set up.
        DataModule_Library = fx.dataModule.get();
    }
};

QTEST_MAIN(TestFrameworkControles)
#include "tst_framework_controles.moc"
