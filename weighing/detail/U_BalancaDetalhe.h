#pragma once
// The gate weighing screen: one weighing of the list's record, its vehicle, its tare and gross
// weight from the indicator or the weight file, the conference weighings and the load and tare
// divergences. Its units: U_BalancaDetalhe (showing), ...Captura (weights and their trail),
// ...Divergencias, ...Identificacao (vehicle), ...Itens (exit and entry weighings). The rules they
// apply are plain functions in weighing/rules.
#include "C_BalancaDetalhe.h"
#include "weighing/trail/TrilhaPeso.h"

#include <QDateTime>
#include <QPair>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class CapturaPeso;
class TF_BalancaDetalheItem;
namespace db {
class UpdateSql;
}
struct TParametrizacaoPeriferico;

// What the screen reads from the list that serves it (and the one value it writes back).
struct TContextoListaPesagem {
    const TParametrizacaoPeriferico *parametroPeriferico = nullptr;
    db::Query *Q_ParametrosVenda = nullptr; // the list company's sales parameters
    db::Query *Q_PesoRomaneio = nullptr;    // its statement is the one the screen runs
    db::Query *Q_Categoria = nullptr;       // current row: the list's category
    double *nDiferencaPeso = nullptr;
    // Brings the list's "Fechadas" (true) or "Pendentes" tab to the front.
    std::function<void(bool fechadas)> mostraAba;
};

class TF_BalancaDetalhe : public TCF_BalancaDetalhe {
    Q_OBJECT
public:
    enum class TipoCaptura { Bruto, Tara, Ambos };

    explicit TF_BalancaDetalhe(QWidget *parent = nullptr);
    ~TF_BalancaDetalhe() override;

    // The list hands over its context once, when it creates the screen.
    void setContextoLista(const TContextoListaPesagem &contexto)
    {
        m_contexto = contexto;
    }

    CapturaPeso *captura() const { return m_captura; }
    double Numero() const;

    // The weights written into the weighing since the last save (PESO_BRUTO, TARA,
    // PESO_BRUTO_CONFERENCIA, PESO_TARA_CONFERENCIA), for the weight trail.
    const std::vector<TrilhaPeso::Registro> &trilhaPendente() const { return m_trilha.pendentes(); }

    QVariant arquivo_balancao;
    int PERMITE_ALTERAR_PESO_BALANCAO = 0;
    int PERMITE_ESTORNAR_PESO_BALANCAO = 0;
    double taraVeiculoOld = 0;
    double taraVeiculoNew = 0;
    double vValidaVeiculo = 0;

    db::Query *Q_PesoRomaneio;
    db::Query *Q_PesoTipoFrota;
    db::Query *Q_Estados;
    // Exit and entry weighings of the weighing, latest first (categories with partial control).
    db::Query *Q_PesagemItem;
    // The same statement, to inspect the items without moving the grid's cursor.
    db::Query *Q_ValidaItem;
    db::UpdateSql *UPD_PesagemItem;

    // The item screen both detail screens share (the module's, else one of this screen's own).
    TF_BalancaDetalheItem *formItem();

    void NovoRegistro(db::Query &MTable) override;
    void AlteraRegistro(db::Query &MTable) override;
    void ConsultaRegistro(db::Query &MTable) override;

    void diferenca_peso(double p_peso_liquido, double p_id_carcaca_pesagem);

    void FormShow() override;
    void FormActivate() override;
    void FormClose(bool &allow) override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    virtual void SpeedButton1Click();
    virtual void SpeedButton2Click();
    void Spd_BrutoClick();
    void Spd_TaraClick();
    void SpeedButton3Click();
    virtual void DBEdit2Exit();
    void DBEdit3Enter();
    virtual void DBEdit3Exit();
    void cmbUFExit();
    void DBEdit1Exit();
    void btnControleVeiculoClick();
    void edtControleVeiculoExit();
    // F3 in the entry-record number opens the entry-record search (when its button is enabled).
    void edtControleVeiculoKeyDown(int key);
    void btnInserirPesagensClick();
    void btnAlterarPesagensClick();
    // Release of the current item's divergence by an authorised employee.
    virtual void btnLiberarDivergenciaClick();
    void Q_PesagemItemAfterInsert(db::Query &item);
    void Q_PesagemItemBeforePost(db::Query &item);
    void Q_PesagemItemAfterPost(db::Query &item);
    virtual void Q_PesagemItemAfterScroll();

    // Display state of a capture button: the glyph index of imgList it shows.
    static int glifo(const QToolButton *botao);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Shared with the loading-place screen, which weighs the same record its own way.
    bool RomaneioFaturado(double pesagem);
    void ValidaTaraVeiculo();
    void exigeEdicao();
    double peso(const QString &campo) const;
    void registraTrilha(const QString &campo, double valor, const QString &origem, const QByteArray &bruto = {},
                        const QDateTime &leitura = {});
    void registraCaptura(const QString &campo);
    void registraDigitado(const QString &campo, const QString &rotulo);
    QString textoCurto(double v) const;
    void ajustaAltura();
    // The window's height for the panels now shown (never below what its layout needs).
    void redimensionaAltura(int altura);
    bool modoArquivo() const { return m_modoArquivo; }
    void limpaTrilha() { m_trilha.limpa(); }
    // A weight box the operator may not type into stays enabled and legible (read-only).
    static void editorPeso(widgets::DataEdit *editor, bool livre, bool digita);
    static bool editorLivre(const widgets::DataEdit *editor);
    // What the next press of a capture button does, told by glyph, caption, hint and colour.
    void mostraBotaoCaptura(QToolButton *botao, bool estorno, int glifoLeitura, const QString &texto, const QString &dica);
    virtual void mostraAcaoCaptura();
    // Asks before a captured weight is erased ("%1" is the weight); "Não" is the default.
    void confirmaEstorno(const QString &pergunta, double valor);
    const TContextoListaPesagem &contexto() const { return m_contexto; }
    void reabreValidaItem();

private:
    void AtualizaBotoesCaptura(TipoCaptura tipo);
    // The reversal right, the invoiced ticket and the order of reversals, for either capture button.
    void verificaCaptura(bool bruto);
    void pesa(bool bruto);
    void abreJustificativa(bool aberta);
    void visibilidadePaineis();
    void permissoes();
    void aplicaConferencia();
    void registraConferencia(const QString &lado);
    void mascaraPlaca();
    void mostraLeitura(QToolButton *botao, widgets::DataEdit *editor, bool bruto);
    void mostraEstorno(QToolButton *botao, widgets::DataEdit *editor, bool bruto);
    bool estorna(bool bruto) const;
    void corDivergencia(bool fora);
    void gravaTrilha();
    void salvaAntesDoItem();
    void editaItem(bool novo);

    static QString chavePlaca(const QVariant &uf, const QVariant &placa);

    CapturaPeso *m_captura;
    // The weighing ("Número Pesagem") and the state|plate whose vehicle was identified last.
    QPair<QVariant, QString> m_placaIdentificada;
    QLabel *m_avisoCancelada; // above the display while a cancelled weighing is shown
    TF_BalancaDetalheItem *m_formItem = nullptr;
    std::unique_ptr<db::UpdateSql> m_updItem;
    TrilhaPeso m_trilha;
    TContextoListaPesagem m_contexto;
    bool m_modoArquivo = false;
    int m_conferirBruto = 0;
    int m_permiteConferir = 0;
    int m_conferirTara = 0;
};

extern TF_BalancaDetalhe *F_BalancaDetalhe;
