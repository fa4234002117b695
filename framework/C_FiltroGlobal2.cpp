/*
 * Lets the user edit a list of selection criteria and turns them into the WHERE part of a list
 * query. The rows live in Q_Criterio, which the grid of criteria edits in place. Filtro runs the
 * dialog, has LinhaSql build one SQL line per row, and tries the whole statement on QryTeste
 * before it changes the caller's query. Typed values reach the statement only as checked numbers,
 * quoted literals or dates rewritten from their parsed form. OK turns true only after the caller's
 * query has been reopened with the new statement.
 */
#include "C_FiltroGlobal2.h"

#include "BarraFerramentas.h"
#include "C_FiltroGlobal2Grid.h"
#include "ClausulasSql.h"
#include "TabelaCriterios.h"
#include "platform/db/Abort.h"
#include "platform/db/DbError.h"
#include "platform/db/Savepoint.h"
#include "platform/format/DateFormat.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Optional sign, digits, optional decimal point: nothing else may stand unquoted in a statement.
bool numeroSimples(const QString &texto)
{
    // Accepts "-12.5", "12." and ".5"; refuses empty text, "1,5" and "1e3". The decimal mark has
    // to be a point, because the accepted text goes into the statement exactly as typed.
    static const QRegularExpression re(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return re.match(texto).hasMatch();
}

// Expects the operator trimmed and in upper case. An operator outside the table gives an empty
// string, which LinhaSql reports as unknown. Three operators share LIKE; what tells them apart is
// where LinhaSql puts the % signs.
QString operadorSql(const QString &operador)
{
    static const QHash<QString, QString> sql{
        {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},   {QStringLiteral("DENTRO"), QStringLiteral("IN")},
        {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},    {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},
        {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")}, {QStringLiteral("IGUAL"), QStringLiteral("=")},
        {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},   {QStringLiteral("MAIOR"), QStringLiteral(">")},
        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},  {QStringLiteral("MENOR"), QStringLiteral("<")},
        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},  {QStringLiteral("NULO"), QStringLiteral("IS NULL")}};
    return sql.value(operador);
}

// A "DENTRO" list: literals separated by commas, each a plain number or a quoted text with inner
// quotes doubled. Written back literal by literal, so nothing else can ride along.
bool listaDentro(const QString &texto, const QSqlDriver *driver, QString &sql)
{
    // Worked example: 'D''Avila' , 10 yields the text D'Avila, which is quoted again by
    // clausula::literal, and the number 10, joined in parentheses with a comma. The output
    // argument is written only when the whole text has been read, so a refusal leaves it
    // untouched.
    QStringList itens;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    auto espacos = [&] {
        while (i < n && texto.at(i).isSpace())
            ++i;
    };
    for (;;) {
        espacos();
        if (i < n && texto.at(i) == u'\'') {
            QString valor;
            bool fechado = false;
            for (++i; i < n; ++i) {
                if (texto.at(i) == u'\'') {
                    // Two quotes in a row stand for one quote inside the text. The second is
                    // skipped here, otherwise it would be taken for the closing one.
                    if (i + 1 < n && texto.at(i + 1) == u'\'') {
                        valor += u'\'';
                        ++i;
                        continue;
                    }
                    fechado = true;
                    ++i;
                    break;
                }
                valor += texto.at(i);
            }
            // The text ran out before a closing quote, so the whole list is refused.
            if (!fechado)
                return false;
            itens << clausula::literal(valor, driver);
        } else {
            const qsizetype inicio = i;
            // An unquoted item ends at a comma or a space. Empty items fail the number check
            // below, so an empty text, "1,,2" and a trailing comma as in "1," are all refused.
            while (i < n && texto.at(i) != u',' && !texto.at(i).isSpace())
                ++i;
            const QString numero = texto.mid(inicio, i - inicio);
            if (!numeroSimples(numero))
                return false;
            itens << numero;
        }
        espacos();
        if (i == n)
            break;
        // After an item only a comma or the end may follow: "1 2" stops here.
        if (texto.at(i) != u',')
            return false;
        ++i;
    }
    sql = u'(' + itens.join(QStringLiteral(", ")) + u')';
    return true;
}

// What ValorSql checks as a plain number.
bool campoNumerico(const db::Field &campo)
{
    // The types listed here must match the ones ValorSql handles before its default branch. If
    // they differ, LinhaSql gives the wrong reason for refusing a pattern operator.
    switch (campo.dataType()) {
    case QMetaType::QString:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return false;
    default:
        return true;
    }
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const BarraFerramentas barra = CriaBarraFerramentas(this);
    Panel_ToolBar = barra.Panel_ToolBar;
    ToolBar1 = barra.ToolBar1;
    B_OK = CriaBotaoBarra(ToolBar1, QStringLiteral("B_OK"), style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancela = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Cancela"),
                               style()->standardIcon(QStyle::SP_DialogCancelButton));

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrito = Label1->font();
    negrito.setBold(true);
    Label1->setFont(negrito);
    Label2 = new QLabel(Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(Panel2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(Panel2);
    Label4->setObjectName(QStringLiteral("Label4"));

    DBNavigator1 = new QWidget(Panel2);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(2);
    auto botaoNavegador = [this, nav](const QString &name, const QString &glyph) {
        auto *b = new QToolButton(DBNavigator1);
        b->setObjectName(name);
        b->setText(glyph);
        b->setFixedSize(28, 24);
        QFont f = b->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        b->setFont(f);
        nav->addWidget(b);
        return b;
    };
    nbInsert = botaoNavegador(QStringLiteral("nbInsert"), QStringLiteral("+"));
    nbDelete = botaoNavegador(QStringLiteral("nbDelete"), QStringLiteral("\u2212"));

    DBCtrlGrid1 = new TCriterioCtrlGrid(this);

    // Captions over the panels' boxes: connector, field, operator, values.
    auto *cabecalho = new QGridLayout(Panel2);
    cabecalho->setContentsMargins(8, 6, 8, 2);
    cabecalho->addWidget(Label1, 0, 0, 1, 3);
    cabecalho->addWidget(DBNavigator1, 0, 3, 1, 1, Qt::AlignRight);
    auto *titulos = new QHBoxLayout;
    titulos->setSpacing(4);
    // The connector box has no caption, so a gap takes its place and keeps the other titles over
    // their boxes.
    titulos->addSpacing(fontMetrics().horizontalAdvance(QStringLiteral("OU")) + 44 + 8);
    titulos->addWidget(Label2, 3);
    titulos->addWidget(Label3, 0);
    // Sized from the longest operator name, so the title column keeps its width whichever
    // operators the rows show.
    Label3->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("MAIOR IGUAL")) + 44);
    titulos->addWidget(Label4, 4);
    titulos->addSpacing(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    cabecalho->addLayout(titulos, 1, 0, 1, 4);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel2);
    auto *gridArea = new QVBoxLayout;
    gridArea->setContentsMargins(8, 2, 8, 8);
    gridArea->addWidget(DBCtrlGrid1);
    layout->addLayout(gridArea, 1);
    resize(680, sizeHint().height());

    Q_Criterio.setObjectName(QStringLiteral("Q_Criterio"));
    // Set before the dataset is opened and bound to the grid, so that rows inserted from then on
    // receive their defaults.
    Q_Criterio.afterInsert = [this](db::Query &q) { Q_CriterioAfterInsert(q); };
    QryTeste.setObjectName(QStringLiteral("QryTeste"));
    PreparaTabelaCriterios(Q_Criterio, Upd_Criterio);
    Q_Criterio.open();
    DBCtrlGrid1->setDataSet(&Q_Criterio);

    // The handlers run through ui::guarded because they may throw, and Qt does not support an
    // exception leaving a slot.
    connect(B_OK, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_OK1Click(); }); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_Cancela1Click(); }); });
    connect(nbInsert, &QToolButton::clicked, this, [this] { ui::guarded([this] { DBNavigator1Insert(); }); });
    connect(nbDelete, &QToolButton::clicked, this, [this] { ui::guarded([this] { DBNavigator1Delete(); }); });
    connect(DBCtrlGrid1, &TCriterioCtrlGrid::operadorAlterado, this,
            [this](int row) { ui::guarded([this, row] { DBComboBox2Change(row); }); });
    retranslateUi();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2()
{
    // The grid is a child widget, deleted by the base class destructor, after the members of this
    // class are gone. Detaching it here keeps it from holding a pointer to a destroyed Q_Criterio.
    DBCtrlGrid1->setDataSet(nullptr);
}

void TF_FiltroGlobal2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_FiltroGlobal2::retranslateUi()
{
    setWindowTitle(tr("Filtro"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    Label1->setText(tr("Critério de Seleção"));
    Label2->setText(tr("Campo"));
    Label3->setText(tr("Operador"));
    Label4->setText(tr("Valor"));
    nbInsert->setToolTip(tr("Inserir critério"));
    nbDelete->setToolTip(tr("Excluir critério"));
}

void TF_FiltroGlobal2::B_OK1Click()
{
    accept();
}

void TF_FiltroGlobal2::B_Cancela1Click()
{
    reject();
}

// Gives a new row the connector "E" and the operator "IGUAL". The field is filled only when blank,
// with CampoDefault, which Filtro sets to the first field of the list being filtered.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::Query &dataSet)
{
    dataSet.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
    dataSet.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("IGUAL"));
    db::Field &campo = dataSet.fieldByName(QStringLiteral("CAMPO"));
    if (campo.value().toString().trimmed().isEmpty())
        campo.setValue(CampoDefault);
}

// Clears the values the newly chosen operator does not use, so that no leftover from the previous
// operator stays in the row. "ENTRE" uses both values and changes nothing, "NULO" clears both, and
// the others clear only the second.
void TF_FiltroGlobal2::DBComboBox2Change(int row)
{
    if (row < 0 || row >= Q_Criterio.recordCount())
        return;
    // The grid counts rows from 0 and the dataset counts records from 1, so row 0 is record 1.
    Q_Criterio.setRecNo(row + 1);
    const QString operador = Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).value().toString().trimmed();
    if (operador == QLatin1String("ENTRE"))
        return;
    Q_Criterio.edit();
    if (operador == QLatin1String("NULO"))
        Q_Criterio.fieldByName(QStringLiteral("VALOR1")).setValue(QString());
    Q_Criterio.fieldByName(QStringLiteral("VALOR2")).setValue(QString());
    Q_Criterio.post();
}

void TF_FiltroGlobal2::DBNavigator1Insert()
{
    Q_Criterio.insert();
    // Posted at once, so the row already counts as a criterion with its default values even if the
    // user types nothing in it.
    Q_Criterio.post();
}

void TF_FiltroGlobal2::DBNavigator1Delete()
{
    if (!Q_Criterio.isEmpty())
        Q_Criterio.deleteRecord();
}

// Turns one typed value into SQL text according to the field's type. Returns false only for a
// field treated as numeric whose text is not a plain number, which is why callers can report "not
// a number" on failure. An invalid date does not return: it shows its own message and throws.
bool TF_FiltroGlobal2::ValorSql(const db::Field &campo, const QString &texto, QString &sql) const
{
    switch (campo.dataType()) {
    case QMetaType::QString:
        sql = clausula::literal(texto, clausula::driverDe(campo.dataSet()));
        return true;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        const QDate data = fmt::parseDate(texto);
        if (!data.isValid()) {
            ui::showMessage(tr("Data Inválida!") + QStringLiteral("\n\r") + tr("Formato válido : DD/MM/AAAA"),
                            ui::MessageType::Error, ui::Buttons::Ok);
            // Abort leaves LinhaSql and Filtro as well, before the list's query has been touched,
            // so the list keeps its current statement and OK stays false.
            throw db::Abort();
        }
        // Rewritten from the parsed date, never from the text typed.
        sql = QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(data.toString(QStringLiteral("dd/MM/yyyy")));
        return true;
    }
    default:
        if (!numeroSimples(texto))
            return false;
        sql = texto;
        return true;
    }
}

// Builds the SQL line of one criterion. On refusal it returns false with the reason in motivo and
// leaves sql unchanged. The field is looked up in the list's own query and its name is taken from
// there, so the typed field name does not enter the statement.
bool TF_FiltroGlobal2::LinhaSql(const LinhaCriterio &linha, bool primeira, const db::Query &MTable,
                                QString &sql, QString &motivo) const
{
    const db::Field *campo = MTable.findField(linha.CAMPO.trimmed());
    const QString operador = linha.OPERADOR.trimmed().toUpper();
    const QString op = operadorSql(operador);
    if (!campo) {
        motivo = tr("o campo não está na lista.");
        return false;
    }
    if (operador.isEmpty()) {
        motivo = tr("falta o operador.");
        return false;
    }
    if (op.isEmpty()) {
        motivo = tr("o operador não é conhecido.");
        return false;
    }

    QString conector;
    // The first criterion follows WHERE directly and takes no connector. In later rows whatever is
    // not "OU", a blank included, counts as AND.
    if (!primeira)
        conector = linha.CONECTOR.trimmed().toUpper() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");

    const QString naoNumero = tr("o valor não é um número.");
    const QString valor1 = linha.VALOR1.trimmed();
    QString valor;
    if (operador == QLatin1String("NULO")) {
        // no value
    } else if (operador == QLatin1String("DENTRO")) {
        if (!listaDentro(valor1, clausula::driverDe(MTable), valor)) {
            motivo = tr("o valor não é uma lista de números ou textos entre aspas separados por vírgula.");
            return false;
        }
    } else if (operador == QLatin1String("ENTRE")) {
        QString de, ate;
        // Both limits must convert. For 10 and 20 the value becomes "10 AND 20", placed after
        // BETWEEN.
        if (!ValorSql(*campo, valor1, de) || !ValorSql(*campo, linha.VALOR2.trimmed(), ate)) {
            motivo = naoNumero;
            return false;
        }
        valor = de + QStringLiteral(" AND ") + ate;
    } else {
        // Pattern operators need a text value. Without this check 12 would become %12% and be
        // refused as not being a number, a misleading reason for the user.
        const bool padrao = operador == QLatin1String("CONTENDO") || operador == QLatin1String("FINALIZADO")
                         || operador == QLatin1String("INICIADO");
        if (padrao && campoNumerico(*campo)) {
            // The number itself may be fine: what cannot be is a pattern on a number.
            motivo = tr("o operador só vale para campos de texto.");
            return false;
        }
        // The % signs are added before conversion so that they end up inside the quotes. For 12a,
        // "CONTENDO" gives %12a%, "FINALIZADO" gives %12a and "INICIADO" gives 12a%.
        QString texto = valor1;
        if (operador == QLatin1String("CONTENDO"))
            texto = u'%' + valor1 + u'%';
        else if (operador == QLatin1String("FINALIZADO"))
            texto = u'%' + valor1;
        else if (operador == QLatin1String("INICIADO"))
            texto = valor1 + u'%';
        if (!ValorSql(*campo, texto, valor)) {
            motivo = naoNumero;
            return false;
        }
    }
    sql = conector + QStringLiteral("  ") + clausula::aspas(campo->fieldName()) + u' ' + op + u' ' + valor;
    return true;
}

// Falls back to the field name when no TituloCampo function is set or when it returns a blank
// title.
QString TF_FiltroGlobal2::Titulo(const QString &campo) const
{
    const QString titulo = TituloCampo ? TituloCampo(campo).trimmed() : QString();
    return titulo.isEmpty() ? campo : titulo;
}

// "Peso Bruto (Kg) MAIOR 12a": the criterion as the operator wrote it, under the grid's caption.
QString TF_FiltroGlobal2::DescreveCriterio(const LinhaCriterio &linha, const db::Query &MTable) const
{
    // The field may be missing, since this text also describes a criterion refused for that very
    // reason. The typed name is shown then.
    const db::Field *campo = MTable.findField(linha.CAMPO.trimmed());
    const QString operador = linha.OPERADOR.trimmed();
    QStringList partes{Titulo(campo ? campo->fieldName() : linha.CAMPO.trimmed()), operador};
    if (operador.toUpper() == QLatin1String("ENTRE"))
        partes << linha.VALOR1.trimmed() << QStringLiteral("E") << linha.VALOR2.trimmed();
    else if (operador.toUpper() != QLatin1String("NULO"))
        partes << linha.VALOR1.trimmed();
    // Blank parts are dropped so that the joined text has no double spaces when an operator or a
    // value was left empty.
    partes.removeAll(QString());
    return partes.join(u' ');
}

// Reports whether the server accepts the statement already set in the query. The saved parameter
// values are applied by position, up to the shorter of the two lists. The query is closed again on
// a normal return, and the result is kept in abriu because closing ends the active state.
bool TF_FiltroGlobal2::TestaCriterio(db::Query &query)
{
    // An always-false condition: the server checks the statement without fetching rows.
    query.addSql(Q_Criterio.isEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
    for (qsizetype i = 0; i < query.params().count() && i < ParametersValues.size(); ++i)
        query.params().at(i).setValue(ParametersValues.at(i));
    bool abriu = false;
    {
        // A refused criterion fails alone: inside the host's transaction it is undone and the
        // transaction stays usable.
        db::Savepoint guarda(query.database(), QStringLiteral("balanca_teste_criterio"));
        try {
            query.open();
            abriu = query.active();
        } catch (const db::DbError &e) {
            if (e.sqlState() == QLatin1String("08004"))
                throw; // the session was refused, not the criterion: the operator must read why
            abriu = false;
        } catch (const std::exception &) {
            abriu = false;
        }
    }
    query.close();
    return abriu;
}

bool TF_FiltroGlobal2::TestaSql(const QStringList &sql, const db::Query &MTable)
{
    // Closed first because an exception rethrown by an earlier test skips the close at the end of
    // TestaCriterio. The test uses the list's own database, so the statement is checked where it
    // will run.
    QryTeste.close();
    QryTeste.setDatabaseName(MTable.databaseName());
    QryTeste.setSql(sql);
    return TestaCriterio(QryTeste);
}

// Changes the caller's query only after the user has confirmed and the test has passed. On cancel
// or refusal the query keeps its statement and OK stays false, so callers can tell the outcomes
// apart by OK.
void TF_FiltroGlobal2::Filtro(db::Query &MTable)
{
    // Clears the saved parameter values on every way out, early returns and exceptions included.
    const auto limpa = qScopeGuard([this] { ParametersValues.clear(); });
    QStringList campos, titulos;
    for (const db::Field *f : MTable.fields()) {
        campos << f->fieldName();
        titulos << Titulo(f->fieldName());
    }
    DBCtrlGrid1->setCampos(campos, titulos);
    CampoDefault = campos.isEmpty() ? QString() : campos.constFirst();

    ParametersValues.clear();
    // Saved by position and put back by position once the new text is set, so the rebuilt
    // statement must keep its parameters in the same order.
    for (qsizetype i = 0; i < MTable.params().count(); ++i)
        ParametersValues << MTable.params().at(i).value();

    QStringList trabalho = MTable.sql();
    QStringList cauda;

    if (!Q_Criterio.active())
        Q_Criterio.open();
    if (!Q_Criterio.isEmpty())
        Q_Criterio.first();
    OK = false;
    if (ui::runModal(*this) != QDialog::Accepted)
        return;

    // Settles a row still being edited before the criteria are read, so that the last value typed
    // is not missed.
    Q_Criterio.checkBrowseMode();
    if (!Q_Criterio.isEmpty())
        Q_Criterio.first();
    // A marker on the very first line does not count.
    int w = clausula::ultimaLinha(trabalho, clausula::marcadorWhere);
    int o = clausula::ultimaLinha(trabalho, clausula::marcadorOrderBy);
    if (o > 0) {
        cauda = trabalho.mid(o);
        trabalho = trabalho.mid(0, o);
    }
    // Compared with the size after the tail was cut, so a filter marker standing below the order
    // marker is ignored.
    if (w > 0 && w < trabalho.size())
        trabalho = trabalho.mid(0, w);

    const QList<LinhaCriterio> linhas = LeCriterios(Q_Criterio);
    QStringList criterios; // the SQL line of each
    QString motivo;
    // Index of the refused criterion, or -1 for none. When every row converts, criterios and
    // linhas have the same length, so the index fits both.
    qsizetype recusado = -1;
    for (qsizetype i = 0; i < linhas.size() && recusado < 0; ++i) {
        QString sql;
        if (LinhaSql(linhas.at(i), i == 0, MTable, sql, motivo))
            criterios << sql;
        else
            recusado = i;
    }
    // Builds the statement with the first n criteria and without the ordering tail. With n at 0 it
    // adds neither marker nor WHERE, so confirming an empty list of criteria removes the earlier
    // filter.
    auto comCriterios = [&](qsizetype n) {
        QStringList sql = trabalho;
        if (n > 0)
            sql << clausula::marcadorWhere << QStringLiteral("WHERE ") << criterios.mid(0, n);
        return sql;
    };

    bool valido = recusado < 0;
    if (valido && !TestaSql(comCriterios(criterios.size()), MTable)) {
        // Starts from the last criterion, and the loop looks for an earlier culprit. With three
        // criteria it tests the first one, then the first two; if both pass, the third is to
        // blame. With no criteria the result is -1 and the message names none.
        valido = false;
        // The server's refusal names no criterion: the first one whose addition it refuses.
        recusado = criterios.size() - 1;
        for (qsizetype n = 1; n < criterios.size(); ++n) {
            if (!TestaSql(comCriterios(n), MTable)) {
                recusado = n - 1;
                break;
            }
        }
        motivo = tr("o banco de dados recusou os valores informados.");
    }
    if (!valido) {
        QString texto = tr("Erro no Critério de Seleção!");
        if (recusado >= 0)
            texto += QStringLiteral("\n\n")
                   + tr("Critério %1 (%2): %3")
                         .arg(QString::number(recusado + 1), DescreveCriterio(linhas.at(recusado), MTable), motivo);
        ui::showMessage(texto, ui::MessageType::Error, ui::Buttons::Ok);
        return;
    }
    trabalho = comCriterios(criterios.size());
    // The ordering tail returns after the criteria. The parameter values are set after the new
    // text and before opening, because opening runs the statement with them.
    MTable.setSql(trabalho + cauda);
    for (qsizetype i = 0; i < MTable.params().count() && i < ParametersValues.size(); ++i)
        MTable.params().at(i).setValue(ParametersValues.at(i));
    MTable.open();
    // Reached only if the open did not throw.
    OK = true;
}
