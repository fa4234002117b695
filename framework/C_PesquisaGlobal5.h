#pragma once
// Search dialog on a caller's statement: field / operator / text search, optional fixed
// ordering, a ROWID column kept out of sight, and a search that finds a single row accepts it.
#include "C_PesquisaGlobalBase.h"

#include <QVariant>

class TF_PesquisaGlobal5 : public TF_PesquisaGlobalCampos {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);

    QToolButton *B_Localiza = nullptr;
    // When set and the statement finds nothing, Open shows this information instead of an empty
    // dialog and returns null.
    QString MensagemSemRegistros;

    // The value of column ResultField (1-based) of the chosen row; null when cancelled.
    // DefaultField and DefaultOperator are 1-based positions in the field and operator lists.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField = {});

    void B_LocalizaClick();
    void Pesquisa() override { B_LocalizaClick(); }
    QAbstractButton *BotaoPesquisa() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;
    void CliqueTitulo(const QString &field) override { OrdenaPorTitulo(field); }

private:
    void EscondeRowId();
    pgStyle m_style = pgWordSearch;
};

extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
