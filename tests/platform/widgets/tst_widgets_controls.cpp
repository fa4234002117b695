// Data-aware controls on a real dataset: following the cursor, writing on leaving and when the
// dataset posts, masks and letter case, refused values, lookup lists, date editors.
#include "WidgetFixture.h"

#include "platform/clock/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/DbError.h"
#include "platform/widgets/DataCheckBox.h"
#include "platform/widgets/DataComboBox.h"
#include "platform/widgets/DataDateEdit.h"
#include "platform/widgets/DataEdit.h"
#include "platform/widgets/DataMemo.h"
#include "platform/widgets/DataText.h"
#include "platform/widgets/EditMask.h"
#include "platform/widgets/LookupComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace widgets;
using db::DataSetState;

// Drives data-bound widgets with simulated keys and focus moves, then checks both what they show
// and what reached the dataset. Before each test or data row, fresh weighing and category queries
// are opened, along with a window holding one plain edit. A test then binds controls to a field,
// shows the window when it needs focus, types, and moves focus to the plain edit to make the
// control write. Typed text thus travels from control to field to record, and the checks stop at
// each stage. Refusals land in a collector whose count shows whether the operator was told once,
// or not at all.
class TestWidgetControls : public QObject {
    Q_OBJECT
    std::unique_ptr<widgettest::Fixture> fx;
    // Collects the errors that controls report instead of throwing. Tests compare its count to
    // prove that a refusal was told exactly once or that nothing was refused.
    std::unique_ptr<widgettest::ReportedErrors> reported;
    std::unique_ptr<db::Query> q;
    std::unique_ptr<db::Query> categories;
    std::unique_ptr<QWidget> window;
    QLineEdit *elsewhere = nullptr; // a plain edit that takes the focus away

    // Adding to the layout makes the window the widget's parent, so a widget created with plain
    // new is deleted with the window in cleanup(). The same pointer is returned so that creation
    // and placement fit in one expression.
    template <class W>
    W *place(W *w)
    {
        window->layout()->addWidget(w);
        return w;
    }

    // Binds to the weighings query before placing the widget. Setup that must precede the binding,
    // such as list sources, combo items or the date editor's time option, is done by the caller on
    // the bare widget first.
    template <class W>
    W *bound(W *w, const QString &field)
    {
        w->setDataSet(q.get());
        w->setFieldName(field);
        return place(w);
    }

    // Focus events reach widgets only in an active window, so tests that type or leave a control
    // must wait for activation. Callers wrap the result in QVERIFY to stop early when the window
    // never becomes active.
    bool showWindow()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    static void enter(QWidget *w) { w->setFocus(Qt::TabFocusReason); }
    // Takes the focus to the plain edit, which is how these tests trigger the write on leaving. It
    // works only after init() has created that edit and the window is active.
    void leave() { elsewhere->setFocus(Qt::TabFocusReason); }

    // Clears with a real Delete key before typing, so even an empty text counts as an edit by the
    // operator: the "cleared" row of maskedPlate() relies on that single key.
    static void retype(QLineEdit *edit, const QString &text)
    {
        enter(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Returns the field of the current record, so after q->next() the same call reads another row.
    // Use q->valueAt() to look at a row the cursor has left.
    db::Field &field(const QString &name) { return q->fieldByName(name); }

private slots:
    // The fixture is shared by all the tests and is built before the first init(), which opens its
    // queries through it.
    void initTestCase() { fx = std::make_unique<widgettest::Fixture>(); }
    void cleanupTestCase() { fx.reset(); }

    // Qt Test runs this before every test function and every data row, so edits left pending by
    // one row cannot reach the next.
    void init()
    {
        reported = std::make_unique<widgettest::ReportedErrors>();
        q = std::make_unique<db::Query>();
        widgettest::Fixture::openWeighings(*q);
        categories = std::make_unique<db::Query>();
        widgettest::Fixture::openCategories(*categories);
        window = std::make_unique<QWidget>();
        // The layout has to exist before the first place(), which dereferences window->layout().
        new QVBoxLayout(window.get());
        elsewhere = place(new QLineEdit);
    }

    void cleanup()
    {
        // The window goes first because its controls hold plain pointers to both queries; they
        // must be gone before the datasets are destroyed. The error collector goes last, so it is
        // still there while the others are torn down.
        window.reset();
        categories.reset();
        q.reset();
        reported.reset();
    }

    // In the last row the cursor ends on the second record, so the control shows that record's
    // plate, XYZ9A87, while the typed DEF5678 must have been kept in the first.
    void pendingTextReachesTheField_data()
    {
        QTest::addColumn<QString>("finish");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("leaving the control") << "leave" << "DEF5678";
        QTest::newRow("dataset posts") << "post" << "DEF5678";
        QTest::newRow("cursor moves on") << "next" << "XYZ9A87";
    }

    void pendingTextReachesTheField()
    {
        QFETCH(QString, finish);
        QFETCH(QString, shownAfter);
        auto *edit = bound(new DataEdit, QStringLiteral("Placa"));
        QVERIFY(showWindow());
        QCOMPARE(edit->text(), QStringLiteral("ABC 1234"));

        retype(edit, QStringLiteral("DEF5678"));
        QCOMPARE(q->state(), DataSetState::Edit); // the first keystroke starts the edit
        // Until one of the three finishes below, the typed text lives only in the control and the
        // field keeps its old value.
        QCOMPARE(field(QStringLiteral("Placa")).asString(), QStringLiteral("ABC 1234"));

        // Leaving writes the field but does not post. With post() and next() the focus stays in
        // the edit, so the dataset itself has to fetch the pending text from the control before
        // saving.
        if (finish == QStringLiteral("leave"))
            leave();
        else if (finish == QStringLiteral("post"))
            q->post();
        else
            q->next();
        // Reads row 0 by position rather than the current record, since in the "next" case the
        // cursor is already on row 1.
        QCOMPARE(q->valueAt(0, field(QStringLiteral("Placa")).index()).toString(), QStringLiteral("DEF5678"));
        QCOMPARE(edit->text(), shownAfter);
        QCOMPARE(reported->count(), 0);
    }

    void controlsFollowTheCursor()
    {
        auto *edit = bound(new DataEdit, QStringLiteral("Placa"));
        auto *text = bound(new DataText, QStringLiteral("Usuário"));
        auto *memo = bound(new DataMemo, QStringLiteral("OBSERVACAO"));
        auto *date = new DataDateEdit;
        date->setWithTime(true);
        bound(date, QStringLiteral("Data Peso Bruto"));
        auto *lookup = new LookupComboBox;
        // The first name is the column matched against the bound field's key, the second the
        // column whose text is shown.
        lookup->setListSource(categories.get(), QStringLiteral("ID_CATEGORIA_PESAGEM"), QStringLiteral("DESCRICAO"));
        bound(lookup, QStringLiteral("ID_CATEGORIA_PESAGEM"));
        auto *check = bound(new DataCheckBox, QStringLiteral("CONFERE_FATURAMENTO"));
        auto *combo = new DataComboBox;
        // The blank entry gives the combo something to select for a record without a state, such
        // as the second one.
        combo->setItems({QStringLiteral(""), QStringLiteral("PR"), QStringLiteral("SP")});
        bound(combo, QStringLiteral("UF Placa"));
        QVERIFY(showWindow());

        // Gathers what the seven controls show into one list, so a single comparison covers a
        // whole record. An empty date editor is read through isEmpty() and entered as an empty
        // string, leaving its text() out of the comparison.
        auto shown = [&] {
            return QStringList{edit->text(), text->text(), memo->toPlainText(),
                               date->isEmpty() ? QString() : date->text(), lookup->text(),
                               check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), combo->currentText()};
        };
        const QStringList first{QStringLiteral("ABC 1234"), QStringLiteral("OPERADOR"), QStringLiteral("primeira"), QStringLiteral("01/12/2026 08:30"), QStringLiteral("Portaria"), QStringLiteral("1"), QStringLiteral("SP")};
        QCOMPARE(shown(), first);
        q->next();
        // The second record has no note, date or state, which proves that controls are emptied
        // rather than left with the first record's values.
        QCOMPARE(shown(), (QStringList{QStringLiteral("XYZ9A87"), QStringLiteral("SUPERVISOR"), QStringLiteral(""), QStringLiteral(""), QStringLiteral("Local de Embarque"), QStringLiteral("1"), QStringLiteral("")}));
        q->last();
        QCOMPARE(shown(), (QStringList{QStringLiteral("BRA2E19"), QStringLiteral("OPERADOR"), QStringLiteral("terceira"), QStringLiteral(""), QStringLiteral("Grãos"), QStringLiteral("0"), QStringLiteral("PR")}));

        // values written by code show at once; a cancel shows the stored ones again
        q->edit();
        field(QStringLiteral("Usuário")).setValue(QStringLiteral("BALANCEIRO"));
        // Writing key 1 must look the category up again: the combo goes from "Grãos" to "Portaria"
        // with no post in between.
        field(QStringLiteral("ID_CATEGORIA_PESAGEM")).setValue(1);
        QCOMPARE(text->text(), QStringLiteral("BALANCEIRO"));
        QCOMPARE(lookup->text(), QStringLiteral("Portaria"));
        q->cancel();
        QCOMPARE(text->text(), QStringLiteral("OPERADOR"));
        QCOMPARE(lookup->text(), QStringLiteral("Grãos"));

        // closed: nothing; reopened: the first record
        q->close();
        // A closed dataset has no record to read, so the texts are empty and the check box falls
        // back to unchecked.
        QCOMPARE(shown(), (QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("0"), QStringLiteral("")}));
        q->open();
        QCOMPARE(shown(), first);
        QCOMPARE(reported->count(), 0);
    }

    void pendingTextAgainstChangesByCode()
    {
        auto *edit = bound(new DataEdit, QStringLiteral("Placa"));
        QVERIFY(showWindow());
        // The typing puts the dataset in edit state, which is why the setValue() calls below need
        // no q->edit().
        retype(edit, QStringLiteral("QQQ1111"));
        // another field written by code leaves the operator's text alone
        field(QStringLiteral("Usuário")).setValue(QStringLiteral("X"));
        QCOMPARE(edit->text(), QStringLiteral("QQQ1111"));
        // its own field written by code replaces it, as the classic controls do
        field(QStringLiteral("Placa")).setValue(QStringLiteral("RST4321"));
        QCOMPARE(edit->text(), QStringLiteral("RST4321"));
        // Leaving must not bring back the replaced QQQ1111: once code has written the field, the
        // old pending text is gone.
        leave();
        QCOMPARE(field(QStringLiteral("Placa")).asString(), QStringLiteral("RST4321"));

        // cancel drops a pending text
        retype(edit, QStringLiteral("ZZZ9999"));
        // Nothing has been posted so far, so the cancel undoes the RST4321 written earlier as well
        // as the pending ZZZ9999, and both control and field return to ABC 1234.
        q->cancel();
        QCOMPARE(edit->text(), QStringLiteral("ABC 1234"));
        QCOMPARE(field(QStringLiteral("Placa")).asString(), QStringLiteral("ABC 1234"));
    }

    // A control is drawn again when its own field changes, not at every change of the record
    // (filling a screen changes many fields one by one); one that draws other fields too (the net
    // weight, shown only with both weights) follows all of them.
    void controlsDrawnAgainForWhatTheyShow()
    {
        auto *placa = bound(new DataText, QStringLiteral("Placa"));
        auto *comUsuario = bound(new DataText, QStringLiteral("Placa"));
        int placaDrawn = 0;
        // Replaces the link's drawing callback with one that counts its calls. The field pointer
        // can be null, in which case the text is emptied.
        placa->link()->show = [&](db::Field *f) {
            ++placaDrawn;
            placa->setText(f ? f->asString() : QString());
        };
        // Without this flag a change to "Usuário" would not redraw a control bound to "Placa", and
        // the combined text would go stale.
        comUsuario->link()->showsOtherFields = true;
        comUsuario->link()->show = [&](db::Field *f) {
            comUsuario->setText(f ? f->asString() + u'/' + field(QStringLiteral("Usuário")).asString() : QString());
        };
        // The callbacks were replaced after binding, so the links are reloaded to draw the present
        // record through them.
        placa->link()->reload();
        comUsuario->link()->reload();
        QVERIFY(showWindow());
        q->edit();
        // The count is taken after the window is shown and the edit has begun, so draws caused by
        // those steps do not matter; only the two field writes below are measured.
        const int before = placaDrawn;
        field(QStringLiteral("Usuário")).setValue(QStringLiteral("X"));
        QCOMPARE(comUsuario->text(), QStringLiteral("ABC 1234/X"));
        QCOMPARE(placaDrawn, before);
        field(QStringLiteral("Placa")).setValue(QStringLiteral("RST4321"));
        QCOMPARE(placa->text(), QStringLiteral("RST4321"));
        QCOMPARE(comUsuario->text(), QStringLiteral("RST4321/X"));
        // Of the two writes only the one to "Placa" redraws this control, hence exactly one more
        // call.
        QCOMPARE(placaDrawn, before + 1);
    }

    // Covers the two faces of a number: formatted with a thousands dot when the focus is away,
    // plain digits while it can be edited.
    void numberShownInItsDisplayFormatUntilFocused()
    {
        field(QStringLiteral("Peso Bruto (Kg)")).setDisplayFormat(QStringLiteral(",0"));
        auto *edit = bound(new DataEdit, QStringLiteral("Peso Bruto (Kg)"));
        QVERIFY(showWindow());
        QCOMPARE(edit->text(), QStringLiteral("15.000"));
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        enter(edit);
        QCOMPARE(edit->text(), QStringLiteral("15000"));
        leave();
        QCOMPARE(edit->text(), QStringLiteral("15.000"));
        QCOMPARE(q->state(), DataSetState::Browse); // looking is not editing

        retype(edit, QStringLiteral("16500,5"));
        leave();
        // The comma typed is the decimal separator, and the field keeps the full 16500.5. Only the
        // display rounds: the format has no decimals, so the half goes up and shows 16.501.
        QCOMPARE(field(QStringLiteral("Peso Bruto (Kg)")).asFloat(), 16500.5);
        QCOMPARE(edit->text(), QStringLiteral("16.501"));
    }

    // No display format is set here, so a corrected 12500 is shown as 12500, without a thousands
    // dot.
    void refusedValueKeepsTheOperatorsText_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QString>("shownCorrected");
        QTest::newRow("letters in a weight") << "Peso Bruto (Kg)" << "12x" << "12500" << "12500";
        QTest::newRow("two decimal commas") << "Tara (Kg)" << "1,2,3" << "1,5" << "1,5";
        QTest::newRow("impossible date") << "Data Peso Bruto" << "31/02/2026" << "02/12/2026" << "02/12/2026";
    }

    void refusedValueKeepsTheOperatorsText()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        QFETCH(QString, shownCorrected);
        auto *edit = bound(new DataEdit, fieldName);
        QVERIFY(showWindow());
        // Kept as a variant so the same comparison serves the float and the date rows.
        const QVariant before = field(fieldName).value();

        retype(edit, typed);
        leave();
        QCOMPARE(reported->count(), 1);
        // Rethrows the stored exception to check its type: the report must carry a DbError, not
        // just any failure.
        QVERIFY_THROWS_EXCEPTION(db::DbError, std::rethrow_exception(reported->errors.front()));
        QCOMPARE(edit->text(), typed);
        QCOMPARE(field(fieldName).value(), before);
        // The text stays marked as pending, so a later post tries it again instead of saving the
        // record with the old value.
        QVERIFY(edit->link()->isModified());

        // the post fails at the refused text without telling it again (the operator heard it on
        // leaving the box); the record stays in edit
        QVERIFY_THROWS_EXCEPTION(db::Abort, q->post());
        QCOMPARE(q->state(), DataSetState::Edit);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(reported->count(), 1);

        // Typing a valid text replaces the refused one; leaving then writes it, the post goes
        // through and the report count stays at one.
        retype(edit, corrected);
        leave();
        q->post();
        QCOMPARE(q->state(), DataSetState::Browse);
        QCOMPARE(field(fieldName).displayText(), shownCorrected);
        QCOMPARE(edit->text(), shownCorrected);
        QCOMPARE(reported->count(), 1);
    }

    // Covers a save started while the operator is still in the box. commitOrThrow() writes the
    // pending text without moving the focus, and a refusal comes out as an exception for the
    // caller instead of through the error collector.
    void editFinishedByCodeBeforeASave()
    {
        auto *edit = bound(new DataEdit, QStringLiteral("Peso Bruto (Kg)"));
        auto *text = bound(new DataText, QStringLiteral("Placa"));
        QVERIFY(showWindow());
        QCOMPARE(FieldLink::of(text), text->link());
        // A widget that is not data-aware yields null, so code that starts from whichever widget
        // has the focus must test the result.
        QCOMPARE(FieldLink::of(elsewhere), nullptr);

        retype(edit, QStringLiteral("12x"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, FieldLink::of(edit)->commitOrThrow());
        QCOMPARE(reported->count(), 0); // the caller reports it, once
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), QStringLiteral("12x"));
        QCOMPARE(field(QStringLiteral("Peso Bruto (Kg)")).asFloat(), 15000.0);

        retype(edit, QStringLiteral("12500"));
        FieldLink::of(edit)->commitOrThrow();
        QCOMPARE(field(QStringLiteral("Peso Bruto (Kg)")).asFloat(), 12500.0);
        QVERIFY(!edit->link()->isModified());
        QVERIFY(edit->hasFocus());
        // The commit reaches the field only; posting the record remains the caller's step.
        QCOMPARE(q->state(), DataSetState::Edit);
    }

    // The Delete in retype() must be refused as well as the letters, otherwise the box would end
    // up empty. The dataset staying in Browse shows that the refused keys did not even start an
    // edit.
    void readOnlyFieldRefusesTyping()
    {
        field(QStringLiteral("Placa")).setReadOnly(true);
        auto *edit = bound(new DataEdit, QStringLiteral("Placa"));
        QVERIFY(showWindow());
        retype(edit, QStringLiteral("ZZZ"));
        QCOMPARE(edit->text(), QStringLiteral("ABC 1234"));
        QCOMPARE(q->state(), DataSetState::Browse);
        leave();
        QCOMPARE(field(QStringLiteral("Placa")).asString(), QStringLiteral("ABC 1234"));
        QCOMPARE(reported->count(), 0);
    }

    // The two notations swap their digit signs: a required digit is 0 in the classic mask and 9 in
    // Qt's, an optional one 9 and 0. So "lll 9a99" becomes "aaa 0n00", with ";_" appended as the
    // blank character. A second part of 0, as in "!>LL-0000;0;*", turns saveLiterals off, and the
    // third part supplies the blank. An unescaped underscore in the mask turns into a space.
    void editMaskTranslation_data()
    {
        QTest::addColumn<QString>("classic");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<bool>("saveLiterals");
        QTest::newRow("plate of a state") << "lll 9a99" << "aaa 0n00;_" << true;
        QTest::newRow("other plate") << "lll9a99" << "aaa0n00;_" << true;
        QTest::newRow("required, upper, literals not saved") << "!>LL-0000;0;*" << ">AA-9999;*" << false;
        QTest::newRow("date separators") << "00/00/0000;1;_" << "99/99/9999;_" << true;
        QTest::newRow("escaped letter and blank") << "\\A_9" << "\\A 0;_" << true;
        QTest::newRow("case off, any character") << "<>cC" << "!xX;_" << true;
        QTest::newRow("lower case") << "<ll" << "<aa;_" << true;
        QTest::newRow("no mask") << "" << "" << true;
    }

    void editMaskTranslation()
    {
        QFETCH(QString, classic);
        QFETCH(QString, qt);
        QFETCH(bool, saveLiterals);
        const EditMask m = EditMask::fromClassic(classic);
        QCOMPARE(m.inputMask, qt);
        QCOMPARE(m.saveLiterals, saveLiterals);
        QLineEdit probe;
        // A real QLineEdit reads the result back, which guards against a translation that merely
        // looks right as a string.
        probe.setInputMask(m.inputMask); // Qt takes it as written
        QCOMPARE(probe.inputMask(), qt);
    }

    // In "lll 9a99" the blank is a literal: "abc1d23" is stored as "ABC 1D23" without the operator
    // typing it. For "ab12" the third place still wants a letter, so both digits are dropped and
    // "AB" is stored without trailing blanks. With ";0;" the dash is shown but left out of the
    // field.
    void maskedPlate_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<CharCase>("charCase");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("state plate") << "lll 9a99" << CharCase::Upper << "abc1d23" << "ABC 1D23";
        QTest::newRow("other plate") << "lll9a99" << CharCase::Upper << "bra2e19" << "BRA2E19";
        QTest::newRow("digits refused in letter places") << "lll 9a99" << CharCase::Upper << "ab12" << "AB";
        QTest::newRow("normal case") << "lll 9a99" << CharCase::Normal << "abc1" << "abc 1";
        QTest::newRow("cleared") << "lll 9a99" << CharCase::Upper << "" << "";
        QTest::newRow("literals not saved") << "lll-9a99;0;_" << CharCase::Upper << "abc1234" << "ABC1234";
    }

    void maskedPlate()
    {
        QFETCH(QString, mask);
        QFETCH(CharCase, charCase);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        auto *edit = bound(new DataEdit, QStringLiteral("Placa"));
        edit->setCharCase(charCase);
        edit->setEditMask(mask);
        QVERIFY(showWindow());
        retype(edit, typed);
        leave();
        QCOMPARE(reported->count(), 0);
        QCOMPARE(field(QStringLiteral("Placa")).asString(), stored);
    }

    // The stored plate has no blank, and the mask inserts it for display only. Removing the mask
    // must give back XYZ9A87 as stored, not the spaced form.
    void maskShowsTheStoredPlate()
    {
        q->next();
        auto *edit = bound(new DataEdit, QStringLiteral("Placa"));
        edit->setEditMask(QStringLiteral("lll 9a99"));
        QCOMPARE(edit->displayText(), QStringLiteral("XYZ 9A87"));
        edit->setEditMask(QString()); // cleared when the screen closes
        QCOMPARE(edit->inputMask(), QString());
        QCOMPARE(edit->text(), QStringLiteral("XYZ9A87"));
    }

    // Capital L and 0 are required places, so "AB" leaves one letter and four digits missing. The
    // write is refused on leaving, the field keeps its plate and the box keeps the partial text
    // with its blanks.
    void requiredMaskPlacesMissing()
    {
        auto *edit = bound(new DataEdit, QStringLiteral("Placa"));
        edit->setEditMask(QStringLiteral("LLL-0000"));
        QVERIFY(showWindow());
        retype(edit, QStringLiteral("AB"));
        leave();
        QCOMPARE(reported->count(), 1);
        QCOMPARE(field(QStringLiteral("Placa")).asString(), QStringLiteral("ABC 1234"));
        QCOMPARE(edit->displayText(), QStringLiteral("AB_-____"));
    }

    void charCase_data()
    {
        QTest::addColumn<CharCase>("charCase");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("upper") << CharCase::Upper << "aBc-1" << "ABC-1";
        QTest::newRow("lower") << CharCase::Lower << "aBc-1" << "abc-1";
        QTest::newRow("normal") << CharCase::Normal << "aBc-1" << "aBc-1";
    }

    void charCase()
    {
        QFETCH(CharCase, charCase);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        auto *edit = new DataEdit;
        edit->setCharCase(charCase);
        bound(edit, QStringLiteral("Usuário"));
        QVERIFY(showWindow());
        retype(edit, typed);
        // The case is already converted while typing, before the control is left.
        QCOMPARE(edit->text(), stored);
        leave();
        QCOMPARE(field(QStringLiteral("Usuário")).asString(), stored);
    }

    void lookupComboWritesTheKey()
    {
        auto *lookup = new LookupComboBox;
        lookup->setListSource(categories.get(), QStringLiteral("ID_CATEGORIA_PESAGEM"), QStringLiteral("DESCRICAO"));
        bound(lookup, QStringLiteral("ID_CATEGORIA_PESAGEM"));
        QVERIFY(showWindow());
        QCOMPARE(lookup->count(), 3);
        QCOMPARE(lookup->text(), QStringLiteral("Portaria"));
        // Attached after the binding, so the initial load of the key is not counted and the two
        // Down keys give exactly two signals.
        QSignalSpy keyChanged(lookup, &LookupComboBox::keyValueChanged);

        enter(lookup);
        QTest::keyClick(lookup, Qt::Key_Down);
        QTest::keyClick(lookup, Qt::Key_Down);
        QCOMPARE(lookup->text(), QStringLiteral("Grãos"));
        // written at once, without leaving the list
        QCOMPARE(q->state(), DataSetState::Edit);
        // The list starts on key 1, "Portaria", and two steps down reach key 3. The field receives
        // the key, not the description.
        QCOMPARE(field(QStringLiteral("ID_CATEGORIA_PESAGEM")).asInteger(), 3);
        QCOMPARE(categories->recNo(), 3); // the list's cursor is on the chosen row
        QCOMPARE(keyChanged.count(), 2);

        // a key that no row has: no text, the key kept
        field(QStringLiteral("ID_CATEGORIA_PESAGEM")).setValue(99);
        QCOMPARE(lookup->text(), QString());
        QCOMPARE(lookup->keyValue().toInt(), 99);
        QCOMPARE(reported->count(), 0);
    }

    // Keys match by value across types: 3.0 and the text "2" find integer keys. A key without a
    // row, or a null one, shows no text and leaves the list's cursor on its first record.
    void unboundLookupList_data()
    {
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("listRecNo");
        QTest::newRow("no category") << QVariant(0) << "" << 1;
        QTest::newRow("integer key") << QVariant(2) << "Local de Embarque" << 2;
        QTest::newRow("key read as a double") << QVariant(3.0) << "Grãos" << 3;
        QTest::newRow("key as text") << QVariant(QStringLiteral("2")) << QStringLiteral("Local de Embarque") << 2;
        QTest::newRow("null") << QVariant() << "" << 1;
    }

    void unboundLookupList()
    {
        QFETCH(QVariant, key);
        QFETCH(QString, text);
        QFETCH(int, listRecNo);
        auto *lookup = place(new LookupComboBox);
        lookup->setListSource(categories.get(), QStringLiteral("ID_CATEGORIA_PESAGEM"), QStringLiteral("DESCRICAO"));
        lookup->setKeyValue(key);
        QCOMPARE(lookup->text(), text);
        QCOMPARE(lookup->text().isEmpty(), text.isEmpty()); // "the list shows a text"
        QCOMPARE(categories->recNo(), listRecNo);
        QCOMPARE(lookup->keyValue(), key);

        // the list reopened: same key, same text
        categories->close();
        // The text comes from the list's rows, so closing the list empties it; the key is held by
        // the control itself and finds its row again on reopening.
        QCOMPARE(lookup->text(), QString());
        categories->open();
        QCOMPARE(lookup->text(), text);
        QCOMPARE(lookup->keyValue(), key);
    }

    void lookupClosesUpAfterTheChoice()
    {
        auto *lookup = place(new LookupComboBox);
        lookup->setListSource(categories.get(), QStringLiteral("ID_CATEGORIA_PESAGEM"), QStringLiteral("DESCRICAO"));
        QVERIFY(showWindow());
        QVariant keyAtCloseUp;
        int closeUps = 0;
        // Captures the key inside the handler, since code reacting to closedUp must already see
        // the new choice and not the one before it.
        connect(lookup, &LookupComboBox::closedUp, this, [&] {
            ++closeUps;
            keyAtCloseUp = lookup->keyValue();
        });
        lookup->showPopup();
        QAbstractItemView *list = lookup->view();
        // The popup opens and closes through the event loop, so both its visibility and the signal
        // count are polled instead of compared at once.
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE(closeUps, 1);
        QCOMPARE(keyAtCloseUp.toInt(), lookup->keyValue().toInt());
        // Two invalid keys would both convert to 0 and pass the comparison above; this check rules
        // that out.
        QVERIFY(lookup->keyValue().isValid());
        QCOMPARE(categories->field(0).asInteger(), lookup->keyValue().toInt());
    }

    void dateEditorWithTime()
    {
        auto *date = new DataDateEdit;
        date->setWithTime(true);
        bound(date, QStringLiteral("Data Peso Bruto"));
        QVERIFY(showWindow());
        QCOMPARE(date->text(), QStringLiteral("01/12/2026 08:30"));
        QCOMPARE(date->value(), QDateTime(QDate(2026, 12, 1), QTime(8, 30)));

        // emptied by the operator: the field becomes null when the editor is left
        enter(date);
        date->selectAll();
        QTest::keyClick(date, Qt::Key_Delete);
        QVERIFY(date->isEmpty());
        QVERIFY(!date->value().isValid());
        // Emptying the editor is pending like any typed text: the field keeps its date until the
        // focus leaves.
        QCOMPARE(field(QStringLiteral("Data Peso Bruto")).asDateTime(), QDateTime(QDate(2026, 12, 1), QTime(8, 30)));
        leave();
        QVERIFY(field(QStringLiteral("Data Peso Bruto")).isNull());
        QCOMPARE(reported->count(), 0);
    }

    void dateEditorWithoutTime()
    {
        auto *date = bound(new DataDateEdit, QStringLiteral("Data Peso Bruto"));
        QVERIFY(showWindow());
        // The field still holds 08:30; without the time option only the day is shown.
        QCOMPARE(date->text(), QStringLiteral("01/12/2026"));
        q->next(); // no date
        QVERIFY(date->isEmpty());

        // typing a day into the empty editor starts from today (the workstation's clock)
        clocks::setLocalClock([] { return QDateTime(QDate(2027, 3, 8), QTime(10, 20)); });
        // With the clock fixed at 8 March 2027, 10:20, typing "15" replaces the day and takes
        // month and year from today. The clock's time is not carried over, so 15 March at 00:00 is
        // stored.
        enter(date);
        QTest::keyClicks(date, QStringLiteral("15"));
        leave();
        // Restored before the comparison: a failing QCOMPARE returns from the function at once and
        // would leave the fixed clock in place for the tests that follow.
        clocks::resetClocks();
        QCOMPARE(field(QStringLiteral("Data Peso Bruto")).asDateTime(), QDateTime(QDate(2027, 3, 15), QTime(0, 0)));

        // unbound, as the list's date range
        auto *range = place(new DataDateEdit);
        QVERIFY(range->isEmpty());
        // An editor without time drops the 13:05 it is given, so value() returns midnight of that
        // day.
        range->setValue(QDateTime(QDate(2026, 12, 8), QTime(13, 5)));
        QCOMPARE(range->text(), QStringLiteral("08/12/2026"));
        QCOMPARE(range->value(), QDateTime(QDate(2026, 12, 8), QTime(0, 0)));
        range->clearValue();
        QVERIFY(range->isEmpty());
        QVERIFY(!range->value().isValid());
    }

    void otherControlsWrite()
    {
        auto *combo = new DataComboBox;
        combo->setItems({QStringLiteral(""), QStringLiteral("PR"), QStringLiteral("SP")});
        bound(combo, QStringLiteral("UF Placa"));
        auto *check = bound(new DataCheckBox, QStringLiteral("CONFERE_FATURAMENTO"));
        auto *memo = bound(new DataMemo, QStringLiteral("OBSERVACAO"));
        QVERIFY(showWindow());
        QCOMPARE(combo->currentText(), QStringLiteral("SP"));
        QVERIFY(check->isChecked());

        enter(combo);
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->currentText(), QStringLiteral("PR"));
        // Moving to the next control is what finishes the previous one: the combo's value is
        // checked after entering the check box, and the check box's after entering the memo.
        enter(check);
        QCOMPARE(field(QStringLiteral("UF Placa")).asString(), QStringLiteral("PR"));
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(!check->isChecked());
        enter(memo);
        QCOMPARE(field(QStringLiteral("CONFERE_FATURAMENTO")).asInteger(), 0);
        memo->selectAll();
        QTest::keyClicks(memo, QStringLiteral("linha 1"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("linha 2"));
        q->post(); // the memo still has the focus
        // Return inside the memo adds a line instead of leaving the control, and the break is
        // stored as a single "\n".
        QCOMPARE(q->valueAt(0, field(QStringLiteral("OBSERVACAO")).index()).toString(), QStringLiteral("linha 1\nlinha 2"));
        QCOMPARE(reported->count(), 0);
    }
};

QTEST_MAIN(TestWidgetControls)
#include "tst_widgets_controls.moc"
