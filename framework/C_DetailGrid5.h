#pragma once
// Base of the record-editing screens. A list screen hands over its own query: the detail form
// edits that very record (its controls are bound to the list's query) and saves it through the
// query's cached updates in one database transaction. Users without the update right get a
// read-only view; closing with unsaved changes asks first; the exit handler of the field being
// edited runs once before a save.
#include "C_Global_Form5.h"
#include "StringTable.h"

#include <QAbstractItemView>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <functional>

namespace db {
class Query;
}

// One state recorded by the read-only lock. Entry 0 holds the form's show handler.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    // Exact class name: "QToolButton" (speed button), "QAction" (menu item), "QTableView"
    // (plain data grid).
    QString SavedClass;
    bool Enabled = true;                                 // buttons and menu items
    QAbstractItemView::EditTriggers ReadOnly;            // grids: their edit triggers before locking
    std::function<void()> OnShow;                        // entry 0
};
using TSavedObjects = QList<TSavedObject>;

class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr);

    // The answer that lets ExcluiRegistro delete without asking.
    static constexpr int mrYes = 6;

    QMenu *PopupMenu1;
    QAction *Novo1;
    QAction *Grava1;
    QAction *N1;
    QAction *Sair1;
    // For a screen to attach to a grid; its shortcuts act only while that grid has the focus.
    QMenu *PopupMenu2;
    QAction *Adiciona1;
    QAction *Modifica1;
    QAction *Exclui1;
    QWidget *Template_Separator1;
    QToolButton *B_Novo;
    QToolButton *B_Grava;
    QWidget *Template_Separator2;
    QToolButton *B_Sair;

    StringTable siLang_F_DetailGrid5;

    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    db::Query *MainTable = nullptr; // the caller's query, not owned
    QPointer<QWidget> FirstTabField;
    std::function<void(bool excluido)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Record operations, called by the list screen with its query.
    virtual void NovoRegistro(db::Query &MTable);
    virtual void AlteraRegistro(db::Query &MTable);
    virtual void ConsultaRegistro(db::Query &MTable);
    virtual void ExcluiRegistro(db::Query &MTable, bool Pergunta, int Retorno);

    // Record primitives
    void Novo();
    void Altera();
    void Grava();
    // Checks of the screen's own that every save passes, whichever path saves ("Grava", "Novo",
    // the question on closing); a refusal shows its message and throws db::Abort.
    virtual void ValidaGravacao() {}
    void Cancela();
    void ExecutaOnExit();

    // Handlers
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose(bool &allow) override;
    bool FormKeyPress(QKeyEvent *event) override;
    // Orders the plain grid's query by the column's field.
    void CliqueTitulo(QTableView *grid, int column);

    // Attaches PopupMenu2 to a grid of the screen (menu and shortcuts).
    void ligaPopupMenu2(QWidget *grid);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslateUi();
    void bloqueiaSomenteLeitura();
    // A new record the operator has not touched: every field still holds what the insert put there.
    bool novoIntocado() const;
    void leRestricoes();
    void desfazBloqueio();
    int mostraModal();

    QList<QVariant> m_valoresNovo; // the new record's fields right after the insert
};
