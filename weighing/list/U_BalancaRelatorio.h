#pragma once
// The weighing report: the rows listed on the weighing list, one line each (number, plate, date,
// gross weight and time, tare and time, net, user, remark), under a header repeating the list's
// selection: company, dates, category and the tab shown.
#include "framework/U_Relatorio_Default5.h"

#include <functional>

class TF_Balanca;
namespace db {
class Query;
}

// Layout: the header labels, the column header with the weight group and the detail line.
class TCF_BalancaRelatorio : public TF_Relatorio_Default5 {
    Q_DECLARE_TR_FUNCTIONS(TCF_BalancaRelatorio)
public:
    TCF_BalancaRelatorio();
};

class TF_BalancaRelatorio : public TCF_BalancaRelatorio {
    Q_DECLARE_TR_FUNCTIONS(TF_BalancaRelatorio)
public:
    // What the header repeats of the list's selection.
    struct Selecao {
        QString empresa, dataInicial, dataFinal, categoria;
        int aba = 0;
    };

    // The report lists the owner's MainTable as it stands, under the owner's selection.
    explicit TF_BalancaRelatorio(TF_Balanca *owner);
    TF_BalancaRelatorio(db::Query *lista, std::function<Selecao()> selecao);

    void QuickRepBeforePrint() override;

    // "Situação: " with the pending and closed boxes, marked by the active tab.
    static QString situacao(int abaAtiva);

private:
    db::Query *m_lista;
    std::function<Selecao()> m_selecao;
};
