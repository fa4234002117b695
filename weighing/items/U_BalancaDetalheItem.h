#pragma once
// One exit/entry item of a weighing: the gross weight when the vehicle goes out and when it comes
// back in, each with its date and user, and their difference. The record is the current row of
// the opening detail screen's item query; one instance serves both detail screens. It reads the
// indicator itself while shown: the detail screen lets its link go before and takes it back after.
#include "framework/C_DetailGrid5.h"
#include "ui_C_BalancaDetalheItem.h"
#include "weighing/trail/TrilhaPeso.h"

#include <QDateTime>
#include <QVariant>
#include <vector>

class CapturaPeso;
struct TParametrizacaoPeriferico;

// What the opening detail screen hands over before each showing.
struct TContextoItem {
    const TParametrizacaoPeriferico *parametroPeriferico = nullptr;
    QString arquivoBalancao;          // weight-file mode when not empty
    int PERMITE_ALTERAR_PESO_BALANCAO = 0; // 1: weights and dates may be typed
    int validadeLeitura = 0;          // ms; 0: the default bound
    db::Query *pesagem = nullptr;     // the weighing the item belongs to
};

class TF_BalancaDetalheItem : public TF_DetailGrid5, private Ui::TF_BalancaDetalheItem {
    Q_OBJECT
public:
    enum class Estado { Travado, Aberto };

    explicit TF_BalancaDetalheItem(QWidget *parent = nullptr);
    ~TF_BalancaDetalheItem() override;

    using Ui::TF_BalancaDetalheItem::btnPesoBrutoSaida;
    using Ui::TF_BalancaDetalheItem::btnPesoBrutoEntrada;
    using Ui::TF_BalancaDetalheItem::edtPesoBrutoSaida;
    using Ui::TF_BalancaDetalheItem::edtPesoBrutoEntrada;
    using Ui::TF_BalancaDetalheItem::edtDataSaida;
    using Ui::TF_BalancaDetalheItem::edtDataEntrada;
    using Ui::TF_BalancaDetalheItem::txtDiferenca;
    // The live display's digits and link state (labels of pnlVisorPesagem).
    QLabel *lblPesoBruto = nullptr;
    QLabel *lblEstadoLink = nullptr;

    void setContexto(const TContextoItem &contexto) { m_contexto = contexto; }
    CapturaPeso *captura() const { return m_captura; }

    void NovoRegistro(db::Query &MTable) override;
    void AlteraRegistro(db::Query &MTable) override;

    void FormShow() override;
    void FormClose(bool &allow) override;
    void B_GravaClick() override;
    void ValidaGravacao() override;
    void btnPesoBrutoSaidaClick();
    void btnPesoBrutoEntradaClick();
    void Diferenca();

    // State of one side as shown: locked (no capture, no typing) or open.
    Estado estadoSaida() const;
    Estado estadoEntrada() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Lado {
        QToolButton *botao;
        widgets::DataEdit *peso;
        widgets::DataDateEdit *data;
        QString campoPeso, campoData, campoUsuario;
    };
    Lado saida() const;
    Lado entrada() const;
    void estado(const Lado &lado, Estado e);
    void capturaLado(const Lado &lado);
    void ligaCampos();
    void registraDigitados();
    void retranslateUi();

    CapturaPeso *m_captura;
    TContextoItem m_contexto;
    bool m_novo = false;
    TrilhaPeso m_trilha;
};

extern TF_BalancaDetalheItem *F_BalancaDetalheItem;
