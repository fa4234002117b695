#pragma once
// The weighbridge operator's list of weighings: one company, one category, a range of creation
// dates, split into pending, closed and cancelled. It owns the detail screens that edit its
// MainTable and holds the rules every weighing save passes, whichever screen edits it.
#include "C_Balanca.h"
#include "platform/report/TextPage.h"
#include "platform/ui/MessageService.h"
#include "scale/ParametrizacaoPeriferico.h"

#include <QImage>
#include <QLabel>

#include <QPointer>

class TF_BalancaDetalhe;
class TF_BalancaDetalheLocalEmbarque;
class TF_BalancaDetalheItem;

class TF_Balanca : public TCF_Balanca {
    Q_OBJECT
public:
    explicit TF_Balanca(QWidget *parent = nullptr);
    ~TF_Balanca() override;

    // 1 when the category in use is weighed at the place of loading.
    int pesagem_local_Embarque = 0;
    // Load difference a detail screen last found outside the limits, else 0.
    double nDiferencaPeso = 0;
    TParametrizacaoPeriferico parametroPeriferico;

    db::Query *Q_Empresa;
    db::Query *Q_Categoria;
    db::Query *Q_BalancaPec;
    db::Query *Q_ParametrosVenda;
    db::Query *Q_Parametros;
    db::Query *Q_Romaneio;
    db::Query *Q_RecepcaoProduto;
    db::Query *Q_NotaSaida;
    db::Query *Q_PesoRomaneio;
    db::Query *Q_PesoTipoFrota;
    db::Query *Q_Funcionario;
    db::Query *Q_Ticket;
    // The dot-matrix ticket's page: 36 lines, 17 characters per inch by default.
    report::TextPage RDprint1;

    QPointer<TF_BalancaDetalhe> F_BalancaDetalhe;
    // Serves the categories weighed at the place of loading.
    QPointer<TF_BalancaDetalheLocalEmbarque> F_BalancaDetalheLocalEmbarque;
    // The item screen both detail screens share.
    QPointer<TF_BalancaDetalheItem> F_BalancaDetalheItem;
    // The company logo of the page tickets, read once per list screen.
    QImage logoTicket;
    bool logoTicketCarregado = false;
    // Where the dot-matrix ticket went last (printer queue, socket:// address or file).
    QString destinoTicket;

    // Handlers
    void FormCreate() override;
    void FormShow() override;
    void FormClose(bool &allow) override;
    void B_LocalizaClick() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    virtual void DBLookupComboBox1CloseUp();
    virtual void Q_CategoriaAfterScroll(db::Query &DataSet);
    virtual void PageControl1Change();
    virtual void btnCancelaClick();
    virtual void b_excelClick();
    void B_PrintClick() override;
    // Prints the current weighing's ticket in the configured layout.
    virtual void SpeedButton11Click();
    virtual void RDprint1NewPage();
    void Cabecalho();
    // Asks where the dot-matrix ticket goes; false when the operator cancels.
    virtual bool RDprint1Setup();
    virtual void btnLiberarDivergenciaClick();
    virtual void MainTableAfterScroll(db::Query &DataSet);
    void MainTableAfterOpen(db::Query &DataSet) override;
    virtual void MainTableAfterInsert(db::Query &DataSet);
    virtual void MainTableBeforePost(db::Query &DataSet);
    void MainTableAfterPost(db::Query &DataSet) override;
    virtual void MainTableBeforeDelete(db::Query &DataSet);

    void Ativa_Desativa_Botoes() override;

    // Queues the tare-divergence e-mail to logistics (vehicle's registered tare, weighed tare,
    // difference). Refuses the save when no sender is configured.
    void gerarNotify(double p_pesoVeiculo, double p_pesagemTara, double p_diferenca);

protected:
    void changeEvent(QEvent *event) override;

    // Controls of the detail screen in use that the save rules look at: the tare-justification
    // memo and the plate-state list. Null when that screen does not exist.
    virtual QWidget *controleJustificativaTara() const;
    virtual QWidget *controleUFPlaca() const;

private:
    // While a gate screen is open over the list, a tab change waits for the screen to close.
    bool m_detalheAberto = false;
    void retranslateUi();
    // The status line: the build's version and the module's checksum, in red when it does not
    // match the build's.
    void mostraIdentidade();
    QLabel *lblIdentidade = nullptr;
    void abreTicket();
    void imprimeTicketMatricial();
    void mostraTicketPagina(const QString &layout);
    void habilitaTicket();
    bool categoriaEscolhida() const;
    QVariant empresaDaLista() const;
    void criaDetalhes();
    void liberaDetalhes();
    void carregaParametrizacao(int codigoEmpresa, const QVariant &empresaBalanca);
    void aplicaVisibilidadeColunas();
    void habilitaLiberacao(db::Query &DataSet);
    void liberaDivergencia(qint64 idPesagem);
    void defineLocalEmbarque();
    // The detail screen serving the category in use.
    TF_BalancaDetalhe *detalheEmUso() const;
    QColor corLinha(int row, bool canceladas) const;
    // The operator's place in the list: the tab, the weighing, and its row should it leave the tab.
    struct Posicao {
        int aba = 0;
        QVariant numero;
        int linha = 0;
    };
    Posicao posicao() const;
    void voltaPara(const Posicao &lugar);
    bool m_pronta = false; // shown and read once: a change of category re-reads the list
    QVariant m_empresaParametros; // the company Q_Parametros and Q_ParametrosVenda were read for
    bool m_releParametros = false; // the operator pressed "Localiza": read them again

    // The database's part of the save rules, asked in one round trip: whether a ticket of the
    // weighing is invoiced and, under invoicing check, whether the truck has another open
    // weighing (after its turn, when reserva) and whether its tickets' orders are dispatched.
    struct RegrasDoBanco {
        bool faturado = false;
        bool aberta = false;
        bool temPedidos = false;     // a ticket with orders is linked
        bool pedidoExpedido = false; // its first order (the undispatched first) is dispatched
        QString pedido;              // that order's number
        bool comoLida = false;       // the weighing being changed is as read, and locked
    };
    // versaoLida: the row version the list read, for a change of an existing weighing (null for
    // a new one).
    RegrasDoBanco consultaRegras(qint64 idPesagem, const QString &placa, bool confere, bool reserva, bool pedidos,
                                 const QVariant &versaoLida);
    void ZeraLiberacaoRomaneio(qint64 idPesagem);
    // Refuses the action: its message once the save's transaction has ended (at once outside
    // one), so that no lock the save took waits while the operator reads it.
    [[noreturn]] void recusa(const QString &texto, ui::MessageType tipo);
};

// The list the host opened (Ex_F_Balancao), while it is open.
extern QPointer<TF_Balanca> F_Balanca;
