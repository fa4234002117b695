/*
 * Keeps a scrollable stack of editor panels in step with a criteria query, one panel per row. Data
 * flows both ways: the query's signals rebuild, refresh or highlight the panels, and what the
 * operator picks or types is posted straight back into the row. A control's row is its panel's
 * position in m_rows, looked up when the event arrives, so panel order has to equal row order. A
 * rebuild without an open query leaves no panels.
 */
#include "C_FiltroGlobal2Grid.h"

#include "LinhaCriterio.h"
#include "platform/db/Query.h"
#include "platform/widgets/ErrorReport.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {
const QColor corAtual(221, 232, 247); // the current criterion's panel

// A missing field and an empty value both give an empty string. Outer blanks are trimmed so that a
// padded value still matches an item in a box.
QString texto(db::Query *q, int row, const char *field)
{
    const db::Field *f = q->findField(QLatin1String(field));
    return f ? q->valueAt(row, f->index()).toString().trimmed() : QString();
}

// Found by the item's data where the box shows captions for what it stores.
void mostraNaCaixa(QComboBox *box, const QString &value, int role = Qt::DisplayRole)
{
    // MatchFixedString ignores case, so a stored "ou" selects the item "OU".
    int i = box->findData(value, role, Qt::MatchFixedString);
    if (i < 0 && !value.isEmpty()) {
        // A remembered name the list does not offer stays visible, so the operator sees it.
        box->addItem(value, value);
        i = box->count() - 1;
    }
    // An empty value that matches no item leaves i at -1, which clears the selection.
    box->setCurrentIndex(i);
}

void mostraTexto(QLineEdit *edit, const QString &value)
{
    if (edit->text() != value) // keeps the cursor while the operator types
        edit->setText(value);
}

// The box is made read-only, not disabled: it can still take the focus, and with it make its row
// the current one.
void somenteLeitura(QLineEdit *edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    edit->setCursor(readOnly ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, readOnly ? edit->palette().color(QPalette::Window) : QColor(Qt::white));
    edit->setPalette(p);
}
} // namespace

TCriterioCtrlGrid::TCriterioCtrlGrid(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("DBCtrlGrid1"));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_body = new QWidget;
    m_layout = new QVBoxLayout(m_body);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The stretch stays the last layout item; panels are inserted before it, which packs a few of
    // them at the top.
    m_layout->addStretch(1);
    // The scroll area takes ownership of the body, and so of the panels created in it.
    setWidget(m_body);
}

TCriterioCtrlGrid::~TCriterioCtrlGrid()
{
    // Cut here because the slots use members that are already destroyed when QObject's own
    // destructor would drop the connections.
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
}

// May be called again, or with null to detach. The old connections go first, otherwise the former
// query would still drive these panels.
void TCriterioCtrlGrid::setDataSet(db::Query *criterios)
{
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_q = criterios;
    if (criterios) {
        // An insert or removal shifts the numbers of the rows after it, so it rebuilds everything;
        // a changed row refreshes its own panel only.
        m_connections << connect(criterios, &db::Query::dataReset, this, &TCriterioCtrlGrid::rebuild)
                      << connect(criterios, &db::Query::rowInserted, this, &TCriterioCtrlGrid::rebuild)
                      << connect(criterios, &db::Query::rowRemoved, this, &TCriterioCtrlGrid::rebuild)
                      << connect(criterios, &db::Query::rowChanged, this, &TCriterioCtrlGrid::refresh)
                      << connect(criterios, &db::Query::currentChanged, this, &TCriterioCtrlGrid::highlight);
    }
    rebuild();
}

void TCriterioCtrlGrid::setCampos(const QStringList &campos, const QStringList &titulos)
{
    m_campos = campos;
    m_titulos.clear();
    for (qsizetype i = 0; i < campos.size(); ++i) {
        // value() gives an empty string past the end, so a shorter caption list is accepted:
        // fields A and B with the single caption "Nome" become "Nome" and "B". Both member lists
        // end up equally long, which rebuild relies on when it indexes them together.
        const QString titulo = titulos.value(i).trimmed();
        m_titulos << (titulo.isEmpty() ? campos.at(i) : titulo);
    }
    rebuild();
}

int TCriterioCtrlGrid::panelHeight() const
{
    return fontMetrics().height() + 16;
}

QSize TCriterioCtrlGrid::sizeHint() const
{
    // With a font height of 16 a panel is 32 high, so the eight visible rows ask for 256 plus the
    // two frame edges.
    return {560, panelHeight() * linhasVisiveis + 2 * frameWidth()};
}

void TCriterioCtrlGrid::rebuild()
{
    // Deleting a panel deletes its controls and takes it out of the layout, so only the stretch is
    // left and the row number is again the right insert position.
    for (Linha &l : m_rows)
        delete l.painel;
    m_rows.clear();
    const int n = m_q && m_q->active() ? m_q->recordCount() : 0;
    for (int row = 0; row < n; ++row) {
        Linha l;
        l.painel = new QFrame(m_body);
        l.painel->setObjectName(QStringLiteral("Painel%1").arg(row + 1));
        l.painel->setFrameShape(QFrame::StyledPanel);
        l.painel->setAutoFillBackground(true);
        l.painel->setFixedHeight(panelHeight());
        auto *h = new QHBoxLayout(l.painel);
        h->setContentsMargins(4, 2, 4, 2);
        h->setSpacing(4);

        l.conector = new QComboBox(l.painel);
        l.conector->setObjectName(QStringLiteral("DBComboBox3"));
        l.conector->addItems({QStringLiteral("E"), QStringLiteral("OU")});
        l.conector->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("OU")) + 44);
        l.campo = new QComboBox(l.painel);
        l.campo->setObjectName(QStringLiteral("DBComboBox1"));
        for (qsizetype i = 0; i < m_campos.size(); ++i)
            l.campo->addItem(m_titulos.at(i), m_campos.at(i));
        l.campo->setMinimumWidth(150);
        l.campo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        l.operador = new QComboBox(l.painel);
        l.operador->setObjectName(QStringLiteral("DBComboBox2"));
        l.operador->addItems(OperadoresCriterio());
        l.operador->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("MAIOR IGUAL")) + 44);
        l.valor1 = new QLineEdit(l.painel);
        l.valor1->setObjectName(QStringLiteral("DBEdit1"));
        l.valor1->setMaxLength(criterio::larguraValor);
        l.valor2 = new QLineEdit(l.painel);
        l.valor2->setObjectName(QStringLiteral("DBEdit2"));
        l.valor2->setMaxLength(criterio::larguraValor);
        h->addWidget(l.conector);
        h->addWidget(l.campo, 3);
        h->addWidget(l.operador);
        h->addWidget(l.valor1, 2);
        h->addWidget(l.valor2, 2);

        for (QWidget *w : {static_cast<QWidget *>(l.conector), static_cast<QWidget *>(l.campo),
                           static_cast<QWidget *>(l.operador), static_cast<QWidget *>(l.valor1),
                           static_cast<QWidget *>(l.valor2)})
            w->installEventFilter(this);

        // activated reports only the operator's choice, not setCurrentIndex, so refresh can fill
        // the box without causing a write. The lambda captures the control and not a row number;
        // rowOf finds the row when the signal fires.
        connect(l.conector, &QComboBox::activated, this, [this, c = l.conector] {
            if (const int r = rowOf(c); r >= 0) write(r, "CONECTOR", c->currentText());
        });
        connect(l.campo, &QComboBox::activated, this, [this, c = l.campo] {
            if (const int r = rowOf(c); r >= 0) write(r, "CAMPO", c->currentData().toString());
        });
        connect(l.operador, &QComboBox::activated, this, [this, c = l.operador] {
            if (const int r = rowOf(c); r >= 0) {
                // Written before the signal is emitted, so a listener already finds the new
                // operator in the row.
                write(r, "OPERADOR", c->currentText());
                emit operadorAlterado(r);
            }
        });
        // textEdited is not emitted by setText, so a refresh does not write back. Each keystroke
        // is posted on its own.
        connect(l.valor1, &QLineEdit::textEdited, this, [this, e = l.valor1](const QString &t) {
            if (const int r = rowOf(e); r >= 0) write(r, "VALOR1", t);
        });
        connect(l.valor2, &QLineEdit::textEdited, this, [this, e = l.valor2](const QString &t) {
            if (const int r = rowOf(e); r >= 0) write(r, "VALOR2", t);
        });

        m_layout->insertWidget(row, l.painel);
        // The panel has to be in m_rows before refresh, which ignores a row at or beyond
        // rowCount().
        m_rows.push_back(l);
        refresh(row);
    }
    highlight();
}

void TCriterioCtrlGrid::refresh(int row)
{
    if (row < 0 || row >= rowCount() || !m_q)
        return;
    const Linha &l = m_rows[row];
    mostraNaCaixa(l.conector, texto(m_q, row, "CONECTOR"));
    mostraNaCaixa(l.campo, texto(m_q, row, "CAMPO"), Qt::UserRole);
    mostraNaCaixa(l.operador, texto(m_q, row, "OPERADOR"));
    // The value boxes need untrimmed text: trimmed here, a blank just typed at the end would
    // differ from the edit's text and be wiped. The query must have the fields VALOR1 and VALOR2.
    mostraTexto(l.valor1, m_q->valueAt(row, m_q->findField(QStringLiteral("VALOR1"))->index()).toString());
    mostraTexto(l.valor2, m_q->valueAt(row, m_q->findField(QStringLiteral("VALOR2"))->index()).toString());
    const QString op = l.operador->currentText();
    // "ENTRE" opens both value boxes, "NULO" locks both, and any other operator opens only the
    // first.
    somenteLeitura(l.valor1, op == QLatin1String("NULO"));
    somenteLeitura(l.valor2, op != QLatin1String("ENTRE"));
}

void TCriterioCtrlGrid::highlight()
{
    const int current = m_q && m_q->active() ? m_q->currentRow() : -1;
    for (int row = 0; row < rowCount(); ++row) {
        QFrame *p = m_rows[row].painel;
        // Every panel starts again from the grid's own palette, which removes the highlight from
        // the row that was current before.
        QPalette pal = palette();
        if (row == current)
            pal.setColor(QPalette::Window, corAtual);
        p->setPalette(pal);
    }
    if (current >= 0 && current < rowCount())
        ensureWidgetVisible(m_rows[current].painel, 0, 0);
}

int TCriterioCtrlGrid::rowOf(QObject *control) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const Linha &l = m_rows[row];
        if (control == l.conector || control == l.campo || control == l.operador || control == l.valor1
            || control == l.valor2)
            return row;
    }
    return -1;
}

// Query rows count from 0 here but record numbers from 1, so row 0 is record 1. Errors are
// reported on the spot because an exception must not travel through Qt's event delivery.
void TCriterioCtrlGrid::makeCurrent(int row)
{
    if (!m_q || !m_q->active() || row == m_q->currentRow())
        return;
    try {
        m_q->setRecNo(row + 1);
    } catch (...) {
        widgets::reportError(this, std::current_exception());
    }
}

void TCriterioCtrlGrid::write(int row, const char *field, const QString &value)
{
    if (!m_q || !m_q->active())
        return;
    try {
        // edit() works on the query's current record, so the row is made current first.
        makeCurrent(row);
        m_q->edit();
        m_q->fieldByName(QLatin1String(field)).setValue(value);
        m_q->post();
    } catch (...) {
        // The failure may come before edit() took effect, so there is only something to cancel
        // while the query is editing. Cancelling keeps a refused value from staying pending in the
        // row.
        if (m_q->editing())
            m_q->cancel();
        widgets::reportError(this, std::current_exception());
    }
}

bool TCriterioCtrlGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (const int row = rowOf(watched); row >= 0)
            makeCurrent(row);
    // The focus event is only observed, never consumed. QScrollArea watches its body widget
    // through this same filter, so the call must be passed on.
    return QScrollArea::eventFilter(watched, event);
}
