#pragma once
// Search dialog configured through parametrosPesquisa: field / operator / text search, an
// active / inactive filter on the statement's active-flag column, and optional multiple selection
// with check boxes; returns the chosen values as texts.
#include "C_PesquisaGlobalBase.h"
#include "platform/db/UpdateSql.h"

#include <QVariant>
#include <optional>

class QCheckBox;

struct TParametrosPesquisa {
    QString Sql;                      // the caller's SELECT statement
    QVariant ResultField = 1;         // 1-based column to return, over the caller's own columns
    QVariant DefaultField = 2;        // 1-based position of the preselected search field
    QVariant DefaultOperator = 3;     // 1-based position of the preselected operator ("Contendo")
    QString nomeCampoAtivo;           // active-flag column (1 active, 0 inactive); empty: no filter
    pgStyle Style = pgWordSearch;     // kept with the parameters; the search panel is always offered
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobalCampos {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);

    // Columns of the grid: check box, nine data columns, the (hidden) active flag.
    static constexpr int colunasGrade = 11;
    static constexpr int grdColunSelecionado = 0;
    static constexpr int grdAtivo = 10;

    widgets::BandedTableView *cxGrid1 = nullptr; // the grid (DBGrid1 of the other dialogs)
    QToolButton *B_Localiza = nullptr;
    QFrame *pnlAtivo = nullptr;
    QCheckBox *chkAtivos = nullptr;
    QCheckBox *chkInativos = nullptr;
    QFrame *pnlMultiplasSelecao = nullptr;
    QToolButton *b_SelecionarTodos = nullptr;
    QToolButton *b_DesmarcarTodos = nullptr;
    QToolButton *b_InverterSelecao = nullptr;

    TParametrosPesquisa parametrosPesquisa;

    // The chosen values, or nothing when cancelled. The statement puts SEL first (multiple
    // selection) and the active flag last. Errors are not passed on: they end the search and
    // reset the parameters like a cancel.
    std::optional<QStringList> Open();
    void ReiniciaParametros();

    void B_LocalizaClick();
    void Pesquisa() override { B_LocalizaClick(); }
    QAbstractButton *BotaoPesquisa() const override;

    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

    // Whether the row (0-based) is checked.
    bool Selecionado(int row) const;

protected:
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;
    void CliqueTitulo(const QString &) override {}
    void DBGrid1DblClick() override;

private:
    void MontaConsulta();
    void FormShow();
    void MarcaLinhas(int modo); // 1 check, 0 uncheck, -1 invert
    void MarcaLinha(int row, bool marcado);
    QColor CorLinha(int row) const;
    QString NomeCampo(const QString &nome) const; // the query's own spelling

    db::UpdateSql m_updVazio; // check marks never reach the database
    QString m_campoAtivo;     // nomeCampoAtivo as the query spells it, while open
    int m_posSel = -1;
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
