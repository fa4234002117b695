#pragma once
// Search dialog on a caller's statement: field / operator / text search with the search button
// always enabled; the chosen row's value is returned.
#include "C_PesquisaGlobalBase.h"

#include <QVariant>

class TF_PesquisaGlobal2 : public TF_PesquisaGlobalCampos {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);

    QToolButton *B_Pesquisa = nullptr;

    // The value of column ResultField (1-based) of the chosen row; null when cancelled.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void B_PesquisaClick();
    void Pesquisa() override { B_PesquisaClick(); }
    QAbstractButton *BotaoPesquisa() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;
    void CliqueTitulo(const QString &field) override { OrdenaPorTitulo(field); }
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
