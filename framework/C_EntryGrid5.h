#pragma once
// Base of the list (browse) screens: the toolbar New, Alter, Delete, Locate, Filter, Print, Exit
// with its popup menu, the list query MainTable (cached updates, update statements in
// UPD_MainTable) shown in the screen's grids, buttons enabled by the user's rights and by whether
// the list is empty, ordering by a click on a column title, and the filter criteria remembered
// while the screen is open.
#include "C_Global_Form5.h"
#include "RestricoesUsuario.h"
#include "StringTable.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QAbstractItemView>
#include <QPointer>

class QLabel;
class TF_FiltroGlobal2;
namespace widgets {
class BandedTableView;
}

class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *parent = nullptr);
    ~TF_EntryGrid5() override;

    QMenu *PopupMenu1;
    QAction *Novo1;
    QAction *Altera1;
    QAction *Exclui1;
    QAction *N1;
    QAction *Filtro1;
    QAction *Imprime1;
    QAction *N2;
    QAction *Sair1;

    // The list's query; its statement and update statements are the screen's. The screen's
    // controls and grids bind to it directly.
    db::Query *MainTable;
    db::UpdateSql UPD_MainTable;
    // The remembered filter criteria (LinhaCriterio rows), from show to close.
    db::Query *Q_Criterio_Filtro2;
    db::UpdateSql Upd_Criterio;

    QToolButton *B_Novo;
    QToolButton *B_Altera;
    QToolButton *B_Exclui;
    QWidget *Template_Separator1;
    QToolButton *B_Localiza;
    QToolButton *B_Pesquisa_Principal;
    QToolButton *B_Filtro;
    QToolButton *B_Print;
    QWidget *Template_Separator2;
    QToolButton *B_Sair;
    QWidget *Template_Separator3;
    // Shown while a filter of the filter dialog restricts the list: what it asks, and one action
    // that removes it.
    QLabel *lblFiltroAtivo;
    QToolButton *B_LimpaFiltro;

    StringTable siLang_F_EntryGrid5;

    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Source of the listing report, set by a screen (first one set wins).
    QTableView *Grid = nullptr;
    widgets::BandedTableView *cxGridTV = nullptr;
    widgets::BandedTableView *cxGridBandTV = nullptr;

    // Handlers
    void FormShow() override;
    void FormClose(bool &allow) override;
    virtual void FormDestroy();
    bool FormKeyPress(QKeyEvent *event) override;
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    // Removes the filter dialog's criteria: the list's own statement again, read afresh.
    virtual void B_LimpaFiltroClick();
    bool filtroAtivo() const { return !m_sqlSemFiltro.isEmpty(); }
    // The caption a grid of the screen gives the list's field (the field name when none does).
    QString tituloCampo(const QString &campo) const;
    virtual void B_PrintClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();
    virtual void MainTableAfterOpen(db::Query &DataSet);
    virtual void MainTableAfterPost(db::Query &DataSet);
    virtual void MainTableAfterDelete(db::Query &DataSet);

    virtual void Ativa_Desativa_Botoes();
    // Orders the plain grid's query by the column's field (ascending).
    void CliqueTitulo(QTableView *grid, int column);
    // Orders the view's query by the column's field: descending when the view shows the column
    // sorted ascending, otherwise ascending.
    void CliqueTituloCxGrid(widgets::BandedTableView *pGrid, int column);
    // Hooks a grid's column-title clicks to the ordering above.
    void ligaCliqueTitulo(QTableView *grid);
    void ligaCliqueTitulo(widgets::BandedTableView *pGrid);

    void CopiaCriterios(db::Query &target, db::Query &source);
    // "IDS_0" in the active language followed by the form's caption.
    QString tituloListagem() const;

    // The listing report of a grid (its preview runs modally); set by the listing report unit.
    using Listagem = std::function<void(QWidget *owner, QAbstractItemView *grid, const QString &titulo)>;
    static Listagem &mostraListagem();

protected:
    void changeEvent(QEvent *event) override;
    // A list screen stays open on Esc; it closes with "Sair" or the window button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslateUi();
    void bindHandlers();
    void mostraFiltro();

    QStringList m_sqlSemFiltro; // the list's statement before the first filter; empty: no filter
};
