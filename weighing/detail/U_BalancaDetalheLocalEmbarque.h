#pragma once
// The loading-place weighing screen: trucks loaded at up to two places of the plant get a tare, a
// partial gross after the first loading and a final gross after the second, each gross with its
// loading place; a weighing with only a partial gross can be closed by hand (and reopened). It is
// the gate screen with its own weighing panel: identification, divergences, item rules, weight
// trail and saving are the gate screen's.
#include "U_BalancaDetalhe.h"
#include "ui_C_BalancaDetalheLocalEmbarque.h"

class TF_BalancaDetalheLocalEmbarque : public TF_BalancaDetalhe, private Ui::TF_BalancaDetalheLocalEmbarque {
    Q_OBJECT
public:
    enum class Botao { Final, Parcial, Tara, Todos };

    explicit TF_BalancaDetalheLocalEmbarque(QWidget *parent = nullptr);
    ~TF_BalancaDetalheLocalEmbarque() override;

    using Ui::TF_BalancaDetalheLocalEmbarque::btnBrutoParcial;
    using Ui::TF_BalancaDetalheLocalEmbarque::DBEdit8;
    using Ui::TF_BalancaDetalheLocalEmbarque::adrock_bruto_parcial;
    using Ui::TF_BalancaDetalheLocalEmbarque::txtDataBrutoParcial;
    using Ui::TF_BalancaDetalheLocalEmbarque::cbmPesagem1;
    using Ui::TF_BalancaDetalheLocalEmbarque::cbmPesagem2;
    QToolButton *btnFecharPesagem;

    // The two place lists: an empty entry, 1 "Caixaria", 2 "Tendal".
    db::Query *Q_LocalPesagem1;
    db::Query *Q_LocalPesagem2;

    void FormShow() override;
    void FormActivate() override;
    void B_GravaClick() override;
    void SpeedButton1Click() override; // final gross
    void SpeedButton2Click() override; // tare
    void btnBrutoParcialClick();
    void DBEdit2Exit() override;
    void DBEdit3Exit() override;
    void DBEdit8Exit();
    void btnFecharPesagemClick();
    // Closing button and partial controls from the record; the list calls it after each save.
    void AfterScrollMainTable();
    void Q_PesagemItemAfterScroll() override;

    // Reversal right of the user recorded in the weighing, in its category (asked on every press).
    bool PermiteEstorno();
    void ValidaLocaisCarregamento();
    // Every save of this screen checks the loading places.
    void ValidaGravacao() override { ValidaLocaisCarregamento(); }
    void AtualizaBotoesCaptura(Botao tipo);

protected:
    void changeEvent(QEvent *event) override;
    void mostraAcaoCaptura() override;

private:
    void retranslateUi();
    void montaPainel();
    void painelDetalhes();
    void pesa(Botao botao);
    void exigeTara(QWidget *foco);
    // In live mode a press on a button whose weight is taken erases it.
    bool estorna(Botao botao) const;
    // Typing into a weight box: the user's right, the capture state, the latest item, the partial
    // controls and the panel lock must all allow it; a closed box stays legible.
    void aplicaEditores();

    bool m_travada = false; // cancelled, or the vehicle already left: nothing changes
};

extern TF_BalancaDetalheLocalEmbarque *F_BalancaDetalheLocalEmbarque;
