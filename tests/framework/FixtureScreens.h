/*
 * Builds a list form and an edit form that share one query. The list sets MainTable's select,
 * insert, update and delete statements, shows its rows in a banded grid and passes the query to
 * the detail form, whose controls bind straight to the list's current record. The new, change and
 * delete buttons run the base step first and then hand MainTable to the detail form, and the first
 * two reopen the query afterwards. The detail form loads the current record's items when it is
 * shown. Both constructors call FormCreate last, once their widgets and queries exist.
 */
#pragma once
// A real list screen over the register of FrameworkFixture.h and its detail screen, built on the
// framework bases the way the module's screens are.
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "framework/ClausulasSql.h"
#include "framework/U_TERVO.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataEdit.h"
#include "platform/widgets/DataMemo.h"
#include "platform/widgets/DataText.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace fwtest {

class TF_CadastroLista;

class TF_CadastroDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_CadastroDetalhe(db::Query *lista, QWidget *parent = nullptr) : TF_DetailGrid5(parent)
    {
        setObjectName(QStringLiteral("F_CadastroDetalhe"));
        setWindowTitle(QStringLiteral("Cadastro de Teste"));
        btnExtra = addToolButton(QStringLiteral("btnExtra"), QStyle::SP_ArrowRight, Template_Separator2);
        btnExtra->setText(QStringLiteral("E&xtra"));

        auto *layout = new QVBoxLayout(Client);
        auto *dados = new QGroupBox(QStringLiteral("Dados"), Client);
        dados->setObjectName(QStringLiteral("Panel1"));
        auto *form = new QFormLayout(dados);
        DBText1 = new widgets::DataText(dados);
        DBText1->setObjectName(QStringLiteral("DBText1"));
        DBEdit1 = new widgets::DataEdit(dados);
        DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
        DBEdit1->setCharCase(widgets::CharCase::Normal);
        DBEdit2 = new widgets::DataEdit(dados);
        DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
        DBMemo1 = new widgets::DataMemo(dados);
        DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
        DBMemo1->setFixedHeight(60);
        form->addRow(QStringLiteral("Código"), DBText1);
        form->addRow(QStringLiteral("Nome"), DBEdit1);
        form->addRow(QStringLiteral("Valor"), DBEdit2);
        form->addRow(QStringLiteral("Observações"), DBMemo1);
        layout->addWidget(dados);

        Q_Itens = new db::Query(this);
        Q_Itens->setObjectName(QStringLiteral("Q_Itens"));
        // Left closed here, since :ID gets its value in FormShow. The quoted aliases keep their
        // case and accent in PostgreSQL and must match the names given to modeloItens below.
        Q_Itens->setSql(QStringList{
            QStringLiteral("SELECT item AS \"Item\", descricao AS \"Descrição\" FROM tervo.cadastro_item"),
            QStringLiteral(" WHERE cadastro_id = :ID"), clausula::marcadorWhere, clausula::marcadorOrderBy,
            QStringLiteral("ORDER BY item")});
        modeloItens = new widgets::DataSetModel(this);
        modeloItens->setDataSet(Q_Itens);
        modeloItens->addColumn(QStringLiteral("Item"));
        modeloItens->addColumn(QStringLiteral("Descrição"));
        DBGrid1 = new QTableView(Client);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setModel(modeloItens);
        DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        DBGrid1->horizontalHeader()->setStretchLastSection(true);
        DBGrid1->verticalHeader()->hide();
        DBGrid1->setFixedHeight(110);
        layout->addWidget(new QLabel(QStringLiteral("Itens"), Client));
        layout->addWidget(DBGrid1);
        ligaPopupMenu2(DBGrid1);

        DBText1->setDataSet(lista);
        DBText1->setFieldName(QStringLiteral("Código"));
        // The list selects nome, valor and obs unquoted, which PostgreSQL names in lower case, so
        // these upper-case lookups rely on field names matching regardless of case.
        DBEdit1->setDataSet(lista);
        DBEdit1->setFieldName(QStringLiteral("NOME"));
        DBEdit2->setDataSet(lista);
        DBEdit2->setFieldName(QStringLiteral("VALOR"));
        DBMemo1->setDataSet(lista);
        DBMemo1->setFieldName(QStringLiteral("OBS"));
        DBEdit1->setFocus(); // the control that opens focused
        resize(420, 360);
        FormCreate();
    }

    // Reloads the items for the record on display. MainTable must already be set and on that
    // record. With the fixture's data, code 1 brings two items, while codes 2 and 3 leave the grid
    // empty.
    void FormShow() override
    {
        TF_DetailGrid5::FormShow();
        ++shows;
        // Closed before the new :ID is bound, so that open runs the statement again and the
        // previous record's items do not stay on view.
        Q_Itens->close();
        Q_Itens->paramByName(QStringLiteral("ID")).setAsInteger(MainTable->fieldByName(QStringLiteral("Código")).asInteger());
        Q_Itens->open();
    }

    widgets::DataText *DBText1;
    widgets::DataEdit *DBEdit1;
    widgets::DataEdit *DBEdit2;
    widgets::DataMemo *DBMemo1;
    QTableView *DBGrid1;
    QToolButton *btnExtra;
    db::Query *Q_Itens;
    widgets::DataSetModel *modeloItens;
    int shows = 0;
};

class TF_CadastroLista : public TF_EntryGrid5 {
public:
    explicit TF_CadastroLista(QWidget *parent = nullptr) : TF_EntryGrid5(parent)
    {
        setObjectName(QStringLiteral("F_CadastroLista"));
        setWindowTitle(QStringLiteral("Cadastro de Teste"));
        // Código is the name by which the insert, update and delete texts, the model and the
        // detail form reach the id, so renaming the alias means changing them all.
        MainTable->setSql(QStringList{
            // Plain columns: their names serve the filter's WHERE as well as the ordering.
            QStringLiteral("SELECT c.id AS \"Código\", c.nome, c.valor, c.obs, c.foto"),
            QStringLiteral("  FROM tervo.cadastro_teste c"),
            clausula::marcadorWhere,
            clausula::marcadorOrderBy,
            QStringLiteral("ORDER BY c.id")});
        UPD_MainTable.insertSql = QStringList{
            QStringLiteral("INSERT INTO tervo.cadastro_teste (id, nome, valor, obs, foto)"),
            QStringLiteral("VALUES (:\"Código\", :NOME, :VALOR, :OBS, :FOTO)")};
        // id is missing from the SET list, so an edited code is not written. foto has no control
        // on either form but is selected and written with the rest.
        UPD_MainTable.modifySql = QStringList{
            QStringLiteral("UPDATE tervo.cadastro_teste SET nome = :NOME, valor = :VALOR, obs = :OBS, foto = :FOTO"),
            QStringLiteral(" WHERE id = :\"OLD_Código\"")};
        UPD_MainTable.deleteSql = QStringList{QStringLiteral("DELETE FROM tervo.cadastro_teste WHERE id = :\"OLD_Código\"")};
        // The code is drawn when the record is begun, not when it is saved, so the INSERT can take
        // it as a parameter. The fixture starts the sequence at 100, clear of the seeded codes 1
        // to 3.
        MainTable->onNewRecord = [](db::Query &q) {
            q.fieldByName(QStringLiteral("Código")).setValue(ProximoSequencial(QStringLiteral("tervo.sq_cadastro_teste")));
        };

        modelo = new widgets::DataSetModel(this);
        modelo->setDataSet(MainTable);
        modelo->addColumn(QStringLiteral("Código"), QStringLiteral("Código"));
        modelo->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
        modelo->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"));
        modelo->addColumn(QStringLiteral("OBS"), QStringLiteral("Observações"));
        cxGrid1 = new widgets::BandedTableView(Client);
        cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
        cxGrid1->setModel(modelo);
        // Bands take the columns in model order: Código and Nome under the untitled one, Valor and
        // Observações under Detalhes. Their counts have to add up to the four columns.
        cxGrid1->appendBand(QString(), 2);
        cxGrid1->appendBand(QStringLiteral("Detalhes"), 2);
        cxGrid1->horizontalHeader()->setStretchLastSection(true);
        cxGrid1->setColumnWidth(0, 70);
        cxGrid1->setColumnWidth(1, 180);
        cxGrid1->setColumnWidth(2, 100);
        auto *layout = new QVBoxLayout(Client);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(cxGrid1);
        ligaCliqueTitulo(cxGrid1);
        // Going through the button's click makes a double-click do nothing while the button is
        // disabled.
        connect(cxGrid1, &widgets::BandedTableView::rowDoubleClicked, this, [this] { B_Altera->click(); });
        cxGridTV = cxGrid1;

        F_Detalhe = new TF_CadastroDetalhe(MainTable, this);
        resize(560, 320);
        FormCreate();
    }

    // The format is set after each open rather than once in the constructor, because
    // B_LocalizaClick closes and reopens the query.
    void MainTableAfterOpen(db::Query &q) override
    {
        TF_EntryGrid5::MainTableAfterOpen(q);
        q.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
    }
    void B_NovoClick() override
    {
        TF_EntryGrid5::B_NovoClick();
        // An exception from the base step or from the detail form skips the lines after it, so the
        // list is then not reopened.
        F_Detalhe->NovoRegistro(*MainTable);
        B_LocalizaClick();
    }
    void B_AlteraClick() override
    {
        TF_EntryGrid5::B_AlteraClick();
        F_Detalhe->AlteraRegistro(*MainTable);
        B_LocalizaClick();
    }
    void B_ExcluiClick() override
    {
        TF_EntryGrid5::B_ExcluiClick();
        F_Detalhe->ExcluiRegistro(*MainTable, true, 0);
    }
    void B_LocalizaClick() override
    {
        TF_EntryGrid5::B_LocalizaClick();
        MainTable->close();
        MainTable->open();
    }

    widgets::DataSetModel *modelo;
    widgets::BandedTableView *cxGrid1;
    TF_CadastroDetalhe *F_Detalhe;
};

} // namespace fwtest
