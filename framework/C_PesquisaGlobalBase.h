#pragma once
// What the four search dialogs share: the toolbar strip with OK, Cancel and the invisible Tabela
// button, the search panel, the read-only result grid over Query, the grid's popup menu (F3
// search, Enter accept, Esc cancel) and the search panel's Enter (search, then go to the grid).
// TF_PesquisaGlobalCampos adds the field / operator / text search of three of them.
#include "platform/db/Query.h"

#include <QDialog>
#include <QStringList>

class QAbstractButton;
class QAction;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSqlDriver;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace widgets {
class BandedTableView;
class DataSetModel;
} // namespace widgets

// Without and with the search panel.
enum pgStyle { pgSingle, pgWordSearch };

class TF_PesquisaGlobalBase : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobalBase(QWidget *parent = nullptr);
    ~TF_PesquisaGlobalBase() override;

    QWidget *Panel_ToolBar = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;
    QToolButton *B_Tabela = nullptr;
    QFrame *Panel1 = nullptr;
    widgets::BandedTableView *DBGrid1 = nullptr;
    widgets::DataSetModel *DataSource1 = nullptr;
    db::Query Query;

    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Localizar1 = nullptr;

    void B_OKClick();
    void B_CancelaClick();

    // The dialog's search: what its search button, F3 and Enter in the search panel run.
    virtual void Pesquisa() = 0;
    // The button that starts a search (shown, hidden and enabled by the dialog).
    virtual QAbstractButton *BotaoPesquisa() const = 0;

protected:
    void changeEvent(QEvent *event) override;
    virtual void retranslateUi();
    // A title click on the grid; field is the clicked column's field name.
    virtual void CliqueTitulo(const QString &field) = 0;
    // A double click on a grid row: accept it.
    virtual void DBGrid1DblClick();

    // Wraps a handler: Abort ends it silently, other errors go to the error dialog.
    static void guarded(const std::function<void()> &fn);

    QVBoxLayout *layoutForm = nullptr; // toolbar, search panel, grid, then whatever a dialog adds
    QHBoxLayout *layoutPanel = nullptr;

private:
    void Localizar1Click();
};

// Field, operator and text over the wrapped statement (TF_PesquisaGlobal5, TF_PesquisaGlobal2,
// TF_PesquisaGlobal5Report).
class TF_PesquisaGlobalCampos : public TF_PesquisaGlobalBase {
    Q_OBJECT
public:
    QComboBox *ComboBox1 = nullptr; // field names
    QComboBox *ComboBox2 = nullptr; // operators
    QLineEdit *Word_Search = nullptr;
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;

    // The comparison that follows the column expression in the WHERE line: "LIKE" with the
    // pattern of "Contendo", "Iniciado", "Finalizado", or one of = < <= > >= <> followed by the
    // value, always as a string literal. The value is trimmed. DbError for any other operator.
    static QString Predicado(const QString &operador, const QString &valor, const QSqlDriver *driver = nullptr);

    // The operator chosen in ComboBox2, by its untranslated name ("Contendo", "=", ...).
    QString OperadorAtual() const;

protected:
    TF_PesquisaGlobalCampos(const QStringList &operadores, QWidget *parent);
    // The operators of the searches whose operator list starts with "Iniciado".
    static const QStringList &operadores5();
    void retranslateUi() override;

    // Field names of the open query into ComboBox1.
    void PreencheCampos();
    // Selects 1-based positions, as callers give them; out of range selects nothing.
    static void SelecionaPosicao(QComboBox *box, int posicao);
    // Replaces the WHERE part with the condition of the search panel (field, operator, text); the
    // query is closed by the change and not reopened.
    void MontaCondicao();
    // Orders by the clicked column, ascending, replacing the previous ordering; reopens.
    void OrdenaPorTitulo(const QString &field);

    QGridLayout *layoutCampos = nullptr; // field, operator, text; the case options below

private:
    QStringList m_operadores;
};
