// The filter builder on a real list statement: every operator, dates, "DENTRO" lists, connectors,
// the trial run refusing what the server rejects, why a criterion is refused, texts made of SQL,
// cancelling, the dialog's own controls, and the captions of a list screen's grid.
#include "SearchFixture.h"

#include "framework/C_EntryGrid5.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_FiltroGlobal2Grid.h"
#include "framework/ClausulasSql.h"
#include "framework/LinhaCriterio.h"
#include "framework/TabelaCriterios.h"
#include "platform/db/Abort.h"
#include "platform/db/UpdateSql.h"
#include "platform/widgets/DataSetModel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using searchtest::ids;

// addColumn and QFETCH carry their types through Qt's meta-type system, so the criterion and the
// list of criteria are declared here, at global scope, before the test tables use them.
Q_DECLARE_METATYPE(LinhaCriterio)
Q_DECLARE_METATYPE(QList<LinhaCriterio>)

char *toString(const LinhaCriterio &l)
{
    // QCOMPARE finds this overload by argument lookup, so it stays outside the unnamed namespace.
    // A criterion prints as its five parts between bars: E|ID|IGUAL|| is an ID criterion with both
    // values empty. QTest::toString allocates the text and QCOMPARE frees it.
    return QTest::toString(QStringList{l.CONECTOR, l.CAMPO, l.OPERADOR, l.VALOR1, l.VALOR2}.join(u'|'));
}

namespace {

// Builds a criterion with the connector last and E by default, then puts it first, where
// LinhaCriterio holds it. Values left out are null strings, which QString's == treats as equal to
// the empty ones written out in some tests.
LinhaCriterio linha(const QString &campo, const QString &operador, const QString &valor1 = {},
                       const QString &valor2 = {}, const QString &conector = QStringLiteral("E"))
{
    return {conector, campo, operador, valor1, valor2};
}

// What a list screen holds: its query and its remembered criteria.
struct Lista {
    db::Query MainTable;
    // Outlives the dialogs, so a later filtra starts from the criteria last applied.
    db::Query Q_Criterio_Filtro2;
    db::UpdateSql Upd_Criterio;

    // The statement is set first because it brings the MAXIMO parameter with it, and the parameter
    // is bound before the query opens. With 100, the inner condition id <= :MAXIMO admits the five
    // vehicles, ids 1 to 5.
    Lista()
    {
        MainTable.setSql(searchtest::listaVeiculos());
        MainTable.paramByName(QStringLiteral("MAXIMO")).setAsInteger(100);
        MainTable.setCachedUpdates(true);
        MainTable.open();
        PreparaTabelaCriterios(Q_Criterio_Filtro2, Upd_Criterio);
        Q_Criterio_Filtro2.open();
    }

    // The list screen's Filter button: remembered criteria in, dialog, criteria back when applied.
    bool filtra()
    {
        // A new dialog for each call works on a copy of the remembered criteria. Filtro runs it
        // modally, which here means that the fixture shows it and hands it to fx->onModal, so
        // onModal decides whether OK or cancel is pressed.
        TF_FiltroGlobal2 dialog;
        CopiaCriterios(dialog.Q_Criterio, Q_Criterio_Filtro2);
        const bool semErro = ui::guarded([&] { dialog.Filtro(MainTable); });
        // Copied back on OK alone; a cancelled or refused dialog leaves the remembered rows
        // untouched.
        if (dialog.OK)
            CopiaCriterios(Q_Criterio_Filtro2, dialog.Q_Criterio);
        // False covers cancel, refusal and exception alike, so the tests tell them apart by
        // fx->messages and fx->errors.
        return semErro && dialog.OK;
    }
};

// The script init installs for a test that sets none of its own: it accepts the criteria as copied
// in. The static_cast holds as long as the filter dialog is the modal dialog being run.
void confirma(QDialog &d)
{
    static_cast<TF_FiltroGlobal2 &>(d).B_OK->click();
}

// The refusal as the operator reads it: the fixed first line, a blank line, then which criterion
// and why.
QString recusa(const QString &motivo)
{
    return QStringLiteral("Erro no Critério de Seleção!\n\n") + motivo;
}

// A list screen over the vehicles whose grid captions most fields; "ATIVO" is in no column.
class TF_ListaVeiculos : public TF_EntryGrid5 {
public:
    TF_ListaVeiculos()
    {
        MainTable->setSql(searchtest::listaVeiculos());
        MainTable->paramByName(QStringLiteral("MAXIMO")).setAsInteger(100);
        modelo = new widgets::DataSetModel(this);
        modelo->setDataSet(MainTable);
        modelo->addColumn(QStringLiteral("ID"), QStringLiteral("Código"));
        modelo->addColumn(QStringLiteral("Placa"), QStringLiteral("Placa do Veículo"));
        // Added without a caption; titulosDaGradeDaLista expects the field box to show the field's
        // own name for it.
        modelo->addColumn(QStringLiteral("Motorista"));
        modelo->addColumn(QStringLiteral("Peso (Kg)"), QStringLiteral("Peso Bruto (Kg)"));
        modelo->addColumn(QStringLiteral("Data Entrada"), QStringLiteral("Entrada"));
        grade = new QTableView(Client);
        grade->setModel(modelo);
        auto *layout = new QVBoxLayout(Client);
        layout->addWidget(grade);
        // Set before FormCreate, with the model already attached. The field boxes of the filter
        // are expected to show this grid's captions.
        Grid = grade;
        FormCreate();
    }

    widgets::DataSetModel *modelo;
    QTableView *grade;
};

} // namespace

// A single database serves the whole class, while a new Lista is made for each test and data row.
// The tests store criteria in the list's remembered table, or in the dialog from a modal script,
// run the filter, and then look at the rows, the statement text and what reached the message and
// error handlers. Since the vehicles are shared, no test may change them.
class TestFiltro : public QObject {
    Q_OBJECT
    std::unique_ptr<searchtest::Fixture> fx;
    std::unique_ptr<Lista> lista;

    // Everything a refused or cancelled filter must leave as it was.
    struct Estado {
        QStringList sql;
        QVariant maximo;
        QList<int> linhas;
        QList<LinhaCriterio> criterios;
    };
    // Takes the rows from the open query without reopening it, so a snapshot shows what the list
    // holds at that moment. The criteria come from the remembered table, not from a dialog.
    Estado estado() const
    {
        return {lista->MainTable.sql(), lista->MainTable.paramByName(QStringLiteral("MAXIMO")).value(),
                ids(lista->MainTable), LeCriterios(lista->Q_Criterio_Filtro2)};
    }
    // Compares part by part so that a failure names the part that differs. QCOMPARE returns from
    // this helper alone, so the calling test runs on after a failure, though it is still counted
    // as failed.
    void comparaEstado(const Estado &antes) const
    {
        const Estado agora = estado();
        QCOMPARE(agora.sql, antes.sql);
        QCOMPARE(agora.maximo, antes.maximo);
        QCOMPARE(agora.linhas, antes.linhas);
        QVERIFY(agora.criterios == antes.criterios);
        QVERIFY(lista->MainTable.active());
    }

private slots:
    void initTestCase() { fx = std::make_unique<searchtest::Fixture>(); }
    void cleanupTestCase() { fx.reset(); }

    // Runs before each data row as well as before plain tests. The log is cleared after the list
    // is built, so that a test counts just its own messages.
    void init()
    {
        lista = std::make_unique<Lista>();
        fx->clearLog();
        fx->onModal = confirma;
    }

    void cleanup()
    {
        // Dropped first: scripts may capture locals of their test by reference, and those are gone
        // once the test returns. The list's queries then go before cleanupTestCase takes the
        // session away.
        fx->onModal = {};
        lista.reset();
    }

    void operadores_data()
    {
        // The expected ids follow from the five vehicles in SearchFixture.h. A NULL meets no
        // comparison, so vehicle 4, without weight, and vehicle 5, without driver, are missing
        // wherever that field is compared.
        QTest::addColumn<QList<LinhaCriterio>>("criterios");
        QTest::addColumn<QList<int>>("esperado");
        const QString placa = QStringLiteral("Placa"), motorista = QStringLiteral("Motorista"),
                      peso = QStringLiteral("Peso (Kg)"), data = QStringLiteral("Data Entrada");
        using L = QList<LinhaCriterio>;
        QTest::newRow("IGUAL texto") << L{linha(placa, QStringLiteral("IGUAL"), QStringLiteral("ABC1234"))} << QList<int>{1};
        QTest::newRow("IGUAL texto com aspa") << L{linha(motorista, QStringLiteral("IGUAL"), QStringLiteral("MARIA O'BRIEN"))} << QList<int>{2};
        // The decimal separator is a point, even though the fixture sets Brazilian formats.
        QTest::newRow("IGUAL número decimal") << L{linha(peso, QStringLiteral("IGUAL"), QStringLiteral("42000.5"))} << QList<int>{2};
        QTest::newRow("DIFERENTE número") << L{linha(peso, QStringLiteral("DIFERENTE"), QStringLiteral("7000"))} << QList<int>{1, 2, 5};
        QTest::newRow("CONTENDO") << L{linha(motorista, QStringLiteral("CONTENDO"), QStringLiteral("SILVA"))} << QList<int>{1, 4};
        QTest::newRow("INICIADO") << L{linha(placa, QStringLiteral("INICIADO"), QStringLiteral("B"))} << QList<int>{3};
        QTest::newRow("FINALIZADO") << L{linha(placa, QStringLiteral("FINALIZADO"), QStringLiteral("87"))} << QList<int>{2};
        QTest::newRow("MAIOR") << L{linha(peso, QStringLiteral("MAIOR"), QStringLiteral("7000"))} << QList<int>{1, 2};
        // A leading minus is part of a number; the four vehicles that have a weight all exceed -1.
        QTest::newRow("MAIOR negativo") << L{linha(peso, QStringLiteral("MAIOR"), QStringLiteral("-1"))} << QList<int>{1, 2, 3, 5};
        QTest::newRow("MAIOR IGUAL") << L{linha(peso, QStringLiteral("MAIOR IGUAL"), QStringLiteral("7000"))} << QList<int>{1, 2, 3};
        QTest::newRow("MENOR") << L{linha(peso, QStringLiteral("MENOR"), QStringLiteral("7000"))} << QList<int>{5};
        QTest::newRow("MENOR IGUAL") << L{linha(peso, QStringLiteral("MENOR IGUAL"), QStringLiteral("7000"))} << QList<int>{3, 5};
        QTest::newRow("ENTRE números") << L{linha(peso, QStringLiteral("ENTRE"), QStringLiteral("3"), QStringLiteral("15000"))} << QList<int>{1, 3, 5};
        // Compared as text: BRA2E19 and QWE5678 lie between B and R, but RTY0001 sorts after the
        // bare R and falls outside.
        QTest::newRow("ENTRE textos") << L{linha(placa, QStringLiteral("ENTRE"), QStringLiteral("B"), QStringLiteral("R"))} << QList<int>{3, 4};
        QTest::newRow("NULO") << L{linha(peso, QStringLiteral("NULO"))} << QList<int>{4};
        QTest::newRow("NULO ignora valor") << L{linha(motorista, QStringLiteral("NULO"), QStringLiteral("qualquer"))} << QList<int>{5};
        QTest::newRow("DENTRO números") << L{linha(QStringLiteral("ID"), QStringLiteral("DENTRO"), QStringLiteral("1, 3,5"))} << QList<int>{1, 3, 5};
        QTest::newRow("DENTRO textos") << L{linha(placa, QStringLiteral("DENTRO"), QStringLiteral("'ABC1234','XYZ9A87'"))} << QList<int>{1, 2};
        // Two quotes inside a quoted item stand for one, so this looks for MARIA O'BRIEN.
        QTest::newRow("DENTRO aspa dobrada") << L{linha(motorista, QStringLiteral("DENTRO"), QStringLiteral(" 'MARIA O''BRIEN' "))} << QList<int>{2};
        // A date is that day at 00:00: later times on the last day fall outside.
        QTest::newRow("ENTRE datas") << L{linha(data, QStringLiteral("ENTRE"), QStringLiteral("01/01/2024"), QStringLiteral("31/01/2024"))} << QList<int>{1, 2, 3};
        // Vehicle 4 entered on the same day at 14:00, so it is not equal to the date, while the
        // next row finds it greater.
        QTest::newRow("IGUAL data") << L{linha(data, QStringLiteral("IGUAL"), QStringLiteral("31/01/2024"))} << QList<int>{3};
        QTest::newRow("MAIOR data") << L{linha(data, QStringLiteral("MAIOR"), QStringLiteral("31/01/2024"))} << QList<int>{4, 5};
        // One-digit day and month and a trailing blank are accepted. No vehicle entered before 1
        // January, so the empty result is right and the absence of a message is what counts.
        QTest::newRow("data de um dígito") << L{linha(data, QStringLiteral("MENOR"), QStringLiteral("1/1/2024 "))} << QList<int>{};
        QTest::newRow("campo em outra caixa") << L{linha(QStringLiteral("placa"), QStringLiteral("IGUAL"), QStringLiteral("BRA2E19"))} << QList<int>{3};
        // SILVA alone finds 1 and 4, a weight above 10000 finds 1 and 2; joined by E, only vehicle
        // 1 is left.
        QTest::newRow("E") << L{linha(motorista, QStringLiteral("CONTENDO"), QStringLiteral("SILVA")), linha(peso, QStringLiteral("MAIOR"), QStringLiteral("10000"))}
                           << QList<int>{1};
        QTest::newRow("OU") << L{linha(placa, QStringLiteral("IGUAL"), QStringLiteral("ABC1234")), linha(placa, QStringLiteral("IGUAL"), QStringLiteral("XYZ9A87"), {}, QStringLiteral("OU"))}
                            << QList<int>{1, 2};
        // The first line has nothing before it to be joined to, so its OU must vanish; the second
        // line's E still applies.
        QTest::newRow("conector da primeira linha ignorado")
            << L{linha(placa, QStringLiteral("IGUAL"), QStringLiteral("ABC1234"), {}, QStringLiteral("OU")), linha(QStringLiteral("ATIVO"), QStringLiteral("IGUAL"), QStringLiteral("1"))} << QList<int>{1};
    }

    void operadores()
    {
        QFETCH(QList<LinhaCriterio>, criterios);
        QFETCH(QList<int>, esperado);
        GravaCriterios(lista->Q_Criterio_Filtro2, criterios);

        QVERIFY(lista->filtra());
        QVERIFY2(fx->messages.isEmpty(), qPrintable(fx->messages.value(0).text));
        QVERIFY2(fx->errors.isEmpty(), qPrintable(fx->errors.join(u'\n')));
        QCOMPARE(ids(lista->MainTable), esperado);
        // The list remembers what was applied.
        QVERIFY(LeCriterios(lista->Q_Criterio_Filtro2) == criterios);
        // The statement keeps its own condition, parameter and ordering; the filter sits between
        // one WHERE marker and the ORDER BY marker.
        const QStringList sql = lista->MainTable.sql();
        QCOMPARE(sql.mid(0, 6), searchtest::listaVeiculos().mid(0, 6));
        QCOMPARE(sql.count(clausula::marcadorWhere), 1);
        QCOMPARE(sql.count(clausula::marcadorOrderBy), 1);
        QCOMPARE(sql.indexOf(clausula::marcadorWhere), 6);
        QCOMPARE(sql.at(7), QStringLiteral("WHERE "));
        // Six lines of the list's own statement, the WHERE marker and WHERE make eight; one line
        // per criterion follows, then the ORDER BY marker and its line. Two criteria give 8 + 2 +
        // 2 = 12.
        QCOMPARE(sql.size(), 8 + int(criterios.size()) + 2);
        QCOMPARE(sql.last(), QStringLiteral("ORDER BY \"ID\""));
        QCOMPARE(lista->MainTable.paramByName(QStringLiteral("MAXIMO")).value().toInt(), 100);
    }

    void linhasDoCriterio()
    {
        GravaCriterios(lista->Q_Criterio_Filtro2,
                       {linha(QStringLiteral("Motorista"), QStringLiteral("CONTENDO"), QStringLiteral("O'B")), linha(QStringLiteral("Peso (Kg)"), QStringLiteral("ENTRE"), QStringLiteral("1"), QStringLiteral("2.5"), QStringLiteral("OU")),
                        linha(QStringLiteral("Data Entrada"), QStringLiteral("IGUAL"), QStringLiteral("5/1/2024")), linha(QStringLiteral("ATIVO"), QStringLiteral("NULO"))});
        QVERIFY(lista->filtra());
        const QStringList sql = lista->MainTable.sql();
        QCOMPARE(sql.mid(8, 4), (QStringList{QStringLiteral("  \"Motorista\" LIKE '%O''B%'"),
                                             QStringLiteral("OR  \"Peso (Kg)\" BETWEEN 1 AND 2.5"),
                                             QStringLiteral("AND  \"Data Entrada\" = TO_DATE('05/01/2024', 'DD-MM-YYYY')"),
                                             QStringLiteral("AND  \"ATIVO\" IS NULL ")}));
    }

    void semCriteriosRemoveFiltroEMantemOrdem()
    {
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("Placa"), QStringLiteral("IGUAL"), QStringLiteral("ABC1234"))});
        QVERIFY(lista->filtra());
        QCOMPARE(ids(lista->MainTable), QList<int>{1});

        // A second filter replaces the first: still one WHERE part.
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("ATIVO"), QStringLiteral("IGUAL"), QStringLiteral("0"))});
        QVERIFY(lista->filtra());
        QCOMPARE(ids(lista->MainTable), (QList<int>{3, 5}));
        QCOMPARE(lista->MainTable.sql().count(clausula::marcadorWhere), 1);
        // count compares whole lines, so the statement's own " WHERE id <= :MAXIMO" is not taken
        // for the filter's.
        QCOMPARE(lista->MainTable.sql().count(QStringLiteral("WHERE ")), 1);

        GravaCriterios(lista->Q_Criterio_Filtro2, {});
        QVERIFY(lista->filtra());
        QCOMPARE(ids(lista->MainTable), (QList<int>{1, 2, 3, 4, 5}));
        QStringList semMarcadorWhere = searchtest::listaVeiculos();
        // Index 6 is the WHERE marker. Filtering without criteria takes out the marker along with
        // the condition, while the ORDER BY marker and the ordering stay.
        semMarcadorWhere.removeAt(6);
        QCOMPARE(lista->MainTable.sql(), semMarcadorWhere);
        QVERIFY(LeCriterios(lista->Q_Criterio_Filtro2).isEmpty());
    }

    void semMarcadores()
    {
        // A statement without the markers gets its WHERE part appended.
        lista->MainTable.setSql(QStringList{QStringLiteral("SELECT * FROM (SELECT id AS \"ID\", placa AS \"Placa\""),
                                            QStringLiteral("FROM veiculo_pesquisa) T")});
        lista->MainTable.open();
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("Placa"), QStringLiteral("INICIADO"), QStringLiteral("X"))});
        QVERIFY(lista->filtra());
        QCOMPARE(ids(lista->MainTable), QList<int>{2});
        // The two lines of the statement stay in front; marker, WHERE and the criterion follow at
        // the end, and no ORDER BY part is made up.
        QCOMPARE(lista->MainTable.sql().mid(2), (QStringList{clausula::marcadorWhere, QStringLiteral("WHERE "),
                                                             QStringLiteral("  \"Placa\" LIKE 'X%'")}));
    }

    // Refused criteria: one message naming the criterion and why, nothing changes, the list keeps
    // its old criteria.
    void recusados_data()
    {
        // recusados puts the criterion given here after an acceptable one, hence Critério 2
        // throughout. The message repeats the field, operator and values as typed.
        QTest::addColumn<LinhaCriterio>("recusada");
        QTest::addColumn<QString>("motivo");
        const QString peso = QStringLiteral("Peso (Kg)");
        const QString numero = QStringLiteral("o valor não é um número.");
        const QString lista = QStringLiteral("o valor não é uma lista de números ou textos entre aspas separados por vírgula.");
        const QString servidor = QStringLiteral("o banco de dados recusou os valores informados.");
        QTest::newRow("texto em campo numérico") << linha(peso, QStringLiteral("IGUAL"), QStringLiteral("abc"))
                                                 << QStringLiteral("Critério 2 (Peso (Kg) IGUAL abc): ") + numero;
        QTest::newRow("comando em campo numérico") << linha(peso, QStringLiteral("IGUAL"), QStringLiteral("1; DROP TABLE veiculo_pesquisa; --"))
                                                   << QStringLiteral("Critério 2 (Peso (Kg) IGUAL 1; DROP TABLE veiculo_pesquisa; --): ") + numero;
        QTest::newRow("condição em campo numérico") << linha(QStringLiteral("ID"), QStringLiteral("MAIOR"), QStringLiteral("0 OR 1=1"))
                                                    << QStringLiteral("Critério 2 (ID MAIOR 0 OR 1=1): ") + numero;
        QTest::newRow("comentário em campo numérico") << linha(QStringLiteral("ID"), QStringLiteral("IGUAL"), QStringLiteral("1 --"))
                                                      << QStringLiteral("Critério 2 (ID IGUAL 1 --): ") + numero;
        QTest::newRow("número vazio") << linha(peso, QStringLiteral("MENOR"), QStringLiteral("  "))
                                      << QStringLiteral("Critério 2 (Peso (Kg) MENOR): ") + numero;
        QTest::newRow("LIKE em campo numérico") << linha(peso, QStringLiteral("CONTENDO"), QStringLiteral("5"))
                                                << QStringLiteral("Critério 2 (Peso (Kg) CONTENDO 5): o operador só vale para campos de texto.");
        QTest::newRow("ENTRE com segundo valor inválido") << linha(peso, QStringLiteral("ENTRE"), QStringLiteral("1"), QStringLiteral("2) OR (1=1"))
                                                          << QStringLiteral("Critério 2 (Peso (Kg) ENTRE 1 E 2) OR (1=1): ") + numero;
        QTest::newRow("DENTRO fechando parênteses") << linha(QStringLiteral("ID"), QStringLiteral("DENTRO"), QStringLiteral("1,2) OR (1=1"))
                                                    << QStringLiteral("Critério 2 (ID DENTRO 1,2) OR (1=1): ") + lista;
        // Each piece is properly quoted, but a list allows nothing except commas between its
        // items.
        QTest::newRow("DENTRO com expressão") << linha(peso, QStringLiteral("DENTRO"), QStringLiteral("'a' || 'b'"))
                                              << QStringLiteral("Critério 2 (Peso (Kg) DENTRO 'a' || 'b'): ") + lista;
        QTest::newRow("DENTRO com comando") << linha(QStringLiteral("ID"), QStringLiteral("DENTRO"), QStringLiteral("1); DROP TABLE veiculo_pesquisa; --"))
                                            << QStringLiteral("Critério 2 (ID DENTRO 1); DROP TABLE veiculo_pesquisa; --): ") + lista;
        QTest::newRow("DENTRO aspa aberta") << linha(QStringLiteral("Placa"), QStringLiteral("DENTRO"), QStringLiteral("'ABC1234"))
                                            << QStringLiteral("Critério 2 (Placa DENTRO 'ABC1234): ") + lista;
        // The second quote closes the text, and what follows it is not a comma.
        QTest::newRow("DENTRO aspa solta") << linha(QStringLiteral("Placa"), QStringLiteral("DENTRO"), QStringLiteral("'ABC'1234'"))
                                           << QStringLiteral("Critério 2 (Placa DENTRO 'ABC'1234'): ") + lista;
        QTest::newRow("DENTRO vazio") << linha(QStringLiteral("ID"), QStringLiteral("DENTRO"), QStringLiteral("  "))
                                      << QStringLiteral("Critério 2 (ID DENTRO): ") + lista;
        QTest::newRow("DENTRO vírgula sobrando") << linha(QStringLiteral("ID"), QStringLiteral("DENTRO"), QStringLiteral("1,,2"))
                                                 << QStringLiteral("Critério 2 (ID DENTRO 1,,2): ") + lista;
        QTest::newRow("campo inexistente") << linha(QStringLiteral("NAO_EXISTE"), QStringLiteral("IGUAL"), QStringLiteral("1"))
                                           << QStringLiteral("Critério 2 (NAO_EXISTE IGUAL 1): o campo não está na lista.");
        // The name is matched as a whole against the list's fields, so this one finds no field.
        QTest::newRow("campo com SQL") << linha(QStringLiteral("Placa\" = 'x' OR \"Placa"), QStringLiteral("IGUAL"), QStringLiteral("1"))
                                       << QStringLiteral("Critério 2 (Placa\" = 'x' OR \"Placa IGUAL 1): o campo não está na lista.");
        // With the operator empty, the message leaves it out and closes the gap between field and
        // value.
        QTest::newRow("operador vazio") << linha(QStringLiteral("Placa"), QStringLiteral(""), QStringLiteral("ABC1234"))
                                        << QStringLiteral("Critério 2 (Placa ABC1234): falta o operador.");
        QTest::newRow("operador desconhecido") << linha(QStringLiteral("Placa"), QStringLiteral("; DELETE"), QStringLiteral("ABC1234"))
                                               << QStringLiteral("Critério 2 (Placa ; DELETE ABC1234): o operador não é conhecido.");
        // Checked text the server still rejects: only the trial run finds out.
        QTest::newRow("teste: texto em lista numérica") << linha(peso, QStringLiteral("DENTRO"), QStringLiteral("'abc'"))
                                                        << QStringLiteral("Critério 2 (Peso (Kg) DENTRO 'abc'): ") + servidor;
        // Well formed as a list of quoted texts, but PostgreSQL cannot read the word as a
        // timestamp.
        QTest::newRow("teste: texto em lista de datas") << linha(QStringLiteral("Data Entrada"), QStringLiteral("DENTRO"), QStringLiteral("'amanhã'"))
                                                        << QStringLiteral("Critério 2 (Data Entrada DENTRO 'amanhã'): ") + servidor;
    }

    void recusados()
    {
        QFETCH(LinhaCriterio, recusada);
        QFETCH(QString, motivo);
        // An applied filter comes first, so that there is a changed statement, a shorter row list
        // (1, 2 and 4) and a remembered criterion for the refusal to preserve.
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("ATIVO"), QStringLiteral("IGUAL"), QStringLiteral("1"))});
        QVERIFY(lista->filtra());
        fx->clearLog();
        const Estado antes = estado();

        // The operator edits the remembered criteria in the dialog and confirms.
        fx->onModal = [&](QDialog &d) {
            auto &f = static_cast<TF_FiltroGlobal2 &>(d);
            // Overwrites the dialog's own copy; the remembered table still holds the ATIVO
            // criterion, and comparaEstado checks that it stays there.
            GravaCriterios(f.Q_Criterio, {linha(QStringLiteral("Placa"), QStringLiteral("CONTENDO"), QStringLiteral("A")), recusada});
            f.B_OK->click();
        };
        QVERIFY(!lista->filtra());

        QCOMPARE(fx->messages.size(), 1);
        QCOMPARE(fx->messages.at(0).text, recusa(motivo));
        QCOMPARE(fx->messages.at(0).type, ui::MessageType::Error);
        QVERIFY(fx->errors.isEmpty());
        comparaEstado(antes);
        QVERIFY(fx->tabelaIntacta());
    }

    // The server refuses the whole statement; the message still names the criterion it refused,
    // wherever it stands, and the server's own text stays out of it.
    void recusadoPeloServidorNomeiaOCriterio_data()
    {
        // posicao counts from zero, the message from one.
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("conector");
        QTest::newRow("primeiro") << 0 << "E";
        QTest::newRow("segundo") << 1 << "E";
        QTest::newRow("terceiro") << 2 << "E";
        QTest::newRow("segundo, com OU") << 1 << "OU";
    }

    void recusadoPeloServidorNomeiaOCriterio()
    {
        QFETCH(int, posicao);
        QFETCH(QString, conector);
        QList<LinhaCriterio> criterios{linha(QStringLiteral("Placa"), QStringLiteral("CONTENDO"), QStringLiteral("A")),
                                       linha(QStringLiteral("ID"), QStringLiteral("MAIOR"), QStringLiteral("0"), {}, conector),
                                       linha(QStringLiteral("Motorista"), QStringLiteral("NULO"), {}, {}, conector)};
        // Replaces one of three valid criteria. The mixed list has the right form, but PostgreSQL
        // fails to turn 'x' into an integer for ID already when it analyses the statement,
        // whatever rows the other criteria would leave.
        criterios[posicao] = linha(QStringLiteral("ID"), QStringLiteral("DENTRO"), QStringLiteral("1, 'x'"), {}, conector);
        GravaCriterios(lista->Q_Criterio_Filtro2, criterios);
        // Taken after the criteria are stored, because filtra leaves them in the remembered table
        // when the dialog is refused.
        const Estado antes = estado();
        QVERIFY(!lista->filtra());
        QCOMPARE(fx->messages.size(), 1);
        QCOMPARE(fx->messages.at(0).text,
                 recusa(QStringLiteral("Critério %1 (ID DENTRO 1, 'x'): o banco de dados recusou os valores informados.").arg(posicao + 1)));
        QVERIFY(fx->errors.isEmpty());
        comparaEstado(antes);
    }

    // The refused trial runs inside the host's transaction under a savepoint: the host's work
    // survives its COMMIT, and the host can go on after the refusal.
    void recusadoNaTransacaoDoHost()
    {
        // Uses the same session as the list, so the trial run falls inside the transaction begun
        // here. The table is created before BEGIN and therefore does not depend on that
        // transaction.
        QSqlQuery host(fx->session);
        QVERIFY(host.exec(QStringLiteral("CREATE TABLE registro_host (id int)")));
        QVERIFY(host.exec(QStringLiteral("BEGIN")));
        QVERIFY(host.exec(QStringLiteral("INSERT INTO registro_host VALUES (1)")));
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("Peso (Kg)"), QStringLiteral("DENTRO"), QStringLiteral("'abc'"))});
        QVERIFY(!lista->filtra());
        QCOMPARE(fx->messages.size(), 1);
        QCOMPARE(fx->messages.at(0).text,
                 recusa(QStringLiteral("Critério 1 (Peso (Kg) DENTRO 'abc'): o banco de dados recusou os valores informados.")));
        // After an error PostgreSQL refuses further commands in a transaction until it is rolled
        // back, to a savepoint or whole. This insert works only if the trial went back to its
        // savepoint, and the 1 read later shows that the earlier insert was kept.
        QVERIFY2(host.exec(QStringLiteral("INSERT INTO registro_host VALUES (2)")), qPrintable(host.lastError().text()));
        QVERIFY(host.exec(QStringLiteral("COMMIT")));
        QCOMPARE(fx->tdb->scalar(QStringLiteral("SELECT string_agg(id::text, ',' ORDER BY id) FROM registro_host")).toString(),
                 QStringLiteral("1,2"));
        QVERIFY(host.exec(QStringLiteral("DROP TABLE registro_host")));
    }

    // Texts made of SQL in text fields are only ever values: they find nothing.
    void textoSqlNaoEncontraNada_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("texto");
        QTest::newRow("aspas e OR") << "IGUAL" << "x' OR '1'='1";
        QTest::newRow("comando") << "CONTENDO" << "'; DROP TABLE veiculo_pesquisa; --";
        // With standard_conforming_strings on, a backslash in an ordinary literal is a plain
        // character.
        QTest::newRow("barra invertida") << "IGUAL" << "\\' OR 1=1 --";
        QTest::newRow("barra invertida e comando") << "IGUAL" << "\\'; DELETE FROM veiculo_pesquisa; --";
        QTest::newRow("comentário de bloco") << "INICIADO" << "ABC' /*";
        // A single list item once the doubled quotes are read: x' OR '1'='1.
        QTest::newRow("DENTRO com aspas dobradas") << "DENTRO" << "'x'' OR ''1''=''1'";
        QTest::newRow("ENTRE") << "ENTRE" << "A' AND 'Z";
    }

    void textoSqlNaoEncontraNada()
    {
        QFETCH(QString, operador);
        QFETCH(QString, texto);
        // The same text serves as first and second value, which matters to ENTRE alone: there both
        // limits are equal.
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("Placa"), operador, texto, texto)});
        // Placa is a text field, so the criterion is accepted and applied without a message; it
        // just matches no plate.
        QVERIFY(lista->filtra());
        QVERIFY(fx->messages.isEmpty());
        QVERIFY(fx->errors.isEmpty());
        QCOMPARE(ids(lista->MainTable), QList<int>{});
        // One criterion line and nothing after it but the ordering.
        QCOMPARE(lista->MainTable.sql().size(), 8 + 1 + 2);
        QVERIFY(fx->tabelaIntacta());
    }

    // With backslashes read as escapes the driver's escaping no longer holds: the session is
    // refused before any statement carries the text, and nothing else changes.
    void semStandardConformingStrings_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("texto");
        QTest::newRow("barra invertida e comando") << "IGUAL" << "\\'; DELETE FROM veiculo_pesquisa; --";
        QTest::newRow("barra invertida e OR") << "CONTENDO" << "\\' OR 1=1 --";
        // Read with the setting on, this list has two items, a backslash and ) OR 1=1 --. With
        // backslash escapes the quote after the backslash would no longer end the first item.
        QTest::newRow("DENTRO") << "DENTRO" << "'\\', ') OR 1=1 --'";
    }

    void semStandardConformingStrings()
    {
        QFETCH(QString, operador);
        QFETCH(QString, texto);
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("Placa"), operador, texto, texto)});
        const Estado antes = estado();
        // A session setting, and the session is shared by the tests of this class, so the guard
        // below turns it on again even when a QVERIFY returns early. religa has to stay a named
        // variable: a temporary would run at once.
        QSqlQuery(fx->session).exec(QStringLiteral("SET standard_conforming_strings = off"));
        const auto religa = qScopeGuard([this] { QSqlQuery(fx->session).exec(QStringLiteral("SET standard_conforming_strings = on")); });
        // refused before the dialog or inside it: either way nothing is applied
        QVERIFY(!ui::guarded([&] {
            // filtra already catches what the dialog throws and returns false; throwing Abort
            // turns that false into a failure of the outer guard too. An exception raised outside
            // filtra's own guard, as in copying the criteria, ends there as well.
            if (!lista->filtra())
                throw db::Abort();
        }));
        // Unlike a refused criterion, this goes to the error dialog, and each entry must name the
        // setting.
        QVERIFY(!fx->errors.isEmpty());
        for (const QString &e : std::as_const(fx->errors))
            QVERIFY2(e.contains(QLatin1String("standard_conforming_strings")), qPrintable(e));
        QVERIFY(fx->tabelaIntacta());
        QCOMPARE(lista->MainTable.sql(), antes.sql);
    }

    void dataInvalida_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor1");
        QTest::addColumn<QString>("valor2");
        QTest::newRow("dia inexistente") << "IGUAL" << "32/01/2024" << "";
        QTest::newRow("formato ISO") << "MAIOR" << "2024-01-01" << "";
        QTest::newRow("texto com SQL") << "IGUAL" << "01/01/2024' OR '1'='1" << "";
        QTest::newRow("vazia") << "MENOR" << "" << "";
        QTest::newRow("segundo limite") << "ENTRE" << "01/01/2024" << "31/02/2024";
        // The date is well formed; it is the LIKE operator on a date field that ends in the same
        // message.
        QTest::newRow("LIKE em data") << "CONTENDO" << "01/01/2024" << "";
    }

    void dataInvalida()
    {
        QFETCH(QString, operador);
        QFETCH(QString, valor1);
        QFETCH(QString, valor2);
        // Two snapshots: the first gives the statement before anything was stored, the second also
        // includes the criterion, which stays in the remembered table when the filter is refused.
        const Estado antes = estado();
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("Data Entrada"), operador, valor1, valor2)});
        const Estado comCriterio = estado();
        QVERIFY(!lista->filtra());
        QCOMPARE(fx->messages.size(), 1);
        QCOMPARE(fx->messages.at(0).text, QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        QCOMPARE(fx->messages.at(0).type, ui::MessageType::Error);
        QVERIFY(fx->errors.isEmpty()); // abandoned silently
        QCOMPARE(estado().sql, antes.sql);
        comparaEstado(comCriterio);
    }

    void cancelarNaoMudaNada()
    {
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("ATIVO"), QStringLiteral("IGUAL"), QStringLiteral("1"))});
        QVERIFY(lista->filtra());
        // Changes the parameter on top of the filter, and the reopening applies it: of the active
        // vehicles 1, 2 and 4, those up to 3 are 1 and 2. Cancelling has to keep this value as
        // well.
        lista->MainTable.paramByName(QStringLiteral("MAXIMO")).setAsInteger(3);
        lista->MainTable.close();
        lista->MainTable.open();
        fx->clearLog();
        const Estado antes = estado();
        QCOMPARE(antes.linhas, (QList<int>{1, 2}));

        fx->onModal = [](QDialog &d) {
            auto &f = static_cast<TF_FiltroGlobal2 &>(d);
            // The row, the typed text and the replaced criteria all live in the dialog's own
            // Q_Criterio, which goes away with it.
            f.nbInsert->click(); // a new criterion, then a changed one
            f.DBCtrlGrid1->valor1(0)->setText(QStringLiteral("ZZZ"));
            GravaCriterios(f.Q_Criterio, {linha(QStringLiteral("Placa"), QStringLiteral("IGUAL"), QStringLiteral("ZZZ"))});
            f.B_Cancela->click();
        };
        QVERIFY(!lista->filtra());
        QVERIFY(fx->messages.isEmpty());
        comparaEstado(antes);
    }

    void testeNaoBuscaLinhas()
    {
        // The trial run checks the statement with an always-false condition: with the list's own
        // parameter still bound, it must not see an unbound ":MAXIMO".
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("Placa"), QStringLiteral("CONTENDO"), QStringLiteral(""))});
        // The new limit is bound but the list is not reopened, so it takes effect when the filter
        // opens the statement. CONTENDO with an empty text gives LIKE '%%', which fits any plate,
        // so the limit alone reduces the rows to 1 and 2.
        lista->MainTable.paramByName(QStringLiteral("MAXIMO")).setAsInteger(2);
        QVERIFY(lista->filtra());
        QCOMPARE(ids(lista->MainTable), (QList<int>{1, 2}));
        QCOMPARE(lista->MainTable.paramByName(QStringLiteral("MAXIMO")).value().toInt(), 2);
    }

    // The dialog's own controls: new rows, operator changes, typing.
    void controles()
    {
        // Runs while filtra is inside the modal dialog. A failed check returns from the script
        // alone; the fixture then hides the dialog unanswered, and filtra comes back false.
        fx->onModal = [&](QDialog &d) {
            auto &f = static_cast<TF_FiltroGlobal2 &>(d);
            TCriterioCtrlGrid *grade = f.DBCtrlGrid1;
            // Six fields are selected by the statement, and the twelve operators are the ones
            // exercised in operadores_data.
            QCOMPARE(grade->campo(0)->count(), 6);
            QCOMPARE(grade->operador(0)->count(), 12);

            // A new criterion: connector E, the first field, IGUAL.
            f.nbInsert->click();
            // The new criterion goes in before the current row, so it takes position 0 and the
            // remembered Placa criterion moves to 1.
            QCOMPARE(grade->rowCount(), 2);
            QCOMPARE(LeCriterios(f.Q_Criterio).at(0), linha(QStringLiteral("ID"), QStringLiteral("IGUAL")));
            QCOMPARE(grade->campo(0)->currentText(), QStringLiteral("ID"));
            QCOMPARE(grade->campo(0)->currentData().toString(), QStringLiteral("ID")); // no captions: the names
            QCOMPARE(grade->operador(0)->currentText(), QStringLiteral("IGUAL"));

            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the signal is sent by hand after the index is set.
            auto escolhe = [](QComboBox *box, const QString &texto) {
                const int i = box->findText(texto);
                QVERIFY(i >= 0);
                box->setCurrentIndex(i);
                emit box->activated(i);
            };
            escolhe(grade->campo(0), QStringLiteral("Peso (Kg)"));
            escolhe(grade->operador(0), QStringLiteral("ENTRE"));
            QVERIFY(!grade->valor1(0)->isReadOnly());
            QVERIFY(!grade->valor2(0)->isReadOnly());
            grade->valor1(0)->setFocus();
            QTest::keyClicks(grade->valor1(0), QStringLiteral("10"));
            grade->valor2(0)->setFocus();
            QTest::keyClicks(grade->valor2(0), QStringLiteral("20000"));
            // Read while valor2 still has the focus, so typing must reach the criteria table
            // without the field being left first.
            QCOMPARE(LeCriterios(f.Q_Criterio).at(0), linha(QStringLiteral("Peso (Kg)"), QStringLiteral("ENTRE"), QStringLiteral("10"), QStringLiteral("20000")));

            // Leaving ENTRE clears the second value; NULO clears both.
            escolhe(grade->operador(0), QStringLiteral("MAIOR"));
            // The first value, 10, survives the change of operator; only the second is cleared.
            QCOMPARE(LeCriterios(f.Q_Criterio).at(0), linha(QStringLiteral("Peso (Kg)"), QStringLiteral("MAIOR"), QStringLiteral("10"), QStringLiteral("")));
            QVERIFY(grade->valor2(0)->isReadOnly());
            QCOMPARE(grade->valor2(0)->cursor().shape(), Qt::ForbiddenCursor);
            QCOMPARE(grade->valor2(0)->text(), QString());
            escolhe(grade->operador(0), QStringLiteral("NULO"));
            QCOMPARE(LeCriterios(f.Q_Criterio).at(0), linha(QStringLiteral("Peso (Kg)"), QStringLiteral("NULO"), QStringLiteral(""), QStringLiteral("")));
            QVERIFY(grade->valor1(0)->isReadOnly());
            escolhe(grade->operador(0), QStringLiteral("MENOR IGUAL"));
            QVERIFY(!grade->valor1(0)->isReadOnly());
            grade->valor1(0)->setFocus();
            QTest::keyClicks(grade->valor1(0), QStringLiteral("7000"));

            // The remembered second row is joined with OU.
            escolhe(grade->conector(1), QStringLiteral("OU"));
            QCOMPARE(LeCriterios(f.Q_Criterio).at(1), linha(QStringLiteral("Placa"), QStringLiteral("IGUAL"), QStringLiteral("ABC1234"), QStringLiteral(""), QStringLiteral("OU")));

            // Delete removes the focused row, without asking; a new row and its removal.
            grade->valor1(1)->setFocus();
            // Focusing row 1 makes it the current one, so the new criterion is inserted there as
            // record 2, counted from one, and the Placa row moves down. Deleting removes the new
            // row and leaves the two from before.
            f.nbInsert->click();
            QCOMPARE(grade->rowCount(), 3);
            QCOMPARE(f.Q_Criterio.recNo(), 2);
            f.nbDelete->click();
            QCOMPARE(grade->rowCount(), 2);
            f.B_OK->click();
        };
        GravaCriterios(lista->Q_Criterio_Filtro2, {linha(QStringLiteral("Placa"), QStringLiteral("IGUAL"), QStringLiteral("ABC1234"))});
        QVERIFY(lista->filtra());
        QVERIFY(fx->messages.isEmpty());
        // Weight up to 7000 finds 3 and 5, and OU adds vehicle 1 by its plate.
        QCOMPARE(ids(lista->MainTable), (QList<int>{1, 3, 5}));
        QCOMPARE(LeCriterios(lista->Q_Criterio_Filtro2),
                 (QList<LinhaCriterio>{linha(QStringLiteral("Peso (Kg)"), QStringLiteral("MENOR IGUAL"), QStringLiteral("7000"), QStringLiteral("")),
                                       linha(QStringLiteral("Placa"), QStringLiteral("IGUAL"), QStringLiteral("ABC1234"), QStringLiteral(""), QStringLiteral("OU"))}));
    }

    // Opened from a list screen, the field boxes show the grid's captions in the query's order and
    // keep the names; the criteria, the statement and the remembered rows use the names.
    void titulosDaGradeDaLista()
    {
        TF_ListaVeiculos tela;
        tela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tela));
        QVERIFY2(fx->errors.isEmpty(), qPrintable(fx->errors.join(u'\n')));
        // The second criterion names a field the list does not have, and the third has its field
        // in lower case.
        GravaCriterios(*tela.Q_Criterio_Filtro2,
                       {linha(QStringLiteral("Peso (Kg)"), QStringLiteral("MAIOR"), QStringLiteral("7000")),
                        linha(QStringLiteral("PLACA_ANTIGA"), QStringLiteral("IGUAL"), QStringLiteral("X")),
                        linha(QStringLiteral("placa"), QStringLiteral("IGUAL"), QStringLiteral("BRA2E19"), {}, QStringLiteral("OU"))});
        fx->onModal = [&](QDialog &d) {
            auto &f = static_cast<TF_FiltroGlobal2 &>(d);
            TCriterioCtrlGrid *grade = f.DBCtrlGrid1;
            QCOMPARE(grade->rowCount(), 3);
            // Caption and name are paired by position, in the query's order. ATIVO has no column
            // and Motorista no caption, so both appear under their field names.
            const QStringList titulos{QStringLiteral("Código"),    QStringLiteral("Placa do Veículo"), QStringLiteral("Motorista"),
                                      QStringLiteral("Peso Bruto (Kg)"), QStringLiteral("Entrada"), QStringLiteral("ATIVO")};
            const QStringList nomes{QStringLiteral("ID"),        QStringLiteral("Placa"),        QStringLiteral("Motorista"),
                                    QStringLiteral("Peso (Kg)"), QStringLiteral("Data Entrada"), QStringLiteral("ATIVO")};
            QComboBox *caixa = grade->campo(0);
            QCOMPARE(caixa->count(), 6);
            for (int i = 0; i < caixa->count(); ++i) {
                QCOMPARE(caixa->itemText(i), titulos.at(i));
                QCOMPARE(caixa->itemData(i).toString(), nomes.at(i));
            }
            // A stored name shows its caption, in whatever case it was stored; a name the list
            // no longer offers shows as it is.
            QCOMPARE(grade->campo(0)->currentText(), QStringLiteral("Peso Bruto (Kg)"));
            QCOMPARE(grade->campo(1)->currentText(), QStringLiteral("PLACA_ANTIGA"));
            QCOMPARE(grade->campo(2)->currentText(), QStringLiteral("Placa do Veículo"));

            // Choosing a caption stores the name.
            const int i = grade->campo(1)->findText(QStringLiteral("Placa do Veículo"));
            QVERIFY(i >= 0);
            grade->campo(1)->setCurrentIndex(i);
            emit grade->campo(1)->activated(i);
            QCOMPARE(LeCriterios(f.Q_Criterio).at(1).CAMPO, QStringLiteral("Placa"));
            QCOMPARE(grade->campo(1)->currentText(), QStringLiteral("Placa do Veículo"));
            grade->valor1(1)->setFocus();
            grade->valor1(1)->selectAll();
            QTest::keyClicks(grade->valor1(1), QStringLiteral("XYZ9A87"));

            // A new criterion starts on the first field, shown by its caption.
            f.nbInsert->click();
            // recNo counts from one, the rows of the grid and of LeCriterios from zero.
            QCOMPARE(LeCriterios(f.Q_Criterio).at(f.Q_Criterio.recNo() - 1).CAMPO, QStringLiteral("ID"));
            QCOMPARE(grade->campo(f.Q_Criterio.recNo() - 1)->currentText(), QStringLiteral("Código"));
            f.nbDelete->click();
            f.B_OK->click();
        };
        tela.B_Filtro->click();
        QVERIFY2(fx->messages.isEmpty(), qPrintable(fx->messages.value(0).text));
        QVERIFY2(fx->errors.isEmpty(), qPrintable(fx->errors.join(u'\n')));
        // AND binds before OR: weight above 7000 together with plate XYZ9A87 gives vehicle 2, and
        // plate BRA2E19 adds vehicle 3, although it weighs just 7000.
        QCOMPARE(ids(*tela.MainTable), (QList<int>{2, 3}));
        // The third field is remembered in the case it was stored in, while the statement below
        // writes it as the query names it.
        QCOMPARE(LeCriterios(*tela.Q_Criterio_Filtro2),
                 (QList<LinhaCriterio>{linha(QStringLiteral("Peso (Kg)"), QStringLiteral("MAIOR"), QStringLiteral("7000")),
                                       linha(QStringLiteral("Placa"), QStringLiteral("IGUAL"), QStringLiteral("XYZ9A87")),
                                       linha(QStringLiteral("placa"), QStringLiteral("IGUAL"), QStringLiteral("BRA2E19"), {}, QStringLiteral("OU"))}));
        QCOMPARE(tela.MainTable->sql().mid(8, 3), (QStringList{QStringLiteral("  \"Peso (Kg)\" > 7000"),
                                                               QStringLiteral("AND  \"Placa\" = 'XYZ9A87'"),
                                                               QStringLiteral("OR  \"Placa\" = 'BRA2E19'")}));
        tela.close();
    }

    // Refused from a list screen, the message names the field by the grid's caption.
    void recusadoPelaListaUsaTitulo_data()
    {
        QTest::addColumn<LinhaCriterio>("recusada");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("número") << linha(QStringLiteral("Peso (Kg)"), QStringLiteral("MAIOR"), QStringLiteral("12a"))
                                << QStringLiteral("Critério 2 (Peso Bruto (Kg) MAIOR 12a): o valor não é um número.");
        // Stored in lower case and shown in no column, so the message uses the query's own name,
        // ATIVO.
        QTest::newRow("campo sem coluna") << linha(QStringLiteral("ativo"), QStringLiteral("IGUAL"), QStringLiteral("sim"))
                                          << QStringLiteral("Critério 2 (ATIVO IGUAL sim): o valor não é um número.");
        QTest::newRow("servidor") << linha(QStringLiteral("ID"), QStringLiteral("DENTRO"), QStringLiteral("'x'"))
                                  << QStringLiteral("Critério 2 (Código DENTRO 'x'): o banco de dados recusou os valores informados.");
    }

    void recusadoPelaListaUsaTitulo()
    {
        QFETCH(LinhaCriterio, recusada);
        QFETCH(QString, motivo);
        TF_ListaVeiculos tela;
        tela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tela));
        GravaCriterios(*tela.Q_Criterio_Filtro2, {linha(QStringLiteral("Placa"), QStringLiteral("CONTENDO"), QStringLiteral("A")), recusada});
        const QStringList antes = tela.MainTable->sql();
        tela.B_Filtro->click();
        QCOMPARE(fx->messages.size(), 1);
        QCOMPARE(fx->messages.at(0).text, recusa(motivo));
        QVERIFY(fx->errors.isEmpty());
        QCOMPARE(tela.MainTable->sql(), antes);
        QCOMPARE(ids(*tela.MainTable), (QList<int>{1, 2, 3, 4, 5}));
        tela.close();
    }

    void aparencia()
    {
        // Eight criteria show without scrolling; the captions stand over their boxes.
        QList<LinhaCriterio> oito;
        // Rows 0, 3 and 6 are ENTRE with a second value, and fields and connectors alternate. The
        // criteria serve the layout alone, as the script cancels before they are applied.
        for (int i = 0; i < 8; ++i)
            oito << linha(i % 2 ? QStringLiteral("Placa") : QStringLiteral("Peso (Kg)"), i % 3 ? QStringLiteral("IGUAL") : QStringLiteral("ENTRE"), QString::number(i),
                             i % 3 ? QString() : QStringLiteral("99"), i % 2 ? QStringLiteral("E") : QStringLiteral("OU"));
        GravaCriterios(lista->Q_Criterio_Filtro2, oito);
        fx->onModal = [&](QDialog &d) {
            auto &f = static_cast<TF_FiltroGlobal2 &>(d);
            TCriterioCtrlGrid *grade = f.DBCtrlGrid1;
            QCOMPARE(grade->rowCount(), 8);
            QCOMPARE(f.windowTitle(), QStringLiteral("Filtro"));
            const QWidget *area = grade->viewport();
            for (int row = 0; row < 8; ++row) {
                // The panel's rectangle in the coordinates of the visible area; contained means
                // that the row is whole on screen without scrolling.
                const QRect r(grade->painel(row)->mapTo(area, QPoint(0, 0)), grade->painel(row)->size());
                QVERIFY2(area->rect().contains(r), qPrintable(QString::number(row)));
            }
            // Maps left edges to the dialog, so that widgets with different parents can be
            // compared; 4 pixels of difference are allowed below.
            auto x = [&f](const QWidget *w) { return w->mapTo(&f, QPoint(0, 0)).x(); };
            QVERIFY(qAbs(x(f.Label2) - x(grade->campo(0))) <= 4);
            QVERIFY(qAbs(x(f.Label3) - x(grade->operador(0))) <= 4);
            QVERIFY(qAbs(x(f.Label4) - x(grade->valor1(0))) <= 4);
            QVERIFY(!f.B_OK->text().isEmpty() && f.B_OK->isVisible() && f.B_Cancela->isVisible());
            const QString pasta = qEnvironmentVariable("BALANCA_SCREENSHOTS");
            // A picture is saved when the environment variable names a folder; otherwise the test
            // leaves no file.
            if (!pasta.isEmpty())
                QVERIFY(f.grab().save(pasta + QStringLiteral("/filtro.png")));
            f.B_Cancela->click();
        };
        QVERIFY(!lista->filtra());
    }
};

// QTEST_MAIN creates the application object the widgets need before the test object. The moc file
// is included because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestFiltro)
#include "tst_filtro.moc"
