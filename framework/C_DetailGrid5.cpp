/*
 * Edits one record of a query that a list screen lends for the length of a modal run. The three
 * methods that open the window store the query in MainTable first, and the new and change paths
 * also read the user's rights; ExcluiRegistro deletes without opening the form. Saves from the
 * buttons and from the question in FormClose meet in Grava, which posts, applies the cached
 * updates and calls OnCommit inside one transaction. The read-only lock is recorded in
 * SavedObjects while the form shows and undone by the next NovoRegistro.
 */
#include "C_DetailGrid5.h"

#include "ClausulasSql.h"
#include "OrdemTitulo.h"
#include "RestricoesUsuario.h"
#include "framework/U_TERVO_Controles.h"
#include "platform/db/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/OwnTransaction.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PerguntaSegura.h"
#include "platform/ui/ModalRunner.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/DataEdit.h"
#include "platform/widgets/DataSetModel.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>

namespace {

// isVisibleTo asks whether the control would show once its window does, so the test also holds
// before the window is on screen.
bool canTakeFocus(const QWidget *w)
{
    return w && w->isVisibleTo(w->window()) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// Design-time components have names; Qt's own inner objects have none or a "qt_" one.
bool isFormComponent(const QObject *o)
{
    const QString name = o->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert));
    Grava1 = addMenuItem(PopupMenu1, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Sair1 = addMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = addMenuItem(PopupMenu2, QStringLiteral("Adiciona1"), QKeySequence(Qt::Key_Insert));
    Modifica1 = addMenuItem(PopupMenu2, QStringLiteral("Modifica1"), QKeySequence(Qt::Key_Return));
    Exclui1 = addMenuItem(PopupMenu2, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Only while the grid it is attached to has the focus (ligaPopupMenu2).
    for (QAction *a : PopupMenu2->actions())
        a->setShortcutContext(Qt::WidgetShortcut);

    Template_Separator1 = addToolSeparator(QStringLiteral("Template_Separator1"), 5, false);
    B_Novo = addToolButton(QStringLiteral("B_Novo"), glyphNovo());
    B_Grava = addToolButton(QStringLiteral("B_Grava"), QStyle::SP_DialogSaveButton);
    Template_Separator2 = addToolSeparator(QStringLiteral("Template_Separator2"), 8, true);
    B_Sair = addToolButton(QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton);

    siLang_F_DetailGrid5.add(QStringLiteral("IDS_0"), QStringLiteral("Deseja excluir registro?"),
                             QStringLiteral("Desea borrar el registro?"), QStringLiteral("Do you delete record?"));
    siLang_F_DetailGrid5.add(QStringLiteral("IDS_1"), QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                             QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?"));

    // Empty callbacks let Grava and ExcluiRegistro call OnCommit untested; calling a null
    // std::function throws.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    setKeyPreview(true);

    auto bind = [this](QToolButton *b, void (TF_DetailGrid5::*handler)()) {
        // The member pointer names a virtual handler, so a derived screen's override is the one
        // that runs.
        connect(b, &QToolButton::clicked, this, [this, handler] { guard([this, handler] { (this->*handler)(); }); });
    };
    bind(B_Novo, &TF_DetailGrid5::B_NovoClick);
    bind(B_Grava, &TF_DetailGrid5::B_GravaClick);
    bind(B_Sair, &TF_DetailGrid5::B_SairClick);
    auto item = [this](QAction *a, void (TF_DetailGrid5::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { guard([this, handler] { (this->*handler)(); }); });
    };
    item(Novo1, &TF_DetailGrid5::Novo1Click);
    item(Grava1, &TF_DetailGrid5::Grava1Click);
    item(Sair1, &TF_DetailGrid5::Sair1Click);
    retranslateUi();
}

void TF_DetailGrid5::retranslateUi()
{
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

void TF_DetailGrid5::changeEvent(QEvent *event)
{
    TF_Global_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TF_DetailGrid5::ligaPopupMenu2(QWidget *grid)
{
    setControlPopupMenu(grid, PopupMenu2);
}

// --- record operations ------------------------------------------------------------------------

void TF_DetailGrid5::leRestricoes()
{
    const RestricoesUsuario r = LeRestricoesUsuario();
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
}

// Runs the window and sees to it that the borrowed query does not stay in insert or edit state,
// whether the run ends normally or throws. Only the record in progress is dropped: what
// B_NovoClick saved earlier in the same run has already gone through Grava.
int TF_DetailGrid5::mostraModal()
{
    int result = 0;
    try {
        result = ui::runModal(*this);
    } catch (...) {
        if (MainTable && MainTable->editing())
            MainTable->cancel();
        throw;
    }
    // What the screen left unsaved is dropped.
    if (MainTable && MainTable->editing())
        MainTable->cancel();
    return result;
}

void TF_DetailGrid5::NovoRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    leRestricoes();
    // Clears what an earlier read-only view left behind. The show handler and the recorded control
    // states have to be back before the window opens for input.
    desfazBloqueio();
    Novo();
    mostraModal();
}

void TF_DetailGrid5::AlteraRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    leRestricoes();
    // A read-only view detached the show handler; the controls stay locked until the next insert.
    if (!OnShow && SavedObjectsCount > 0)
        OnShow = SavedObjects.at(0).OnShow;
    // This is only a request: bloqueiaSomenteLeitura carries it out when the form shows. The
    // record is put into edit state either way, and mostraModal cancels that edit when a locked
    // window closes.
    SaveObjectsNow = NO_Update;
    Altera();
    mostraModal();
}

// Shows the record without starting an edit. The save commands and their menu twins are disabled
// for this run alone, and their former states come back even when it throws. Those states are read
// rather than assumed to be enabled, so a lock still in force survives the view.
void TF_DetailGrid5::ConsultaRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    const bool grava = Grava1->isEnabled();
    const bool novo = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    auto restore = [&] {
        B_Grava->setEnabled(grava);
        Grava1->setEnabled(grava);
        B_Novo->setEnabled(novo);
        Novo1->setEnabled(novo);
    };
    try {
        ui::runModal(*this);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// With Pergunta true the incoming Retorno is ignored and replaced by the operator's answer: Yes
// gives 6, which is mrYes, and goes on, while another answer gives 7 and returns. With Pergunta
// false the caller decides, and a value other than 6 deletes nothing.
void TF_DetailGrid5::ExcluiRegistro(db::Query &MTable, bool Pergunta, int Retorno)
{
    if (Pergunta)
        Retorno = ui::showMessage(siLang_F_DetailGrid5.text(QStringLiteral("IDS_0")), ui::MessageType::Confirmation,
                                  ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes ? mrYes : 7;
    if (Retorno != mrYes)
        return;
    MainTable = &MTable;
    // Commits only a transaction it began; inside the host's it leaves the commit to the host.
    db::OwnTransaction transacao(MainTable->database(), QStringLiteral("balanca_exclui"));
    try {
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        // Runs before the commit, so an exception from the screen's callback takes the deletion
        // back as well.
        OnCommit(true);
        transacao.commit();
    } catch (...) {
        // The rollback undoes the statements in the database, and Cancela drops the deletion still
        // held in the query's cache. Doing just one of them would leave the list and the database
        // in disagreement.
        transacao.rollback();
        Cancela();
        throw;
    }
    // Follows the database commit, because until then a failure still needs the cached changes for
    // Cancela.
    MainTable->commitUpdates();
}

// --- record primitives ------------------------------------------------------------------------

void TF_DetailGrid5::Novo()
{
    // The snapshot is taken after the insert, so values that the insert itself put into the fields
    // count as untouched in novoIntocado.
    MainTable->insert();
    m_valoresNovo.clear();
    for (const db::Field *f : MainTable->fields())
        m_valoresNovo << f->value();
}

// Compares the fields with the snapshot by position. It answers false when no insert is in
// progress or the number of fields has changed, so FormClose then asks as usual. Null and empty
// text count as the same: a field that went from null to an empty string is untouched, while one
// that went from null to "ABC" is a change.
bool TF_DetailGrid5::novoIntocado() const
{
    if (!MainTable || MainTable->state() != db::DataSetState::Insert)
        return false;
    const auto campos = MainTable->fields();
    if (campos.size() != m_valoresNovo.size())
        return false;
    // A control that only lost the focus writes an empty text where the insert left no value.
    const auto vazio = [](const QVariant &v) { return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()); };
    for (int i = 0; i < campos.size(); ++i) {
        const QVariant agora = campos.at(i)->value();
        const QVariant &antes = m_valoresNovo.at(i);
        if (agora != antes && !(vazio(agora) && vazio(antes)))
            return false;
    }
    return true;
}

void TF_DetailGrid5::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid5::Cancela()
{
    MainTable->cancelUpdates();
}

// ValidaGravacao stands before the transaction, so a refusal leaves both the edit and the database
// as they were. From post to commit the steps stand or fall together, OnCommit included, and
// excluido is false here to tell a save from a deletion.
void TF_DetailGrid5::Grava()
{
    ValidaGravacao();
    // Commits only a transaction it began; inside the host's it leaves the commit to the host.
    db::OwnTransaction transacao(MainTable->database(), QStringLiteral("balanca_grava"));
    try {
        MainTable->post();
        MainTable->applyUpdates();
        OnCommit(false);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        // The record goes back to edit with the operator's values, to be corrected and saved again.
        try {
            // A failure to reopen the edit is swallowed. The throw after this inner block then
            // passes on the error that stopped the save, which is the one the operator needs to
            // see.
            Altera();
        } catch (...) {
        }
        throw;
    }
    MainTable->commitUpdates();
}

// Finishes the field being edited before a save, since a button click or a shortcut need not move
// the focus. It takes the exit handler off the edit box, writes the text into the field, clears
// the focus and then calls the handler by hand. The handler and, where possible, the focus are put
// back on success and on failure.
void TF_DetailGrid5::ExecutaOnExit()
{
    // Guarded pointers turn null if the exit handler, which is the screen's own code, deletes the
    // control; restore then skips it.
    QPointer<QWidget> active = focusWidget();
    QPointer<widgets::DataEdit> edit = qobject_cast<widgets::DataEdit *>(active.data());
    widgets::ControlHandler handler;
    if (edit) {
        handler = widgets::onExit(edit);
        widgets::setOnExit(edit, nullptr);
    }
    auto restore = [&] {
        if (edit)
            widgets::setOnExit(edit, handler);
        if (canTakeFocus(active))
            active->setFocus(Qt::OtherFocusReason);
    };
    try {
        // The edit box writes its text into the field (a refusal was already reported to the operator).
        if (edit && !edit->link()->commit())
            throw db::Abort();
        // The handler is detached at this point, so losing the focus does not run it a first time
        // before the call below.
        if (active)
            active->clearFocus();
        if (handler)
            handler(edit);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// --- read-only lock ---------------------------------------------------------------------------

void TF_DetailGrid5::desfazBloqueio()
{
    // Entry 0 carries only the show handler, the others the state of one control each. Controls
    // deleted since the lock read as null and are skipped. With no lock recorded the loop does
    // nothing and OnShow stays as it is.
    for (int i = 0; i < SavedObjectsCount && i < SavedObjects.size(); ++i) {
        const TSavedObject &s = SavedObjects.at(i);
        if (i == 0) {
            OnShow = s.OnShow;
            continue;
        }
        if (!s.SavedObject)
            continue;
        if (s.SavedClass == QLatin1String("QToolButton") || s.SavedClass == QLatin1String("QAction")) {
            // A QToolButton is a widget and a QAction is not, so the cast tells the two apart.
            if (auto *w = qobject_cast<QWidget *>(s.SavedObject))
                w->setEnabled(s.Enabled);
            else if (auto *a = qobject_cast<QAction *>(s.SavedObject))
                a->setEnabled(s.Enabled);
        } else if (s.SavedClass == QLatin1String("QTableView")) {
            // The plain cast holds because SavedClass was taken from the object's exact class name
            // when it was recorded.
            static_cast<QTableView *>(s.SavedObject.data())->setEditTriggers(s.ReadOnly);
        }
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormActivate()
{
    TF_Global_Form5::FormActivate();
    // Does nothing once showEvent has set the lock, because setting it clears SaveObjectsNow.
    bloqueiaSomenteLeitura();
}

void TF_DetailGrid5::showEvent(QShowEvent *event)
{
    TF_Global_Form5::showEvent(event);
    // The lock follows the show handler at once: it must not wait for the window manager to
    // activate the window (activation comes later, or not at all).
    if (!event->spontaneous())
        guard([this] { bloqueiaSomenteLeitura(); });
}

// Turns the form read-only when AlteraRegistro has asked for it. Speed buttons and menu items are
// disabled and plain grids lose their edit triggers; B_Sair and Sair1 are spared so that the
// window can still be closed. Each state is recorded before it is changed, for desfazBloqueio to
// restore.
void TF_DetailGrid5::bloqueiaSomenteLeitura()
{
    if (!SaveObjectsNow)
        return;
    raise();
    activateWindow();
    // A lock still in force keeps the states recorded before it: they are what the next insert
    // must bring back.
    const bool relock = SavedObjectsCount > 0;
    if (!relock) {
        SavedObjects.clear();
        SavedObjects.append(TSavedObject{});
        SavedObjectsCount = 1;
    }
    // On a relock a null OnShow must not wipe out the handler that the first lock stored in entry
    // 0.
    if (OnShow)
        SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;

    auto recorded = [&](QObject *o) {
        for (int i = 1; i < SavedObjectsCount; ++i)
            if (SavedObjects.at(i).SavedObject == o)
                return true;
        return false;
    };
    auto record = [&](QObject *o, const char *cls, bool enabled, QAbstractItemView::EditTriggers triggers) {
        // On a relock a known button is disabled by the lock itself. A second entry would store
        // false and, being applied after the first, leave the button disabled: B_Grava recorded as
        // true has to remain the only entry for it. Controls created since the first lock are
        // still added.
        if (relock && recorded(o))
            return;
        TSavedObject s;
        s.SavedObject = o;
        s.SavedClass = QString::fromLatin1(cls);
        s.Enabled = enabled;
        s.ReadOnly = triggers;
        SavedObjects.append(s);
        ++SavedObjectsCount;
    };
    // By exact class: a subclass (the banded grid, a screen's own button class) is left alone, and
    // so are edit boxes: without the Save command nothing can be saved.
    const QList<QObject *> components = findChildren<QObject *>();
    for (QObject *o : components) {
        if (!isFormComponent(o))
            continue;
        const char *cls = o->metaObject()->className();
        if (qstrcmp(cls, "QToolButton") == 0 && o != B_Sair) {
            auto *b = static_cast<QToolButton *>(o);
            record(o, cls, b->isEnabled(), {});
            b->setEnabled(false);
        } else if (qstrcmp(cls, "QAction") == 0 && o != Sair1) {
            auto *a = static_cast<QAction *>(o);
            record(o, cls, a->isEnabled(), {});
            a->setEnabled(false);
        } else if (qstrcmp(cls, "QTableView") == 0) {
            auto *g = static_cast<QTableView *>(o);
            record(o, cls, g->isEnabled(), g->editTriggers());
            g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        }
    }
    SaveObjectsNow = false;
}

// --- buttons, menu and form events ------------------------------------------------------------

void TF_DetailGrid5::B_NovoClick()
{
    // Saves the record and starts the next one in the same window. If either of the first two
    // steps throws, Novo is not reached and the operator stays on the present record.
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) {
        // The copy keeps the function object alive even if the handler replaces or clears OnShow
        // while it runs.
        const std::function<void()> show = OnShow;
        show();
    }
}

void TF_DetailGrid5::B_GravaClick()
{
    // A failed step throws before close, so the window stays open with the operator's values.
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

// The menu items go through the buttons. click does nothing on a disabled button, so a locked
// command stays locked from the menu and its shortcut too.
void TF_DetailGrid5::Novo1Click() { B_Novo->click(); }
void TF_DetailGrid5::Grava1Click() { B_Grava->click(); }
void TF_DetailGrid5::Sair1Click() { B_Sair->click(); }

void TF_DetailGrid5::FormCreate()
{
    TF_Global_Form5::FormCreate();
    if (!OnCommit)
        OnCommit = [](bool) {};
    if (!OnCancel)
        OnCancel = [] {};
    // The control a screen gave the focus while building its layout.
    if (!FirstTabField)
        FirstTabField = focusWidget();
}

void TF_DetailGrid5::FormShow()
{
    TF_Global_Form5::FormShow();
    if (canTakeFocus(FirstTabField))
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

// Cancel keeps the window open, Yes saves before it closes, and another answer discards the cached
// changes. The early returns come first, so the question appears only when there is something to
// lose.
void TF_DetailGrid5::FormClose(bool &allow)
{
    TF_Global_Form5::FormClose(allow);
    // Users without the update right close without being asked; the caller drops their edit.
    if (!MainTable || NO_Update)
        return;
    // The text of the focused control has to reach its field first, or the change test below would
    // miss it.
    if (MainTable->editing())
        ExecutaOnExit();
    if (!MainTable->cachedUpdates() || !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return;
    // Esc on a new record nobody filled in: nothing to save, nothing to ask (the blank row is
    // dropped when the screen closes).
    if (novoIntocado())
        return;
    switch (ui::showMessage(siLang_F_DetailGrid5.text(QStringLiteral("IDS_1")), ui::MessageType::Confirmation,
                            ui::Buttons::YesNoCancel)) {
    case ui::Answer::Cancel:
        allow = false;
        break;
    case ui::Answer::Yes:
        Grava();
        break;
    default:
        Cancela();
        break;
    }
}

// Enter moves to the next column in a plain data grid and to the next control elsewhere. A memo
// gets false, which leaves the key to the memo for a line break.
bool TF_DetailGrid5::FormKeyPress(QKeyEvent *event)
{
    if (!isEnterKey(event))
        return false;
    QWidget *active = focusWidget();
    if (isPlainDataGrid(active)) {
        selectNextColumn(static_cast<QTableView *>(active));
        return true;
    }
    if (isMemo(active))
        return false;
    focusNextControl();
    return true;
}

void TF_DetailGrid5::CliqueTitulo(QTableView *grid, int column)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on the early return and on an exception as well.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    auto *model = qobject_cast<widgets::DataSetModel *>(grid->model());
    db::Query *query = model ? model->dataSet() : nullptr;
    if (!query)
        return;
    // The clause uses the name the query itself has for the field. No direction is added, so SQL's
    // ascending default applies and a second click gives the same order.
    const QString field = clausula::campo(*query, model->fieldName(column)).fieldName();
    clausula::reabreOrdenada(*query, QStringLiteral("ORDER BY ") + clausula::aspas(field),
                             clausula::MarcadorWhere::SeSemOrderBy);
}
